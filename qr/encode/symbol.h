// The library's core: one call turns a content and a level into a symbol value, and a few
// questions about contents that programs ask before or after encoding.
//
// Thread safety: every function here may be called from any number of threads at once,
// before or without 初始化模块. The fixed tables initialise themselves on first use.
// Errors are thrown as 模块异常 (qr/model/frame.h); switch on its 取类别().
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qr {

// The four error-correction levels; the value is the level's ordinal.
enum class 纠错等级 : uint8_t { L = 1, M = 2, Q = 3, H = 4 };

// "L", "m", "q", "H" … (exactly one letter, any case); nullopt for anything else.
std::optional<纠错等级> 解析纠错等级(std::string_view 字母);
char 取等级字母(纠错等级 等级);

// The data modes; the value is the 4-bit mode indicator. 生成符号 uses the first three
// unless asked; Kanji (Shift JIS) and Hanzi (GB2312, GB/T 18284) are opt-in, and an ECI
// designator is a segment of its own (qr/encode/segment.h).
// The structured-append header is a segment of its own too.
enum class 数据模式 : uint8_t { 数字 = 1, 字母数字 = 2, 结构链接 = 3, 字节 = 4, ECI = 7, 日本汉字 = 8, 中国汉字 = 13 };
// "数字", "字母数字", "结构链接", "字节", "ECI", "日本汉字", "中国汉字": the mode's name as
// the module's record shows it.
const char* 取模式名称(数据模式 模式);
// "numeric", "alphanumeric", "structured-append", "byte", "eci", "kanji", "hanzi": for
// programs that speak English.
const char* 取模式英文名(数据模式 模式);

// One segment of the data: its mode and how many characters it holds (bytes in byte mode).
struct 数据段 {
    数据模式 模式;
    int32_t 字符数;
};

// Opt-in ways of encoding; the defaults give the module's one-segment symbols.
struct 编码选项 {
    // Split the content into numeric, alphanumeric and byte segments (and Kanji or Hanzi
    // ones when allowed below) with the fewest bits, so the version is as small as the
    // capacity rule allows (never larger than one segment's).
    bool 分段优化 = false;
    // Put the ECI designator 26 (UTF-8) before the data when it holds byte-mode text, so
    // readers need not guess the encoding. Some readers do not handle ECI headers.
    bool 声明UTF8 = false;
    // The smallest version whose data codewords hold the bits exactly, headers included,
    // instead of keeping the module's margin of 3 bytes free.
    bool 精确容量 = false;
    // The versions to choose from, 1 <= 最小版本 <= 最大版本 <= 40; equal for a fixed one.
    int32_t 最小版本 = 1;
    int32_t 最大版本 = 40;
    // A fixed mask 0..7; -1 picks the first mask of the lowest penalty.
    int32_t 掩码 = -1;
    // Once the version is chosen, raise the level to the highest that still fits it.
    bool 提升等级 = false;
    // Micro QR (M1..M4) instead of a regular symbol: the version range then counts M1..M4
    // (最大版本 40 means up to M4), the mask is 0..3, capacity is always exact, and there
    // is no level H, no Hanzi and no ECI.
    bool 微型 = false;
    // Kanji mode for characters Shift JIS holds in its double-byte ranges, Hanzi mode for
    // those GB2312 holds: a content entirely of such characters becomes one such segment,
    // and with 分段优化 the split may use them. Kanji first when both are allowed.
    bool 日本汉字 = false;
    bool 中国汉字 = false;
};

// Everything known about one encoded symbol. A plain value: copy it, keep it, share it.
class 二维码符号 {
public:
    int32_t 取版本号() const { return 版本号_; }  // 1..40, or 1..4 for Micro QR M1..M4
    bool 是微型() const { return 微型_; }
    // "7" for version 7, "M3" for Micro QR M3.
    std::string 取版本名() const { return std::string(微型_ ? "M" : "") + std::to_string(版本号_); }
    int32_t 取边长() const { return 边长_; }      // 17 + 4 × version, or 9 + 2 × M version, modules
    int32_t 取掩码() const { return 掩码_; }      // 0..7, or 0..3 for Micro QR
    // The quiet zone the standard asks for: 4 modules, 2 for Micro QR.
    int32_t 取标准静区() const { return 微型_ ? 2 : 4; }
    纠错等级 取等级() const { return 等级_; }
    数据模式 取模式() const { return 段_.front().模式; }  // the first data segment's mode
    // The data segments in order, ECI designators left out.
    const std::vector<数据段>& 取数据段() const { return 段_; }
    bool 有UTF8声明() const { return ECI_ == 26; }  // an ECI 26 header was written
    int32_t 取ECI指示符() const { return ECI_; }     // the first ECI designator, or -1
    // One of a structured-append set: its index from 0, the set's size (2..16) and the
    // parity of the whole content; 取链接总数() is 0 for a symbol on its own.
    int32_t 取链接序号() const { return 链接序号_; }
    int32_t 取链接总数() const { return 链接总数_; }
    int32_t 取链接校验() const { return 链接校验_; }
    int32_t 取总码字数() const { return 数据码字数_ + 容错码字数_; }
    int32_t 取数据码字数() const { return 数据码字数_; }
    int32_t 取容错码字数() const { return 容错码字数_; }
    int32_t 取块数() const { return 块数_; }
    // The module at column x, row y (0..边长-1, not checked): true for dark.
    bool 是深色(int32_t x, int32_t y) const { return 模块_[static_cast<size_t>(y * 边长_ + x)] != 0; }
    // 边长 × 边长 cells, row after row from the top left: 1 dark, 0 light.
    const std::vector<uint8_t>& 取模块() const { return 模块_; }

private:
    friend struct 符号制作;
    int32_t 版本号_ = 0, 边长_ = 0, 掩码_ = 0;
    bool 微型_ = false;
    纠错等级 等级_ = 纠错等级::L;
    std::vector<数据段> 段_;
    int32_t ECI_ = -1;
    int32_t 链接序号_ = 0, 链接总数_ = 0, 链接校验_ = 0;
    int32_t 数据码字数_ = 0, 容错码字数_ = 0, 块数_ = 0;
    std::vector<uint8_t> 模块_;
};

// Encodes the content (UTF-8 text) at the level: one segment in the mode 选择数据模式 picks,
// the smallest version whose data codewords hold the data plus a margin of 3 bytes, the
// mask of the lowest penalty. With 选项, mixed segments, Kanji or Hanzi, an ECI header
// (the margin then counts every bit but the first segment's header, as it does for one
// segment), exact capacity, a version range, a fixed mask and boost.
// Throws 模块异常 of kind 空白内容 (empty or only U+0020 and U+3000 spaces), 非UTF8文本
// (byte mode and not valid UTF-8), 内容过长 (no version holds it; 最多数据字节数 and
// 计算数据字节数 say by how much), 版本容量不足 (no version of the range holds it, a larger
// one would) or 使用错误 (an option out of range, named in the message).
二维码符号 生成符号(std::string_view 内容, 纠错等级 等级 = 纠错等级::L, const 编码选项& 选项 = {});
// The same for UTF-8 text typed as such (u8"你好", std::u8string).
inline 二维码符号 生成符号(std::u8string_view 内容, 纠错等级 等级 = 纠错等级::L, const 编码选项& 选项 = {}) {
    return 生成符号(std::string_view(reinterpret_cast<const char*>(内容.data()), 内容.size()), 等级, 选项);
}

// The mode a content is encoded in: numeric when every character is a digit, alphanumeric
// when every character is one of 0-9 A-Z space $ % * + - . / :, byte mode otherwise
// (and for the empty content).
数据模式 选择数据模式(std::string_view 内容);

// The bytes the content's data bits take in that mode, rounded up: what must fit within
// 最多数据字节数 for the content to be encodable.
int64_t 计算数据字节数(std::string_view 内容);

// The most data bytes a symbol holds at the level: version 40's data codewords less the
// margin of 3 (2953, 2331, 1663, 1273 for L, M, Q, H).
int32_t 最多数据字节数(纠错等级 等级);

// The same two questions for the options (the content as 生成符号 reads it with them), at
// the largest version they allow: with the margin, the bits beyond the first segment's
// header in bytes against the data codewords less 3; with exact capacity, all the bits in
// bytes against the data codewords. The content fits that version when the first is at
// most the second. For Micro QR: the bits in whole bytes, rounded up, against the largest
// version's data bits in whole bytes, rounded down (0 for a level it does not have; the
// first is INT64_MAX when that version's modes cannot hold the content at all). Throw
// 使用错误 for options out of range.
int64_t 计算数据字节数(std::string_view 内容, const 编码选项& 选项);
int32_t 最多数据字节数(纠错等级 等级, const 编码选项& 选项);

// The offset of the first byte that starts no valid UTF-8 sequence (overlong forms,
// surrogates and code points above U+10FFFF are invalid); 有效UTF8 when the text is valid.
inline constexpr size_t 有效UTF8 = static_cast<size_t>(-1);
size_t 查找无效UTF8(std::string_view 文本);

// True when the content is empty or holds only spaces (U+0020) and ideographic spaces
// (U+3000): such a content is refused with kind 空白内容.
bool 是空白内容(std::string_view 内容);

}  // namespace qr
