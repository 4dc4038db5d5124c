// Mixed segments and the UTF-8 ECI: the segmentation is the one of fewest bits (held to an
// independent search over every segment boundary), the symbol is never larger than the
// one-segment symbol, every symbol reads back with zbar, and without the options nothing
// changes.
#include <gtest/gtest.h>

#include <climits>
#include <random>

#include "qr/encode/render.h"
#include "qr/encode/segments.h"
#include "qr/encode/symbol.h"
#include "tests/support/zbar_decode.h"

namespace {

using qr::数据模式;
constexpr auto 数 = 数据模式::数字;
constexpr auto 字 = 数据模式::字母数字;
constexpr auto 节 = 数据模式::字节;

std::vector<uint8_t> 画(const qr::二维码符号& s) { return qr::生成BMP(s, qr::按倍数布局(s.取边长(), 3, 4)); }

qr::二维码符号 优化(const std::string& 内容, qr::纠错等级 等级) {
    qr::编码选项 选项;
    选项.分段优化 = true;
    return qr::生成符号(内容, 等级, 选项);
}

TEST(分段优化, 已知最优分段和版本且zbar读回且不大于单段) {
    const std::string 六十位 = "123456789012345678901234567890123456789012345678901234567890";
    struct 例 {
        std::string 内容;
        qr::纠错等级 等级;
        std::vector<qr::数据段> 段;
        int32_t 版本;
    };
    const 例 表[] = {
        {"https://example.com/t?id=" + 六十位, qr::纠错等级::M, {{节, 25}, {数, 60}}, 4},
        // Six digits inside byte text save 2 bits, so they split; five would cost more.
        {"abc123456def", qr::纠错等级::L, {{节, 3}, {数, 6}, {节, 3}}, 1},
        {"abc12345def", qr::纠错等级::L, {{节, 11}}, 1},
        {"order 1234567 ok", qr::纠错等级::L, {{节, 6}, {数, 7}, {节, 3}}, 1},
        {"id=1234567890123;", qr::纠错等级::Q, {{节, 3}, {数, 13}, {节, 1}}, 2},
        {"hello WORLDWORLDWORLD hi", qr::纠错等级::M, {{节, 5}, {字, 17}, {节, 2}}, 2},
        {"0123456789", qr::纠错等级::H, {{数, 10}}, 1},
        {"新年1234567890123快乐", qr::纠错等级::M, {{节, 6}, {数, 13}, {节, 6}}, 2},
        {"WIFI:T:WPA;S:XILAIXIA;P:12345678901234;;", qr::纠错等级::L, {{字, 10}, {节, 14}, {数, 14}, {节, 2}}, 3},
    };
    for (const 例& e : 表) {
        const qr::二维码符号 s = 优化(e.内容, e.等级);
        ASSERT_EQ(s.取数据段().size(), e.段.size()) << e.内容;
        for (size_t i = 0; i < e.段.size(); ++i) {
            EXPECT_EQ(s.取数据段()[i].模式, e.段[i].模式) << e.内容 << " segment " << i;
            EXPECT_EQ(s.取数据段()[i].字符数, e.段[i].字符数) << e.内容 << " segment " << i;
        }
        EXPECT_EQ(s.取版本号(), e.版本) << e.内容;
        EXPECT_LE(s.取版本号(), qr::生成符号(e.内容, e.等级).取版本号()) << e.内容;
        EXPECT_EQ(testsupport::zbar解码BMP(画(s)), std::vector<std::string>{e.内容}) << e.内容;
    }
}

// The fewest bits by a search over segments rather than characters: the best of every
// next segment [i, j) in every mode that can hold it, then the best of the rest.
int64_t 最少位数(const std::string& 内容, int32_t 组) {
    const size_t n = 内容.size();
    std::vector<int64_t> 最少(n + 1, INT64_MAX / 2);
    最少[n] = 0;
    for (size_t i = n; i-- > 0;)
        for (size_t j = i + 1; j <= n; ++j)
            for (数据模式 m : {数, 字, 节}) {
                const std::string 片 = 内容.substr(i, j - i);
                const 数据模式 可 = qr::选择数据模式(片);
                if (m == 数 && 可 != 数) continue;
                if (m == 字 && 可 == 节) continue;
                const int64_t 位 = 4 + qr::取计数位宽(m, 组) + qr::计算段位数(m, static_cast<int64_t>(j - i));
                最少[i] = std::min(最少[i], 位 + 最少[j]);
            }
    return 最少[0];
}

TEST(分段优化, 随机内容的位数等于逐段穷举的最少位数) {
    std::mt19937 随机(2027);
    const std::string 字符 = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ $%*+-./:abcdefghij";
    for (int32_t k = 0; k < 400; ++k) {
        std::string 内容;
        const size_t 长 = 1 + 随机() % 40;
        // Runs of one class at a time, so segments are worth making.
        while (内容.size() < 长) {
            const size_t 类 = 随机() % 3, 跑 = 1 + 随机() % 12;
            const size_t 起 = 类 == 0 ? 0 : 类 == 1 ? 10 : 45, 宽 = 类 == 0 ? 10 : 类 == 1 ? 35 : 10;
            for (size_t i = 0; i < 跑 && 内容.size() < 长; ++i) 内容 += 字符[起 + 随机() % 宽];
        }
        for (int32_t 组 = 0; 组 < 3; ++组) {
            const auto 段 = qr::计算最优分段(内容, 组);
            size_t 覆盖 = 0;
            for (const auto& d : 段) {
                ASSERT_EQ(d.起点, 覆盖) << 内容;
                覆盖 += d.长度;
            }
            ASSERT_EQ(覆盖, 内容.size()) << 内容;
            EXPECT_EQ(qr::计算分段位数(内容, 段, 组), 最少位数(内容, 组)) << 内容 << " group " << 组;
        }
    }
}

TEST(UTF8声明, 中文经ECI在zbar文本模式下读回且不加选项时不变) {
    const std::string 汉字[] = {"福", "喜", "新", "年", "快", "乐"};
    qr::编码选项 选项;
    选项.声明UTF8 = true;
    for (int32_t n : {1, 2, 7, 40, 150, 500}) {
        std::string 内容;
        for (int32_t i = 0; i < n; ++i) 内容 += 汉字[static_cast<size_t>(i * 7 % 6)];
        const qr::二维码符号 s = qr::生成符号(内容, qr::纠错等级::M, 选项);
        EXPECT_TRUE(s.有UTF8声明()) << n;
        EXPECT_EQ(testsupport::zbar解码BMP(画(s), false), std::vector<std::string>{内容}) << n;
        const qr::二维码符号 无 = qr::生成符号(内容, qr::纠错等级::M);
        EXPECT_FALSE(无.有UTF8声明());
        EXPECT_LE(无.取版本号(), s.取版本号());
    }
    // Two characters are where a reader's guess goes wrong without the header (zbar takes
    // their six bytes for Shift-JIS).
    const qr::二维码符号 新年 = qr::生成符号("新年", qr::纠错等级::L, 选项);
    EXPECT_EQ(testsupport::zbar解码BMP(画(新年), false), std::vector<std::string>{"新年"});
    // Nothing to declare without byte-mode data.
    EXPECT_FALSE(qr::生成符号("12345", qr::纠错等级::L, 选项).有UTF8声明());
}

TEST(UTF8声明, 过长和非UTF8的报告与默认编码相同) {
    qr::编码选项 两者;
    两者.分段优化 = 两者.声明UTF8 = true;
    for (const std::string& 内容 : {std::string(3000, 'a'), std::string("ab\xFF")}) {
        qr::异常类别 默认类别{}, 选项类别{};
        try { qr::生成符号(内容); } catch (const qr::模块异常& e) { 默认类别 = e.取类别(); }
        try { qr::生成符号(内容, qr::纠错等级::L, 两者); } catch (const qr::模块异常& e) { 选项类别 = e.取类别(); }
        EXPECT_EQ(默认类别, 选项类别);
        EXPECT_NE(选项类别, qr::异常类别::使用错误);
    }
}

}  // namespace
