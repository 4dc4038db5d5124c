// xilaixia-qr: the QR code module on the command line.
#include <malloc.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>

#include "cli/batch.h"
#include "cli/input.h"
#include "cli/job.h"
#include "cli/options.h"
#include "cli/verify.h"

namespace {

using namespace cli;

int 用法失败(const std::string& 信息) {
    写标准错误(std::string(程序名) + ": " + 信息 + "\nTry '" + 程序名 + " --help' for more information.\n");
    return 2;
}

// --help and --version: a full disk or a closed standard output is an error, not success.
int 写标准输出(const std::string& 文本) {
    if (std::fwrite(文本.data(), 1, 文本.size(), stdout) == 文本.size() && std::fflush(stdout) == 0) return 0;
    写标准错误(std::string(程序名) + ": cannot write standard output: " + std::strerror(errno) + "\n");
    return 1;
}

int 运行单个(const 选项& 选, 输出格式 格式) {
    std::string 原文;
    if (选.内容) {
        原文 = *选.内容;
    } else {
        读取结果 读 = 读取内容(选.输入文件.value_or("-"), 读取上限(选.编码));
        if (读.超长) {
            写标准错误(std::string(程序名) + ": " + 超长说明(选) + "\n");
            return 1;
        }
        原文 = std::move(读.字节);
    }
    // Text from a file or a pipe is turned into UTF-8 first: only then are its newline and
    // its byte-order mark characters one can find (in UTF-16 a newline is two bytes).
    选项 文本选项 = 选;
    // -8 takes a file or a pipe byte for byte: a key or a picture may end in a newline.
    if (!选.内容 && !选.原始字节) {
        if (!选.编码.是UTF8()) {
            try {
                原文 = 转为UTF8(原文, 选.编码);
            } catch (const 输入错误& 错) {
                写标准错误(std::string(程序名) + ": " + 错.what() + "\n");
                return 1;
            }
            文本选项.编码 = 文本编码::utf8;
        }
        原文 = 去掉字节序标记(去掉末尾换行(std::move(原文)));
    }
    编码结果 结果 = 编码一个(原文, 文本选项, 格式);
    if (!结果.成功) {
        写标准错误(结果.错误);
        return 1;
    }
    写标准错误(结果.信息);
    if (选.结构链接) 写出链接符号(选.输出, 结果.链接符号, 选, 格式);
    else 写出符号(选.输出, *结果.符号, 选, 格式);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Each PNG's compressor takes a few hundred kilobytes and gives them back; by default the
    // allocator hands such memory to the kernel each time and faults it in again for the
    // next file, which in a batch costs more than the encode and serialises the workers.
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    选项 选;
    输出格式 格式;
    try {
        选 = 解析命令行(argc, argv);
        if (选.帮助) return 写标准输出(帮助文本);
        if (选.版本) return 写标准输出(std::string(程序名) + " " + XLX_VERSION + "\n");
        格式 = 选定格式(选, isatty(STDOUT_FILENO) == 1);
        if (选.校验 && !能校验())
            throw 用法错误("--verify is not available: this xilaixia-qr was built without zbar");
    } catch (const 用法错误& 错) {
        return 用法失败(错.what());
    }
    if (!选.批量文件 && !选.内容 && !选.输入文件 && isatty(STDIN_FILENO))
        return 用法失败("no content: give CONTENT, -i FILE, or pipe it to standard input");
    if (选.结构链接 && 选.输出 == "-" && 是二进制格式(格式))
        return 用法失败(std::string("-S writes several pictures: give -o NAME.") + 格式扩展名(格式) +
                        " for NAME-01." + 格式扩展名(格式) + " ..., or a text format such as -t ansiutf8");
    if (!选.批量文件 && 选.输出 == "-" && 是二进制格式(格式) && isatty(STDOUT_FILENO))
        return 用法失败(std::string("will not write ") + 格式名称(格式) +
                        " to a terminal: use -o FILE, redirect the output, or -t ansi");

    写标准错误(无效选项提示(选, 格式));
    // Only the symbol values are used here, whose tables are made on first use: the module's
    // globals (the entry's record) are not started.
    try {
        return 选.批量文件 ? 运行批量(选, 格式) : 运行单个(选, 格式);
    } catch (const std::exception& 错) {
        // Files that cannot be read or written, and anything the module did not foresee.
        写标准错误(std::string(程序名) + ": " + 错.what() + "\n");
        return 1;
    }
}
