#include "qr/write/text.h"

#include <string>

#include "qr/write/buffer.h"

namespace qr {

using namespace 写出内部;

namespace {

// Dark or light at (x, y) of the drawing with its quiet zone of q modules; rows past the
// drawing (the half-block formats' last line) are neither and read as nullopt-like -1.
int 深浅(const 二维码符号& 符号, int32_t q, int64_t x, int64_t y) {
    const int64_t n = 符号.取边长(), 外 = n + 2 * int64_t{q};
    if (y >= 外) return -1;
    x -= q;
    y -= q;
    return x >= 0 && y >= 0 && x < n && y < n && 符号.是深色(static_cast<int32_t>(x), static_cast<int32_t>(y)) ? 1 : 0;
}

void 预备(const 写出选项& 选项, const char* 格式, const char* 方法) {
    检查选项(选项, 方法);
    要求黑白(选项, 格式, 方法);
}

// Half-block lines: 墨(v) says whether a cell of value v (1 dark, 0 light, -1 past the
// bottom) is drawn; each line is 前 + glyphs + 后.
template <typename 墨法>
void 写半块(const 二维码符号& 符号, int32_t q, const 输出汇& 汇, 墨法 墨, std::string_view 前, std::string_view 后) {
    static constexpr std::string_view 字形[4] = {" ", "\u2584", "\u2580", "\u2588"};  // top × 2 + bottom
    const int64_t 外 = 符号.取边长() + 2 * int64_t{q};
    缓冲 出(汇);
    for (int64_t y = 0; y < 外; y += 2) {
        出.写(前);
        for (int64_t x = 0; x < 外; ++x)
            出.写(字形[(墨(深浅(符号, q, x, y)) ? 2 : 0) + (墨(深浅(符号, q, x, y + 1)) ? 1 : 0)]);
        出.写(后);
        出.写('\n');
    }
    出.冲刷();
}

}  // namespace

void 写矩阵文本(const 二维码符号& 符号, const 写出选项& 选项, const 输出汇& 汇) {
    预备(选项, "矩阵文本", "写矩阵文本");
    const int32_t n = 符号.取边长();
    缓冲 出(汇);
    for (int32_t y = 0; y < n; ++y) {
        for (int32_t x = 0; x < n; ++x) 出.写(符号.是深色(x, y) ? '1' : '0');
        出.写('\n');
    }
    出.冲刷();
}

void 写ASCII(const 二维码符号& 符号, const 写出选项& 选项, const 输出汇& 汇, bool 反色) {
    预备(选项, 反色 ? "ASCIIi" : "ASCII", "写ASCII");
    const int32_t q = 取写出静区(符号, 选项);
    const int64_t 外 = 符号.取边长() + 2 * int64_t{q};
    缓冲 出(汇);
    for (int64_t y = 0; y < 外; ++y) {
        for (int64_t x = 0; x < 外; ++x) 出.写((深浅(符号, q, x, y) == 1) != 反色 ? "##" : "  ");
        出.写('\n');
    }
    出.冲刷();
}

void 写UTF8(const 二维码符号& 符号, const 写出选项& 选项, const 输出汇& 汇, bool 反色) {
    预备(选项, 反色 ? "UTF8i" : "UTF8", "写UTF8");
    // Ink is light text on a dark terminal, dark text on a light one; past the bottom, none.
    写半块(符号, 取写出静区(符号, 选项), 汇, [&](int v) { return v >= 0 && (v == 1) == 反色; }, "", "");
}

void 写ANSI(const 二维码符号& 符号, const 写出选项& 选项, const 输出汇& 汇) {
    预备(选项, "ANSI", "写ANSI");
    // 107 is bright white where the terminal knows it; one that does not keeps 47.
    static constexpr std::string_view 黑底 = "\033[40m", 白底 = "\033[47;107m";
    const int32_t q = 取写出静区(符号, 选项);
    const int64_t 外 = 符号.取边长() + 2 * int64_t{q};
    缓冲 出(汇);
    for (int64_t y = 0; y < 外; ++y) {
        int 当前 = -1;
        for (int64_t x = 0; x < 外; ++x) {
            const int 深 = 深浅(符号, q, x, y);
            if (深 != 当前) 出.写(深 ? 黑底 : 白底);
            当前 = 深;
            出.写("  ");
        }
        出.写("\033[0m\n");
    }
    出.冲刷();
}

void 写ANSIUTF8(const 二维码符号& 符号, const 写出选项& 选项, const 输出汇& 汇) {
    预备(选项, "ANSIUTF8", "写ANSIUTF8");
    // Black glyphs on white: a row past the bottom is white too, as the quiet zone is.
    写半块(符号, 取写出静区(符号, 选项), 汇, [](int v) { return v == 1; }, "\033[30;47;107m", "\033[0m");
}

}  // namespace qr
