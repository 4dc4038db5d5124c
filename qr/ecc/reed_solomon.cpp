#include "qr/ecc/reed_solomon.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <mutex>

#include "qr/model/module.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace qr {

namespace {

// The most error-correction codewords one QR block carries.
constexpr int32_t 共享生成最高次数 = 30;

// g × (x + alpha^(k-1)): the step from the generator of degree k-1 to that of degree k.
多项式类 乘以一次因子(const GF256& 域, const 多项式类& g, int32_t k) {
    多项式类 因子;
    因子.构造多项式(域, {1, 域.取指数(k - 1)});
    GFP 工作;
    工作.置运算多项式(g);
    return 工作.相乘(因子);
}

// The generator's coefficients after its leading 1, as logarithms; -1 marks a zero.
std::vector<int32_t> 生成式对数(const GF256::域表& 表, const std::vector<int32_t>& 生成式) {
    std::vector<int32_t> 对数(生成式.size() - 1);
    for (size_t j = 1; j < 生成式.size(); ++j)
        对数[j - 1] = 生成式[j] == 0 ? -1 : 表.对数表[static_cast<size_t>(生成式[j])];
    return 对数;
}

// The QR field's generators, built once per process: an encoder is made for every
// block, and rebuilding the same products each time would dominate the encode.
struct 共享生成表 {
    std::string 标识;
    std::vector<std::vector<int32_t>> 对数;  // index d: the generator of degree d
};

int32_t 对数相乘(const GF256::域表& 表, int32_t 对数a, int32_t 对数b) {
    if (对数a < 0 || 对数b < 0) return 0;
    return 表.指数表[static_cast<size_t>((对数a + 对数b) % 255)];
}

const 共享生成表& 取共享生成表() {
    static const 共享生成表 表 = [] {
        const GF256& 域 = 取固定表集().域;
        const GF256::域表& t = *域.取表();
        共享生成表 结果{域.取标识(), {{}}};
        // g_k = g_(k-1) × (x + alpha^(k-1)), coefficients highest power first: g × x shifts
        // them up one place, g × alpha^(k-1) adds each one's product one place further on.
        std::vector<int32_t> g{1};
        for (int32_t k = 1; k <= 共享生成最高次数; ++k) {
            g.push_back(0);
            for (size_t j = g.size() - 1; j > 0; --j)
                g[j] ^= 对数相乘(t, g[j - 1] == 0 ? -1 : t.对数表[static_cast<size_t>(g[j - 1])], k - 1);
            结果.对数.push_back(生成式对数(t, g));
        }
        return 结果;
    }();
    return 表;
}

// The remainder of data(x)·x^n divided by the monic generator, by shift-register
// division straight into the n entries behind the data: one buffer, no allocation.
// It equals the remainder of the polynomial division, leading zeros included.
void 写入余式(const GF256::域表& 表, const std::vector<int32_t>& 生成对数, std::vector<int32_t>& 列表,
              size_t 数据数) {
    const size_t n = 生成对数.size();
    int32_t* 余 = 列表.data() + 数据数;
    std::fill(余, 余 + n, 0);
    for (size_t i = 0; i < 数据数; ++i) {
        const int32_t 反馈 = 列表[i] ^ 余[0];
        const int32_t 反馈对数 = 反馈 == 0 ? -1 : 表.对数表[static_cast<size_t>(反馈)];
        for (size_t j = 0; j + 1 < n; ++j) 余[j] = 余[j + 1] ^ 对数相乘(表, 反馈对数, 生成对数[j]);
        余[n - 1] = 对数相乘(表, 反馈对数, 生成对数[n - 1]);
    }
}

}  // namespace

RS编码器类::RS编码器类() : 类名("RS编码器类") {}

void RS编码器类::RS编码器(const GF256& 新域) {
    const std::string 模块标识 = 二维码域 ? 二维码域->取标识() : std::string();
    if (模块标识 != 新域.取标识()) 抛出异常({类名, "RS编码器", "GF标识不相同"});
    域 = 新域;
    // Binding again starts over: a second {1} behind the first would be handed out as
    // the generator of degree 1.
    生成多项式缓存.clear();
    多项式类 一;
    一.构造多项式(域, {1});
    生成多项式缓存.push_back(std::move(一));
}

