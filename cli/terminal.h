// The terminal a drawing goes to: how wide the drawing is and how wide the terminal.
#pragma once

#include <optional>

#include "cli/render.h"

namespace cli {

// Columns the drawing takes on a terminal.
int64_t 终端列数(const qr::二维码符号& 符号, int32_t 边距, 输出格式 格式);
// Columns of the terminal on standard output: COLUMNS when it is a positive number,
// else the terminal's own size; nullopt when standard output is no terminal or its
// width is unknown.
std::optional<int32_t> 标准输出终端宽度();

}  // namespace cli
