/*
 * Turns text into encoded segments (numeric, alphanumeric, byte, Kanji, Hanzi, structured append,
 * ECI), maps character set names to ECI indicators and converts UTF-8 text with iconv, then
 * assembles QR and Micro QR symbols from lists of segments. Assembly picks the smallest version in
 * the option range at which some candidate list fits. It can raise the error-correction level,
 * writes mode, count and data bits, finishes and interleaves the codewords, and passes them on to
 * mask search or the Micro matrix builder. Candidate lists are indexed by version group (three
 * slots) or by Micro version (four slots). Every segment is built through 段制作, whose 完成 moves the
 * result out and so must come last.
 */
#include "qr/encode/segment.h"

#include <iconv.h>

#include <array>
#include <initializer_list>
#include <string>

#include "qr/encode/charset.h"
#include "qr/encode/encoder.h"
#include "qr/encode/mask_search.h"
#include "qr/encode/micro.h"
#include "qr/encode/segments.h"
#include "qr/model/frame.h"
#include "qr/model/module.h"

namespace qr {

// Builds segment values; the only code that writes their fields.
struct 段制作 {
    数据模式 模式;
    // Set by each caller before 完成; structured append stores its index here and ECI its indicator,
    // and 组装符号 reads them back from this field.
    int32_t 字符数 = 0;
    编码段 段{};

