// The mask search's scorer: the four penalty rules of 掩码辅助类 over whole rows of 位方阵,
// in one of four ways chosen once per process by what the processor has: 64-bit words
// with a counted-in-software bit count (any processor), the same with the POPCNT
// instruction, four matrices at once in the lanes of AVX2 vectors, and eight in the lanes of
// AVX-512 vectors with the lanes' bits counted by VPOPCNTQ. All give the same counts; a caller may ask for one by name (the tests do, to hold each to the
// cell-by-cell rules), the search takes the fastest.
//
// Thread safety: every function here may be called from any number of threads at once.
#pragma once

#include <array>
#include <cstdint>

#include "qr/encode/mask_search.h"

namespace qr {

enum class 评分路径 { 便携, 硬件计数, 向量, 宽向量 };

// The paths this processor can run; 便携 always.
bool 支持评分路径(评分路径 路径);
// The fastest path this processor can run.
评分路径 默认评分路径();

// One matrix's penalties by rule; 深色数 is its dark cells, from which rule 4 follows.
struct 规则计数 {
    int32_t 规则1 = 0, 规则2 = 0, 规则3 = 0, 深色数 = 0;
};
int32_t 规则4按深色数(int32_t 深色数, int32_t 边长);
inline int32_t 总惩罚(const 规则计数& c, int32_t 边长) {
    return c.规则1 + c.规则2 + c.规则3 + 规则4按深色数(c.深色数, 边长);
}

// The eight mask conditions repeat down a column with a period dividing 12.
inline constexpr int32_t 掩码周期 = 12;
// A row's words for the eight masks, mask after mask within each word: [word][mask].
using 道表行 = std::array<std::array<uint64_t, 8>, 位方阵行字数>;

// A symbol under the eight masks: cell (x, y) under mask m is
//   底 ^ (条件[y % 12][x / 64][m] & 数据格) | 类型[t][x / 64][m]
// where t is y for the rows 0..8, 9 + y - (边长 - 8) for the last eight rows and the type
// term is absent elsewhere (the type information cells hold 0 in 底).
struct 掩码评分输入 {
    int32_t 边长 = 0;  // 21..177
    const 位行* 底 = nullptr;      // 边长 rows; words past the side's are not read
    const 位行* 数据格 = nullptr;
    const std::array<道表行, 掩码周期>* 条件 = nullptr;
    const std::array<道表行, 17>* 类型 = nullptr;
};

// The rules of the matrix under each of the eight masks. The path must be supported.
void 掩码评分(const 掩码评分输入& 入, 评分路径 路径, std::array<规则计数, 8>& 出);

// The rules of 个数 (1 or more) square matrices of one side (1..177), whose cells are all 0
// or 1, into 出[0 .. 个数 - 1]. The path must be supported.
void 批量评分(const 位方阵* const* 矩阵, int32_t 个数, 评分路径 路径, 规则计数* 出);

// 搜索掩码 scoring on the given path, which must be supported (模块异常 otherwise).
掩码搜索结果 搜索掩码(const 位向量类& 数据位, int32_t 级别位, int32_t 版本, int32_t 固定掩码, 评分路径 路径);

// 搜索掩码's steps one by one, for measuring them; no argument is checked (version 1..40,
// level bits 0..3, mask 0..7, no more bits than the version's data cells, a supported path):
// the data bits placed over the function patterns, unmasked, type information cells 0;
位方阵 放置数据位(const 位向量类& 数据位, int32_t 版本);
// the rules under each mask;
std::array<规则计数, 8> 评分八掩码(const 位方阵& 底, int32_t 级别位, int32_t 版本, 评分路径 路径);
// the chosen mask's matrix, as 搜索掩码 returns it.
掩码搜索结果 施加掩码并展开(const 位方阵& 底, int32_t 级别位, int32_t 版本, int32_t 掩码);

}  // namespace qr
