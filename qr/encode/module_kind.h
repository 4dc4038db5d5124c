// What each module of a symbol is for: the function patterns a reader locates the symbol
// by, the format and version information, and the data. Writers colour modules by it.
//
// Thread safety: may be called from any number of threads at once.
#pragma once

#include <cstdint>
#include <vector>

#include "qr/encode/symbol.h"

namespace qr {

// The kinds of module; the values number them 0..模块类别数 - 1 (an index for tables of
// colours). 数据 covers the data and error-correction codewords and the remainder bits.
enum class 模块类别 : uint8_t {
    静区,          // outside the symbol: the quiet zone around it
    位置探测图形,  // the three 7 × 7 finder patterns
    分隔符,        // the light ring around each finder pattern
    定位图形,      // the timing patterns along row 6 and column 6
    校正图形,      // the 5 × 5 alignment patterns (version 2 and up)
    格式信息,      // the two copies of the 15 format bits (level and mask)
    版本信息,      // the two 6 × 3 blocks of version bits (version 7 and up)
    深色模块,      // the one module beside the bottom-left separator that is always dark
    数据,
};
inline constexpr int32_t 模块类别数 = 9;

// The kind of the module at column x, row y, for regular and Micro QR symbols alike (Micro
// QR has one finder, timing along its top row and left column, one copy of the format
// information and no alignment, version or dark module). Any position outside 0..边长-1 (in either
// coordinate) is 静区: a writer asks this of the quiet zone around the symbol too.
模块类别 取模块类别(const 二维码符号& 符号, int32_t x, int32_t y);

// Logos. A logo over the middle of a symbol hides the data modules under it, and a reader
// restores the codewords they belong to with the error correction: at most (EC codewords of
// a block - p) / 2 in each block, p being the few codewords small symbols keep for detecting
// a misread (version 1: 3 at L, 2 at M, 1 at Q and H; version 2 L: 2; version 3 L: 1). A
// logo may hide two codewords fewer than that in each block, so that modules misread
// elsewhere (print, camera, a reader's threshold beside a large dark logo, small dots) are
// still restored.
// A logo covers a centred square of 边 × 边 modules (边 of the symbol side's parity, so it
// is centred on the module grid). Finder, separator, timing, format and version modules
// must lie outside it; alignment patterns inside it are drawn over the logo, so they count
// for nothing. 取标志最大边长 is the largest side whose square hides, in every block, no
// more codewords than that: 0 when even one module is too much, and for every Micro QR
// symbol (too small to lose any). The higher levels leave the
// most room (Q or H, as the version's blocks fall): a program that adds a logo encodes at H
// unless its user chose the level.
int32_t 取标志最大边长(const 二维码符号& 符号);
// For each block, the codewords a square of side 边 (centred as above) hides and the most
// it may hide (the margin above included); the square passes when every 遮挡 <= 上限 and
// it covers no module of the kinds named above. 边 of the wrong parity, below 0 or above the
// side, or a Micro QR symbol: 使用错误.
struct 块遮挡 {
    int32_t 遮挡, 上限;
};
std::vector<块遮挡> 计算标志遮挡(const 二维码符号& 符号, int32_t 边);
bool 标志区可用(const 二维码符号& 符号, int32_t 边);

}  // namespace qr