多项式类 RS编码器类::构建生成多项式(int32_t 次数) {
    if (生成多项式缓存.empty()) 抛出异常({类名, "构建生成多项式", "未绑定可用的GF256"});
    if (次数 < 0) 抛出异常({类名, "构建生成多项式", "次数小于0，当前值为：" + std::to_string(次数)});
    for (auto k = static_cast<int32_t>(生成多项式缓存.size()); k <= 次数; ++k)
        生成多项式缓存.push_back(乘以一次因子(域, 生成多项式缓存.back(), k));
    return 生成多项式缓存[static_cast<size_t>(次数)];
}

void RS编码器类::编码(std::vector<int32_t>& 列表, int32_t n) {
    if (n == 0) 抛出异常({类名, "编码", "没有容错字节"});
    if (n < 0) 抛出异常({类名, "编码", "容错字节数小于0，当前值为：" + std::to_string(n)});
    const int64_t 数据数 = static_cast<int64_t>(列表.size()) - n;
    if (数据数 <= 0) 抛出异常({类名, "编码", "未提供数据字节"});
    const GF256::域表* 表 = 域.取表();
    if (生成多项式缓存.empty() || 表 == nullptr) 抛出异常({类名, "编码", "未绑定可用的GF256"});
    for (int64_t i = 0; i < 数据数; ++i) {
        const int32_t v = 列表[static_cast<size_t>(i)];
        if (v < 0 || v > 255) 抛出异常({类名, "编码", "数据字节超出范围，当前值为：" + std::to_string(v)});
    }

    const 共享生成表& 共享 = 取共享生成表();
    if (n <= 共享生成最高次数 && 表->标识 == 共享.标识) {
        写入余式(*表, 共享.对数[static_cast<size_t>(n)], 列表, static_cast<size_t>(数据数));
    } else {
        const 多项式类 生成式 = 构建生成多项式(n);
        写入余式(*表, 生成式对数(*表, 生成式.系数列表()), 列表, static_cast<size_t>(数据数));
    }
}

namespace {

// For the generator of degree n: row f holds f × (the generator's coefficients after its
// leading 1), byte j in bits 8·(j mod 8) of word j / 8, zero past n. One division step then
// shifts the remainder by a byte and XORs a whole row into it, four words at a time, where
// multiplying coefficient by coefficient costs a logarithm, a test and a remainder each.
// (On x86, where the SSE2 step reads a row as bytes, byte j of the row is byte j in memory.)
struct 反馈乘积表 {
    std::array<std::array<uint64_t, 4>, 256> 行{};
};

const 反馈乘积表& 取反馈乘积表(int32_t n) {
    static std::array<std::once_flag, 共享生成最高次数 + 1> 已建;
    static std::array<std::unique_ptr<const 反馈乘积表>, 共享生成最高次数 + 1> 表集;
    const auto d = static_cast<size_t>(n);
    std::call_once(已建[d], [&] {
        const GF256::域表& 表 = *取固定表集().域.取表();
        const std::vector<int32_t>& 生成 = 取共享生成表().对数[d];
        auto t = std::make_unique<反馈乘积表>();
        // Multiplying by f is linear over the bits of f: the rows of 1, 2, 4, ..., 128 by
        // the field's arithmetic, every other row as the XOR of two rows already made.
        for (int32_t b = 0; b < 8; ++b)
            for (size_t j = 0; j < d; ++j)
                t->行[size_t{1} << b][j / 8] |= static_cast<uint64_t>(对数相乘(表, b, 生成[j])) << (8 * (j % 8));
        for (size_t f = 3; f < 256; ++f) {
            const size_t 低位 = f & (~f + 1);
            if (低位 == f) continue;
            for (size_t w = 0; w < 4; ++w) t->行[f][w] = t->行[f ^ 低位][w] ^ t->行[低位][w];
        }
        表集[d] = std::move(t);
    });
    return *表集[d];
}

#if defined(__SSE2__)
// A block's remainder, byte j in byte j of two 16-byte registers, and one division step: a
// byte shift of both and a table row XORed in, a quarter of the 64-bit way's instructions.
struct 余式 {
    __m128i 低 = _mm_setzero_si128(), 高 = _mm_setzero_si128();

