// The symbol value and the questions the library answers: the value is what the entry
// puts in its record, errors carry a kind a program can switch on, capacity and UTF-8
// answers hold at their exact edges, and the entry used before start-up reports.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "qr/encode/qrcode.h"
#include "qr/model/bit_vector.h"
#include "tests/encode/golden_corpus.h"
#include "tests/support/expect_report.h"

namespace {

using qr::异常类别;
using qr::纠错等级;
using testsupport::报告为;

TEST(符号值, 与入口记录的版本掩码模式计数和矩阵一致) {
    qr::模块守护 模块;
    struct 例 {
        std::string 内容;
        纠错等级 等级;
        qr::数据模式 模式;
    };
    const 例 表[] = {
        {"01234567", 纠错等级::M, qr::数据模式::数字},
        {"HELLO WORLD", 纠错等级::Q, qr::数据模式::字母数字},
        {"https://render.example.com/p/c/17yq18lq3slc?source=JING_LING", 纠错等级::L, qr::数据模式::字节},
        {"新年快乐", 纠错等级::H, qr::数据模式::字节},
        {golden::配方内容('B', 2900, 7), 纠错等级::L, qr::数据模式::字节},
        {golden::配方内容('N', 1000, 8), 纠错等级::Q, qr::数据模式::数字},
    };
    for (const 例& e : 表) {
        const qr::二维码符号 s = qr::生成符号(e.内容, e.等级);
        qr::创建二维码(e.内容, std::string(1, qr::取等级字母(e.等级)), 1000, 1000);
        const qr::二维码类& 记录 = *qr::当前二维码;
        EXPECT_EQ(s.取版本号(), 记录.取版本号());
        EXPECT_EQ(s.取边长(), 记录.取矩阵宽度());
        EXPECT_EQ(s.取掩码(), 记录.取掩码图案());
        EXPECT_EQ(s.取模式(), e.模式);
        EXPECT_EQ(qr::取模式名称(s.取模式()), 记录.取模式().取名称());
        EXPECT_EQ(s.取数据码字数(), 记录.取数据字节数());
        EXPECT_EQ(s.取容错码字数(), 记录.取容错字节数());
        EXPECT_EQ(s.取总码字数(), 记录.取总字节数());
        EXPECT_EQ(s.取块数(), 记录.取RS块数());
        ASSERT_EQ(s.取数据段().size(), 1u);
        EXPECT_EQ(s.取数据段()[0].字符数, static_cast<int32_t>(e.内容.size()));
        for (int32_t y = 0; y < s.取边长(); ++y)
            for (int32_t x = 0; x < s.取边长(); ++x)
                ASSERT_EQ(s.是深色(x, y), 记录.矩阵取值(x, y) == 1) << e.内容.substr(0, 20) << " " << x << "," << y;
    }
}

// The kind of the fault a call stops with, or nothing.
template <typename F>
std::optional<qr::模块异常> 异常于(F&& 调用) {
    try {
        调用();
    } catch (const qr::模块异常& e) {
        return e;
    }
    return std::nullopt;
}

TEST(异常类别, 每种错误带可判断的类别) {
    qr::模块守护 模块;
    const std::string 过长 = std::string(static_cast<size_t>(qr::最多数据字节数(纠错等级::H)) + 1, 'a');
    struct 例 {
        const char* 名;
        std::function<void()> 调用;
        异常类别 类别;
    };
    const 例 表[] = {
        {"空内容", [] { qr::生成符号(""); }, 异常类别::空白内容},
        {"全角空格", [] { qr::创建二维码(" \xE3\x80\x80 "); }, 异常类别::空白内容},
        {"未知级别", [] { qr::创建二维码("a", "X"); }, 异常类别::未知级别},
        {"过长", [&] { qr::生成符号(过长, 纠错等级::H); }, 异常类别::内容过长},
        {"入口过长", [&] { qr::创建二维码(过长, "H"); }, 异常类别::内容过长},
        {"非UTF8", [] { qr::生成符号("ab\xFF"); }, 异常类别::非UTF8文本},
        {"图片过大", [] { qr::创建二维码("a", "L", 2147483647, 2); }, 异常类别::图片过大},
        {"类的误用", [] { qr::位向量类().取位值(5); }, 异常类别::使用错误},
        {"倍数为零", [] { qr::按倍数布局(21, 0, 2); }, 异常类别::使用错误},
    };
    for (const 例& e : 表) {
        const auto 异常 = 异常于(e.调用);
        ASSERT_TRUE(异常.has_value()) << e.名;
        EXPECT_EQ(异常->取类别(), e.类别) << e.名 << ": " << 异常->报告();
    }
    // Too small names the smallest picture as numbers: version 1 is 21 modules + 2 × 2.
    const auto 过小 = 异常于([] { qr::创建二维码("a", "L", 24, 30); });
    ASSERT_TRUE(过小.has_value());
    EXPECT_EQ(过小->取类别(), 异常类别::图片过小);
    EXPECT_EQ(过小->取最小宽(), 25);
    EXPECT_EQ(过小->取最小高(), 25);
}

TEST(容量, 每个级别每种模式的最长内容恰好能编码多一个单位就过长) {
    struct 模式例 {
        char 配方;
        qr::数据模式 模式;
    };
    for (const 纠错等级 等级 : {纠错等级::L, 纠错等级::M, 纠错等级::Q, 纠错等级::H}) {
        for (const 模式例 m : {模式例{'N', qr::数据模式::数字}, 模式例{'A', qr::数据模式::字母数字},
                                模式例{'B', qr::数据模式::字节}}) {
            int32_t n = 1;
            while (qr::计算数据字节数(golden::配方内容(m.配方, n + 1, 1)) <= qr::最多数据字节数(等级)) ++n;
            const std::string 最长 = golden::配方内容(m.配方, n, 1);
            ASSERT_EQ(qr::选择数据模式(最长), m.模式);
            EXPECT_EQ(qr::生成符号(最长, 等级).取版本号(), 40) << m.配方 << n;
            const auto 异常 = 异常于([&] { qr::生成符号(golden::配方内容(m.配方, n + 1, 1), 等级); });
            ASSERT_TRUE(异常.has_value()) << m.配方 << n + 1;
            EXPECT_EQ(异常->取类别(), 异常类别::内容过长);
        }
    }
}

TEST(UTF8, 首个无效字节的位置) {
    struct 例 {
        std::string 文本;
        size_t 位置;
    };
    const 例 表[] = {
        {"", qr::有效UTF8},
        {"新年 ok 😀", qr::有效UTF8},
        {"ab\xFF", 2},
        {"\xC0\xAF", 0},              // overlong
        {"a\xED\xA0\x80", 1},         // surrogate
        {"ab\xF4\x90\x80\x80", 2},    // above U+10FFFF
        {"新\xE5\xB9", 3},            // cut short at the end
        {"\x80" "abc", 0},            // stray continuation byte
    };
    for (const 例& e : 表) EXPECT_EQ(qr::查找无效UTF8(e.文本), e.位置) << golden::十六进制(e.文本);
}

TEST(未启动的模块, 入口报告而不崩溃且符号值照常可用) {
    qr::销毁模块();
    const auto 异常 = 异常于([] { qr::创建二维码("a"); });
    ASSERT_TRUE(异常.has_value());
    EXPECT_EQ(异常->取类别(), 异常类别::使用错误);
    EXPECT_EQ(异常->取记录().方法名称, "创建二维码");
    // The symbol value needs no start-up.
    EXPECT_EQ(qr::生成符号("a").取版本号(), 1);
}

TEST(渲染, 按倍数布局的图片大小和静区) {
    const qr::二维码符号 s = qr::生成符号("HELLO");
    const qr::画面布局 布局 = qr::按倍数布局(s.取边长(), 3, 4);
    EXPECT_EQ(布局.宽, (21 + 8) * 3);
    std::vector<uint8_t> 行(static_cast<size_t>(布局.宽));
    const uint8_t 深 = 1, 浅 = 0;
    // The first pixel row of the symbol: quiet zone, then the finder pattern's top edge.
    qr::画像素行(s, 布局, 12, &深, &浅, 1, 行.data());
    EXPECT_EQ(std::count(行.begin(), 行.begin() + 12, 1), 0);
    EXPECT_EQ(std::count(行.begin() + 12, 行.begin() + 12 + 21, 1), 21);
    std::vector<uint8_t> 位(static_cast<size_t>((布局.宽 + 7) / 8));
    qr::画位行(s, 布局, 12, 位.data());
    for (int32_t x = 0; x < 布局.宽; ++x)
        EXPECT_EQ((位[static_cast<size_t>(x / 8)] >> (7 - x % 8)) & 1, 行[static_cast<size_t>(x)]) << x;
}

// A layout made for another symbol, or with margins before the picture, made the renderer
// read past the symbol's modules or write before the caller's row.
TEST(渲染, 无效布局报告而不越界) {
    const qr::二维码符号 s = qr::生成符号("HELLO");  // 21 modules
    const qr::画面布局 好 = qr::按倍数布局(s.取边长(), 2, 4);
    const auto 改 = [&](auto 修改) {
        qr::画面布局 l = 好;
        修改(l);
        return l;
    };
    const qr::画面布局 坏[] = {
        qr::按倍数布局(177, 2, 4),  // another symbol's side
        改([](qr::画面布局& l) { l.左边距 = -3; }),
        改([](qr::画面布局& l) { l.上边距 = -1; }),
        改([](qr::画面布局& l) { l.倍数 = 0; }),
        改([](qr::画面布局& l) { l.宽 = 0; }),
        改([](qr::画面布局& l) { l.倍数 = INT32_MAX / 16; }),  // the symbol's edge past 2^31
    };
    std::vector<uint8_t> 行(static_cast<size_t>(好.宽) * 3 + 64);
    const uint8_t 深 = 1, 浅 = 0;
    for (const qr::画面布局& l : 坏) {
        const std::string 期望 = "画面布局无效：宽" + std::to_string(l.宽) + "，高" + std::to_string(l.高) + "，边长" +
                                 std::to_string(l.边长) + "（符号边长21），倍数" + std::to_string(l.倍数) + "，左边距" +
                                 std::to_string(l.左边距) + "，上边距" + std::to_string(l.上边距);
        EXPECT_TRUE(报告为([&] { qr::画像素行(s, l, 10, &深, &浅, 1, 行.data()); }, "二维码模块", "画像素行", 期望));
        EXPECT_TRUE(报告为([&] { qr::画位行(s, l, 10, 行.data()); }, "二维码模块", "画位行", 期望));
        EXPECT_TRUE(报告为([&] { qr::生成BMP(s, l); }, "二维码模块", "生成BMP", 期望));
    }
    EXPECT_TRUE(报告为([&] { qr::画像素行(s, 好, 10, &深, &浅, 0, 行.data()); }, "二维码模块", "画像素行",
                       "像素宽度无效，当前值为：0"));
    // Any row of any layout has an answer: the far rows once overflowed, a zero scale divided.
    EXPECT_EQ(qr::取模块行(改([](qr::画面布局& l) { l.上边距 = INT32_MAX - 5; }), INT32_MIN), -1);
    EXPECT_EQ(qr::取模块行(改([](qr::画面布局& l) { l.倍数 = 0; }), 9), -1);
    EXPECT_EQ(qr::取模块行(好, 好.上边距 + 2 * 20 + 1), 20);
    // A picture whose BMP outgrows its 32-bit size field is refused before anything is allocated.
    const qr::画面布局 大 = 改([](qr::画面布局& l) { l.宽 = l.高 = 40000; });
    EXPECT_TRUE(报告为([&] { qr::生成BMP(s, 大); }, "二维码模块", "生成BMP", "图片尺寸过大"));
}

}  // namespace

