// PNG through libpng, row by row from the symbol: one row of pixels in memory at a time.
#pragma once

#include <optional>

#include "cli/options.h"
#include "cli/render.h"

namespace cli {

// One bit per pixel: grey when the colours are opaque black and white, otherwise a
// palette of the two colours (with tRNS when either has alpha). A pHYs chunk when dpi
// is given. Throws 文件错误 when the stream fails, std::runtime_error for libpng's faults.
void 写PNG(输出端& 端, const qr::二维码符号& 符号, const qr::画面布局& 布局, 颜色 深, 颜色 浅,
           std::optional<int32_t> dpi);

}  // namespace cli
