// The one renderer: from a symbol to rows of pixels, written straight into the caller's
// buffer, and the BMP file built on it. Every picture the library and its programs make
// goes through here, so the geometry (quiet zone, scaling, centring) is decided once.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "qr/encode/symbol.h"

namespace qr {

// Light modules on each side of the symbol in the entry's pictures.
inline constexpr int32_t 默认静区 = 2;

// Where a symbol of 边长 modules lands in a picture of 宽 × 高 pixels: 倍数 pixels per
// module, its top-left module's first pixel at (左边距, 上边距). Pixels outside the symbol
// are light. The symbol may reach past the picture's right and bottom edges (it is cut).
// The drawing calls below take a layout whose 边长 is the symbol's side, with 宽, 高 and
// 倍数 at least 1, margins at least 0 and the symbol's far edge within 2^31 pixels; they
// throw 模块异常 (使用错误) for any other.
struct 画面布局 {
    int32_t 宽 = 0, 高 = 0;
    int32_t 边长 = 0;
    int32_t 倍数 = 1;
    int32_t 左边距 = 0, 上边距 = 0;
};

// The entry's geometry for a requested picture size: the largest whole number of pixels
// per module (at least 1) at which the symbol with a quiet zone of 默认静区 fits, centred;
// an odd leftover pixel goes right or down. The scaled area is outW × outH, at least the
// symbol with its quiet zone, so a picture smaller than that shows the symbol cut.
struct 渲染布局 {
    int32_t 输出宽度, 输出高度;  // outW, outH
    int32_t 倍数;                // pixels per module
    int32_t 左边距, 上边距;      // first pixel of the symbol
};
渲染布局 计算渲染布局(int32_t 符号宽度, int32_t 符号高度, int32_t 宽度, int32_t 高度);
// The same for a square symbol, as the renderer's layout of a 宽 × 高 picture.
画面布局 按尺寸布局(int32_t 边长, int32_t 宽, int32_t 高);
// A picture sized to the symbol: 倍数 pixels per module (>= 1), 静区 light modules on
// each side (>= 0). Throws 模块异常: 使用错误 for other values, 图片过大 for a side over
// 2^31 pixels.
画面布局 按倍数布局(int32_t 边长, int32_t 倍数, int32_t 静区);

// Writes pixel row y (0 = top, < 布局.高) into 输出: 布局.宽 pixels, each a copy of the
// 像素宽 (>= 1) bytes at 深 or 浅 (1 for grey or a palette index, 3 for RGB/BGR, 4 for RGBA).
void 画像素行(const 二维码符号& 符号, const 画面布局& 布局, int32_t y, const uint8_t* 深, const uint8_t* 浅,
              int32_t 像素宽, uint8_t* 输出);
// The same row at one bit per pixel, most significant bit first, 1 for dark; the last
// byte is padded with light (0) bits. Writes (布局.宽 + 7) / 8 bytes.
void 画位行(const 二维码符号& 符号, const 画面布局& 布局, int32_t y, uint8_t* 输出);
// The module row pixel row y shows, or -1 in the quiet zone: consecutive rows with the
// same answer are identical, so a writer may copy instead of drawing again.
int32_t 取模块行(const 画面布局& 布局, int32_t y);

// The same row for modules of any byte value, for writers that tell more than dark from
// light: 值 holds 布局.边长 × 布局.边长 values, row after row as 取模块 does, and each
// pixel gets its module's value, 静区值 outside the symbol. Writes 布局.宽 bytes.
void 画值行(const 画面布局& 布局, int32_t y, const uint8_t* 值, uint8_t 静区值, uint8_t* 输出);

// Where pixel (x, y) falls: the module at column 列 and row 行 of the symbol, and the pixel's
// place inside it, 0..倍数-1 across (内x) and down (内y). False outside the symbol. For
// writers that draw inside a module (shapes, a logo); the layout as 画值行 takes it.
struct 像素位置 {
    int32_t 列 = 0, 行 = 0, 内x = 0, 内y = 0;
};
bool 取像素位置(const 画面布局& 布局, int32_t x, int32_t y, 像素位置& 位置);

// 24-bit BMP (bottom row first, rows padded to 4 bytes, no compression).
int64_t BMP行字节数(int32_t 宽);
int64_t BMP文件字节数(int32_t 宽, int32_t 高);
// True when a 宽 × 高 BMP fits in its own 32-bit size fields.
bool BMP尺寸可用(int32_t 宽, int32_t 高);
std::array<uint8_t, 54> BMP文件头(int32_t 宽, int32_t 高);
// The whole file, black modules on white. Throws 模块异常 (图片过大) for a picture the
// BMP's 32-bit size fields cannot hold.
std::vector<uint8_t> 生成BMP(const 二维码符号& 符号, const 画面布局& 布局);

}  // namespace qr
