#include "qr/encode/micro.h"

#include <array>
#include <string>

#include "qr/ecc/reed_solomon.h"
#include "qr/encode/matrix_builder.h"
#include "qr/encode/module_kind.h"
#include "qr/model/frame.h"

namespace qr {

namespace {

// ISO/IEC 18004 table 9 for M1..M4: version, symbol number, data bits, data and
// error-correction codewords, by level L, M, Q.
constexpr std::array<微型规格, 8> 微型表{{
    {1, 0, 20, 3, 2},
    {2, 1, 40, 5, 5}, {2, 2, 32, 4, 6},
    {3, 3, 84, 11, 6}, {3, 4, 68, 9, 8},
    {4, 5, 128, 16, 8}, {4, 6, 112, 14, 10}, {4, 7, 80, 10, 14},
}};
static_assert(微型表[0].数据码字数 + 微型表[0].容错码字数 == 5 && 微型表[2].数据码字数 + 微型表[2].容错码字数 == 10 &&
              微型表[4].数据码字数 + 微型表[4].容错码字数 == 17 && 微型表[7].数据码字数 + 微型表[7].容错码字数 == 24);

// Count widths by mode (numeric, alphanumeric, byte, Kanji) and version M1..M4.
constexpr int32_t 计数位宽表[4][4] = {{3, 4, 5, 6}, {-1, 3, 4, 5}, {-1, -1, 4, 5}, {-1, -1, 3, 4}};

// The four masks of Micro QR are the regular masks 1, 4, 6 and 7.
bool 掩码条件(int32_t 掩码, int32_t x, int32_t y) {
    switch (掩码) {
        case 0: return y % 2 == 0;
        case 1: return (y / 2 + x / 3) % 2 == 0;
        case 2: return ((x * y) % 2 + (x * y) % 3) % 2 == 0;
        default: return ((x + y) % 2 + (x * y) % 3) % 2 == 0;
    }
}

constexpr uint8_t 空 = 255;

// Finder, separator, timing; format cells reserved (as 空 in 功能 but marked).
struct 微型模板 {
    int32_t 边长;
    std::vector<uint8_t> 值;    // 0/1 for function modules, 空 for data and format cells
    std::vector<uint8_t> 是数据;  // 1 for data cells
    std::vector<uint8_t> 类别;    // each cell's 模块类别, for the module query and the writers
};

微型模板 建模板(int32_t 版本) {
    const int32_t n = 取微型边长(版本);
    const auto 格数 = static_cast<size_t>(n * n);
    微型模板 t{n, std::vector<uint8_t>(格数, 空), std::vector<uint8_t>(格数, 1),
               std::vector<uint8_t>(格数, static_cast<uint8_t>(模块类别::数据))};
    const auto 置 = [&](int32_t x, int32_t y, int v, 模块类别 k) {
        t.值[static_cast<size_t>(y * n + x)] = static_cast<uint8_t>(v);
        t.是数据[static_cast<size_t>(y * n + x)] = 0;
        t.类别[static_cast<size_t>(y * n + x)] = static_cast<uint8_t>(k);
    };
    for (int32_t y = 0; y < 8; ++y)
        for (int32_t x = 0; x < 8; ++x) {
            const int32_t d = std::max(std::abs(x - 3), std::abs(y - 3));
            // Rings 0, 1, 3 dark; ring 2 and the separator light.
            置(x, y, x < 7 && y < 7 && d != 2 ? 1 : 0, d == 4 ? 模块类别::分隔符 : 模块类别::位置探测图形);
        }
    for (int32_t i = 8; i < n; ++i) {
        置(i, 0, i % 2 == 0, 模块类别::定位图形);
        置(0, i, i % 2 == 0, 模块类别::定位图形);
    }
    for (int32_t i = 1; i <= 8; ++i) {
        t.是数据[static_cast<size_t>(8 * n + i)] = 0;  // row 8, columns 1..8
        t.是数据[static_cast<size_t>(i * n + 8)] = 0;  // column 8, rows 1..8
        t.类别[static_cast<size_t>(8 * n + i)] = static_cast<uint8_t>(模块类别::格式信息);
        t.类别[static_cast<size_t>(i * n + 8)] = static_cast<uint8_t>(模块类别::格式信息);
    }
    return t;
}

const 微型模板& 取模板(int32_t 版本) {
    static const std::array<微型模板, 4> 模板{建模板(1), 建模板(2), 建模板(3), 建模板(4)};
    return 模板[static_cast<size_t>(版本 - 1)];
}

}  // namespace

const uint8_t* 取微型类别表(int32_t 版本) {
    if (版本 < 1 || 版本 > 微型最大版本) 抛出异常({"二维码模块", "取微型类别表", "微型版本无效：" + std::to_string(版本)});
    return 取模板(版本).类别.data();
}

namespace {

// 15 bits: symbol number and mask, a BCH(15,5) remainder, XOR 0x4445.
int32_t 格式信息(int32_t 符号号, int32_t 掩码) {
    const int32_t 值 = 符号号 << 2 | 掩码;
    return ((值 << 10) | 矩阵应用类::计算BCH码(值, 0x537)) ^ 0x4445;
}

}  // namespace

const 微型规格* 取微型规格(int32_t 版本, 纠错等级 等级) {
    for (const 微型规格& 项 : 微型表) {
        if (项.版本 != 版本) continue;
        const int32_t 级 = 项.符号号 - (版本 == 1 ? 0 : 2 * 版本 - 3);  // 0 L, 1 M, 2 Q
        if (级 + 1 == static_cast<int32_t>(等级)) return &项;
    }
    return nullptr;
}

int32_t 取微型计数位宽(数据模式 模式, int32_t 版本) {
    const int32_t m = 取微型模式值(模式);
    if (m < 0 || 版本 < 1 || 版本 > 微型最大版本) return -1;
    return 计数位宽表[m][版本 - 1];
}

int32_t 取微型模式值(数据模式 模式) {
    switch (模式) {
        case 数据模式::数字: return 0;
        case 数据模式::字母数字: return 1;
        case 数据模式::字节: return 2;
        case 数据模式::日本汉字: return 3;
        default: return -1;
    }
}

int32_t 微型掩码得分(const std::vector<uint8_t>& 模块, int32_t n) {
    int32_t 右 = 0, 下 = 0;
    for (int32_t i = 1; i < n; ++i) {
        右 += 模块[static_cast<size_t>(i * n + n - 1)];
        下 += 模块[static_cast<size_t>((n - 1) * n + i)];
    }
    return 右 <= 下 ? 右 * 16 + 下 : 下 * 16 + 右;
}

掩码搜索结果 构建微型矩阵(const std::vector<uint8_t>& 数据位, const 微型规格& 规格, int32_t 固定掩码) {
    if (固定掩码 < -1 || 固定掩码 > 3)
        抛出异常({"矩阵应用类", "构建微型矩阵", "微型二维码的掩码应在0到3之间，当前值：" + std::to_string(固定掩码)});
    // Error correction over the data codewords, the short last one in its high nibble.
    std::vector<uint8_t> 码字(数据位.begin(), 数据位.end());
    码字.resize(static_cast<size_t>(规格.数据码字数 + 规格.容错码字数), 0);
    计算容错码字(码字.data(), 规格.数据码字数, 码字.data() + 规格.数据码字数, 规格.容错码字数);
    // The bit stream placed: the data bits, then the error-correction codewords.
    const auto 位 = [&](int32_t i) {
        const int32_t 字节 = i < 规格.数据位数 ? i / 8 : 规格.数据码字数 + (i - 规格.数据位数) / 8;
        const int32_t 内 = i < 规格.数据位数 ? i % 8 : (i - 规格.数据位数) % 8;
        return (码字[static_cast<size_t>(字节)] >> (7 - 内)) & 1;
    };
    const int32_t 总位数 = 规格.数据位数 + 8 * 规格.容错码字数;
    const 微型模板& t = 取模板(规格.版本);
    const int32_t n = t.边长;
    std::vector<uint8_t> 底 = t.值;
    int32_t i = 0;
    bool 向上 = true;
    for (int32_t 右 = n - 1; 右 >= 1; 右 -= 2, 向上 = !向上)
        for (int32_t k = 0; k < n; ++k) {
            const int32_t y = 向上 ? n - 1 - k : k;
            for (int32_t x : {右, 右 - 1}) {
                const auto 处 = static_cast<size_t>(y * n + x);
                if (!t.是数据[处]) continue;
                底[处] = static_cast<uint8_t>(i < 总位数 ? 位(i) : 0);
                ++i;
            }
        }
    掩码搜索结果 结果;
    结果.边长 = n;
    int32_t 最高 = -1;
    for (int32_t 掩码 = 0; 掩码 < 4; ++掩码) {
        if (固定掩码 >= 0 && 掩码 != 固定掩码) continue;
        std::vector<uint8_t> 模块 = 底;
        for (int32_t y = 0; y < n; ++y)
            for (int32_t x = 0; x < n; ++x) {
                const auto 处 = static_cast<size_t>(y * n + x);
                if (t.是数据[处]) 模块[处] ^= static_cast<uint8_t>(掩码条件(掩码, x, y));
            }
        // Format bits 14..7 along row 8 from column 1, bits 6..0 up column 8 from row 7.
        const int32_t 格式 = 格式信息(规格.符号号, 掩码);
        for (int32_t b = 0; b < 15; ++b) {
            const auto 处 = static_cast<size_t>(b >= 7 ? 8 * n + 1 + (14 - b) : (b + 1) * n + 8);
            模块[处] = static_cast<uint8_t>((格式 >> b) & 1);
        }
        const int32_t 得分 = 微型掩码得分(模块, n);
        if (得分 > 最高) {
            最高 = 得分;
            结果.掩码 = 掩码;
            结果.模块 = std::move(模块);
        }
    }
    return 结果;
}

}  // namespace qr
