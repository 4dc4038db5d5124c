// Micro QR (M1 to M4): its fixed tables in one place, beside the regular symbol's, and its
// matrix: one finder, timing along the top row and the left column, one copy of the format
// information, four masks chosen by the dark modules on the right and lower edges.
#pragma once

#include <cstdint>
#include <vector>

#include "qr/encode/mask_search.h"
#include "qr/encode/symbol.h"

namespace qr {

inline constexpr int32_t 微型最大版本 = 4;

// One version at one level: M1 has error detection only (level L here), M2 and M3 L and M,
// M4 L, M and Q.
struct 微型规格 {
    int32_t 版本;        // 1..4 for M1..M4
    int32_t 符号号;      // 0..7, the format information's symbol number
    int32_t 数据位数;    // 20, 40/32, 84/68, 128/112/80: M1 and M3 end in a 4-bit codeword
    int32_t 数据码字数;  // codewords the data bits fill, the short one included
    int32_t 容错码字数;
};
// nullptr when the version has no such level.
const 微型规格* 取微型规格(int32_t 版本, 纠错等级 等级);

inline constexpr int32_t 取微型边长(int32_t 版本) { return 9 + 2 * 版本; }
// Mode indicator bits: 0, 1, 2, 3 for M1..M4.
inline constexpr int32_t 取微型模式位数(int32_t 版本) { return 版本 - 1; }
// The count field's width, or -1 where the version has no such mode (M1 numeric only, M2
// adds alphanumeric, M3 byte and Kanji; no Hanzi, no ECI).
int32_t 取微型计数位宽(数据模式 模式, int32_t 版本);
// The mode indicator's value: numeric 0, alphanumeric 1, byte 2, Kanji 3.
int32_t 取微型模式值(数据模式 模式);
// The terminator's zero bits: 3, 5, 7, 9.
inline constexpr int32_t 取微型终止位数(int32_t 版本) { return 1 + 2 * 版本; }

// The data bits (exactly 规格.数据位数, terminator and padding included, MSB first in
// bytes) with their error-correction codewords, placed, masked (固定掩码 0..3, or -1 for
// the highest edge score, the first among equal) and with the format information written.
掩码搜索结果 构建微型矩阵(const std::vector<uint8_t>& 数据位, const 微型规格& 规格, int32_t 固定掩码);

// The 模块类别 of every cell of M1..M4 (版本 1..4), row after row, as bytes; kept for the
// process. Throws 模块异常 for another version.
const uint8_t* 取微型类别表(int32_t 版本);

// The edge score of a Micro QR matrix (side × side cells, 1 dark): SUM1 the dark modules of
// the right column, SUM2 of the bottom row, both without the timing module; the smaller
// times 16 plus the larger. Higher is better.
int32_t 微型掩码得分(const std::vector<uint8_t>& 模块, int32_t 边长);

}  // namespace qr
