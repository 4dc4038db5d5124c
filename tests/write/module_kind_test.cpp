// Each module's kind against what the symbol's own modules and the version's geometry say:
// the counts of each kind from the pattern sizes and the codeword total, and each function
// pattern's known light and dark cells.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "qr/encode/module_kind.h"
#include "qr/model/frame.h"

namespace {

using K = qr::模块类别;

qr::二维码符号 版本符号(int32_t 版本) {
    qr::编码选项 选项;
    选项.最小版本 = 选项.最大版本 = 版本;
    return qr::生成符号("kinds", qr::纠错等级::Q, 选项);
}

TEST(模块类别, 各类模块数合乎版本几何) {
    for (int32_t v = 1; v <= 40; ++v) {
        SCOPED_TRACE("version " + std::to_string(v));
        const qr::二维码符号 s = 版本符号(v);
        const int32_t n = s.取边长();
        std::array<int32_t, qr::模块类别数> 数{};
        for (int32_t y = 0; y < n; ++y)
            for (int32_t x = 0; x < n; ++x) ++数[static_cast<size_t>(qr::取模块类别(s, x, y))];
        // Centres per axis: none for version 1, then 2 + version / 7.
        const int32_t a = v == 1 ? 0 : v / 7 + 2;
        const int32_t 校正 = a == 0 ? 0 : 25 * (a * a - 3);
        const int32_t 定位 = 2 * (n - 16) - (a > 2 ? 10 * (a - 2) : 0);
        EXPECT_EQ(数[size_t(K::静区)], 0);
        EXPECT_EQ(数[size_t(K::位置探测图形)], 3 * 49);
        EXPECT_EQ(数[size_t(K::分隔符)], 3 * 15);
        EXPECT_EQ(数[size_t(K::定位图形)], 定位);
        EXPECT_EQ(数[size_t(K::校正图形)], 校正);
        EXPECT_EQ(数[size_t(K::格式信息)], 30);
        EXPECT_EQ(数[size_t(K::版本信息)], v >= 7 ? 36 : 0);
        EXPECT_EQ(数[size_t(K::深色模块)], 1);
        // The data region holds every codeword and fewer than 8 remainder bits.
        EXPECT_EQ(数[size_t(K::数据)] / 8, s.取总码字数());
    }
}

TEST(模块类别, 功能图形的深浅与其形状一致) {
    for (int32_t v : {1, 2, 7, 14, 40}) {
        SCOPED_TRACE("version " + std::to_string(v));
        const qr::二维码符号 s = 版本符号(v);
        const int32_t n = s.取边长();
        for (int32_t y = 0; y < n; ++y)
            for (int32_t x = 0; x < n; ++x) {
                const bool 深 = s.是深色(x, y);
                switch (qr::取模块类别(s, x, y)) {
                    case K::分隔符: EXPECT_FALSE(深) << x << "," << y; break;
                    case K::深色模块: EXPECT_TRUE(深) << x << "," << y; break;
                    // Along row or column 6, dark on even positions.
                    case K::定位图形:
                        EXPECT_TRUE(x == 6 || y == 6) << x << "," << y;
                        EXPECT_EQ(深, (x == 6 ? y : x) % 2 == 0) << x << "," << y;
                        break;
                    case K::位置探测图形: {
                        // The finder's rings from its centre: dark 0, 1, 3; light 2.
                        const int32_t cx = x < 8 ? 3 : n - 4, cy = y < 8 ? 3 : n - 4;
                        const int32_t 环 = std::max(std::abs(x - cx), std::abs(y - cy));
                        EXPECT_EQ(深, 环 != 2) << x << "," << y;
                        break;
                    }
                    default: break;
                }
            }
        EXPECT_EQ(qr::取模块类别(s, 8, n - 8), K::深色模块);
        EXPECT_EQ(qr::取模块类别(s, 8, 8), K::格式信息);
        EXPECT_EQ(qr::取模块类别(s, n - 1, 8), K::格式信息);
        EXPECT_EQ(qr::取模块类别(s, 8, n - 1), K::格式信息);
        if (v >= 2) {
            EXPECT_EQ(qr::取模块类别(s, n - 7, n - 7), K::校正图形);
        }
        if (v >= 7) {
            EXPECT_EQ(qr::取模块类别(s, 0, n - 11), K::版本信息);
            EXPECT_EQ(qr::取模块类别(s, n - 9, 5), K::版本信息);
        }
    }
}

// Micro QR: one finder with its separator, timing along the top row and left column, one copy
// of the format bits; the data region holds the codewords (M1's and M3's last one 4 bits).
TEST(模块类别, 微型符号的各类模块) {
    for (int32_t m = 1; m <= 4; ++m) {
        SCOPED_TRACE(std::string("M") + std::to_string(m));
        qr::编码选项 选项;
        选项.微型 = true;
        选项.最小版本 = 选项.最大版本 = m;
        const qr::二维码符号 s = qr::生成符号("1", qr::纠错等级::L, 选项);
        ASSERT_TRUE(s.是微型());
        const int32_t n = s.取边长();
        std::array<int32_t, qr::模块类别数> 数{};
        for (int32_t y = 0; y < n; ++y)
            for (int32_t x = 0; x < n; ++x) {
                const K k = qr::取模块类别(s, x, y);
                ++数[static_cast<size_t>(k)];
                if (k == K::定位图形) {
                    EXPECT_TRUE(x == 0 || y == 0) << x << "," << y;
                    EXPECT_EQ(s.是深色(x, y), (x + y) % 2 == 0) << x << "," << y;
                }
                if (k == K::分隔符) {
                    EXPECT_FALSE(s.是深色(x, y)) << x << "," << y;
                }
            }
        EXPECT_EQ(数[size_t(K::位置探测图形)], 49);
        EXPECT_EQ(数[size_t(K::分隔符)], 15);
        EXPECT_EQ(数[size_t(K::定位图形)], 2 * (n - 8));
        EXPECT_EQ(数[size_t(K::格式信息)], 15);
        EXPECT_EQ(数[size_t(K::校正图形)] + 数[size_t(K::版本信息)] + 数[size_t(K::深色模块)], 0);
        EXPECT_EQ((数[size_t(K::数据)] + 7) / 8, s.取总码字数());
        EXPECT_EQ(qr::取标志最大边长(s), 0);
    }
}

TEST(模块类别, 符号以外是静区) {
    const qr::二维码符号 s = 版本符号(3);
    const int32_t n = s.取边长();
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {n, 0}, {0, n}, {-5, -5}, {n + 3, n + 3}})
        EXPECT_EQ(qr::取模块类别(s, x, y), K::静区) << x << "," << y;
}

}  // namespace
