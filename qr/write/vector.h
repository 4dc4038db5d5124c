// Vector writers: the symbol drawn in module units, one horizontal run of same-coloured
// modules at a time, scaled to the requested size by the format itself. Every call takes the
// symbol, the options (倍数, 静区, 颜色表, DPI and the SVG fields; see write.h) and the sink,
// and throws as write.h says.
#pragma once

#include "qr/write/write.h"

namespace qr {

// SVG 1.1: viewBox in modules (the symbol and its quiet zone), width and height from 倍数 px
// or 模块尺寸 单位 a module, one <path> per colour (a single one for one dark colour), the
// quiet zone's colour as a background <rect> unless transparent. Any colours. Shaped data
// modules are one more <path> per colour; a logo is an <image> holding its file in a data URI,
// with the alignment modules it covers drawn after it.
void 写SVG(const 二维码符号& 符号, const 写出选项& 选项, const 输出汇& 汇);
// EPS 3.0: a bounding box of the picture's size in points (倍数 × 72 / DPI a module); colours
// opaque or fully transparent (left unpainted).
void 写EPS(const 二维码符号& 符号, const 写出选项& 选项, const 输出汇& 汇);
// PDF 1.4: one page of the picture's size in points (倍数 × 72 / DPI a module), its drawing
// compressed (FlateDecode); colours opaque or fully transparent (left unpainted).
void 写PDF(const 二维码符号& 符号, const 写出选项& 选项, const 输出汇& 汇);
// The SVG as a data URI ("data:image/svg+xml;base64,...").
void 写SVG数据URI(const 二维码符号& 符号, const 写出选项& 选项, const 输出汇& 汇);

}  // namespace qr
