// One content through the library: decode the input text, encode, check the request
// against the symbol; and writing the symbol in a format where it belongs.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/options.h"
#include "cli/output_file.h"
#include "qr/encode/symbol.h"

namespace cli {

struct 编码结果 {
    bool 成功 = false;
    std::optional<qr::二维码符号> 符号;  // set when 成功: the first of -S's symbols
    std::vector<qr::二维码符号> 链接符号;  // -S: all of them
    std::string 信息;  // the --info lines, when asked for
    std::string 错误;  // what to show on standard error when it failed, newline-terminated
    bool 空白 = false;  // it failed because the content is empty or only spaces
};

// The content's own faults (text not valid in its encoding, the library's reports, a -s
// too small for the symbol, a picture the format cannot hold) come back in 错误, never
// thrown. Safe to call from any number of threads at once.
编码结果 编码一个(std::string_view 原文, const 选项& 选, 输出格式 格式);

// One "warning:" line for each option given that the format does not use (--dpi or
// colours on txt and the terminal drawings, --scale with -s ...); empty when none.
std::string 无效选项提示(const 选项& 选, 输出格式 格式);

// Writes the symbol in the format to the file, or to standard output for "-". A file is
// replaced only when complete: on any failure it keeps what it held. Throws 文件错误.
// Safe to call from any number of threads at once.
void 写出符号(const std::string& 路径, const qr::二维码符号& 符号, const 选项& 选, 输出格式 格式);

// The symbol written in the format to a temporary file beside 路径, closed but not yet
// synced or renamed: for a batch's 文件组. Throws 文件错误.
std::unique_ptr<原子文件> 写出到临时文件(const std::string& 路径, const qr::二维码符号& 符号, const 选项& 选,
                                        输出格式 格式);

// -S's symbols: to standard output one after another with a blank line between, or to
// NAME-01.EXT ... NAME-NN.EXT for -o NAME.EXT, all or none of them. Throws 文件错误.
void 写出链接符号(const std::string& 路径, const std::vector<qr::二维码符号>& 符号, const 选项& 选, 输出格式 格式);
// "out-03.png" for "out.png", the 3rd of 12 symbols ("out-03" without an extension).
std::string 链接文件名(const std::string& 路径, size_t 序号, size_t 总数);

extern const char* const 程序名;

// Writes the text to standard error as it is (stdio: iostreams would cost every run their
// locale's start-up).
void 写标准错误(std::string_view 文本);

}  // namespace cli
