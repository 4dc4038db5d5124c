// What each module of a symbol is for: the function patterns a reader locates the symbol
// by, the format and version information, and the data. Writers colour modules by it.
//
// Thread safety: may be called from any number of threads at once.
#pragma once

#include <cstdint>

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

// The kind of the module at column x, row y. Any position outside 0..边长-1 (in either
// coordinate) is 静区: a writer asks this of the quiet zone around the symbol too.
模块类别 取模块类别(const 二维码符号& 符号, int32_t x, int32_t y);

}  // namespace qr
