#include "qr/encode/segments.h"

#include <array>
#include <limits>
#include <string>

#include "qr/encode/charset.h"
#include "qr/encode/encoder.h"
#include "qr/encode/micro.h"
#include "qr/model/module.h"

namespace qr {

namespace {

// The states of an open segment: numeric with its digit count modulo 3, alphanumeric with
// its character count modulo 2, byte, Kanji, Hanzi. A state's bits so far are exact, so
// the search finds the true minimum and not one of rounded estimates.
enum 状态 : uint8_t { 数0, 数1, 数2, 字0, 字1, 字节态, 日态, 中态, 状态数 };

constexpr 数据模式 状态模式(int s) {
    return s <= 数2 ? 数据模式::数字 : s <= 字1 ? 数据模式::字母数字 : s == 字节态 ? 数据模式::字节
           : s == 日态 ? 数据模式::日本汉字 : 数据模式::中国汉字;
}

// The state after one more byte, and the bits that byte adds: digits take 4, then 3, then
// 3 bits of each group of 10; alphanumeric pairs 6 then 5 of 11; bytes 8.
constexpr std::array<uint8_t, 字节态 + 1> 下一状态{数2 - 1, 数2, 数0, 字1, 字0, 字节态};
constexpr std::array<uint8_t, 字节态 + 1> 增加位数{3, 4, 3, 5, 6, 8};  // by the state reached
// A single-byte segment opens with its first character in the state after it.
constexpr std::array<uint8_t, 3> 首状态{数1, 字1, 字节态};  // numeric, alphanumeric, byte
constexpr std::array<uint8_t, 3> 首字符位数{4, 6, 8};
constexpr int32_t 汉字位数 = 13;

bool 可用(数据模式 模式, uint8_t 字节) {
    if (模式 == 数据模式::字节) return true;
    const char c = static_cast<char>(字节);
    const std::string_view 单字(&c, 1);
    return 模式 == 数据模式::数字 ? 选择数据模式(单字) == 数据模式::数字
                                   : 选择数据模式(单字) != 数据模式::字节;
}

}  // namespace

int32_t 取版本组(int32_t 版本号) { return 版本号 <= 9 ? 0 : 版本号 <= 26 ? 1 : 2; }

int32_t 取计数位宽(数据模式 模式, int32_t 版本组) {
    // Kanji and Hanzi count characters in 8, 10 or 12 bits; ECI has no count.
    switch (模式) {
        case 数据模式::日本汉字:
        case 数据模式::中国汉字: return 8 + 2 * 版本组;
        case 数据模式::ECI:
        case 数据模式::结构链接: return 0;
        default: return 取模式对象(模式).取计数位数表()[static_cast<size_t>(版本组)];
    }
}

int32_t 取段头位数(数据模式 模式, int32_t 版本组) {
    return 4 + (模式 == 数据模式::中国汉字 ? 4 : 0) + 取计数位宽(模式, 版本组);
}

段头表 取常规段头(int32_t 版本组) {
    return {取段头位数(数据模式::数字, 版本组), 取段头位数(数据模式::字母数字, 版本组), 取段头位数(数据模式::字节, 版本组),
            取段头位数(数据模式::日本汉字, 版本组), 取段头位数(数据模式::中国汉字, 版本组)};
}

段头表 取微型段头(int32_t 版本) {
    段头表 头{};
    constexpr 数据模式 模式[] = {数据模式::数字, 数据模式::字母数字, 数据模式::字节, 数据模式::日本汉字};
    for (size_t m = 0; m < 4; ++m) {
        const int32_t 宽 = 取微型计数位宽(模式[m], 版本);
        头[m] = 宽 < 0 ? -1 : 取微型模式位数(版本) + 宽;
    }
    头[4] = -1;  // no Hanzi in Micro QR
    return 头;
}

int32_t 查段头(const 段头表& 头, 数据模式 模式) {
    switch (模式) {
        case 数据模式::数字: return 头[0];
        case 数据模式::字母数字: return 头[1];
        case 数据模式::字节: return 头[2];
        case 数据模式::日本汉字: return 头[3];
        case 数据模式::中国汉字: return 头[4];
        default: return -1;
    }
}

std::vector<段范围> 计算最优分段(std::string_view 内容, int32_t 版本组, 可用汉字模式 汉字) {
    return 计算最优分段(内容, 取常规段头(版本组), 汉字);
}

std::vector<段范围> 计算最优分段(std::string_view 内容, const 段头表& 头, 可用汉字模式 汉字) {
    constexpr int64_t 无 = std::numeric_limits<int64_t>::max() / 2;
    constexpr 数据模式 三模式[] = {数据模式::数字, 数据模式::字母数字, 数据模式::字节};
    const size_t n = 内容.size();
    // 位[i][s]: fewest bits of the first i bytes with the last segment open in state s;
    // 来自[i][s]: the state before the character that ends at i, or 状态数 + s0 when that
    // character opened a new segment after a segment that ended in state s0 (状态数 +
    // 状态数 at the start). Kanji and Hanzi states are reached a whole character at a time.
    std::vector<std::array<int64_t, 状态数>> 位(n + 1);
    std::vector<std::array<uint8_t, 状态数>> 来自(n + 1);
    for (auto& 行 : 位) 行.fill(无);
    for (size_t i = 0; i < n; ++i) {
        const auto 字节 = static_cast<uint8_t>(内容[i]);
        uint8_t 最佳 = 状态数;
        int64_t 最少 = i == 0 ? 0 : 无;
        for (uint8_t s = 0; s < 状态数; ++s)
            if (位[i][s] < 最少) 最少 = 位[i][s], 最佳 = s;
        if (最少 >= 无) continue;  // inside a character only Kanji or Hanzi crossed
        const auto 放 = [&](size_t 到, uint8_t s, int64_t 值, uint8_t 前) {
            if (值 < 位[到][s]) 位[到][s] = 值, 来自[到][s] = 前;
        };
        // Going on in the same segment first, so among equal counts fewer segments win.
        for (uint8_t s = 0; s <= 字节态; ++s)
            if (位[i][s] < 无 && 可用(状态模式(s), 字节)) 放(i + 1, 下一状态[s], 位[i][s] + 增加位数[下一状态[s]], s);
        for (size_t m = 0; m < 3; ++m)
            if (头[m] >= 0 && 可用(三模式[m], 字节))
                放(i + 1, 首状态[m], 最少 + 头[m] + 首字符位数[m], static_cast<uint8_t>(状态数 + 最佳));
        if (!汉字.日本汉字 && !汉字.中国汉字) continue;
        const 解码字符 c = 解码UTF8(内容, i);
        if (c.长度 < 2) continue;  // ASCII is never cheaper as a double-byte character
        for (const uint8_t s : {日态, 中态}) {
            const int32_t 头位 = 查段头(头, 状态模式(s));
            const bool 许可 = 头位 >= 0 && (s == 日态 ? 汉字.日本汉字 && 取日本汉字值(c.码点) >= 0
                                                     : 汉字.中国汉字 && 取中国汉字值(c.码点) >= 0);
            if (!许可) continue;
            if (位[i][s] < 无) 放(i + c.长度, s, 位[i][s] + 汉字位数, s);
            放(i + c.长度, s, 最少 + 头位 + 汉字位数, static_cast<uint8_t>(状态数 + 最佳));
        }
    }
    uint8_t s = 0;
    for (uint8_t t = 1; t < 状态数; ++t)
        if (位[n][t] < 位[n][s]) s = t;
    std::vector<段范围> 段;
    if (位[n][s] >= 无) return 段;
    size_t 止 = n;
    for (size_t i = n; i > 0;) {
        // The character that ends at i: one byte, or a whole sequence for Kanji and Hanzi.
        size_t 起 = i - 1;
        if (s == 日态 || s == 中态)
            while (起 > 0 && (static_cast<uint8_t>(内容[起]) & 0xC0) == 0x80) --起;
        const uint8_t 前 = 来自[i][s];
        if (前 >= 状态数) {
            段.insert(段.begin(), {状态模式(s), 起, 止 - 起});
            止 = 起;
            s = static_cast<uint8_t>(前 - 状态数);
        } else {
            s = 前;
        }
        i = 起;
    }
    return 段;
}

std::vector<段范围> 单段(std::string_view 内容, 可用汉字模式 汉字) {
    if (汉字.日本汉字 && 可作日本汉字(内容)) return {{数据模式::日本汉字, 0, 内容.size()}};
    if (汉字.中国汉字 && 可作中国汉字(内容)) return {{数据模式::中国汉字, 0, 内容.size()}};
    return {{选择数据模式(内容), 0, 内容.size()}};
}

int64_t 计算段位数(数据模式 模式, int64_t 字符数) {
    const int64_t k = 字符数;
    switch (模式) {
        case 数据模式::数字: return 10 * (k / 3) + (k % 3 == 2 ? 7 : k % 3 == 1 ? 4 : 0);
        case 数据模式::字母数字: return 11 * (k / 2) + 6 * (k % 2);
        case 数据模式::日本汉字:
        case 数据模式::中国汉字: return 汉字位数 * k;
        case 数据模式::ECI: return k < 128 ? 8 : k < 16384 ? 16 : 24;
        case 数据模式::结构链接: return 16;
        case 数据模式::字节: break;
    }
    return 8 * k;
}

int64_t 计算分段位数(std::string_view 内容, const std::vector<段范围>& 段, int32_t 版本组) {
    int64_t 位数 = 0;
    for (const 段范围& d : 段) {
        auto 字符数 = static_cast<int64_t>(d.长度);
        if (d.模式 == 数据模式::日本汉字 || d.模式 == 数据模式::中国汉字)
            字符数 = static_cast<int64_t>(取字符数组(内容.substr(d.起点, d.长度)).size());
        位数 += 取段头位数(d.模式, 版本组) + 计算段位数(d.模式, 字符数);
    }
    return 位数;
}

std::vector<编码段> 制作段列表(std::string_view 内容, const std::vector<段范围>& 段) {
    std::vector<编码段> 结果;
    结果.reserve(段.size());
    for (const 段范围& d : 段) {
        const std::string_view 片 = 内容.substr(d.起点, d.长度);
        switch (d.模式) {
            case 数据模式::数字: 结果.push_back(制作数字段(片)); break;
            case 数据模式::字母数字: 结果.push_back(制作字母数字段(片)); break;
            case 数据模式::日本汉字: 结果.push_back(制作日本汉字段(片)); break;
            case 数据模式::中国汉字: 结果.push_back(制作中国汉字段(片)); break;
            default: 结果.push_back(制作字节段(片)); break;
        }
    }
    return 结果;
}

}  // namespace qr
