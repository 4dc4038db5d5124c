#include "qr/encode/encoder.h"

#include <algorithm>
#include <cstring>

#include "qr/ecc/reed_solomon.h"
#include "qr/encode/charset.h"
#include "qr/encode/mask.h"
#include "qr/encode/matrix_builder.h"
#include "qr/encode/segments.h"
#include "qr/encode/symbol.h"
#include "qr/model/module.h"

namespace qr {

namespace {

// Alphanumeric values of the character codes 0..95; -1 where a code has none.
constexpr const char* 字母数字表文本 =
    "-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,"
    "36,-1,-1,-1,37,38,-1,-1,-1,-1,39,40,-1,41,42,43,0,1,2,3,4,5,6,7,8,9,44,-1,-1,-1,-1,-1,"
    "-1,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32,33,34,35,-1,-1,-1,-1,-1";

// The most codewords a symbol has (version 40's): the bound the encoder's steps hold their
// counts to.
int32_t 最多码字数() { return 取固定表集().版本.back().取总码字数(); }

// Parsed once: an encoder is made for every call of the entry, and the mode choice asks
// it for every byte.
const std::vector<int32_t>& 解析后的字母数字表() {
    static const std::vector<int32_t> 表 = 文本到整数数组(字母数字表文本, ",").整数组;
    return 表;
}

// Length of the valid UTF-8 sequence starting at s[i], or 0 when none starts there.
size_t UTF8序列长度(std::string_view s, size_t i) { return 解码UTF8(s, i).长度; }

}  // namespace

std::vector<字符片段> 取字符数组(std::string_view 文本) {
    std::vector<字符片段> 字符;
    字符.reserve(文本.size());
    for (size_t i = 0; i < 文本.size();) {
        const size_t n = std::max<size_t>(UTF8序列长度(文本, i), 1);
        字符.push_back({i, n});
        i += n;
    }
    return 字符;
}

size_t 查找无效UTF8(std::string_view 文本) {
    for (size_t i = 0; i < 文本.size();) {
        // Eight ASCII bytes at a time: no byte with its high bit set starts or continues a
        // longer sequence.
        uint64_t 八;
        if (i + 8 <= 文本.size() && (std::memcpy(&八, 文本.data() + i, 8), (八 & 0x8080808080808080u) == 0)) {
            i += 8;
            continue;
        }
        const size_t n = UTF8序列长度(文本, i);
        if (n == 0) return i;
        i += n;
    }
    return 有效UTF8;
}

bool 是有效UTF8(std::string_view 文本) { return 查找无效UTF8(文本) == 有效UTF8; }

int64_t 计算数据字节数(std::string_view 内容) {
    return (计算段位数(选择数据模式(内容), static_cast<int64_t>(内容.size())) + 7) / 8;
}

int32_t 最多数据字节数(纠错等级 等级) {
    const 版本类& 最大 = 取固定表集().版本.back();
    return 最大.取总码字数() - 最大.块组(static_cast<int32_t>(等级)).取容错码字总数() - 版本余量;
}

数据模式 选择数据模式(std::string_view 内容) {
    // Bytes are enough: every byte of a multi-byte character is outside the alphanumeric set.
    const std::vector<int32_t>& 值 = 解析后的字母数字表();
    bool 有非数字 = false;
    for (const char c : 内容) {
        const auto 码 = static_cast<uint8_t>(c);
        if (码 >= '0' && 码 <= '9') continue;
        if (码 >= 值.size() || 值[码] < 0) return 数据模式::字节;
        有非数字 = true;
    }
    if (内容.empty()) return 数据模式::字节;
    return 有非数字 ? 数据模式::字母数字 : 数据模式::数字;
}

编码类::编码类() : 类名("编码类"), 字母数字表(解析后的字母数字表()) {}

void 编码类::报告(const char* 方法, const std::string& 信息, 异常类别 类别) const {
    抛出异常({类名, 方法, 信息}, 类别);
}

void 编码类::编码(const std::string& 内容, const 容错级别类& 级别, 二维码类& 记录) const {
    const 位向量类 最终位 = 生成码字(内容, 级别, 记录);
    字节矩阵类 矩阵;
    矩阵.置尺寸(记录.取矩阵宽度(), 记录.取矩阵宽度());
    记录.置掩码图案(选择掩码图案(最终位, 记录.取容错级别(), 记录.取版本号(), 矩阵));
    矩阵应用类().构建矩阵(最终位, 记录.取容错级别(), 记录.取版本号(), 记录.取掩码图案(), 矩阵);
    记录.置矩阵(std::move(矩阵));
    if (!记录.是否有效()) 报告("编码", "无效的二维码");
}

位向量类 编码类::生成码字(const std::string& 内容, const 容错级别类& 级别, 二维码类& 记录) const {
    位向量类 数据位, 头部位, 最终位;

    检查长度上限(内容.size());
    const 模式类 模式 = 选择模式(内容);
    追加数据字节(内容, 模式, 数据位);
    初始化二维码(数据位.取字节数(), 级别, 模式, 记录);
    追加模式信息(模式, 头部位);
    // Digits and alphanumeric characters are ASCII, one byte each: the count is the length.
    const int32_t 数量 = 模式.取名称() == 取固定表集().模式.字节.取名称() ? 数据位.取字节数()
                                                                      : static_cast<int32_t>(内容.size());
    追加长度信息(数量, 记录.取版本号(), 模式, 头部位);
    头部位.追加位串(数据位);
    结束数据位(记录.取数据字节数(), 头部位);
    交错容错字节(头部位, 记录.取总字节数(), 记录.取数据字节数(), 记录.取RS块数(), 最终位);
    return 最终位;
}

void 编码类::检查长度上限(size_t 字节数) const {
    // Even digits take more than three bits each, so no version holds a content of more
    // than three bytes per codeword of version 40. Such a content gets 初始化二维码's
    // report before its bits are counted: from 2^28 bytes on the 32-bit bit count wraps
    // round and the content came out as a small symbol.
    if (字节数 > 3 * static_cast<size_t>(最多码字数()))
        报告("初始化二维码", "", 异常类别::内容过长);
}

void 编码类::检查UTF8(std::string_view 内容) const {
    // Byte mode carries the content's own UTF-8 bytes; bytes that are no UTF-8 text would
    // otherwise be encoded as something no reader can show as the content.
    if (!是有效UTF8(内容)) 报告("追加八位字节", "内容不是有效的UTF-8文本", 异常类别::非UTF8文本);
}

void 编码类::初始化二维码(int32_t 输入字节数, const 容错级别类& 级别, const 模式类& 模式, 二维码类& 记录) const {
    记录.置容错级别(级别);
    记录.置模式(模式);
    for (const 版本类& 版本 : 取固定表集().版本) {
        const 容错块组类& 块组 = 版本.块组(级别.取序号());
        const int32_t 总数 = 版本.取总码字数();
        const int32_t 容错总数 = 块组.取容错码字总数();
        const int32_t 数据字节数 = 总数 - 容错总数;
        if (数据字节数 >= int64_t{输入字节数} + 版本余量) {  // no overflow near INT32_MAX
            记录.置版本号(版本.取版本号());
            记录.置总字节数(总数);
            记录.置数据字节数(数据字节数);
            记录.置RS块数(块组.取总块数());
            记录.置容错字节数(容错总数);
            记录.置矩阵宽度(版本.取维长度());
            return;
        }
    }
    报告("初始化二维码", "", 异常类别::内容过长);
}

void 编码类::追加数据字节(const std::string& 内容, const 模式类& 模式, 位向量类& 位) const {
    const std::string 名称 = 模式.取名称();
    const 模式组类& 三种模式 = 取固定表集().模式;
    if (名称 == 三种模式.数字.取名称()) 追加数字字节(内容, 位);
    else if (名称 == 三种模式.字母数字.取名称()) 追加字母数字字节(内容, 位);
    else 追加八位字节(内容, 位);
}

namespace {

// Groups of a few bits gathered in a word and appended up to 32 at a time: the same bits as
// appending each group, in a third of the calls.
class 位聚合 {
public:
    explicit 位聚合(位向量类& 位) : 位_(位) {}
    ~位聚合() { 清(); }
    void 加(int32_t 值, int32_t 位数) {  // 位数 at most 11
        if (数_ + 位数 > 32) 清();
        累_ = (累_ << 位数) | (static_cast<uint32_t>(值) & ((1u << 位数) - 1));  // as 追加数值位 masks
        数_ += 位数;
    }
    void 清() {
        if (数_ > 0) 位_.追加数值位(static_cast<int32_t>(累_), 数_);
        累_ = 0;
        数_ = 0;
    }

private:
    位向量类& 位_;
    uint64_t 累_ = 0;
    int32_t 数_ = 0;
};

}  // namespace

void 编码类::追加数字字节(const std::string& 内容, 位向量类& 位) const {
    const auto d = [&](size_t i) { return static_cast<int32_t>(static_cast<uint8_t>(内容[i])) - 48; };
    const size_t n = 内容.size();
    位聚合 聚(位);
    size_t i = 0;
    while (i < n) {
        if (n - i >= 3) {
            聚.加(100 * d(i) + 10 * d(i + 1) + d(i + 2), 10);
            i += 3;
        } else if (n - i == 2) {
            聚.加(10 * d(i) + d(i + 1), 7);
            i += 2;
        } else {
            聚.加(d(i), 4);
            i += 1;
        }
    }
}

void 编码类::追加字母数字字节(const std::string& 内容, 位向量类& 位) const {
    const auto 值 = [&](size_t i) {
        const int32_t p = 取字母数字编码(static_cast<uint8_t>(内容[i]));
        if (p == -1) 报告("追加字母数字字节", "无效值");
        return p;
    };
    位聚合 聚(位);
    for (size_t i = 0; i < 内容.size(); i += 2) {
        const int32_t p = 值(i);
        if (i + 1 == 内容.size()) {
            聚.加(p, 6);
            break;
        }
        聚.加(45 * p + 值(i + 1), 11);
    }
}

void 编码类::追加八位字节(const std::string& 内容, 位向量类& 位) const {
    检查UTF8(内容);
    位.追加字节串(reinterpret_cast<const uint8_t*>(内容.data()), 内容.size());
}

const 模式类& 取模式对象(数据模式 模式) {
    const 模式组类& 组 = 取固定表集().模式;
    switch (模式) {
        case 数据模式::数字: return 组.数字;
        case 数据模式::字母数字: return 组.字母数字;
        default: break;  // the record's table has the three modes of the entry
    }
    return 组.字节;
}

模式类 编码类::选择模式(const std::string& 内容) const { return 取模式对象(选择数据模式(内容)); }

int32_t 编码类::取字母数字编码(int32_t 码) const {
    if (码 < 0 || 码 >= static_cast<int32_t>(字母数字表.size())) return -1;
    return 字母数字表[static_cast<size_t>(码)];
}

void 编码类::追加模式信息(const 模式类& 模式, 位向量类& 位) const { 位.追加数值位(模式.取模式位(), 4); }

void 编码类::追加长度信息(int32_t 数量, int32_t 版本号, const 模式类& 模式, 位向量类& 位) const {
    const auto& 版本 = 取固定表集().版本;
    if (版本号 < 1 || 版本号 > static_cast<int32_t>(版本.size()))
        抛出异常({"二维码类", "取版本_通过版本号", "版本号不在0到40之间。当前版本号：" + std::to_string(版本号)});
    const int32_t 位数 = 模式.取计数位数(版本[static_cast<size_t>(版本号 - 1)]);
    if (位数 < 0 || 位数 > 32) 报告("追加长度信息", "计数位数超出范围，当前值为：" + std::to_string(位数));
    if (static_cast<int64_t>(数量) > (int64_t{1} << 位数) - 1) 报告("追加长度信息", "要添加信息过多");
    位.追加数值位(数量, 位数);
}

void 编码类::结束数据位(int32_t 数据字节数, 位向量类& 位) const {
    if (数据字节数 > 最多码字数())
        报告("结束数据位", "数据字节数超出范围，当前值为：" + std::to_string(数据字节数));
    const int64_t 容量 = 8 * int64_t{数据字节数};
    if (位.取大小() > 容量) 报告("结束数据位", "数据无法填充");
    for (int32_t i = 0; i < 4 && 位.取大小() < 容量; ++i) 位.追加位(0);
    while ((位.取大小() & 7) != 0) 位.追加位(0);
    if ((位.取大小() & 7) != 0) 报告("结束数据位", "位数不是8的倍数");
    std::vector<uint8_t> 填充(static_cast<size_t>(std::max(数据字节数 - 位.取字节数(), 0)));
    for (size_t i = 0; i < 填充.size(); ++i) 填充[i] = i % 2 == 0 ? 0xEC : 0x11;
    位.追加字节串(填充.data(), 填充.size());
    if (位.取大小() != 容量) 报告("结束数据位", "位长度不等于容量");
}

void 编码类::根据块ID取数据字节数和容错字节数(int32_t 总字节数, int32_t 数据字节数, int32_t 块数, int32_t 块ID,
                                              int32_t& 块数据字节数, int32_t& 块容错字节数) const {
    if (块ID >= 块数) 报告("根据块ID取数据字节数和容错字节数", "无效值");
    // Beyond a symbol's codewords the group arithmetic below overflows; no blocks divide by 0.
    const int32_t 最多码字 = 最多码字数();
    if (块数 <= 0) 报告("根据块ID取数据字节数和容错字节数", "块数超出范围，当前值为：" + std::to_string(块数));
    if (总字节数 < 0 || 总字节数 > 最多码字)
        报告("根据块ID取数据字节数和容错字节数", "总字节数超出范围，当前值为：" + std::to_string(总字节数));
    if (数据字节数 < 0 || 数据字节数 > 最多码字)
        报告("根据块ID取数据字节数和容错字节数", "数据字节数超出范围，当前值为：" + std::to_string(数据字节数));
    const int32_t 第二组块数 = 总字节数 % 块数;
    const int32_t 第一组块数 = 块数 - 第二组块数;
    const int32_t 第一组总数 = 总字节数 / 块数;
    const int32_t 第二组总数 = 第一组总数 + 1;
    const int32_t 第一组数据 = 数据字节数 / 块数;
    const int32_t 第二组数据 = 第一组数据 + 1;
    if (块ID < 第一组块数) {
        块数据字节数 = 第一组数据;
        块容错字节数 = 第一组总数 - 第一组数据;
    } else {
        块数据字节数 = 第二组数据;
        块容错字节数 = 第二组总数 - 第二组数据;
    }
}

std::vector<uint8_t> 编码类::生成容错字节(const std::vector<uint8_t>& 数据, int32_t 容错字节数) const {
    if (容错字节数 > 255)
        报告("生成容错字节", "容错字节数超出范围，当前值为：" + std::to_string(容错字节数));
    const size_t n = 数据.size();
    // A QR block carries 1..30 error-correction codewords; the shared tables cover them
    // and read no global. Anything else goes the general way and gets its reports.
    if (容错字节数 >= 1 && 容错字节数 <= 30 && n > 0) {
        std::vector<uint8_t> 容错(static_cast<size_t>(容错字节数));
        计算容错码字(数据.data(), static_cast<int32_t>(n), 容错.data(), 容错字节数);
        return 容错;
    }
    std::vector<int32_t> 列表(n + static_cast<size_t>(std::max(容错字节数, 0)), 0);
    std::copy(数据.begin(), 数据.end(), 列表.begin());
    RS编码器类 编码器;
    编码器.RS编码器(取固定表集().域);
    编码器.编码(列表, 容错字节数);
    return std::vector<uint8_t>(列表.begin() + static_cast<ptrdiff_t>(n), 列表.end());
}

void 编码类::交错容错字节(const 位向量类& 位, int32_t 总字节数, int32_t 数据字节数, int32_t 块数,
                          位向量类& 结果) const {
    if (位.取字节数() != 数据字节数) 报告("交错容错字节", "位数和数据字节数不匹配");
    std::vector<int32_t> 数据长, 容错长;
    数据长.reserve(static_cast<size_t>(std::clamp(块数, 0, std::max(数据字节数, 0))));
    容错长.reserve(数据长.capacity());
    for (int32_t id = 0; id < 块数; ++id) {
        int32_t d = 0, e = 0;
        根据块ID取数据字节数和容错字节数(总字节数, 数据字节数, 块数, id, d, e);
        数据长.push_back(d);
        容错长.push_back(e);
    }
    // Every block of a symbol has the same error-correction count; a QR block's is 1..30 and
    // its data not empty, and then all blocks are computed together. Anything else goes block
    // by block through 生成容错字节, whose reports come in the order of the blocks.
    const auto& 存储 = 位.存储();
    const size_t 块 = 数据长.size();
    const int32_t e = 块 > 0 ? 容错长[0] : 0;
    bool 同批 = e >= 1 && e <= 30;
    for (size_t b = 0; b < 块; ++b) 同批 = 同批 && 容错长[b] == e && 数据长[b] > 0;
    std::vector<uint8_t> 容错;
    size_t 偏移 = 0;
    for (size_t b = 0; b < 块; ++b) {
        const auto d = static_cast<size_t>(数据长[b]);
        if (偏移 + d > 存储.size()) 报告("交错容错字节", "数据字节数写偏移量不匹配");
        if (!同批) {
            const std::vector<uint8_t> 一块(存储.begin() + static_cast<ptrdiff_t>(偏移),
                                            存储.begin() + static_cast<ptrdiff_t>(偏移 + d));
            const std::vector<uint8_t> 码 = 生成容错字节(一块, 容错长[b]);
            容错长[b] = static_cast<int32_t>(码.size());
            容错.insert(容错.end(), 码.begin(), 码.end());
        }
        偏移 += d;
    }
    if (偏移 != static_cast<size_t>(数据字节数)) 报告("交错容错字节", "数据字节数写偏移量不匹配");
    if (同批) {
        容错.resize(块 * static_cast<size_t>(e));
        计算多块容错码字(存储.data(), 数据长.data(), static_cast<int32_t>(块), 容错.data(), e);
    }
    // Byte i of every block in turn, data first, then error correction; a block shorter than
    // i has nothing there.
    std::vector<uint8_t> 交错(偏移 + 容错.size());
    uint8_t* 出 = 交错.data();
    std::vector<const uint8_t*> 起点(块);
    const auto 轮流 = [&](const uint8_t* 源, const std::vector<int32_t>& 长) {
        int32_t 最短 = 块 > 0 ? 长[0] : 0, 最长 = 0;
        for (size_t b = 0; b < 块; 源 += 长[b], ++b) {
            起点[b] = 源;
            最短 = std::min(最短, 长[b]);
            最长 = std::max(最长, 长[b]);
        }
        for (int32_t i = 0; i < 最短; ++i)
            for (size_t b = 0; b < 块; ++b) *出++ = 起点[b][i];
        for (int32_t i = 最短; i < 最长; ++i)
            for (size_t b = 0; b < 块; ++b)
                if (i < 长[b]) *出++ = 起点[b][i];
    };
    轮流(存储.data(), 数据长);
    轮流(容错.data(), 容错长);
    结果.追加字节串(交错.data(), 交错.size());
    if (结果.取字节数() != 总字节数) 报告("交错容错字节", "交错出错");
}

int32_t 编码类::计算掩码惩罚(const 字节矩阵类& 矩阵) const {
    const 掩码辅助类 辅助;
    return 辅助.计算惩罚规则1(矩阵) + 辅助.计算惩罚规则2(矩阵) + 辅助.计算惩罚规则3(矩阵) +
           辅助.计算惩罚规则4(矩阵);
}

int32_t 编码类::选择掩码图案(const 位向量类& 位, const 容错级别类& 级别, int32_t 版本号, 字节矩阵类& 矩阵) const {
    const 矩阵应用类 构建器;
    int32_t 最低 = 2147483647, 最佳 = -1;
    for (int32_t 掩码 = 0; 掩码 < 8; ++掩码) {
        构建器.构建矩阵(位, 级别, 版本号, 掩码, 矩阵);
        const int32_t 惩罚 = 计算掩码惩罚(矩阵);
        // Strictly lower only: among equal penalties the lowest mask number wins.
        if (惩罚 < 最低) {
            最低 = 惩罚;
            最佳 = 掩码;
        }
    }
    return 最佳;
}

}  // namespace qr
