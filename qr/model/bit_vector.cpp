#include "qr/model/bit_vector.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace qr {

namespace {
constexpr size_t 初始字节数 = 32;
// The most bits a vector holds: 取字节数 computes 大小 + 7, which must not overflow.
constexpr int32_t 最大位数 = INT32_MAX - 7;
}

位向量类::位向量类() : 字节数组(初始字节数, 0), 类名("位向量类") {}

数组集 位向量类::取字节数组() const {
    数组集 结果;
    结果.字节组 = 字节数组;
    return 结果;
}

void 位向量类::置字节数组(const std::vector<uint8_t>& 字节) {
    // The bits held must stay inside the storage: a shorter array would leave 取位值 and
    // the appends reading and writing past it.
    if (字节.size() < static_cast<size_t>(取字节数()))
        抛出异常({类名, "置字节数组", "字节数组长度不足，当前值为：" + std::to_string(字节.size())});
    字节数组 = 字节;
}

int32_t 位向量类::取位值(int32_t 索引) const {
    if (索引 < 0 || 索引 >= 大小) 抛出异常({类名, "取位值", "索引超限"});
    return (字节数组[static_cast<size_t>(索引 >> 3)] >> (7 - (索引 & 7))) & 1;
}

void 位向量类::追加位(int32_t 位) {
    if (位 != 0 && 位 != 1) 抛出异常({类名, "追加位", "位数据只能是0或1"});
    const int32_t r = 大小 & 7;
    if (r == 0) {
        // Opening a new byte goes through 追加字节, which is where the storage grows.
        追加字节(0);
        大小 -= 8;
    }
    字节数组[static_cast<size_t>(大小 >> 3)] |= static_cast<uint8_t>(位 << (7 - r));
    ++大小;
}

void 位向量类::追加字节(int32_t 值) {
    // Off a byte boundary the byte would overwrite bits already held and 大小 would run
    // past the storage.
    if ((大小 & 7) != 0) 抛出异常({类名, "追加字节", "位数不是8的倍数，当前值为：" + std::to_string(大小)});
    if (大小 > 最大位数 - 8) 抛出异常({类名, "追加字节", "位数超出上限，当前值为：" + std::to_string(大小)});
    const size_t 位置 = static_cast<size_t>(大小 >> 3);
    // An empty array set by 置字节数组 has nothing to double.
    if (位置 == 字节数组.size()) 字节数组.resize(std::max(字节数组.size() * 2, 初始字节数), 0);
    字节数组[位置] = static_cast<uint8_t>(值 & 0xFF);
    大小 += 8;
}

void 位向量类::容纳(size_t 末字节) {
    // The storage doubles until the byte fits, in one resize: the same size as doubling step by
    // step, without the copies between.
    size_t 新 = 字节数组.size();
    while (末字节 >= 新) 新 = std::max(新 * 2, 初始字节数);
    if (新 != 字节数组.size()) 字节数组.resize(新, 0);
}

void 位向量类::追加数值位(int32_t 值, int32_t 位数) {
    if (位数 < 0 || 位数 > 32) return;
    if (位数 == 0) return;
    if (大小 > 最大位数 - 位数) 抛出异常({类名, "追加数值位", "位数超出上限，当前值为：" + std::to_string(大小)});
    // The low bits of the 32-bit pattern, most significant first, written a byte at a time:
    // the rest of the byte in hand is or-ed in as 追加位 does, every new byte is set whole
    // as 追加字节 does, and the storage grows by the same doublings.
    const uint64_t 模式 = static_cast<uint32_t>(值) & (0xFFFFFFFFull >> (32 - 位数));
    容纳(static_cast<size_t>((大小 + 位数 - 1) >> 3));
    int32_t 剩 = 位数;
    auto 位置 = static_cast<size_t>(大小 >> 3);
    const int32_t r = 大小 & 7;
    if (r != 0) {
        const int32_t 取 = std::min(剩, 8 - r);
        const auto 片 = static_cast<uint8_t>((模式 >> (剩 - 取)) & ((1u << 取) - 1));
        字节数组[位置++] |= static_cast<uint8_t>(片 << (8 - r - 取));
        剩 -= 取;
    }
    for (; 剩 >= 8; 剩 -= 8) 字节数组[位置++] = static_cast<uint8_t>(模式 >> (剩 - 8));
    if (剩 > 0) 字节数组[位置] = static_cast<uint8_t>((模式 & ((1u << 剩) - 1)) << (8 - 剩));
    大小 += 位数;
}

void 位向量类::追加字节串(const uint8_t* 字节, size_t 个数) {
    if (个数 == 0) return;
    if (个数 > static_cast<size_t>(最大位数 / 8) || 大小 > 最大位数 - static_cast<int32_t>(8 * 个数))
        抛出异常({类名, "追加数值位", "位数超出上限，当前值为：" + std::to_string(大小)});
    容纳(static_cast<size_t>((大小 + 8 * static_cast<int32_t>(个数) - 1) >> 3));
    uint8_t* 出 = 字节数组.data() + (大小 >> 3);
    const int32_t r = 大小 & 7;
    if (r == 0) {
        std::memcpy(出, 字节, 个数);
    } else {
        // Each byte ends in the byte in hand and begins the next, which it sets whole.
        for (size_t i = 0; i < 个数; ++i) {
            出[i] |= static_cast<uint8_t>(字节[i] >> r);
            出[i + 1] = static_cast<uint8_t>(字节[i] << (8 - r));
        }
    }
    大小 += 8 * static_cast<int32_t>(个数);
}

void 位向量类::追加位串(const 位向量类& 其他) {
    const int32_t 整字节 = 其他.取大小() >> 3;
    追加字节串(其他.字节数组.data(), static_cast<size_t>(整字节));
    const int32_t 余位 = 其他.取大小() & 7;
    if (余位 > 0) 追加数值位(其他.字节数组[static_cast<size_t>(整字节)] >> (8 - 余位), 余位);
}

void 位向量类::清空() {
    大小 = 0;
    字节数组.assign(初始字节数, 0);
}

std::string 位向量类::到字符串() const {
    std::string 文本;
    文本.reserve(static_cast<size_t>(大小) * 2);
    for (int32_t i = 0; i < 大小; ++i) {
        if (i > 0) 文本 += ',';
        文本 += 取位值(i) ? '1' : '0';
    }
    return 文本;
}

位向量子类::位向量子类() : 类名("位向量子类") {}

void 位向量子类::置位向量(const 位向量类& 向量) { 内部位向量 = 向量; }

位向量类 位向量子类::取位向量() const { return 内部位向量; }

void 位向量子类::追加位向量(const 位向量类& 其他) {
    内部位向量.追加位串(其他);
}

位向量类 位向量子类::异或(const 位向量类& 其他) {
    if (内部位向量.取大小() != 其他.取大小())
        抛出异常({类名, "异或", "两个位向量长度不同，不能做异或运算。"});
    std::vector<uint8_t> 字节 = 内部位向量.存储();
    const auto& 另 = 其他.存储();
    const size_t n = static_cast<size_t>(内部位向量.取字节数());
    for (size_t k = 0; k < n; ++k) 字节[k] ^= 另[k];
    内部位向量.置字节数组(字节);
    return 内部位向量;
}

}  // namespace qr
