// Text writers: the symbol as characters, one line per module row (two rows per line in the
// half-block formats), each line ending in "\n". Black on white only: a 选项.颜色表 other
// than the default is refused with 使用错误. 取写出静区 gives the quiet zone in modules (the
// 0/1 matrix has none); 倍数, 布局, DPI and the SVG fields play no part.
#pragma once

#include "qr/write/write.h"

namespace qr {

// The 0/1 matrix: 边长 lines of 边长 characters, '1' dark and '0' light, no quiet zone.
void 写矩阵文本(const 二维码符号& 符号, const 写出选项& 选项, const 输出汇& 汇);
// Two characters a module: "##" for dark and two spaces for light; with 反色, "##" for light
// and spaces for dark.
void 写ASCII(const 二维码符号& 符号, const 写出选项& 选项, const 输出汇& 汇, bool 反色 = false);
// Half blocks (U+2580 ▀, U+2584 ▄, U+2588 █, space), two module rows a line. Without 反色 the
// glyphs draw the light modules, for a terminal with light text on a dark background; with
// 反色 they draw the dark modules, for dark text on a light background. A line past the
// bottom of an odd count of rows shows the terminal's background there.
void 写UTF8(const 二维码符号& 符号, const 写出选项& 选项, const 输出汇& 汇, bool 反色 = false);
// Two spaces a module on an explicit background colour (ESC[40m black, ESC[47;107m white),
// reset (ESC[0m) at each line's end: readable on any terminal theme.
void 写ANSI(const 二维码符号& 符号, const 写出选项& 选项, const 输出汇& 汇);
// Half blocks drawing the dark modules in black (ESC[30m) on a white background
// (ESC[47;107m), reset at each line's end: half the lines of ANSI, readable on any theme.
void 写ANSIUTF8(const 二维码符号& 符号, const 写出选项& 选项, const 输出汇& 汇);

}  // namespace qr