    void 步进(const 反馈乘积表& 乘积, uint8_t 字节) {
        const auto f = static_cast<uint8_t>(字节 ^ static_cast<uint8_t>(_mm_cvtsi128_si32(低)));
        const auto* r = reinterpret_cast<const __m128i*>(乘积.行[f].data());
        低 = _mm_xor_si128(_mm_or_si128(_mm_srli_si128(低, 1), _mm_slli_si128(高, 15)), _mm_loadu_si128(r));
        高 = _mm_xor_si128(_mm_srli_si128(高, 1), _mm_loadu_si128(r + 1));
    }
    void 写出(uint8_t* 容错, int32_t 容错数) const {
        uint8_t 字节[32];
        _mm_storeu_si128(reinterpret_cast<__m128i*>(字节), 低);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(字节 + 16), 高);
        std::memcpy(容错, 字节, static_cast<size_t>(容错数));
    }
};
#else
// A block's remainder, byte j in bits 8·(j mod 8) of word j / 8, and one division step.
struct 余式 {
    uint64_t w0 = 0, w1 = 0, w2 = 0, w3 = 0;

    void 步进(const 反馈乘积表& 乘积, uint8_t 字节) {
        const auto& r = 乘积.行[static_cast<uint8_t>(字节 ^ w0)];
        w0 = ((w0 >> 8) | (w1 << 56)) ^ r[0];
        w1 = ((w1 >> 8) | (w2 << 56)) ^ r[1];
        w2 = ((w2 >> 8) | (w3 << 56)) ^ r[2];
        w3 = (w3 >> 8) ^ r[3];
    }
    void 写出(uint8_t* 容错, int32_t 容错数) const {
        const uint64_t w[4] = {w0, w1, w2, w3};
        for (int32_t j = 0; j < 容错数; ++j) 容错[j] = static_cast<uint8_t>(w[j / 8] >> (8 * (j % 8)));
    }
};
#endif

}  // namespace

void 计算容错码字(const uint8_t* 数据, int32_t 数据数, uint8_t* 容错, int32_t 容错数) {
    const 反馈乘积表& 乘积 = 取反馈乘积表(容错数);
    余式 余;
    for (int32_t i = 0; i < 数据数; ++i) 余.步进(乘积, 数据[i]);
    余.写出(容错, 容错数);
}

void 计算多块容错码字(const uint8_t* 数据, const int32_t* 块长, int32_t 块数, uint8_t* 容错, int32_t 容错数) {
    const 反馈乘积表& 乘积 = 取反馈乘积表(容错数);
    // Four blocks at a time: each step waits on its table load, and four independent
    // remainders keep four loads in flight. A group of fewer repeats its first block.
    constexpr int32_t 组 = 4;
    for (int32_t 首 = 0; 首 < 块数; 首 += 组) {
        const uint8_t* 源[组];
        int32_t 长[组];
        const uint8_t* p = 数据;
        for (int32_t j = 0; j < 组; ++j) {
            if (首 + j < 块数) {
                源[j] = p;
                长[j] = 块长[首 + j];
                p += 长[j];
            } else {
                源[j] = 源[0];
                长[j] = 长[0];
            }
        }
        const int32_t 共同 = std::min(std::min(长[0], 长[1]), std::min(长[2], 长[3]));
        余式 余[组];
        for (int32_t i = 0; i < 共同; ++i)
            for (int32_t j = 0; j < 组; ++j) 余[j].步进(乘积, 源[j][i]);
        for (int32_t j = 0; j < 组 && 首 + j < 块数; ++j) {
            for (int32_t i = 共同; i < 长[j]; ++i) 余[j].步进(乘积, 源[j][i]);
            余[j].写出(容错 + static_cast<ptrdiff_t>(首 + j) * 容错数, 容错数);
        }
        数据 = p;
    }
}

}  // namespace qr
