#include "qr/encode/mask_search.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <utility>

#include "qr/encode/mask.h"
#include "qr/encode/mask_score.h"
#include "qr/encode/matrix_builder.h"
#include "qr/encode/module_kind.h"
#include "qr/model/frame.h"

namespace qr {

namespace {

constexpr int32_t 最大边 = 位方阵最大边长;
// Version 40 has the most data cells.
constexpr size_t 最大数据格数 = 29648;

int32_t 行字数(int32_t 边) { return (边 + 63) / 64; }

// A matrix's rows as the search works on them: left uninitialised, since only the first
// 边长 rows and their first 行字数 words are written and read.
using 行块 = std::array<位行, 最大边>;

void 置位(位方阵& m, int32_t x, int32_t y, uint64_t 位) {
    m.行[static_cast<size_t>(y)][static_cast<size_t>(x >> 6)] |= 位 << (x & 63);
}

// The eight mask conditions as row words. Every condition repeats along a column with a
// period dividing 12 (2, 3, 4 or 6), so twelve rows of each hold them all.
using 掩码行表 = std::array<std::array<位行, 掩码周期>, 8>;
constexpr 掩码行表 掩码行表值 = [] {
    掩码行表 t{};
    for (int32_t m = 0; m < 8; ++m)
        for (int32_t r = 0; r < 掩码周期; ++r)
            for (int32_t x = 0; x < 64 * 位方阵行字数; ++x)
                if (掩码条件值(m, x, r) == 0)
                    t[static_cast<size_t>(m)][static_cast<size_t>(r)][static_cast<size_t>(x >> 6)] |= uint64_t{1}
                                                                                                  << (x & 63);
    return t;
}();
const 掩码行表& 掩码行() { return 掩码行表值; }

// The same words mask after mask within each word, as the scorer reads them.
constexpr std::array<道表行, 掩码周期> 掩码道表值 = [] {
    std::array<道表行, 掩码周期> t{};
    for (size_t m = 0; m < 8; ++m)
        for (size_t r = 0; r < 掩码周期; ++r)
            for (size_t k = 0; k < 位方阵行字数; ++k) t[r][k][m] = 掩码行表值[m][r][k];
    return t;
}();
const std::array<道表行, 掩码周期>& 掩码道表() { return 掩码道表值; }

// What a version's symbols share whatever the data, level and mask.
struct 版本模板 {
    int32_t 边长 = 0;
    位方阵 功能值;  // the function patterns and version information; type information cells 0
    位方阵 数据格;  // the cells the data bits go to
    int32_t 数据格数 = 0;
    // Where each row's cells read their data bits, two cells at a time. The two columns of a
    // placement strip take consecutive bits in a row, right then left, so one 16-bit load
    // from the bits spread one per byte fetches both, and four such loads make eight cells,
    // packed into a byte by one multiplication. Strips start at the even columns 0, 2, 4 and,
    // past the vertical timing column, at the odd columns 7, 9, ...: per row first the group
    // of columns 0..5, then groups of eight columns from column 7, four bit numbers each.
    // A cell that is no data cell reads anything, cleared by 数据格 afterwards.
    std::vector<uint16_t> 对号;
    int32_t 每行组数 = 0;  // groups from column 7
    // The two cells of each of the 15 type information bits, as (x, y).
    std::array<std::array<uint8_t, 4>, 15> 类型格{};
    // Each cell's 模块类别, row after row: what the module query and the writers' colours read.
    std::vector<uint8_t> 类别;
    // Each cell's data bit in placement order (数据格数 for a cell without one), row after
    // row: what the logo's budget counts codewords by.
    std::vector<uint16_t> 位号;
    // Per level bits, the scorer's type information rows (类型道表), made when first asked
    // (3 KiB a level, so a template holds only the levels used).
    mutable std::array<std::once_flag, 4> 类型已建;
    mutable std::array<std::unique_ptr<std::array<道表行, 17>>, 4> 类型;
};

// Follows 矩阵应用类's steps on a grid of its own: function patterns in the builder's order,
// so the alignment centre test sees what the builder sees; then the type and version
// information; then the placement walk over the cells still empty.
std::unique_ptr<版本模板> 建版本模板(int32_t 版本) {
    auto t = std::make_unique<版本模板>();
    const int32_t n = 17 + 4 * 版本;
    t->边长 = n;
    t->功能值.边长 = n;
    t->数据格.边长 = n;
    constexpr uint8_t 空 = 255;
    std::vector<uint8_t> 格(static_cast<size_t>(n * n), 空);
    auto 位 = [&](int32_t x, int32_t y) -> uint8_t& { return 格[static_cast<size_t>(y * n + x)]; };
    // Every cell no pattern claims below holds data (or remainder bits).
    t->类别.assign(static_cast<size_t>(n * n), static_cast<uint8_t>(模块类别::数据));
    auto 类 = [&](int32_t x, int32_t y, 模块类别 k) { t->类别[static_cast<size_t>(y * n + x)] = static_cast<uint8_t>(k); };

    // Finder patterns with their separators, the separators drawn as the light ring around.
    for (auto [x0, y0] : {std::pair{0, 0}, std::pair{n - 7, 0}, std::pair{0, n - 7}}) {
        for (int32_t dy = -1; dy <= 7; ++dy)
            for (int32_t dx = -1; dx <= 7; ++dx) {
                const int32_t x = x0 + dx, y = y0 + dy;
                if (x < 0 || y < 0 || x >= n || y >= n) continue;
                const int32_t 环 = std::max(std::abs(dx - 3), std::abs(dy - 3));
                位(x, y) = 环 == 4 || 环 == 2 ? 0 : 1;
                类(x, y, 环 == 4 ? 模块类别::分隔符 : 模块类别::位置探测图形);
            }
    }
    位(8, n - 8) = 1;
    类(8, n - 8, 模块类别::深色模块);
    const std::vector<int32_t> 中心 = 固定表::方位调整坐标列表(版本);
    for (int32_t cy : 中心)
        for (int32_t cx : 中心) {
            if (位(cx, cy) != 空) continue;  // inside a finder pattern
            for (int32_t dy = -2; dy <= 2; ++dy)
                for (int32_t dx = -2; dx <= 2; ++dx) {
                    位(cx + dx, cy + dy) = std::max(std::abs(dx), std::abs(dy)) == 1 ? 0 : 1;
                    类(cx + dx, cy + dy, 模块类别::校正图形);
                }
        }
    for (int32_t p = 8; p <= n - 9; ++p) {
        if (位(p, 6) == 空) {
            位(p, 6) = static_cast<uint8_t>((p + 1) % 2);
            类(p, 6, 模块类别::定位图形);
        }
        if (位(6, p) == 空) {
            位(6, p) = static_cast<uint8_t>((p + 1) % 2);
            类(6, p, 模块类别::定位图形);
        }
    }
    // The first copy of the type information runs down column 8 and along row 8 around the
    // timing cells; the second copy along row 8 at the right and down column 8 at the bottom.
    constexpr std::array<std::array<uint8_t, 2>, 15> 第一份 = {{{8, 0}, {8, 1}, {8, 2}, {8, 3}, {8, 4},
                                                               {8, 5}, {8, 7}, {8, 8}, {7, 8}, {5, 8},
                                                               {4, 8}, {3, 8}, {2, 8}, {1, 8}, {0, 8}}};
    for (int32_t i = 0; i < 15; ++i) {
        const auto [x1, y1] = 第一份[static_cast<size_t>(i)];
        const int32_t x2 = i < 8 ? n - 1 - i : 8, y2 = i < 8 ? 8 : n - 15 + i;
        t->类型格[static_cast<size_t>(i)] = {x1, y1, static_cast<uint8_t>(x2), static_cast<uint8_t>(y2)};
        位(x1, y1) = 0;
        位(x2, y2) = 0;
        类(x1, y1, 模块类别::格式信息);
        类(x2, y2, 模块类别::格式信息);
    }
    if (版本 >= 7) {
        const int32_t 版本码 = (版本 << 12) | 矩阵应用类::计算BCH码(版本, 0x1F25);
        for (int32_t i = 0; i < 6; ++i)
            for (int32_t j = 0; j < 3; ++j) {
                const auto b = static_cast<uint8_t>((版本码 >> (3 * i + j)) & 1);
                位(i, n - 11 + j) = b;
                位(n - 11 + j, i) = b;
                类(i, n - 11 + j, 模块类别::版本信息);
                类(n - 11 + j, i, 模块类别::版本信息);
            }
    }
    // Placement: up the rightmost two-column strip from the bottom, right cell first, then
    // down the next strip; column 6 (vertical timing) belongs to no strip.
    t->位号.assign(static_cast<size_t>(n * n), 0);
    std::vector<uint16_t>& 位号 = t->位号;
    int32_t 方向 = -1, x = n - 1, y = n - 1;
    while (x > 0) {
        if (x == 6) x = 5;
        for (; y >= 0 && y < n; y += 方向)
            for (int32_t xx = x; xx >= x - 1; --xx)
                if (位(xx, y) == 空) {
                    位号[static_cast<size_t>(y * n + xx)] = static_cast<uint16_t>(t->数据格数++);
                    置位(t->数据格, xx, y, 1);
                }
        方向 = -方向;
        y += 方向;
        x -= 2;
    }
    for (int32_t yy = 0; yy < n; ++yy)
        for (int32_t xx = 0; xx < n; ++xx) {
            置位(t->功能值, xx, yy, 位(xx, yy) == 1);
            if (位(xx, yy) != 空) 位号[static_cast<size_t>(yy * n + xx)] = static_cast<uint16_t>(t->数据格数);
        }
    assert(t->数据格数 <= static_cast<int32_t>(最大数据格数));
    // The pair (左, 左 + 1) reads from bit 右号 on when the right cell is a data cell, from the
    // bit before the left cell's otherwise (the left one then lands in its place).
    const auto 对 = [&](int32_t yy, int32_t 左) -> uint16_t {
        if (左 + 1 >= n) return 0;
        const auto 号 = [&](int32_t xx) { return 位号[static_cast<size_t>(yy * n + xx)]; };
        const bool 右有 = 位(左 + 1, yy) == 空, 左有 = 位(左, yy) == 空;
        assert(!右有 || !左有 || 号(左) == 号(左 + 1) + 1);
        return 右有 ? 号(左 + 1) : 左有 ? static_cast<uint16_t>(号(左) - 1) : 0;
    };
    t->每行组数 = (n - 7 + 7) / 8;
    for (int32_t yy = 0; yy < n; ++yy) {
        for (int32_t 左 : {0, 2, 4}) t->对号.push_back(对(yy, 左));
        t->对号.push_back(0);
        for (int32_t 左 = 7; 左 < 7 + 8 * t->每行组数; 左 += 2) t->对号.push_back(对(yy, 左));
    }
    return t;
}

// Byte value -> its eight bits as eight 0/1 bytes, lowest bit first (row words) or highest
// bit first (the data bits).
using 展开表 = std::array<uint64_t, 256>;
constexpr std::array<展开表, 2> 字节展开表值 = [] {
    std::array<展开表, 2> t{};
    for (uint32_t v = 0; v < 256; ++v)
        for (uint32_t i = 0; i < 8; ++i) {
            t[0][v] |= static_cast<uint64_t>((v >> i) & 1) << (8 * i);
            t[1][v] |= static_cast<uint64_t>((v >> (7 - i)) & 1) << (8 * i);
        }
    return t;
}();
const 展开表& 字节展开表(bool 高位在前) { return 字节展开表值[高位在前 ? 1 : 0]; }

const 版本模板& 取版本模板(int32_t 版本) {
    static std::array<std::once_flag, 40> 已建;
    static std::array<std::unique_ptr<版本模板>, 40> 模板;
    const auto i = static_cast<size_t>(版本 - 1);
    std::call_once(已建[i], [&] { 模板[i] = 建版本模板(版本); });
    return *模板[i];
}

// The 15 type information bits of a level and mask, bit i for the i-th cell pair; all 32
// made once, since the remainder's bit-by-bit division showed in small encodes.
int32_t 类型信息(int32_t 级别位, int32_t 掩码) {
    static const std::array<int32_t, 32> 表 = [] {
        std::array<int32_t, 32> t{};
        for (int32_t 值 = 0; 值 < 32; ++值)
            t[static_cast<size_t>(值)] = ((值 << 10) | 矩阵应用类::计算BCH码(值, 0x537)) ^ 0x5412;
        return t;
    }();
    return 表[static_cast<size_t>((级别位 << 3) | 掩码)];
}

// The matrix under one mask: data cells flipped where the mask's condition holds, and the
// type information written.
template <int N>
void 施加掩码(const 版本模板& t, const 位行* 底, int32_t 级别位, int32_t 掩码, 位行* 出) {
    const auto& 条件 = 掩码行()[static_cast<size_t>(掩码)];
    for (int32_t y = 0; y < t.边长; ++y) {
        const auto& 底行 = 底[y];
        const auto& 格行 = t.数据格.行[static_cast<size_t>(y)];
        const auto& 条件行 = 条件[static_cast<size_t>(y % 掩码周期)];
        auto& 出行 = 出[y];
        for (size_t k = 0; k < N; ++k) 出行[k] = 底行[k] ^ (条件行[k] & 格行[k]);
    }
    const int32_t 类型 = 类型信息(级别位, 掩码);
    for (size_t i = 0; i < 15; ++i) {
        const auto 位 = static_cast<uint64_t>((类型 >> i) & 1);
        const auto& c = t.类型格[i];
        出[c[1]][c[0] >> 6] |= 位 << (c[0] & 63);
        出[c[3]][c[2] >> 6] |= 位 << (c[2] & 63);
    }
}

// Eight 0/1 bytes to eight bits, byte b to bit b ^ 1: the pair loads come right cell first,
// and the right cell is the higher column. Every product term lands on a bit of its own, so
// nothing carries.
constexpr uint64_t 对换收拢乘数 = [] {
    uint64_t m = 0;
    for (int b = 0; b < 8; ++b) m |= uint64_t{1} << (56 + (b ^ 1) - 8 * b);
    return m;
}();

// The data placed once, unmasked, over the function patterns.
template <int N>
void 放置(const 版本模板& t, const 位向量类& 数据位, 位行* 底) {
    const int32_t n = t.边长;
    // The data bits one per byte, MSB-first bit order, with 0 from the last bit on up to and
    // past bit 数据格数, which the pair loads may reach.
    std::array<uint8_t, 最大数据格数 + 16> 数据;
    const std::vector<uint8_t>& 存储 = 数据位.存储();
    const int32_t 位数 = 数据位.取大小();
    const auto& 展开 = 字节展开表(true);
    for (int32_t i = 0; i < 位数; i += 8)
        std::memcpy(&数据[static_cast<size_t>(i)], &展开[存储[static_cast<size_t>(i >> 3)]], 8);
    std::fill(数据.begin() + 位数, 数据.begin() + t.数据格数 + 2, uint8_t{0});
    const auto 八格 = [&](const uint16_t* 号) {
        uint64_t v = 0;
        for (int i = 0; i < 4; ++i) {
            uint16_t 对;
            std::memcpy(&对, &数据[号[i]], 2);
            v |= static_cast<uint64_t>(对) << (16 * i);
        }
        return (v * 对换收拢乘数) >> 56;
    };
    const uint16_t* 号 = t.对号.data();
    for (int32_t y = 0; y < n; ++y) {
        const uint64_t 低 = 八格(号) & 0x3F;
        号 += 4;
        uint64_t 右[3] = {0, 0, 0};  // column 7 + i at bit i
        for (int32_t g = 0; g < t.每行组数; ++g, 号 += 4) 右[g / 8] |= 八格(号) << (8 * (g % 8));
        const uint64_t 行[3] = {低 | (右[0] << 7), (右[1] << 7) | (右[0] >> 57), (右[2] << 7) | (右[1] >> 57)};
        const auto& 功能 = t.功能值.行[static_cast<size_t>(y)];
        const auto& 格 = t.数据格.行[static_cast<size_t>(y)];
        for (size_t k = 0; k < N; ++k) 底[y][k] = 功能[k] | (行[k] & 格[k]);
    }
}

// The eight masks' type information of a version and level, on the rows the scorer takes it
// from; made once, as building it bit by bit cost small symbols a tenth of their time.
const std::array<道表行, 17>& 类型道表(const 版本模板& t, int32_t 级别位) {
    const auto l = static_cast<size_t>(级别位);
    std::call_once(t.类型已建[l], [&] {
        const int32_t n = t.边长;
        t.类型[l] = std::make_unique<std::array<道表行, 17>>();
        auto& 表 = *t.类型[l];
        for (int32_t 掩码 = 0; 掩码 < 8; ++掩码) {
            const int32_t 值 = 类型信息(级别位, 掩码);
            for (size_t i = 0; i < 15; ++i) {
                const auto 位 = static_cast<uint64_t>((值 >> i) & 1);
                const auto& c = t.类型格[i];
                for (size_t j = 0; j < 4; j += 2) {
                    const int32_t x = c[j], y = c[j + 1];
                    const int32_t 行 = y <= 8 ? y : y - (n - 8) + 9;
                    表[static_cast<size_t>(行)][static_cast<size_t>(x >> 6)][static_cast<size_t>(掩码)] |= 位 << (x & 63);
                }
            }
        }
    });
    return *t.类型[l];
}

void 评分(const 版本模板& t, const 位行* 底, int32_t 级别位, 评分路径 路径, std::array<规则计数, 8>& 计数) {
    const 掩码评分输入 入{t.边长, 底, t.数据格.行.data(), &掩码道表(), &类型道表(t, 级别位)};
    掩码评分(入, 路径, 计数);
}

template <int N>
掩码搜索结果 成矩阵(const 版本模板& t, const 位行* 底, int32_t 级别位, int32_t 掩码) {
    const int32_t n = t.边长;
    行块 试;
    施加掩码<N>(t, 底, 级别位, 掩码, 试.data());
    掩码搜索结果 结果;
    结果.掩码 = 掩码;
    结果.边长 = n;
    // Eight cells at a time from a byte of a row word; each row's last copy may run up to
    // seven bytes into the next row, which is written afterwards, or into the spare tail.
    结果.模块.resize(static_cast<size_t>(n * n + 8));
    const auto& 行展开 = 字节展开表(false);
    uint8_t* 出 = 结果.模块.data();
    for (int32_t y = 0; y < n; ++y, 出 += n) {
        const auto& 行 = 试[static_cast<size_t>(y)];
        for (int32_t x = 0; x < n; x += 8)
            std::memcpy(出 + x, &行展开[(行[static_cast<size_t>(x >> 6)] >> (x & 63)) & 0xFF], 8);
    }
    结果.模块.erase(结果.模块.end() - 8, 结果.模块.end());
    return 结果;
}

template <typename F>
auto 按字数(int32_t 边, F f) {
    switch (行字数(边)) {
        case 1: return f(std::integral_constant<int, 1>{});
        case 2: return f(std::integral_constant<int, 2>{});
        default: return f(std::integral_constant<int, 3>{});
    }
}

掩码搜索结果 搜索(const 版本模板& t, const 位向量类& 数据位, int32_t 级别位, int32_t 固定掩码, 评分路径 路径) {
    行块 底;
    按字数(t.边长, [&](auto N) { 放置<decltype(N)::value>(t, 数据位, 底.data()); });
    int32_t 最佳 = 固定掩码 < 0 ? 0 : 固定掩码;
    if (固定掩码 < 0) {
        std::array<规则计数, 8> 计数;
        评分(t, 底.data(), 级别位, 路径, 计数);
        int32_t 最低 = 总惩罚(计数[0], t.边长);
        for (int32_t 掩码 = 1; 掩码 < 8; ++掩码) {
            const int32_t 惩罚 = 总惩罚(计数[static_cast<size_t>(掩码)], t.边长);
            // Strictly lower only: among equal penalties the lowest mask number wins.
            if (惩罚 < 最低) {
                最低 = 惩罚;
                最佳 = 掩码;
            }
        }
    }
    return 按字数(t.边长, [&](auto N) { return 成矩阵<decltype(N)::value>(t, 底.data(), 级别位, 最佳); });
}

[[noreturn]] void 报告(const char* 方法, const std::string& 信息) { 抛出异常({"矩阵应用类", 方法, 信息}); }

}  // namespace

掩码搜索结果 搜索掩码(const 位向量类& 数据位, int32_t 级别位, int32_t 版本, int32_t 固定掩码) {
    return 搜索掩码(数据位, 级别位, 版本, 固定掩码, 默认评分路径());
}

掩码搜索结果 搜索掩码(const 位向量类& 数据位, int32_t 级别位, int32_t 版本, int32_t 固定掩码, 评分路径 路径) {
    if (!支持评分路径(路径)) 报告("搜索掩码", "评分路径不受支持");
    if (版本 < 1 || 版本 > 40) 报告("搜索掩码", "版本无效：" + std::to_string(版本));
    if (级别位 < 0 || 级别位 > 3) 报告("搜索掩码", "容错级别无效：" + std::to_string(级别位));
    if (固定掩码 < -1 || 固定掩码 > 7) 报告("搜索掩码", "掩码无效：" + std::to_string(固定掩码));
    const 版本模板& t = 取版本模板(版本);
    const int32_t 格数 = t.数据格数;
    if (数据位.取大小() > 格数)
        报告("插入数据信息位", "数据位未被全部填充，n：" + std::to_string(格数) + "；位向量大小：" +
                                   std::to_string(数据位.取大小()));
    return 搜索(t, 数据位, 级别位, 固定掩码, 路径);
}

位方阵 放置数据位(const 位向量类& 数据位, int32_t 版本) {
    const 版本模板& t = 取版本模板(版本);
    位方阵 底;
    底.边长 = t.边长;
    按字数(t.边长, [&](auto N) { 放置<decltype(N)::value>(t, 数据位, 底.行.data()); });
    return 底;
}

std::array<规则计数, 8> 评分八掩码(const 位方阵& 底, int32_t 级别位, int32_t 版本, 评分路径 路径) {
    std::array<规则计数, 8> 计数;
    评分(取版本模板(版本), 底.行.data(), 级别位, 路径, 计数);
    return 计数;
}

掩码搜索结果 施加掩码并展开(const 位方阵& 底, int32_t 级别位, int32_t 版本, int32_t 掩码) {
    const 版本模板& t = 取版本模板(版本);
    return 按字数(t.边长, [&](auto N) { return 成矩阵<decltype(N)::value>(t, 底.行.data(), 级别位, 掩码); });
}

const uint16_t* 取版本位号表(int32_t 版本, int32_t& 数据格数) {
    if (版本 < 1 || 版本 > 40) 报告("取版本位号表", "版本无效：" + std::to_string(版本));
    const 版本模板& t = 取版本模板(版本);
    数据格数 = t.数据格数;
    return t.位号.data();
}

const uint8_t* 取版本类别表(int32_t 版本) {
    if (版本 < 1 || 版本 > 40) 报告("取版本类别表", "版本无效：" + std::to_string(版本));
    return 取版本模板(版本).类别.data();
}

掩码搜索结果 搜索掩码(const 位向量类& 数据位, const 容错级别类& 级别, int32_t 版本, int32_t 固定掩码) {
    return 搜索掩码(数据位, 级别.取级别位(), 版本, 固定掩码);
}

位方阵 到位方阵(const 字节矩阵类& 矩阵) {
    const int32_t n = 矩阵.取宽度();
    if (n < 1 || n > 最大边 || 矩阵.取高度() != n)
        抛出异常({"掩码辅助类", "到位方阵", "矩阵须为边长1至177的方阵"});
    位方阵 m;
    m.边长 = n;
    for (int32_t y = 0; y < n; ++y) {
        const uint8_t* 行 = 矩阵.行(y);
        for (int32_t x = 0; x < n; ++x) 置位(m, x, y, 行[x] == 1);
    }
    return m;
}

namespace {
规则计数 按规则计数(const 位方阵& m) {
    const 位方阵* 一个[] = {&m};
    规则计数 c;
    批量评分(一个, 1, 默认评分路径(), &c);
    return c;
}
}  // namespace

int32_t 位惩罚规则1(const 位方阵& m) { return 按规则计数(m).规则1; }
int32_t 位惩罚规则2(const 位方阵& m) { return 按规则计数(m).规则2; }
int32_t 位惩罚规则3(const 位方阵& m) { return 按规则计数(m).规则3; }
int32_t 位惩罚规则4(const 位方阵& m) { return 规则4按深色数(按规则计数(m).深色数, m.边长); }

}  // namespace qr
