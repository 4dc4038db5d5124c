// Segments as values: the parts a symbol's data is made of, each in one mode, built and
// checked by a caller who wants to choose the modes (生成符号 chooses them otherwise), and
// the one call that makes a symbol from a list of them.
//
// Thread safety: every function here may be called from any number of threads at once.
// Errors are thrown as 模块异常 (qr/model/frame.h); switch on its 取类别().
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "qr/encode/symbol.h"

namespace qr {

// One segment: its mode, its count (digits, characters, bytes; the designator for ECI) and
// its data bits without the mode indicator and count field. A plain value.
class 编码段 {
public:
    数据模式 取模式() const { return 模式_; }
    int32_t 取字符数() const { return 字符数_; }
    int32_t 取数据位数() const { return 位数_; }
    // The data bits, most significant bit of each byte first; the last byte's unused low
    // bits are 0.
    const std::vector<uint8_t>& 取数据() const { return 数据_; }

private:
    friend struct 段制作;
    数据模式 模式_ = 数据模式::字节;
    int32_t 字符数_ = 0, 位数_ = 0;
    std::vector<uint8_t> 数据_;
};

// Makers; each checks its input and throws 模块异常 naming the first character that does
// not fit, with its byte offset:
// digits 0-9 only (使用错误);
编码段 制作数字段(std::string_view 数字);
// 0-9 A-Z space $ % * + - . / : only (使用错误);
编码段 制作字母数字段(std::string_view 文本);
// any bytes at all, NUL and non-UTF-8 included: byte mode carries them as they are;
编码段 制作字节段(std::string_view 字节);
// UTF-8 text whose every character Shift JIS holds in its double-byte ranges 0x8140-0x9FFC
// and 0xE040-0xEBBF (kanji, kana, full-width forms): 13 bits each (字符不可编码, or
// 非UTF8文本 for bytes that are no UTF-8);
编码段 制作日本汉字段(std::string_view 文本);
// UTF-8 text whose every character GB2312 holds in its double-byte rows 0xA1A1-0xAAFE and
// 0xB0A1-0xFAFE: the Hanzi mode of GB/T 18284 (subset GB2312), 13 bits each. Not every
// reader decodes it (字符不可编码, or 非UTF8文本);
编码段 制作中国汉字段(std::string_view 文本);
// the structured-append header of symbol 序号 (0..总数-1) of a set of 总数 (2..16) whose
// whole data has the parity 校验 (0..255, the XOR of its bytes); it goes first (使用错误);
编码段 制作结构链接段(int32_t 序号, int32_t 总数, int32_t 校验);
// an ECI designator 0..999999: the bytes of the segments after it are text in that
// character set (26 UTF-8, 3 ISO-8859-1, 20 Shift JIS, 29 GB2312/GBK, 32 GB18030 ...)
// (使用错误 outside the range).
编码段 制作ECI段(int32_t 指示符);

// The ECI designator of a character set, as the AIM ECI register numbers them: ISO-8859-1
// to -16 3..18 (no -12), Shift_JIS 20, windows-1250, -1251, -1252, -1256 21..24, UTF-16BE
// 25, UTF-8 26, US-ASCII 27, Big5 28, GB2312 and GBK 29, EUC-KR 30, GB18030 32. Names in
// any case, with or without '-' and '_' ("iso-8859-5", "latin1", "sjis", "cp1251" ...);
// -1 for a name it does not know.
int32_t 查找ECI指示符(std::string_view 字符集);
// The UTF-8 text in that character set (a name 查找ECI指示符 knows), through iconv.
// Throws 字符不可编码 naming the first character the set cannot hold and its byte offset,
// 非UTF8文本 for bytes that are no UTF-8, 使用错误 for a set it does not know.
std::string 转换字符集(std::string_view 文本, std::string_view 字符集);

// True when every character of the UTF-8 text fits Kanji or Hanzi mode (the text is not
// empty and is valid UTF-8).
bool 可作日本汉字(std::string_view 文本);
bool 可作中国汉字(std::string_view 文本);

// The most characters of the mode (digits, characters, bytes) one segment holds in the
// largest version the options allow at the level, by the same capacity rule as the symbol
// calls: 0 where that version has no such mode or level. Throws 使用错误 for options out of
// range or a mode that is no data mode.
int32_t 计算最多字符数(数据模式 模式, 纠错等级 等级, const 编码选项& 选项 = {});

// Bits the segments take in a symbol of the version (1..40), mode indicators and count
// fields included.
int64_t 计算段列表位数(const std::vector<编码段>& 段, int32_t 版本号);

// Makes a symbol of the segments, in their order, with the options' version range, exact
// capacity or margin, boost and mask (分段优化, 声明UTF8, 日本汉字 and 中国汉字 play no
// part: the caller chose the modes). The margin, when kept, counts every bit but the first
// segment's header, as 生成符号 does.
// Throws 模块异常 of kind 使用错误 (no segment; an option out of range; a segment's count
// beyond its count field), 版本容量不足 (a version above the range would hold it) or
// 内容过长 (no version holds it).
二维码符号 按段生成符号(const std::vector<编码段>& 段, 纠错等级 等级, const 编码选项& 选项 = {});

// Any bytes in byte mode as one segment (按段生成符号 of 制作字节段): the PNG, the key file,
// the Latin-1 text that 生成符号 refuses as 非UTF8文本. With 选项.声明UTF8 an ECI 26 comes
// first. Throws as 按段生成符号, and 空白内容 for no bytes.
二维码符号 生成字节符号(std::string_view 字节, 纠错等级 等级 = 纠错等级::L, const 编码选项& 选项 = {});

// A content split over 2..16 symbols that a reader joins back, each beginning with the
// structured-append header (its index, the set's size, the parity of the whole content).
// A split never falls inside a UTF-8 character, and so never inside a Kanji or Hanzi one.
// 符号数 2..16: that many parts of about equal length, all of the smallest version of the
// options' range that holds each. 符号数 0: the fewest symbols of the options' largest
// version (at least 2), then the smallest version that still needs no more of them; each
// symbol but the last as full as that version allows. The options apply to each symbol.
// The parity is the XOR of the content's bytes as a reader gets them back (Kanji and Hanzi
// characters by their Shift JIS and GB2312 codes).
// Throws as 生成符号, and 使用错误 for a count outside 2..16, Micro QR, or a content of
// fewer characters than symbols; 内容过长 when 16 symbols of the largest version cannot
// hold it.
std::vector<二维码符号> 生成结构链接符号(std::string_view 内容, 纠错等级 等级, const 编码选项& 选项 = {},
                                       int32_t 符号数 = 0);
// The same for any bytes, in byte mode (as 生成字节符号): the split may fall anywhere.
std::vector<二维码符号> 生成结构链接字节符号(std::string_view 字节, 纠错等级 等级, const 编码选项& 选项 = {},
                                           int32_t 符号数 = 0);

}  // namespace qr
