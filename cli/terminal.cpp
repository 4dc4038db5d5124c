/*
 * Measures a text drawing in terminal columns and reads the width of standard output's terminal,
 * from COLUMNS or else the TIOCGWINSZ ioctl.
 */
#include "cli/terminal.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <string>

namespace cli {

int64_t 终端列数(const qr::二维码符号& 符号, int32_t 边距, 输出格式 格式) {
    const int64_t 外边 = 符号.取边长() + 2 * int64_t{边距};
    // ansi, ascii and asciii take two columns a module: 25 modules with margin 4 need 66.
    return 格式 == 输出格式::ansi || 格式 == 输出格式::ascii || 格式 == 输出格式::asciii ? 2 * 外边 : 外边;
}

std::optional<int32_t> 标准输出终端宽度() {
    if (isatty(STDOUT_FILENO) != 1) return std::nullopt;
    if (const char* 列 = std::getenv("COLUMNS")) {
        int32_t 值 = 0;
        const char* 尾 = 列 + std::strlen(列);
        auto [停处, 错误] = std::from_chars(列, 尾, 值);
        if (错误 == std::errc() && 停处 == 尾 && 值 > 0) return 值;
    }
    winsize 尺寸{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &尺寸) == 0 && 尺寸.ws_col > 0) return 尺寸.ws_col;
    return std::nullopt;
}

}  // namespace cli
