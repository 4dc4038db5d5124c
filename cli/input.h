// Getting the content: reading files and standard input with a bound on their length, and
// turning the input's bytes into the UTF-8 text the module takes.
#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "cli/options.h"

namespace cli {

// Input text that is not valid in its encoding; 偏移 is the first bad byte, from 0.
struct 输入错误 : std::runtime_error {
    输入错误(const std::string& 信息, size_t 偏移值) : std::runtime_error(信息), 偏移(偏移值) {}
    size_t 偏移;
};

// A file that cannot be read or written, a directory that cannot be made, or an input
// that stops being readable ("cannot read standard input: Bad file descriptor").
struct 文件错误 : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The most bytes of UTF-8 any content that some version holds can have, in any mode at
// any level: asked of the library once.
size_t 最长内容字节数();

// How many bytes of input in the encoding are read at most for one content before it is
// known to be too long: room for a byte-order mark and a CR LF besides the content, and
// for other encodings four input bytes for every byte of UTF-8.
size_t 读取上限(const 文本编码& 编码);

// One content's bytes as read. 超长: the input went on past the bound; 字节 then holds
// only its first bytes, and the content is too long for any version whatever follows.
struct 读取结果 {
    std::string 字节;
    bool 超长 = false;
};

// Reads the file, "-" for standard input, up to 上限 bytes. Throws 文件错误 naming the
// input when it cannot be opened or read.
读取结果 读取内容(const std::string& 路径, size_t 上限);

// Drops a leading UTF-8 byte-order mark.
std::string 去掉字节序标记(std::string 文本);
// Drops one trailing LF, or CR LF.
std::string 去掉末尾换行(std::string 文本);

// The input in UTF-8: checked when it is UTF-8, converted with iconv otherwise. Throws
// 输入错误 naming the offset of the first byte that is not valid; for UTF-8 input that
// reads as GBK the message suggests --encoding gbk.
std::string 转为UTF8(std::string_view 原文, const 文本编码& 编码);

// "the content is longer than N bytes: no version holds it (level X holds at most M data
// bytes)", for an input cut off at its bound. Without a newline.
std::string 超长说明(const 选项& 选);

// True when the encoding writes a line break as the one byte 0x0A and never uses that
// byte inside another character (UTF-8, GBK, Big5, Latin-1 ...; not UTF-16 or UTF-32).
bool 按字节分行(const 文本编码& 编码);

// Reads a list one line at a time, each bounded like a content, so that neither a long
// line nor a long list fills the memory. An encoding that does not break lines on the
// byte 0x0A is converted to UTF-8 as it is read, before the lines are split.
class 行读取器 {
public:
    // Opens the file, "-" for standard input. Throws 文件错误.
    行读取器(const std::string& 路径, size_t 上限, const 文本编码& 编码 = 文本编码::utf8);
    // True when the lines come back already converted to UTF-8.
    bool 已转UTF8() const { return 转换_ != nullptr; }
    ~行读取器();
    行读取器(const 行读取器&) = delete;
    行读取器& operator=(const 行读取器&) = delete;

    // The next line without its LF and a CR before it; false after the last line. A
    // final LF ends the last line rather than starting an empty one. A line longer than
    // the bound comes back cut with 超长 set, and the next call skips the rest of it.
    // Throws 文件错误 when a read fails, or when a line runs on for 64 MiB (a device or a
    // binary file rather than a list).
    bool 下一行(读取结果& 行);

private:
    bool 填充();  // false at the end of the input
    struct 流转换;
    std::unique_ptr<流转换> 转换_;
    int 描述符_;
    bool 自有_;
    std::string 名称_;
    size_t 上限_;
    std::string 缓冲_;
    size_t 读处_ = 0;
    bool 到尾_ = false;
    bool 跳过_ = false;  // the rest of a long line is still to be skipped
};

}  // namespace cli