namespace {

// Every pixel of every row against the module it shows, for layouts that take each path of
// the row drawing: modules drawn in pairs (6 and 21 bytes), singly (9 bytes), modules of more
// than 64 bytes and of more than 512 bytes, and symbols cut at the picture's right edge in
// the middle of a module.
TEST(渲染, 每个像素与其模块一致) {
    const qr::二维码符号 s = qr::生成符号("HELLO WORLD 123", 纠错等级::Q);
    const int32_t n = s.取边长();
    const uint8_t 深[3] = {1, 2, 3}, 浅[3] = {250, 251, 252};
    const qr::画面布局 表[] = {
        qr::按尺寸布局(n, 300, 200),
        qr::按倍数布局(n, 30, 1),
        qr::按倍数布局(n, 200, 0),
        {n * 3 - 2, 40, n, 3, 2, 1},  // 宽, 高, 边长, 倍数, 左边距, 上边距: cut inside a module
        {n * 3 + 9, n * 3 - 4, n, 3, 5, 1},  // cut at the bottom inside a module row
        qr::按倍数布局(n, 2, 3),
        {n * 7 - 10, 60, n, 7, 4, 2},  // pairs, then singles, cut inside a module
    };
    for (const qr::画面布局& 布局 : 表) {
        std::vector<uint8_t> 行(static_cast<size_t>(布局.宽) * 3);
        for (int32_t y = 0; y < 布局.高; ++y) {
            qr::画像素行(s, 布局, y, 深, 浅, 3, 行.data());
            for (int32_t x = 0; x < 布局.宽; ++x) {
                const int32_t mx = (x - 布局.左边距) / 布局.倍数, my = (y - 布局.上边距) / 布局.倍数;
                const bool 在内 = x >= 布局.左边距 && y >= 布局.上边距 && mx < n && my < n;
                const uint8_t* 应 = 在内 && s.是深色(mx, my) ? 深 : 浅;
                ASSERT_TRUE(std::equal(应, 应 + 3, 行.begin() + 3 * x))
                    << 布局.宽 << "x" << 布局.高 << " scale " << 布局.倍数 << " at " << x << "," << y;
            }
        }
        // The BMP holds the same rows in black and white, bottom row first.
        const std::vector<uint8_t> bmp = qr::生成BMP(s, 布局);
        const auto 行长 = static_cast<size_t>(qr::BMP行字节数(布局.宽));
        ASSERT_EQ(bmp.size(), 54 + 行长 * static_cast<size_t>(布局.高));
        const uint8_t 黑[3] = {0, 0, 0}, 白[3] = {255, 255, 255};
        for (int32_t y = 0; y < 布局.高; ++y) {
            qr::画像素行(s, 布局, y, 黑, 白, 3, 行.data());
            const auto 起 = bmp.begin() + 54 + static_cast<ptrdiff_t>(行长) * (布局.高 - 1 - y);
            ASSERT_TRUE(std::equal(行.begin(), 行.end(), 起)) << "BMP row " << y;
            ASSERT_TRUE(std::all_of(起 + static_cast<ptrdiff_t>(行.size()), 起 + static_cast<ptrdiff_t>(行长),
                                    [](uint8_t b) { return b == 0; }));
        }
    }
}

// A u8 literal is the same UTF-8 text as a plain one: the same symbol, module for module.
TEST(生成符号, u8文本与普通UTF8文本相同) {
    const qr::二维码符号 甲 = qr::生成符号(u8"新年快乐 https://example.com/", qr::纠错等级::M);
    const qr::二维码符号 乙 = qr::生成符号(std::string_view("新年快乐 https://example.com/"), qr::纠错等级::M);
    EXPECT_EQ(甲.取模块(), 乙.取模块());
    EXPECT_EQ(甲.取版本号(), 乙.取版本号());
    std::u8string 文本 = u8"12345";
    EXPECT_EQ(qr::生成符号(文本).取模式(), qr::数据模式::数字);
}

}  // namespace