    explicit 段制作(数据模式 m) : 模式(m) {}
    // Appends the low 位数 bits of 值, most significant first.
    void 追加(uint32_t 值, int32_t 位数) {
        // A zero byte is pushed each time the bit count reaches a byte boundary, and the bit is
        // ORed in at its place. For example 追加(5, 3) on an empty segment pushes one byte and sets
        // its top three bits to 101, giving 0xA0.
        for (int32_t i = 位数 - 1; i >= 0; --i) {
            if ((段.位数_ & 7) == 0) 段.数据_.push_back(0);
            if ((值 >> i) & 1) 段.数据_.back() |= static_cast<uint8_t>(0x80 >> (段.位数_ & 7));
            ++段.位数_;
        }
    }
    void 追加字节(std::string_view 字节) {  // at a byte boundary: a copy
        // assign replaces any earlier data, so this is only right on an empty builder; the bit
        // count becomes exactly 8 × size.
        段.数据_.assign(字节.begin(), 字节.end());
        段.位数_ = static_cast<int32_t>(8 * 字节.size());
    }
    // Moves the segment out, leaving the builder's copy moved-from, so it is called once, after
    // every field is set.
    编码段 完成() {
        段.模式_ = 模式;
        段.字符数_ = 字符数;
        return std::move(段);
    }
};

namespace {

// Every segment error names "编码段" as its source; the category defaults to a usage error.
[[noreturn]] void 报告(const char* 方法, const std::string& 信息, 异常类别 类别 = 异常类别::使用错误) {
    抛出异常({"编码段", 方法, 信息}, 类别);
}

// The character at a byte offset as a message shows it: itself, or \xNN for a byte that
// starts no UTF-8 character.
std::string 字节描述(std::string_view 文本, size_t 处) {
    const 解码字符 c = 解码UTF8(文本, 处);
    std::string 字(文本.substr(处, c.长度));
    // A byte that starts no valid character (length 0), or a control character below 0x20, is
    // shown by its first byte in two hex digits; a newline byte, for example, shows as \x0A.
    if (c.长度 == 0 || c.码点 < 0x20) {
        constexpr const char* 十六 = "0123456789ABCDEF";
        const auto b = static_cast<uint8_t>(文本[处]);
        字 = std::string("\\x") + 十六[b >> 4] + 十六[b & 15];
    }
    return "“" + 字 + "”，字节偏移 " + std::to_string(处);
}

// The 13-bit values of a text's characters in Kanji or Hanzi mode, each checked.
template <typename 取值函数>
编码段 制作汉字段(const char* 方法, 数据模式 模式, std::string_view 文本, 取值函数 取值, const char* 集名) {
    // The length limit is checked before any decoding, so an oversized text fails before anything
    // is built.
    编码类().检查长度上限(文本.size());
    段制作 制(模式);
    for (size_t i = 0; i < 文本.size();) {
        const 解码字符 c = 解码UTF8(文本, i);
        if (c.长度 == 0) 报告(方法, "不是有效的UTF-8文本：" + 字节描述(文本, i), 异常类别::非UTF8文本);
        const int32_t 值 = 取值(c.码点);
        // A negative value means the character lies outside the mode's two-byte set; the error
        // gives the character and its byte offset.
        if (值 < 0) 报告(方法, std::string(集名) + "双字节区没有字符" + 字节描述(文本, i), 异常类别::字符不可编码);
        // Each character takes 13 bits, so the segment has 13 × 字符数 data bits.
        制.追加(static_cast<uint32_t>(值), 13);
        ++制.字符数;
        i += c.长度;
    }
    return 制.完成();
}

template <typename 取值函数>
bool 全可作(std::string_view 文本, 取值函数 取值) {
    // Empty text does not count as fitting the mode, so an empty string never selects it.
    if (文本.empty()) return false;
    for (size_t i = 0; i < 文本.size();) {
        const 解码字符 c = 解码UTF8(文本, i);
        if (c.长度 == 0 || 取值(c.码点) < 0) return false;
        i += c.长度;
    }
    return true;
}

// 版本号 must be 1 to 40; it indexes the version table at 版本号 − 1.
const 容错块组类& 块组(int32_t 版本号, 纠错等级 等级) {
    return 取固定表集().版本[static_cast<size_t>(版本号 - 1)].块组(static_cast<int32_t>(等级));
}

int32_t 数据码字数(int32_t 版本号, 纠错等级 等级) {
    // Data codewords are the version's total minus the error-correction codewords of the level's
    // block group.
    return 取固定表集().版本[static_cast<size_t>(版本号 - 1)].取总码字数() - 块组(版本号, 等级).取容错码字总数();
}

// The header of the first data segment: what the margin does not have to cover.
int64_t 首头位数(const std::vector<编码段>& 段, int32_t 组) {
    // Header-only segments (ECI, structured append) are skipped; 0 means the list has no data
    // segment, which 组装符号 rejects.
    for (const 编码段& d : 段)
        if (!是头部段(d.取模式())) return 取段头位数(d.取模式(), 组);
    return 0;
}

// Every data segment's count fits its count field at the group's widths.
bool 计数容得下(const std::vector<编码段>& 段, int32_t 组) {
    for (const 编码段& d : 段)
        if (!是头部段(d.取模式()) && d.取字符数() >= (int64_t{1} << 取计数位宽(d.取模式(), 组))) return false;
    return true;
}

bool 版本容得下(const std::vector<编码段>& 段, int32_t 版本号, 纠错等级 等级, bool 精确) {
    const int32_t 组 = 取版本组(版本号);
    return 计数容得下(段, 组) &&
           容得下(计算段列表位数(段, 版本号), 首头位数(段, 组), 数据码字数(版本号, 等级), 精确);
}

void 追加段(const 编码段& d, int32_t 组, 位向量类& 位) {
    // Each segment starts with its 4-bit mode value.
    位.追加数值位(static_cast<int32_t>(d.取模式()), 4);
    if (d.取模式() == 数据模式::中国汉字) 位.追加数值位(1, 4);  // subset GB2312
    // Header-only segments carry no character count.
    if (!是头部段(d.取模式())) 位.追加数值位(d.取字符数(), 取计数位宽(d.取模式(), 组));
    const auto& 数据 = d.取数据();
    // Whole bytes go in first, then the top 余 bits of the last byte shifted down: 13 data bits
    // give one byte, then that byte >> 3 as 5 bits.
    const int32_t 满 = d.取数据位数() / 8, 余 = d.取数据位数() % 8;
    for (int32_t i = 0; i < 满; ++i) 位.追加数值位(数据[static_cast<size_t>(i)], 8);
    if (余) 位.追加数值位(数据[static_cast<size_t>(满)] >> (8 - 余), 余);
}

}  // namespace

编码段 制作数字段(std::string_view 数字) {
    编码类().检查长度上限(数字.size());
    段制作 制(数据模式::数字);
    // Every digit is checked before any bit is appended, so bad input leaves nothing half-built.
    for (size_t i = 0; i < 数字.size(); ++i)
        if (数字[i] < '0' || 数字[i] > '9') 报告("制作数字段", "不是数字：" + 字节描述(数字, i));
    // Digits go in groups of three as 10 bits, and a trailing two or one as 7 or 4 bits: "12345"
    // gives 123 in 10 bits and 45 in 7, 17 bits in all.
    for (size_t i = 0; i < 数字.size(); i += 3) {
        const size_t n = std::min<size_t>(3, 数字.size() - i);
        uint32_t 值 = 0;
        for (size_t k = 0; k < n; ++k) 值 = 值 * 10 + static_cast<uint32_t>(数字[i + k] - '0');
        制.追加(值, n == 3 ? 10 : n == 2 ? 7 : 4);
    }
    制.字符数 = static_cast<int32_t>(数字.size());
    return 制.完成();
}

编码段 制作字母数字段(std::string_view 文本) {
    编码类().检查长度上限(文本.size());
    段制作 制(数据模式::字母数字);
    const 编码类 编码器;
    // Looks up one character's code, reporting the first character outside the alphanumeric set
    // together with its offset.
    const auto 值 = [&](size_t i) {
        const int32_t p = 编码器.取字母数字编码(static_cast<uint8_t>(文本[i]));
        if (p < 0) 报告("制作字母数字段", "不是字母数字字符：" + 字节描述(文本, i));
        return static_cast<uint32_t>(p);
    };
    // Pairs go in as 45 × first + second in 11 bits, and an odd last character in 6 bits: 5
    // characters take 11 + 11 + 6 = 28 bits.
    for (size_t i = 0; i < 文本.size(); i += 2) {
        if (i + 1 == 文本.size()) 制.追加(值(i), 6);
        else 制.追加(45 * 值(i) + 值(i + 1), 11);
    }
    制.字符数 = static_cast<int32_t>(文本.size());
    return 制.完成();
}

编码段 制作字节段(std::string_view 字节) {
    编码类().检查长度上限(字节.size());
    段制作 制(数据模式::字节);
    制.追加字节(字节);
    制.字符数 = static_cast<int32_t>(字节.size());
    return 制.完成();
}

编码段 制作日本汉字段(std::string_view 文本) {
    return 制作汉字段("制作日本汉字段", 数据模式::日本汉字, 文本, 取日本汉字值, "Shift JIS");
}

编码段 制作中国汉字段(std::string_view 文本) {
    return 制作汉字段("制作中国汉字段", 数据模式::中国汉字, 文本, 取中国汉字值, "GB2312");
}

编码段 制作结构链接段(int32_t 序号, int32_t 总数, int32_t 校验) {
    // Accepted: a total of 2 to 16, an index from 0 to total − 1 and a parity from 0 to 255.
    if (总数 < 2 || 总数 > 16 || 序号 < 0 || 序号 >= 总数 || 校验 < 0 || 校验 > 255)
        报告("制作结构链接段", "结构链接应为2到16个符号中的一个，校验0到255，当前：" + std::to_string(序号) + "/" +
                                   std::to_string(总数) + "，校验" + std::to_string(校验));
    段制作 制(数据模式::结构链接);
    // 16 bits: the index and total − 1 as two nibbles of the first byte, then the parity as the
    // second byte, which is how 组装符号 reads them back.
    制.追加(static_cast<uint32_t>(序号), 4);
    制.追加(static_cast<uint32_t>(总数 - 1), 4);
    制.追加(static_cast<uint32_t>(校验), 8);
    制.字符数 = 序号;
    return 制.完成();
}

编码段 制作ECI段(int32_t 指示符) {
    if (指示符 < 0 || 指示符 > 999999) 报告("制作ECI段", "ECI指示符应在0到999999之间，当前值：" + std::to_string(指示符));
    段制作 制(数据模式::ECI);
    // One, two or three bytes, marked by their leading bits 0, 10, 110.
    if (指示符 < 128) 制.追加(static_cast<uint32_t>(指示符), 8);
    else if (指示符 < 16384) 制.追加(0x8000u | static_cast<uint32_t>(指示符), 16);
    else 制.追加(0xC00000u | static_cast<uint32_t>(指示符), 24);
    制.字符数 = 指示符;
    return 制.完成();
}

namespace {

struct ECI字符集 {
    int32_t 指示符;
    const char* iconv名;
    // Matched against names normalised by 查找字符集.
    std::initializer_list<std::string_view> 别名;  // upper case, without '-' and '_'
};

// Indicator 29 appears twice (GB2312 and GBK), so both names give 29, but each converts with its
// own iconv name.
const std::array<ECI字符集, 28>& ECI表() {
    static const std::array<ECI字符集, 28> 表{{
        {3, "ISO-8859-1", {"ISO88591", "LATIN1", "L1"}},
        {4, "ISO-8859-2", {"ISO88592", "LATIN2", "L2"}},
        {5, "ISO-8859-3", {"ISO88593", "LATIN3", "L3"}},
        {6, "ISO-8859-4", {"ISO88594", "LATIN4", "L4"}},
        {7, "ISO-8859-5", {"ISO88595", "CYRILLIC"}},
        {8, "ISO-8859-6", {"ISO88596", "ARABIC"}},
        {9, "ISO-8859-7", {"ISO88597", "GREEK"}},
        {10, "ISO-8859-8", {"ISO88598", "HEBREW"}},
        {11, "ISO-8859-9", {"ISO88599", "LATIN5", "L5"}},
        {12, "ISO-8859-10", {"ISO885910", "LATIN6", "L6"}},
        {13, "ISO-8859-11", {"ISO885911", "THAI"}},
        {15, "ISO-8859-13", {"ISO885913", "LATIN7", "L7"}},
        {16, "ISO-8859-14", {"ISO885914", "LATIN8", "L8"}},
        {17, "ISO-8859-15", {"ISO885915", "LATIN9", "L9"}},
        {18, "ISO-8859-16", {"ISO885916", "LATIN10", "L10"}},
        {20, "SHIFT_JIS", {"SHIFTJIS", "SJIS"}},
        {21, "WINDOWS-1250", {"WINDOWS1250", "CP1250"}},
        {22, "WINDOWS-1251", {"WINDOWS1251", "CP1251"}},
        {23, "WINDOWS-1252", {"WINDOWS1252", "CP1252"}},
        {24, "WINDOWS-1256", {"WINDOWS1256", "CP1256"}},
        {25, "UTF-16BE", {"UTF16BE", "UCS2BE"}},
        {26, "UTF-8", {"UTF8"}},
        {27, "US-ASCII", {"USASCII", "ASCII"}},
        {28, "BIG5", {"BIG5"}},
        {29, "GB2312", {"GB2312", "EUCCN"}},
        {29, "GBK", {"GBK", "CP936"}},
        {30, "EUC-KR", {"EUCKR"}},
        {32, "GB18030", {"GB18030"}},
    }};
    return 表;
}

const ECI字符集* 查找字符集(std::string_view 名称) {
    std::string 名;
    for (const char c : 名称)
        if (c != '-' && c != '_') 名 += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    // A linear scan in table order; the first matching alias wins.
    for (const ECI字符集& 项 : ECI表())
        for (std::string_view 别名 : 项.别名)
            if (名 == 别名) return &项;
    return nullptr;
}

}  // namespace

int32_t 查找ECI指示符(std::string_view 字符集) {
    const ECI字符集* 项 = 查找字符集(字符集);
    // -1 for a name not in the table.
    return 项 ? 项->指示符 : -1;
}

std::string 转换字符集(std::string_view 文本, std::string_view 字符集) {
    const ECI字符集* 项 = 查找字符集(字符集);
    if (!项) 报告("转换字符集", "不认识的字符集：" + std::string(字符集));
    编码类().检查长度上限(文本.size());
    // The whole input is validated as UTF-8 first, so an invalid byte is reported by offset here
    // and not as an iconv failure.
    for (size_t i = 0; i < 文本.size();) {
        const 解码字符 c = 解码UTF8(文本, i);
        if (c.长度 == 0) 报告("转换字符集", "不是有效的UTF-8文本：" + 字节描述(文本, i), 异常类别::非UTF8文本);
        i += c.长度;
    }
    iconv_t 句柄 = iconv_open(项->iconv名, "UTF-8");
    if (句柄 == reinterpret_cast<iconv_t>(-1)) 报告("转换字符集", std::string("iconv不支持字符集：") + 项->iconv名);
    // Output room is 4 bytes per input byte plus 8; the unused tail is cut off below.
    std::string 结果(4 * 文本.size() + 8, '\0');
    char* 入处 = const_cast<char*>(文本.data());
    char* 出处 = 结果.data();
    size_t 入长 = 文本.size(), 出长 = 结果.size();
    // One call converts everything; on failure 入处 has advanced to the first byte not converted,
    // which gives the reported offset.
    const size_t 返回 = iconv(句柄, &入处, &入长, &出处, &出长);
    // Closed before any report, so the throw does not leave the handle open.
    iconv_close(句柄);
    if (返回 == static_cast<size_t>(-1)) {
        const auto 处 = static_cast<size_t>(入处 - 文本.data());
        报告("转换字符集", std::string(项->iconv名) + "没有字符" + 字节描述(文本, 处), 异常类别::字符不可编码);
    }
    // 出长 is the room left, so the size minus it is the number of bytes written.
    结果.resize(结果.size() - 出长);
    return 结果;
}

bool 可作日本汉字(std::string_view 文本) { return 全可作(文本, 取日本汉字值); }
bool 可作中国汉字(std::string_view 文本) { return 全可作(文本, 取中国汉字值); }

int64_t 计算段列表位数(const std::vector<编码段>& 段, int32_t 版本号) {
    const int32_t 组 = 取版本组(版本号);
    int64_t 位数 = 0;
    // A header-only segment costs its 4-bit mode indicator; a data segment costs its full header
    // at the version's group plus its data bits.
    for (const 编码段& d : 段) 位数 += (是头部段(d.取模式()) ? 4 : 取段头位数(d.取模式(), 组)) + d.取数据位数();
    return 位数;
}

int32_t 计算最多字符数(数据模式 模式, 纠错等级 等级, const 编码选项& 选项) {
    检查编码选项(选项);
    if (是头部段(模式)) 报告("计算最多字符数", std::string("不是数据模式：") + 取模式名称(模式));
    int32_t 头位 = 0, 宽 = 0;
    int64_t 容量位 = 0;
    if (选项.微型) {
        const int32_t v = std::min(选项.最大版本, 微型最大版本);
        const 微型规格* 规格 = 取微型规格(v, 等级);
        头位 = 查段头(取微型段头(v), 模式);
        // 0 when the level does not exist at that Micro version or the mode is not available in
        // it.
        if (!规格 || 头位 < 0) return 0;
        // The count width is the Micro header length minus the version's mode-indicator bits.
        宽 = 头位 - 取微型模式位数(v);
        容量位 = 规格->数据位数;
    } else {
        const int32_t 组 = 取版本组(选项.最大版本);
        头位 = 取段头位数(模式, 组);
        宽 = 取计数位宽(模式, 组);
        const int32_t 数据数 = 数据码字数(选项.最大版本, 等级);
        // With the margin the header is free and 3 codewords are kept: whole bytes of data.
        容量位 = 选项.精确容量 ? 8 * int64_t{数据数} : 头位 + 8 * int64_t{数据数 - 版本余量};
    }
    int32_t n = 0;
    // A count is accepted when it fits the count field and its bits fit the capacity; without
    // exact capacity the data is rounded up to whole bytes.
    const auto 容得 = [&](int64_t k) {
        const int64_t 数据位 = 计算段位数(模式, k);
        return k < (int64_t{1} << 宽) && (选项.精确容量 || 选项.微型 ? 头位 + 数据位 <= 容量位
                                                                  : 头位 + 8 * ((数据位 + 7) / 8) <= 容量位);
    };
    // Binary search from 2^14 down: each step is kept while the count still fits, so n ends at the
    // largest fitting count below 2^15. If 10 is the most that fits, the steps 8 and 2 are kept.
    for (int32_t 步 = 1 << 14; 步 > 0; 步 >>= 1)
        if (容得(n + 步)) n += 步;
    return n;
}

bool 容得下(int64_t 位数, int64_t 首头位数, int32_t 数据码字数, bool 精确) {
    if (精确) return 位数 <= 8 * int64_t{数据码字数};
    // With the margin, the first header is free: 100 bits with a 20-bit header need (80 + 7) / 8 =
    // 10 bytes plus 版本余量 codewords.
    return (位数 - 首头位数 + 7) / 8 + 版本余量 <= 数据码字数;
}

int64_t 计算所需字节数(const std::vector<编码段>& 段, int32_t 版本组, bool 精确) {
    // Versions 1, 10 and 27 stand for groups 0, 1 and 2; bit counts depend only on the group.
    const int32_t 代表版本 = 版本组 == 0 ? 1 : 版本组 == 1 ? 10 : 27;
    const int64_t 位数 = 计算段列表位数(段, 代表版本);
    return (位数 - (精确 ? 0 : 首头位数(段, 版本组)) + 7) / 8;
}

void 检查编码选项(const 编码选项& 选项) {
    const auto 报 = [](const std::string& 信息) { 抛出异常({"二维码模块", "生成符号", 信息}); };
    if (选项.微型) {
        if (选项.最小版本 < 1 || 选项.最小版本 > 微型最大版本)
            报("微型二维码的最小版本应在1到4之间（M1到M4），当前值：" + std::to_string(选项.最小版本));
        // For Micro, a maximum of 40 is accepted and is later capped to M4.
        if (选项.最大版本 < 选项.最小版本 || (选项.最大版本 > 微型最大版本 && 选项.最大版本 != 40))
            报("微型二维码的最大版本应在最小版本到4之间（40即M4），当前值：" + std::to_string(选项.最大版本));
        if (选项.掩码 < -1 || 选项.掩码 > 3) 报("微型二维码的掩码应在0到3之间（-1为自动），当前值：" + std::to_string(选项.掩码));
        if (选项.声明UTF8) 报("微型二维码没有ECI");
        if (选项.中国汉字) 报("微型二维码没有中国汉字模式");
        return;
    }
    if (选项.最小版本 < 1 || 选项.最小版本 > 40) 报("最小版本应在1到40之间，当前值：" + std::to_string(选项.最小版本));
    if (选项.最大版本 < 1 || 选项.最大版本 > 40) 报("最大版本应在1到40之间，当前值：" + std::to_string(选项.最大版本));
    if (选项.最小版本 > 选项.最大版本)
        报("最小版本大于最大版本：" + std::to_string(选项.最小版本) + " > " + std::to_string(选项.最大版本));
    if (选项.掩码 < -1 || 选项.掩码 > 7) 报("掩码应在0到7之间（-1为自动），当前值：" + std::to_string(选项.掩码));
}

namespace {

// Bits of the segments in Micro QR version v, or -1 when a mode or a count does not fit it.
int64_t 微型位数(const std::vector<编码段>& 段, int32_t v) {
    // An empty list fits no Micro version.
    if (段.empty()) return -1;
    const 段头表 头 = 取微型段头(v);
    int64_t 位数 = 0;
    for (const 编码段& d : 段) {
        const int32_t 头位 = 查段头(头, d.取模式());
        // -1 when the version has no header for a mode, or a count overflows its field (header
        // bits minus mode bits).
        if (头位 < 0 || d.取字符数() >= (int64_t{1} << (头位 - 取微型模式位数(v)))) return -1;
        位数 += 头位 + d.取数据位数();
    }
    return 位数;
}

bool 微型容得下(const std::vector<编码段>& 段, int32_t v, 纠错等级 等级) {
    const 微型规格* 规格 = 取微型规格(v, 等级);
    const int64_t 位数 = 微型位数(段, v);
    // 规格 is null when that Micro version lacks the level.
    return 规格 && 位数 >= 0 && 位数 <= 规格->数据位数;
}

// Terminator, zero bits to the codeword boundary, pad codewords; the short last codeword of
// M1 and M3 is padded with zero bits.
void 结束微型数据位(const 微型规格& 规格, 位向量类& 位) {
    // 整字位 is the capacity rounded down to whole codewords: a 20-bit capacity gives 16.
    const int32_t 容量 = 规格.数据位数, 整字位 = 8 * (容量 / 8);
    // The terminator is cut short if the capacity runs out first.
    for (int32_t i = 0; i < 取微型终止位数(规格.版本) && 位.取大小() < 容量; ++i) 位.追加位(0);
    while (位.取大小() < 整字位 && (位.取大小() & 7) != 0) 位.追加位(0);
    // Pad bytes alternate, 0xEC first, while a whole codeword still fits.
    for (int32_t i = 0; 位.取大小() + 8 <= 整字位; ++i) 位.追加数值位(i % 2 == 0 ? 0xEC : 0x11, 8);
    while (位.取大小() < 容量) 位.追加位(0);
}

}  // namespace

二维码符号 组装微型符号(const std::vector<微型段列表>& 候选, 纠错等级 等级, const 编码选项& 选项) {
    检查编码选项(选项);
    // Only levels 1 to 4 other than H are accepted for Micro.
    if (等级 == 纠错等级::H || static_cast<int32_t>(等级) < 1 || static_cast<int32_t>(等级) > 4)
        抛出异常({"二维码模块", "生成符号", std::string("微型二维码没有") + 取等级字母(等级) + "级"});
    const int32_t 最大 = std::min(选项.最大版本, 微型最大版本);
    int32_t 版本号 = 0;
    const std::vector<编码段>* 选中 = nullptr;
    // Versions ascend, and within a version the earliest candidate list that fits wins; break
    // leaves the inner loop and 选中 stops the outer one.
    for (int32_t v = 选项.最小版本; v <= 最大 && !选中; ++v)
        for (const 微型段列表& 列表 : 候选)
            if (微型容得下(列表[static_cast<size_t>(v - 1)], v, 等级)) {
                版本号 = v, 选中 = &列表[static_cast<size_t>(v - 1)];
                break;
            }
    if (!选中) {
        // If the content would fit a larger Micro version beyond the allowed maximum, the error
        // names that version; otherwise the content is too long for M4 at this level.
        for (int32_t v = 最大 + 1; v <= 微型最大版本; ++v)
            for (const 微型段列表& 列表 : 候选)
                if (微型容得下(列表[static_cast<size_t>(v - 1)], v, 等级))
                    抛出异常({"编码类", "初始化二维码",
                              std::string("M") + std::to_string(最大) + "容不下内容，至少需要M" + std::to_string(v)},
                             异常类别::版本容量不足);
        const 微型规格* 最大规格 = 取微型规格(微型最大版本, 等级);
        抛出异常({"编码类", "初始化二维码",
                  "微型二维码容不下内容：M4-" + std::string(1, 取等级字母(等级)) + "最多" +
                      std::to_string(最大规格 ? 最大规格->数据位数 : 0) + "个数据位"},
                 异常类别::内容过长);
    }
    // Tries the highest level first, down to just above the requested one, keeping the version
    // already chosen.
    if (选项.提升等级)
        for (int32_t 高 = 3; 高 > static_cast<int32_t>(等级); --高)
            if (微型容得下(*选中, 版本号, static_cast<纠错等级>(高))) {
                等级 = static_cast<纠错等级>(高);
                break;
            }
    const 微型规格& 规格 = *取微型规格(版本号, 等级);
    位向量类 位;
    for (const 编码段& d : *选中) {
        位.追加数值位(取微型模式值(d.取模式()), 取微型模式位数(版本号));
        位.追加数值位(d.取字符数(), 取微型计数位宽(d.取模式(), 版本号));
        const auto& 数据 = d.取数据();
        const int32_t 满 = d.取数据位数() / 8, 余 = d.取数据位数() % 8;
        for (int32_t i = 0; i < 满; ++i) 位.追加数值位(数据[static_cast<size_t>(i)], 8);
        if (余) 位.追加数值位(数据[static_cast<size_t>(满)] >> (8 - 余), 余);
    }
    结束微型数据位(规格, 位);
    std::vector<uint8_t> 数据(位.存储().begin(), 位.存储().begin() + 位.取字节数());
    // The finished bits must match the version's capacity and codeword count exactly.
    if (位.取大小() != 规格.数据位数 || 位.取字节数() != 规格.数据码字数) 抛出异常({"编码类", "结束数据位", "位长度不等于容量"});
    符号规格 记录{版本号, 等级, 规格.数据码字数, 规格.容错码字数, 1, -1, {}, true};
    for (const 编码段& d : *选中) 记录.段.push_back({d.取模式(), d.取字符数()});
    return 制作符号(std::move(记录), 构建微型矩阵(数据, 规格, 选项.掩码));
}

二维码符号 组装符号(const std::vector<分组段列表>& 候选, 纠错等级 等级, const 编码选项& 选项) {
    检查编码选项(选项);
    const int32_t 序号 = static_cast<int32_t>(等级);
    if (序号 < 1 || 序号 > 4) 抛出异常({"二维码模块", "生成符号", "容错等级无效，当前序号：" + std::to_string(序号)});
    for (const 分组段列表& 列表 : 候选)
        for (const auto& 段 : 列表)
            if (首头位数(段, 0) == 0) 抛出异常({"二维码模块", "生成符号", "没有数据段（只有ECI指示符或结构链接头不成符号）"});
    // The smallest version of the range, then the earliest candidate.
    int32_t 版本号 = 0;
    const std::vector<编码段>* 选中 = nullptr;
    for (int32_t v = 选项.最小版本; v <= 选项.最大版本 && !选中; ++v)
        for (const 分组段列表& 列表 : 候选)
            if (版本容得下(列表[static_cast<size_t>(取版本组(v))], v, 等级, 选项.精确容量)) {
                版本号 = v, 选中 = &列表[static_cast<size_t>(取版本组(v))];
                break;
            }
    if (!选中) {
        // The group-2 list of the first candidate is the one used to report the bytes needed.
        const std::vector<编码段>& 最大组 = 候选.front()[2];
        for (int32_t v = 选项.最大版本 + 1; v <= 40; ++v)
            for (const 分组段列表& 列表 : 候选)
                if (版本容得下(列表[static_cast<size_t>(取版本组(v))], v, 等级, 选项.精确容量))
                    抛出异常({"编码类", "初始化二维码",
                              "版本" + std::to_string(选项.最大版本) + "容不下内容，至少需要版本" + std::to_string(v)},
                             异常类别::版本容量不足);
        抛出异常({"编码类", "初始化二维码",
                  "内容过长：需要" + std::to_string(计算所需字节数(最大组, 2, 选项.精确容量)) + "个数据字节，版本40最多" +
                      std::to_string(数据码字数(40, 等级) - (选项.精确容量 ? 0 : 版本余量)) + "个"},
                 异常类别::内容过长);
    }
    if (选项.提升等级)
        for (int32_t 高 = 4; 高 > 序号; --高)
            if (版本容得下(*选中, 版本号, static_cast<纠错等级>(高), 选项.精确容量)) {
                等级 = static_cast<纠错等级>(高);
                break;
            }
    const 编码类 编码器;
    const 版本类& 版本 = 取固定表集().版本[static_cast<size_t>(版本号 - 1)];
    const 容错块组类& 组 = 块组(版本号, 等级);
    const int32_t 数据数 = 数据码字数(版本号, 等级);
    位向量类 位, 最终位;
    // Order matters: segments, then terminator and padding up to 数据数, then interleaving with the
    // error-correction codewords.
    for (const 编码段& d : *选中) 追加段(d, 取版本组(版本号), 位);
    编码器.结束数据位(数据数, 位);
    编码器.交错容错字节(位, 版本.取总码字数(), 数据数, 组.取总块数(), 最终位);
    const 容错级别类& 级别 = 取固定表集().级别.列表[static_cast<size_t>(等级) - 1];
    符号规格 规格{版本号, 等级, 数据数, 组.取容错码字总数(), 组.取总块数(), -1, {}};
    // Structured append fields are recovered from that segment's data bytes, only the first ECI
    // indicator is recorded, and data segments are recorded as mode and count.
    for (const 编码段& d : *选中) {
        if (d.取模式() == 数据模式::结构链接) {
            规格.链接序号 = d.取数据()[0] >> 4;
            规格.链接总数 = (d.取数据()[0] & 15) + 1;
            规格.链接校验 = d.取数据()[1];
        } else if (d.取模式() != 数据模式::ECI) {
            规格.段.push_back({d.取模式(), d.取字符数()});
        } else if (规格.ECI < 0) {
            规格.ECI = d.取字符数();
        }
    }
    return 制作符号(std::move(规格), 搜索掩码(最终位, 级别, 版本号, 选项.掩码));
}

二维码符号 按段生成符号(const std::vector<编码段>& 段, 纠错等级 等级, const 编码选项& 选项) {
    // One list is copied into every slot (four Micro versions or three groups), so the same
    // segments are tried at every version.
    if (选项.微型) return 组装微型符号({微型段列表{段, 段, 段, 段}}, 等级, 选项);
    return 组装符号({分组段列表{段, 段, 段}}, 等级, 选项);
}

二维码符号 生成字节符号(std::string_view 字节, 纠错等级 等级, const 编码选项& 选项) {
    if (字节.empty()) 抛出异常({"二维码模块", "生成字节符号", "没有编码内容"}, 异常类别::空白内容);
    std::vector<编码段> 段;
    // 26 is the table's UTF-8 indicator, written before the bytes.
    if (选项.声明UTF8) 段.push_back(制作ECI段(26));
    段.push_back(制作字节段(字节));
    return 按段生成符号(段, 等级, 选项);
}

}  // namespace qr
