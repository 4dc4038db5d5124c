// The mask choice of a symbol and its finished module matrix, computed on 64-bit words.
//
// The choice is the encoder's: the first of the masks 0..7 with the lowest sum of the four
// penalty rules of 掩码辅助类, each mask scored on the whole matrix the builder
// (矩阵应用类::构建矩阵) makes with it; the matrix returned equals that build cell for cell.
// Here the function patterns, the data cells and the placement order of each version are
// made once per process, the data bits are placed once per call, and each mask only
// exclusive-ors its pattern into the data cells, writes its type information and is scored
// with shifts, ANDs and popcounts over whole rows.
//
// Thread safety: every function here may be called from any number of threads at once,
// before or without 初始化模块; none reads or writes the module's globals.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "qr/model/bit_vector.h"
#include "qr/model/byte_matrix.h"
#include "qr/model/tables.h"

namespace qr {

struct 掩码搜索结果 {
    int32_t 掩码 = 0;  // 0..7
    int32_t 边长 = 0;  // 17 + 4 × version
    // 边长 × 边长 cells, row after row from the top left: 1 dark, 0 light.
    std::vector<uint8_t> 模块;
};

// Chooses the mask and builds the matrix for the final codeword bits of a symbol.
// 数据位: the interleaved data and error-correction codewords, first bit first; cells left
// over after its last bit are filled with 0 before masking, as the builder does.
// 级别位: the level's two-bit format value (L 1, M 0, Q 3, H 2; 容错级别类::取级别位).
// 版本: 1..40.
// 固定掩码: 0..7 builds that mask's matrix without a search; -1 searches.
// Throws 模块异常 (source "矩阵应用类") when the version is outside 1..40, the level bits
// outside 0..3, or the bits more than the version's data cells, with the builder's message
// for the last case.
掩码搜索结果 搜索掩码(const 位向量类& 数据位, int32_t 级别位, int32_t 版本, int32_t 固定掩码 = -1);
掩码搜索结果 搜索掩码(const 位向量类& 数据位, const 容错级别类& 级别, int32_t 版本, int32_t 固定掩码 = -1);

// The 模块类别 of every cell of the version (1..40), row after row from the top left, as
// bytes; made once with the version's template and kept for the process. Throws 模块异常
// for another version.
const uint8_t* 取版本类别表(int32_t 版本);

// The data bit each cell of the version (1..40) takes, row after row, in the order the
// interleaved codewords are placed (bit 8 × c + i is bit i of codeword c); 数据格数, set here,
// for a cell that takes none. Kept for the process. Throws 模块异常 for another version.
const uint16_t* 取版本位号表(int32_t 版本, int32_t& 数据格数);

// A square 0/1 matrix of side 1..177 as bits: cell (x, y) is bit x % 64 of 行[y][x / 64];
// bits at x >= 边长 and rows y >= 边长 are 0. The rule scorers below read only this.
inline constexpr int32_t 位方阵最大边长 = 177;
inline constexpr int32_t 位方阵行字数 = 3;
using 位行 = std::array<uint64_t, 位方阵行字数>;
struct 位方阵 {
    int32_t 边长 = 0;
    std::array<位行, 位方阵最大边长> 行{};
};

// Cells holding 1 become set bits, every other value a clear bit. The matrix must be square
// with a side of 1..177.
位方阵 到位方阵(const 字节矩阵类& 矩阵);

// The four penalty rules of 掩码辅助类 on a square matrix whose cells are all 0 or 1, with
// the same results: rule 1 runs of five or more equal cells in rows and columns (3 plus one
// per cell beyond five), rule 2 equal 2 × 2 blocks (3 each), rule 3 the 1:1:3:1:1 shape with
// four light cells before or after it in a row or column (40 each, once when light on both
// sides), rule 4 ten points per full five-percent step of the dark share away from half,
// with the share held in a 32-bit float.
int32_t 位惩罚规则1(const 位方阵& 矩阵);
int32_t 位惩罚规则2(const 位方阵& 矩阵);
int32_t 位惩罚规则3(const 位方阵& 矩阵);
int32_t 位惩罚规则4(const 位方阵& 矩阵);

}  // namespace qr
