// Drawing the symbol on a terminal: half blocks (utf8 for dark terminals, utf8i for light
// ones), background colours (ansi) and half blocks in explicit colours (ansiutf8, half
// the height of ansi); the last two read on any theme.
#pragma once

#include <optional>

#include "cli/render.h"

namespace cli {

// Lines of half blocks, two module rows per line, 边距 modules of quiet zone around.
// With 反色, light modules are the ink, for light text on a dark background.
void 写半块(输出端& 端, const qr::二维码符号& 符号, int32_t 边距, bool 反色);
// Two module rows per line as upper half blocks, the top row's colour in the foreground
// and the bottom row's in the background, explicit black and white, reset at each line
// end; a row past the bottom of an odd-sized drawing is light.
void 写彩色半块(输出端& 端, const qr::二维码符号& 符号, int32_t 边距);
// One line per module row, two spaces per module on an explicit black or white
// background, reset at each line end.
void 写ANSI(输出端& 端, const qr::二维码符号& 符号, int32_t 边距);

// Columns the drawing takes on a terminal.
int64_t 终端列数(const qr::二维码符号& 符号, int32_t 边距, 输出格式 格式);
// Columns of the terminal on standard output: COLUMNS when it is a positive number,
// else the terminal's own size; nullopt when standard output is no terminal or its
// width is unknown.
std::optional<int32_t> 标准输出终端宽度();

}  // namespace cli
