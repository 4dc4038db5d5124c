// PNG through libpng: the optional part of the library (CMake qrmodule::png, pkg-config
// qrmodule-png), apart so the core needs nothing beyond the standard library.
//
// Thread safety and errors as qr/write/write.h says; libpng's own faults are 模块异常 of
// kind 写出失败 with libpng's message.
#pragma once

#include "qr/write/write.h"

namespace qr {

// PNG row by row (one row of pixels in memory), layout from 取写出布局. Black on white is
// 1-bit grey; other opaque or fully transparent colours a palette of 1, 2, 4 or 8 bits a
// pixel (as few as the colours need) with tRNS for transparency; a translucent colour (alpha
// neither 0 nor 255) makes it 8-bit RGBA, as do shapes and a logo (a PNG file only, read
// with libpng; drawn by 品牌画家). 选项.DPI > 0 is recorded in pHYs (pixels a metre).
// No filters: they do not help rows of long runs of one value.
void 写PNG(const 二维码符号& 符号, const 写出选项& 选项, const 输出汇& 汇);
// The PNG as a data URI ("data:image/png;base64,...").
void 写PNG数据URI(const 二维码符号& 符号, const 写出选项& 选项, const 输出汇& 汇);
// 写出 with PNG and its data URI too: what a program that links qrmodule::png calls.
void 写出含PNG(const 二维码符号& 符号, 写出格式 格式, const 写出选项& 选项, const 输出汇& 汇);

}  // namespace qr
