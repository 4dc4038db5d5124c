// Every format read back: the file is turned into pixels by the tool people use for that
// format and zbar must read the content from them; the format's own checker must accept the
// file. Text formats are drawn back into modules from their characters.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "qr/write/png.h"
#include "tests/support/process.h"
#include "tests/support/zbar_decode.h"
#include "tests/write/write_support.h"

namespace {

using F = qr::写出格式;
using testsupport::灰度图;

struct 符号例 {
    const char* 内容;
    qr::纠错等级 等级;
    int32_t 倍数, 静区;
    int32_t 版本;  // the version the content makes, as a check that the sweep covers them
};
const 符号例 符号表[] = {
    {"HELLO WORLD", qr::纠错等级::L, 5, 4, 1},
    {"https://example.com/writers?id=0123456789012345678901234567890123456789&page=writers-sweep", qr::纠错等级::Q, 3, 2, 8},
    {"写出：每种格式都要能读回来。The writers' sweep at level H, enough bytes "
     "to reach it: 0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz"
     "0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789",
     qr::纠错等级::H, 2, 4, 17},
};

qr::二维码符号 取符号(const 符号例& 例) { return qr::生成符号(例.内容, 例.等级); }

// The colour sets of the sweep: each must stay readable once laid on white and made grey.
struct 配色例 {
    const char* 名;
    qr::配色 颜色表;
    bool 有透明, 有半透明;
};
std::vector<配色例> 配色表() {
    qr::配色 彩色;
    彩色.置功能图形颜色({150, 0, 0, 255}, {255, 250, 220, 255})
        .置深色(qr::模块类别::数据, {0, 0, 110, 255})
        .置浅色(qr::模块类别::数据, {235, 245, 255, 255})
        .置深色(qr::模块类别::定位图形, {0, 90, 0, 255});
    qr::配色 透明静区 = 彩色;
    透明静区.置浅色(qr::模块类别::静区, qr::透明);
    qr::配色 半透明({0, 0, 0, 200}, {255, 255, 255, 255});
    return {{"black on white", {}, false, false},
            {"colours by kind", 彩色, false, false},
            {"transparent quiet zone", 透明静区, true, false},
            {"translucent dark", 半透明, true, true}};
}

// Which colour sets a format takes: all for PNG, PAM and SVG; no translucency for XPM, EPS
// and PDF; opaque for BMP; black on white for the rest.
bool 接受(F 格式, const 配色例& c) {
    if (!qr::格式有颜色(格式)) return c.颜色表.是黑白();
    if (格式 == F::BMP) return !c.有透明;
    if (格式 == F::XPM || 格式 == F::EPS || 格式 == F::PDF) return !c.有半透明;
    return true;
}

const F 图形格式[] = {F::BMP, F::PNG, F::PBM, F::PGM, F::PAM, F::XPM, F::XBM, F::SVG, F::EPS, F::PDF};

TEST(读回, 每种图形格式经外部工具成像后zbar读出内容且通过格式检查) {
    testsupport::临时目录 目录;
    int 已读 = 0;
    for (const 符号例& 例 : 符号表) {
        const qr::二维码符号 符号 = 取符号(例);
        ASSERT_EQ(符号.取版本号(), 例.版本) << 例.内容;
        for (const 配色例& c : 配色表())
            for (F 格式 : 图形格式) {
                if (!接受(格式, c)) continue;
                SCOPED_TRACE(std::string(qr::取格式名(格式)) + ", version " + std::to_string(例.版本) + ", " + c.名);
                qr::写出选项 选项;
                选项.倍数 = 例.倍数;
                选项.静区 = 例.静区;
                选项.颜色表 = c.颜色表;
                const auto 文件 = 目录 / (std::string("v") + std::to_string(例.版本) + "." + qr::取格式名(格式));
                testsupport::写文件(文件, writetest::写成(符号, 格式, 选项));
                EXPECT_EQ(writetest::外部检查(文件, 格式), "");
                const std::optional<灰度图> 图 = writetest::外部转灰度(文件, 格式);
                ASSERT_TRUE(图.has_value());
                // One pixel a pixel: vector formats at 72 dpi are 倍数 points a module.
                const int32_t 边 = (符号.取边长() + 2 * 例.静区) * 例.倍数;
                EXPECT_EQ(图->宽, 边);
                EXPECT_EQ(图->高, 边);
                EXPECT_EQ(testsupport::zbar解码(*图), std::vector<std::string>{例.内容});
                ++已读;
            }
    }
    EXPECT_GT(已读, 60);
}

// Version 40, the largest symbol, in every raster and vector format at two pixels a module.
TEST(读回, 版本40每种图形格式可读) {
    testsupport::临时目录 目录;
    const std::string 内容(2300, 'x');
    const qr::二维码符号 符号 = qr::生成符号(内容 + "0123456789", qr::纠错等级::M);
    ASSERT_EQ(符号.取版本号(), 40);
    for (F 格式 : 图形格式) {
        SCOPED_TRACE(qr::取格式名(格式));
        qr::写出选项 选项;
        选项.倍数 = 2;
        const auto 文件 = 目录 / (std::string("v40.") + qr::取格式名(格式));
        testsupport::写文件(文件, writetest::写成(符号, 格式, 选项));
        EXPECT_EQ(writetest::外部检查(文件, 格式), "");
        const std::optional<灰度图> 图 = writetest::外部转灰度(文件, 格式);
        ASSERT_TRUE(图.has_value());
        EXPECT_EQ(testsupport::zbar解码(*图), std::vector<std::string>{内容 + "0123456789"});
    }
}

// ---- text formats: characters back to modules ----

// A drawing as rows of modules, -1 where a half-block line runs past the drawing.
using 模块图 = std::vector<std::vector<int>>;

std::vector<std::string> 分行(const std::string& 文本) {
    std::vector<std::string> 行;
    size_t 起 = 0;
    for (size_t i; (i = 文本.find('\n', 起)) != std::string::npos; 起 = i + 1) 行.push_back(文本.substr(起, i - 起));
    EXPECT_EQ(起, 文本.size()) << "the last line has no newline";
    return 行;
}

// Characters of a line: each UTF-8 sequence or escape-free byte as one string.
std::vector<std::string> 字符(const std::string& 行) {
    std::vector<std::string> 出;
    for (size_t i = 0; i < 行.size();) {
        const auto b = static_cast<unsigned char>(行[i]);
        const size_t n = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
        出.push_back(行.substr(i, n));
        i += n;
    }
    return 出;
}

// Two characters a module, 墨 the ink pair; 墨是深 says which modules the ink draws.
模块图 读双字符(const std::string& 文本, const std::string& 墨, bool 墨是深) {
    模块图 图;
    for (const std::string& 行 : 分行(文本)) {
        std::vector<int> r;
        for (size_t i = 0; i + 1 < 行.size() + 1; i += 2) {
            const std::string 对 = 行.substr(i, 2);
            EXPECT_TRUE(对 == 墨 || 对 == "  ") << "'" << 对 << "'";
            r.push_back((对 == 墨) == 墨是深 ? 1 : 0);
        }
        图.push_back(r);
    }
    return 图;
}

// Half blocks; 墨是深 says whether the glyphs draw dark modules. The prefix and suffix of
// every line (ANSIUTF8's colours) are checked and taken off.
模块图 读半块(const std::string& 文本, bool 墨是深, const std::string& 前 = "", const std::string& 后 = "") {
    模块图 图;
    for (std::string 行 : 分行(文本)) {
        EXPECT_EQ(行.substr(0, 前.size()), 前);
        EXPECT_EQ(行.substr(行.size() - 后.size()), 后);
        行 = 行.substr(前.size(), 行.size() - 前.size() - 后.size());
        std::vector<int> 上, 下;
        for (const std::string& c : 字符(行)) {
            const bool 顶 = c == "\u2580" || c == "\u2588", 底 = c == "\u2584" || c == "\u2588";
            EXPECT_TRUE(c == " " || 顶 || 底) << "'" << c << "'";
            上.push_back(顶 == 墨是深 ? 1 : 0);
            下.push_back(底 == 墨是深 ? 1 : 0);
        }
        图.push_back(上);
        图.push_back(下);
    }
    return 图;
}

// Two spaces a module on ESC[40m (dark) or ESC[47;107m (light) backgrounds, reset at the end.
模块图 读ANSI(const std::string& 文本) {
    模块图 图;
    for (const std::string& 行 : 分行(文本)) {
        std::vector<int> r;
        int 底 = -1;
        size_t i = 0;
        for (; i < 行.size();) {
            if (行.compare(i, 5, "\033[40m") == 0) { 底 = 1; i += 5; }
            else if (行.compare(i, 9, "\033[47;107m") == 0) { 底 = 0; i += 9; }
            else if (行.compare(i, 4, "\033[0m") == 0) { i += 4; EXPECT_EQ(i, 行.size()); }
            else {
                EXPECT_EQ(行.compare(i, 2, "  "), 0) << i;
                EXPECT_NE(底, -1);
                r.push_back(底);
                i += 2;
            }
        }
        EXPECT_TRUE(行.size() >= 4 && 行.compare(行.size() - 4, 4, "\033[0m") == 0);
        图.push_back(r);
    }
    return 图;
}

// The modules drawn at 4 pixels each, black on white, for zbar.
灰度图 成像(const 模块图& 图) {
    const int k = 4, h = static_cast<int>(图.size()), w = static_cast<int>(图[0].size());
    灰度图 g{w * k, h * k, std::vector<uint8_t>(static_cast<size_t>(w * k * h * k), 255)};
    for (int y = 0; y < h * k; ++y)
        for (int x = 0; x < w * k; ++x)
            if (图[static_cast<size_t>(y / k)][static_cast<size_t>(x / k)] == 1) g.像素[static_cast<size_t>(y * w * k + x)] = 0;
    return g;
}

// k light modules more on each side.
模块图 加静区(const 模块图& 图, int32_t k) {
    const size_t S = 图.size() + 2 * size_t(k);
    模块图 出(S, std::vector<int>(S, 0));
    for (size_t y = 0; y < 图.size(); ++y)
        for (size_t x = 0; x < 图[y].size(); ++x) 出[y + size_t(k)][x + size_t(k)] = 图[y][x];
    return 出;
}

// The symbol with q modules of quiet zone, as the text formats should draw it.
模块图 应有(const qr::二维码符号& 符号, int32_t q) {
    const int32_t n = 符号.取边长(), S = n + 2 * q;
    模块图 图(static_cast<size_t>(S), std::vector<int>(static_cast<size_t>(S), 0));
    for (int32_t y = 0; y < n; ++y)
        for (int32_t x = 0; x < n; ++x) 图[size_t(y + q)][size_t(x + q)] = 符号.是深色(x, y) ? 1 : 0;
    return 图;
}

TEST(读回, 文本格式由字符还原为模块并可读) {
    struct 文本例 {
        F 格式;
        模块图 (*读)(const std::string&);
        bool 有静区;
    };
    const 文本例 表[] = {
        {F::矩阵文本, [](const std::string& t) { return 读双字符([&] {
              // One character a module: doubled here to read it as the two-character formats.
              std::string d;
              for (char c : t) d += c == '\n' ? std::string("\n") : std::string(2, c == '1' ? '#' : ' ');
              return d;
          }(), "##", true); }, false},
        {F::ASCII, [](const std::string& t) { return 读双字符(t, "##", true); }, true},
        {F::ASCII反色, [](const std::string& t) { return 读双字符(t, "##", false); }, true},
        {F::UTF8, [](const std::string& t) { return 读半块(t, false); }, true},
        {F::UTF8反色, [](const std::string& t) { return 读半块(t, true); }, true},
        {F::ANSI, [](const std::string& t) { return 读ANSI(t); }, true},
        {F::ANSIUTF8, [](const std::string& t) { return 读半块(t, true, "\033[30;47;107m", "\033[0m"); }, true},
    };
    for (const 符号例& 例 : 符号表)
        for (const 文本例& t : 表)
            for (int32_t q : {0, 1, 4}) {
                SCOPED_TRACE(std::string(qr::取格式名(t.格式)) + ", version " + std::to_string(例.版本) + ", quiet zone " +
                             std::to_string(q));
                const qr::二维码符号 符号 = 取符号(例);
                qr::写出选项 选项;
                选项.静区 = q;
                模块图 图 = t.读(writetest::写成(符号, t.格式, 选项));
                const int32_t 区 = t.有静区 ? q : 0;
                模块图 应 = 应有(符号, 区);
                // Half blocks end on a row past the drawing when its rows are odd in number:
                // there the terminal's own background shows, light or dark as the format says.
                if (图.size() == 应.size() + 1) 图.pop_back();
                ASSERT_EQ(图, 应);
                // The characters' modules as pixels, with the quiet zone a reader wants.
                EXPECT_EQ(testsupport::zbar解码(成像(加静区(图, 4 - 区))), std::vector<std::string>{例.内容});
            }
}

// A half-block drawing of an odd number of rows ends on a line whose lower halves are the
// terminal's: no ink for UTF8 (dark terminal: dark), no ink for UTF8i (light terminal: light).
TEST(读回, 半块格式的奇数行以终端底色结束) {
    const qr::二维码符号 符号 = qr::生成符号("odd", qr::纠错等级::L);  // 21 modules + 2 × 4: 29 rows
    const std::string 深终端 = writetest::写成(符号, F::UTF8, {}), 浅终端 = writetest::写成(符号, F::UTF8反色, {});
    const auto 末行 = [](const std::string& t) { return t.substr(t.rfind('\n', t.size() - 2) + 1); };
    std::string 全上半;
    for (int i = 0; i < 29; ++i) 全上半 += "\u2580";
    EXPECT_EQ(末行(深终端), 全上半 + "\n");            // the light quiet row drawn, nothing below
    EXPECT_EQ(末行(浅终端), std::string(29, ' ') + "\n");  // light quiet row, light terminal: no ink
}

// UTF8 and UTF8i mean what qrencode's -t UTF8 and -t UTF8i mean: its first line (quiet zone
// only) is full blocks in UTF8, where the glyphs draw the light modules, and spaces in UTF8i.
TEST(读回, 半块格式与qrencode同义) {
    const qr::二维码符号 符号 = qr::生成符号("same sense", qr::纠错等级::L);
    qr::写出选项 o;
    o.静区 = 2;
    const auto 首行 = [](const std::string& t) { return t.substr(0, t.find('\n')); };
    for (auto [格式, 名] : {std::pair{F::UTF8, "UTF8"}, std::pair{F::UTF8反色, "UTF8i"}}) {
        const auto r = writetest::运行({"/usr/bin/qrencode", "-t", 名, "-m", "2", "-l", "L", "same sense"});
        ASSERT_EQ(r.状态, 0) << r.错误;
        EXPECT_EQ(首行(writetest::写成(符号, 格式, o)), 首行(r.输出)) << 名;
    }
}

}  // namespace
