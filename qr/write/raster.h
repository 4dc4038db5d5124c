// Raster writers: the picture row by row, top to bottom (BMP bottom to top, as the format
// stores it), each module row drawn once by the renderer and repeated for its pixel rows.
// Every call takes the symbol, the options (layout from 取写出布局; colours; see write.h)
// and the sink, and throws as write.h says.
#pragma once

#include "qr/write/write.h"

namespace qr {

// 24-bit BMP, bottom row first, rows padded to 4 bytes. Black on white it is byte for byte
// 生成BMP's file for the same layout. Colours must be opaque (the format has no alpha).
// 选项.DPI > 0 goes into its resolution fields (pixels a metre).
// 图片过大 for a picture its 32-bit size fields cannot hold (BMP尺寸可用).
void 写BMP(const 二维码符号& 符号, const 写出选项& 选项, const 输出汇& 汇);
// PBM (P4): one bit a pixel, 1 for dark. Black on white only.
void 写PBM(const 二维码符号& 符号, const 写出选项& 选项, const 输出汇& 汇);
// PGM (P5): one byte a pixel, 0 dark and 255 light. Black on white only.
void 写PGM(const 二维码符号& 符号, const 写出选项& 选项, const 输出汇& 汇);
// PAM (P7): TUPLTYPE RGB when every colour is opaque, else RGB_ALPHA; any colours.
void 写PAM(const 二维码符号& 符号, const 写出选项& 选项, const 输出汇& 汇);
// XPM 3: one character a pixel from the palette ("None" for a transparent colour); any
// colours but translucent ones (alpha other than 0 and 255), which XPM cannot say.
void 写XPM(const 二维码符号& 符号, const 写出选项& 选项, const 输出汇& 汇);
// XBM: C source of the bits, least significant bit first, 1 for dark. Black on white only.
void 写XBM(const 二维码符号& 符号, const 写出选项& 选项, const 输出汇& 汇);

}  // namespace qr
