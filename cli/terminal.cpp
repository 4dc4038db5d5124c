#include "cli/terminal.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <string>

namespace cli {

namespace {

// Dark or light, with the quiet zone around the symbol as light.
bool 深于(const qr::二维码符号& 符号, int32_t 边距, int32_t x, int32_t y) {
    x -= 边距;
    y -= 边距;
    const int32_t n = 符号.取边长();
    return x >= 0 && y >= 0 && x < n && y < n && 符号.是深色(x, y);
}

}  // namespace

void 写半块(输出端& 端, const qr::二维码符号& 符号, int32_t 边距, bool 反色) {
    static const char* const 字形[4] = {" ", "\u2584", "\u2580", "\u2588"};  // index: ink top*2 + bottom
    const int32_t 外边 = 符号.取边长() + 2 * 边距;
    // A row past the bottom of an odd-sized drawing is the terminal's background: no ink.
    auto 墨 = [&](int32_t x, int32_t y) { return y < 外边 && 深于(符号, 边距, x, y) != 反色; };
    std::string 行;
    for (int32_t y = 0; y < 外边; y += 2) {
        行.clear();
        for (int32_t x = 0; x < 外边; ++x) 行 += 字形[(墨(x, y) ? 2 : 0) + (墨(x, y + 1) ? 1 : 0)];
        行 += '\n';
        端.写(行);
    }
}

void 写ANSI(输出端& 端, const qr::二维码符号& 符号, int32_t 边距) {
    // 107 is bright white where the terminal knows it; one that does not keeps 47.
    static constexpr const char* 黑底 = "\033[40m";
    static constexpr const char* 白底 = "\033[47;107m";
    const int32_t 外边 = 符号.取边长() + 2 * 边距;
    std::string 行;
    for (int32_t y = 0; y < 外边; ++y) {
        行.clear();
        int 当前 = -1;
        for (int32_t x = 0; x < 外边; ++x) {
            const int 深 = 深于(符号, 边距, x, y) ? 1 : 0;
            if (深 != 当前) 行 += 深 ? 黑底 : 白底;
            当前 = 深;
            行 += "  ";
        }
        行 += "\033[0m\n";
        端.写(行);
    }
}

void 写彩色半块(输出端& 端, const qr::二维码符号& 符号, int32_t 边距) {
    // Index: top dark * 2 + bottom dark. 97 and 107 are bright white where the terminal
    // knows them; one that does not keeps 37 and 47.
    static constexpr const char* 配色[4] = {
        "\033[37;97;47;107m", "\033[37;97;40m", "\033[30;47;107m", "\033[30;40m"};
    const int32_t 外边 = 符号.取边长() + 2 * 边距;
    std::string 行;
    for (int32_t y = 0; y < 外边; y += 2) {
        行.clear();
        int 当前 = -1;
        for (int32_t x = 0; x < 外边; ++x) {
            const int 色 = (深于(符号, 边距, x, y) ? 2 : 0) + (深于(符号, 边距, x, y + 1) ? 1 : 0);
            if (色 != 当前) 行 += 配色[色];
            当前 = 色;
            行 += "\u2580";
        }
        行 += "\033[0m\n";
        端.写(行);
    }
}

int64_t 终端列数(const qr::二维码符号& 符号, int32_t 边距, 输出格式 格式) {
    const int64_t 外边 = 符号.取边长() + 2 * int64_t{边距};
    return 格式 == 输出格式::ansi ? 2 * 外边 : 外边;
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
