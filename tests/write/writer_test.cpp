// The writers' contracts one by one: BMP equal to 生成BMP, colours refused where a format
// has none, the sinks, what PNG, SVG and PDF record, the data URIs and the PDF compressor.
#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <random>
#include <sstream>
#include <string>

#include "qr/model/frame.h"
#include "qr/write/deflate.h"
#include "qr/write/png.h"
#include "qr/write/raster.h"
#include "qr/write/text.h"
#include "qr/write/vector.h"
#include "tests/write/write_support.h"

namespace {

using F = qr::写出格式;

// Built once on first call and shared by every test below that needs a symbol.
const qr::二维码符号& 例符号() {
    static const qr::二维码符号 s = qr::生成符号("https://example.com/writers", qr::纠错等级::M);
    return s;
}

qr::写出选项 布局选项(const qr::画面布局& 布局) {
    qr::写出选项 o;
    o.布局 = 布局;
    return o;
}

// With the default colours, 写出's BMP must equal 生成BMP byte for byte. This is checked for each
// content and level over layouts both by pixel size and by scale.
TEST(BMP, 黑白时与生成BMP逐字节相同) {
    for (const char* 内容 : {"1", "HELLO WORLD", "https://example.com/writers", "一二三四五六七八九十"})
        for (qr::纠错等级 等级 : {qr::纠错等级::L, qr::纠错等级::H}) {
            const qr::二维码符号 s = qr::生成符号(内容, 等级);
            const int32_t n = s.取边长();
            // The module's centring at even, odd and cut sizes, and layouts by scale.
            const qr::画面布局 布局表[] = {qr::按尺寸布局(n, 100, 100), qr::按尺寸布局(n, 301, 217),
                                           qr::按尺寸布局(n, 7, 9),    qr::按尺寸布局(n, 640, 480),
                                           qr::按倍数布局(n, 1, 0),    qr::按倍数布局(n, 3, 4),
                                           qr::按倍数布局(n, 13, 2)};
            for (const qr::画面布局& 布局 : 布局表) {
                SCOPED_TRACE(std::string(内容) + " " + std::to_string(布局.宽) + "x" + std::to_string(布局.高) + " ×" +
                             std::to_string(布局.倍数));
                const std::vector<uint8_t> 期望 = qr::生成BMP(s, 布局);
                EXPECT_EQ(writetest::写成(s, F::BMP, 布局选项(布局)), std::string(期望.begin(), 期望.end()));
            }
        }
}

// Each colourless format must refuse a palette that is not black on white. The refusal is a 使用错误
// whose message contains "没有颜色".
TEST(颜色, 无颜色的格式拒绝非黑白配色并说明) {
    qr::写出选项 o;
    o.颜色表.置深色(qr::模块类别::数据, {0, 0, 128, 255});
    for (F 格式 : {F::PBM, F::PGM, F::XBM, F::矩阵文本, F::ASCII, F::ASCII反色, F::UTF8, F::UTF8反色, F::ANSI, F::ANSIUTF8}) {
        SCOPED_TRACE(qr::取格式名(格式));
        EXPECT_FALSE(qr::格式有颜色(格式));
        std::vector<uint8_t> 出;
        try {
            qr::写出(例符号(), 格式, o, qr::输出汇(出));
            ADD_FAILURE() << "a colour was accepted";
        } catch (const qr::模块异常& e) {
            EXPECT_EQ(e.取类别(), qr::异常类别::使用错误);
            EXPECT_NE(e.取记录().异常信息.find("没有颜色"), std::string::npos) << e.报告();
        }
        // Nothing reaches the sink, so the colours are checked before the first byte is written.
        EXPECT_TRUE(出.empty());
    }
}

TEST(颜色, 透明度只写入能表达它的格式) {
    struct 例 {
        F 格式;
        qr::颜色 浅;
        bool 接受;
    };
    const qr::颜色 半透明{255, 255, 255, 128};
    // BMP refuses alpha of any kind. XPM, EPS and PDF take fully transparent but not translucent
    // colours. PAM, SVG and PNG take translucency.
    const 例 表[] = {
        {F::BMP, qr::透明, false},   {F::BMP, 半透明, false}, {F::XPM, qr::透明, true},  {F::XPM, 半透明, false},
        {F::EPS, qr::透明, true},    {F::EPS, 半透明, false}, {F::PDF, qr::透明, true},  {F::PDF, 半透明, false},
        {F::PAM, 半透明, true},      {F::SVG, 半透明, true},  {F::PNG, 半透明, true},
    };
    for (const 例& c : 表) {
        SCOPED_TRACE(std::string(qr::取格式名(c.格式)) + " alpha " + std::to_string(c.浅.不透明度));
        qr::写出选项 o;
        o.颜色表 = qr::配色(qr::黑色, c.浅);
        try {
            const std::string 文件 = writetest::写成(例符号(), c.格式, o);
            EXPECT_TRUE(c.接受);
            EXPECT_FALSE(文件.empty());
        } catch (const qr::模块异常& e) {
            EXPECT_FALSE(c.接受) << e.报告();
            EXPECT_EQ(e.取类别(), qr::异常类别::使用错误);
            EXPECT_NE(e.取记录().异常信息.find("透明"), std::string::npos) << e.报告();
        }
    }
}

// 调色结果 gives each module a palette index, row-major over the n × n symbol.
TEST(颜色, 调色按类别给出颜色且全透明记作白色) {
    qr::配色 c;
    // The quiet zone is set to transparent black, to check that palette entry 0 becomes qr::透明.
    c.置深色(qr::模块类别::位置探测图形, {200, 0, 0, 255}).置浅色(qr::模块类别::静区, {0, 0, 0, 0});
    const qr::调色结果 调色(例符号(), c);
    const auto& 板 = 调色.取调色板();
    EXPECT_EQ(板[0], qr::透明);  // transparent black comes out as transparent white
    const int32_t n = 例符号().取边长();
    for (int32_t y = 0; y < n; ++y)
        for (int32_t x = 0; x < n; ++x) {
            // Only dark finder modules are red. Other dark modules are black, and light modules
            // are white.
            const qr::颜色 期望 = qr::取模块类别(例符号(), x, y) == qr::模块类别::位置探测图形 && 例符号().是深色(x, y)
                                    ? qr::颜色{200, 0, 0, 255}
                                : 例符号().是深色(x, y) ? qr::黑色
                                                        : qr::白色;
            ASSERT_EQ(板[调色.取索引()[size_t(y * n + x)]], 期望) << x << "," << y;
        }
    // Two different dark colours rule out the two-colour case, while the default palette
    // qualifies.
    EXPECT_FALSE(调色.按深浅分两色());
    EXPECT_TRUE(qr::调色结果(例符号(), {}).按深浅分两色());
}

// One dark and one light colour for every kind: each module gets its own colour, the palette
// holds each colour once (light first), and two colours mean a one-bit picture.
TEST(颜色, 各类同色时按深浅调色) {
    qr::配色 静区深色不同;
    静区深色不同.置深色(qr::模块类别::静区, {9, 9, 9, 255});  // the quiet zone has no dark modules
    // Expected palette sizes. Black on black collapses to one entry. The quiet zone's own dark
    // colour is never used, so 静区深色不同 still has two entries.
    const std::pair<qr::配色, size_t> 表[] = {
        {qr::配色(), 2},
        {qr::配色({200, 0, 0, 255}, {255, 255, 0, 255}), 2},
        {qr::配色(qr::黑色, {1, 2, 3, 0}), 2},
        {qr::配色(qr::黑色, qr::黑色), 1},
        {静区深色不同, 2},
    };
    const int32_t n = 例符号().取边长();
    for (const auto& [c, 色数] : 表) {
        const qr::调色结果 调色(例符号(), c);
        const auto& 板 = 调色.取调色板();
        ASSERT_EQ(板.size(), 色数);
        // Entry 0 is the quiet zone's light colour, or qr::透明 when its alpha is 0.
        EXPECT_EQ(板[0], c.取浅色(qr::模块类别::静区).不透明度 == 0 ? qr::透明 : c.取浅色(qr::模块类别::静区));
        for (int32_t y = 0; y < n; ++y)
            for (int32_t x = 0; x < n; ++x) {
                // With one colour per shade, every light module shares entry 0, and every dark
                // module has the data colour.
                const qr::颜色 期望 = 例符号().是深色(x, y) ? c.取深色(qr::模块类别::数据) : 板[0];
                ASSERT_EQ(板[调色.取索引()[size_t(y * n + x)]], 期望) << x << "," << y;
            }
        EXPECT_EQ(调色.按深浅分两色(), 色数 == 2);
    }
}

// ---- PNG ----

struct PNG图 {
    // Colour type and bit depth come raw from IHDR. The default of -1 shows that they were never
    // read.
    int 色型 = -1, 位深 = 0;
    // pHYs pixels per unit on the X axis. It stays 0 when the chunk is absent.
    uint32_t 每米像素 = 0;
    std::vector<std::array<uint8_t, 4>> 像素;  // RGBA, row after row
    uint32_t 宽 = 0, 高 = 0;
};

PNG图 解PNG(const std::string& 文件) {
    PNG图 图;
    png_image 像{};
    像.version = PNG_IMAGE_VERSION;
    // libpng's simplified API decodes any colour type to 8-bit RGBA, so pixels can be compared
    // whatever type the writer chose.
    EXPECT_TRUE(png_image_begin_read_from_memory(&像, 文件.data(), 文件.size()));
    像.format = PNG_FORMAT_RGBA;
    图.宽 = 像.width;
    图.高 = 像.height;
    图.像素.resize(size_t{像.width} * 像.height);
    EXPECT_TRUE(png_image_finish_read(&像, nullptr, 图.像素.data(), 0, nullptr));
    // The header's colour type and depth, and pHYs, straight from the chunks.
    图.位深 = static_cast<uint8_t>(文件[24]);
    图.色型 = static_cast<uint8_t>(文件[25]);
    const size_t p = 文件.find("pHYs");
    if (p != std::string::npos)
        for (int i = 0; i < 4; ++i) 图.每米像素 = (图.每米像素 << 8) | static_cast<uint8_t>(文件[p + 4 + size_t(i)]);
    return 图;
}

TEST(PNG, 按颜色选择类型且像素与颜色一致) {
    struct 例 {
        const char* 名;
        qr::配色 颜色表;
        int 色型, 位深;
    };
    qr::配色 四色;
    四色.置功能图形颜色({128, 0, 0, 255}, {255, 255, 224, 255});
    qr::配色 多色 = 四色;
    多色.置深色(qr::模块类别::定位图形, {0, 128, 0, 255}).置深色(qr::模块类别::校正图形, {0, 0, 128, 255});
    // Black on white becomes 1-bit grey, and other palettes of up to two colours become 1-bit
    // palette. Four colours fit in 2 bits, and six need 4 bits. Translucency forces 8-bit RGBA.
    const 例 表[] = {
        {"black on white", {}, PNG_COLOR_TYPE_GRAY, 1},
        {"two colours", qr::配色({0, 0, 139, 255}, qr::白色), PNG_COLOR_TYPE_PALETTE, 1},
        {"transparent light", qr::配色(qr::黑色, qr::透明), PNG_COLOR_TYPE_PALETTE, 1},
        {"four colours", 四色, PNG_COLOR_TYPE_PALETTE, 2},
        {"six colours", 多色, PNG_COLOR_TYPE_PALETTE, 4},
        {"translucent", qr::配色({0, 0, 0, 200}, qr::白色), PNG_COLOR_TYPE_RGB_ALPHA, 8},
    };
    const qr::二维码符号& s = 例符号();
    for (const 例& c : 表) {
        SCOPED_TRACE(c.名);
        qr::写出选项 o;
        o.倍数 = 3;
        o.静区 = 2;
        o.颜色表 = c.颜色表;
        const PNG图 图 = 解PNG(writetest::写成(s, F::PNG, o));
        EXPECT_EQ(图.色型, c.色型);
        EXPECT_EQ(图.位深, c.位深);
        // A quiet zone of 2 on each side at scale 3 gives a side of (n + 4) × 3 pixels.
        const uint32_t 边 = uint32_t(s.取边长() + 4) * 3;
        ASSERT_EQ(图.宽, 边);
        ASSERT_EQ(图.高, 边);
        // Every pixel is its module's colour; a transparent one is white of alpha 0.
        for (uint32_t y = 0; y < 边; ++y)
            for (uint32_t x = 0; x < 边; ++x) {
                // Pixel (x, y) lies in module (x/3 − 2, y/3 − 2), so quiet-zone pixels give
                // negative or ≥ n coordinates.
                qr::颜色 期望 = c.颜色表.取颜色(s, int32_t(x / 3) - 2, int32_t(y / 3) - 2);
                if (期望.不透明度 == 0) 期望 = qr::透明;
                const auto& p = 图.像素[size_t(y) * 边 + x];
                ASSERT_EQ((qr::颜色{p[0], p[1], p[2], p[3]}), 期望) << x << "," << y;
            }
    }
}

TEST(PNG, DPI记入pHYs) {
    for (int32_t dpi : {72, 300, 600}) {
        qr::写出选项 o;
        o.DPI = dpi;
        // pHYs stores pixels per metre, rounded. For example, 300 dpi gives 300 / 0.0254 =
        // 11811.02, stored as 11811.
        EXPECT_EQ(解PNG(writetest::写成(例符号(), F::PNG, o)).每米像素, uint32_t(dpi / 0.0254 + 0.5));
    }
    // Left at its default, DPI writes no pHYs chunk.
    EXPECT_EQ(writetest::写成(例符号(), F::PNG, {}).find("pHYs"), std::string::npos);
}

// ---- SVG, PDF, EPS ----

TEST(SVG, 一条路径模块单位及可选的标题描述类名和尺寸) {
    qr::写出选项 o;
    o.静区 = 2;
    o.标题 = "A <title> & more";
    o.描述 = "desc \"quoted\"";
    o.类名 = "qr big";
    o.标识 = "code1";
    o.模块尺寸 = 0.5;
    o.单位 = "mm";
    const std::string svg = writetest::写成(例符号(), F::SVG, o);
    const std::string 边 = std::to_string(例符号().取边长() + 4);
    // viewBox is in modules, the symbol plus a quiet zone of 2 on each side.
    EXPECT_NE(svg.find("viewBox=\"0 0 " + 边 + " " + 边 + "\""), std::string::npos);
    char 宽[80];
    // At 0.5 mm per module, the width and height in mm are half the module count, printed as %g
    // prints them.
    std::snprintf(宽, sizeof 宽, "width=\"%gmm\" height=\"%gmm\"", (例符号().取边长() + 4) / 2.0, (例符号().取边长() + 4) / 2.0);
    EXPECT_NE(svg.find(宽), std::string::npos) << svg.substr(0, 300);
    // Text in the title and description must have <, >, & and " escaped as entities.
    EXPECT_NE(svg.find("<title>A &lt;title&gt; &amp; more</title>"), std::string::npos);
    EXPECT_NE(svg.find("<desc>desc &quot;quoted&quot;</desc>"), std::string::npos);
    EXPECT_NE(svg.find("class=\"qr big\""), std::string::npos);
    EXPECT_NE(svg.find("id=\"code1\""), std::string::npos);
    size_t 路径数 = 0;
    for (size_t p = 0; (p = svg.find("<path", p)) != std::string::npos; ++p) ++路径数;
    // All dark modules are drawn as one path element.
    EXPECT_EQ(路径数, 1u);
    testsupport::临时目录 目录;
    testsupport::写文件(目录 / "t.svg", svg);
    EXPECT_EQ(writetest::外部检查(目录 / "t.svg", F::SVG), "");
}

TEST(PDF和EPS, 页面尺寸按倍数和DPI折算为点) {
    struct 例 {
        int32_t 倍数, DPI;
        const char* 边点;
    };
    // 25 modules + 2 × 4 = 33: 33 × 倍数 × 72 / DPI points.
    const 例 表[] = {{4, 0, "132"}, {4, 72, "132"}, {4, 300, "31.68"}, {10, 600, "39.6"}, {3, 96, "74.25"}};
    qr::编码选项 版本2;
    // Pinning both bounds to 2 forces version 2, so the side is 25 modules.
    版本2.最小版本 = 版本2.最大版本 = 2;
    const qr::二维码符号 s = qr::生成符号("HELLO WORLD 2", qr::纠错等级::Q, 版本2);
    ASSERT_EQ(s.取边长(), 25);
    for (const 例& c : 表) {
        qr::写出选项 o;
        o.倍数 = c.倍数;
        o.DPI = c.DPI;
        const std::string 边 = c.边点;
        EXPECT_NE(writetest::写成(s, F::PDF, o).find("/MediaBox [0 0 " + 边 + " " + 边 + "]"), std::string::npos) << 边;
        EXPECT_NE(writetest::写成(s, F::EPS, o).find("%%HiResBoundingBox: 0 0 " + 边 + " " + 边 + "\n"), std::string::npos) << 边;
    }
}

// ---- sinks and data URIs ----

TEST(输出汇, 流失败报写出失败且回调的异常原样传出) {
    std::ostringstream 坏流;
    坏流.setstate(std::ios::badbit);
    try {
        // A stream already in badbit must make 写出 report 写出失败.
        qr::写出(例符号(), F::SVG, {}, qr::输出汇(坏流));
        ADD_FAILURE() << "a failed stream was accepted";
    } catch (const qr::模块异常& e) {
        EXPECT_EQ(e.取类别(), qr::异常类别::写出失败);
    }
    struct 满了 {};
    for (F 格式 : {F::SVG, F::PNG, F::BMP, F::PDF, F::UTF8}) {
        SCOPED_TRACE(qr::取格式名(格式));
        // An exception thrown by the callback must come out unchanged, as 满了, for every format.
        EXPECT_THROW(qr::写出含PNG(例符号(), 格式, {}, qr::输出汇([](const uint8_t*, size_t) { throw 满了{}; })), 满了);
    }
    // A stream, a vector and a callback get the same bytes.
    std::ostringstream 流;
    std::vector<uint8_t> 向量;
    std::string 回调收到;
    qr::写出含PNG(例符号(), F::PNG, {}, qr::输出汇(流));
    qr::写出含PNG(例符号(), F::PNG, {}, qr::输出汇(向量));
    qr::写出含PNG(例符号(), F::PNG, {}, qr::输出汇([&](const uint8_t* p, size_t n) { 回调收到.append(reinterpret_cast<const char*>(p), n); }));
    EXPECT_EQ(流.str(), std::string(向量.begin(), 向量.end()));
    EXPECT_EQ(流.str(), 回调收到);
}

// Decodes base64 six bits per character and emits a byte whenever eight or more bits are held. It
// stops at the first '='.
std::string 解Base64(std::string_view s) {
    static const std::string 表 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string 出;
    uint32_t 值 = 0;
    int 位 = 0;
    for (char c : s) {
        if (c == '=') break;
        const size_t i = 表.find(c);
        EXPECT_NE(i, std::string::npos) << c;
        值 = (值 << 6) | uint32_t(i);
        位 += 6;
        if (位 >= 8) {
            位 -= 8;
            出 += static_cast<char>((值 >> 位) & 0xFF);
        }
    }
    // Padding must make the encoded length a multiple of 4.
    EXPECT_EQ(s.size() % 4, 0u);
    return 出;
}

TEST(数据URI, 是文件的base64) {
    for (int32_t 静区 : {0, 1, 2, 4}) {  // file lengths of every remainder mod 3 come up
        qr::写出选项 o;
        o.静区 = 静区;
        for (auto [格式, 文件格式, 前缀] : {std::tuple{F::SVG数据URI, F::SVG, "data:image/svg+xml;base64,"},
                                            std::tuple{F::PNG数据URI, F::PNG, "data:image/png;base64,"}}) {
            const std::string uri = writetest::写成(例符号(), 格式, o), 文件 = writetest::写成(例符号(), 文件格式, o);
            // The URI must begin with its media-type prefix. The rest must decode to the same
            // options' plain file.
            ASSERT_EQ(uri.rfind(前缀, 0), 0u);
            EXPECT_EQ(解Base64(std::string_view(uri).substr(std::string_view(前缀).size())), 文件);
        }
    }
}

// Left at -1, the quiet zone is the symbol's own: 4 modules, 2 for Micro QR.
TEST(选项, 默认静区随符号) {
    qr::编码选项 微型;
    微型.微型 = true;
    const qr::二维码符号 微 = qr::生成符号("12345", qr::纠错等级::L, 微型), 常 = qr::生成符号("12345", qr::纠错等级::L);
    for (const qr::二维码符号* s : {&微, &常}) {
        // A Micro QR symbol has a quiet zone of 2 modules, and others have 4.
        const int32_t 外 = s->取边长() + 2 * (s->是微型() ? 2 : 4);
        // The default layout is 4 pixels per module.
        EXPECT_EQ(qr::取写出布局(*s, {}).宽, 外 * 4);
        const std::string svg = writetest::写成(*s, F::SVG, {});
        EXPECT_NE(svg.find("viewBox=\"0 0 " + std::to_string(外) + " " + std::to_string(外) + "\""), std::string::npos);
        const std::string 文本 = writetest::写成(*s, F::ASCII, {});
        // ASCII draws two characters per module, so the first line is twice the outer side long.
        EXPECT_EQ(文本.find('\n'), size_t(2 * 外));
    }
}

TEST(格式名, 名称与格式一一对应不分大小写) {
    for (const char* 名 : {"bmp", "png", "pbm", "pgm", "pam", "xpm", "xbm", "svg", "eps", "pdf", "txt", "ascii", "asciii",
                           "utf8", "utf8i", "ansi", "ansiutf8", "svg-uri", "png-uri"}) {
        const auto 格式 = qr::解析格式名(名);
        ASSERT_TRUE(格式.has_value()) << 名;
        EXPECT_STREQ(qr::取格式名(*格式), 名);
        std::string 大写 = 名;
        for (char& c : 大写) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // Names parse regardless of case. An unknown name or the empty string gives nullopt.
        EXPECT_EQ(qr::解析格式名(大写), 格式);
    }
    EXPECT_FALSE(qr::解析格式名("jpeg").has_value());
    EXPECT_FALSE(qr::解析格式名("").has_value());
}

TEST(选项, 超出范围的选项与布局报使用错误) {
    const qr::二维码符号& s = 例符号();
    qr::写出选项 坏倍数, 坏静区, 坏DPI, 坏单位, 他人布局;
    坏倍数.倍数 = 0;
    坏静区.静区 = -2;
    坏DPI.DPI = -3;
    坏单位.单位 = "pt";  // px, mm and in are the units
    // The layout is built for a symbol 4 modules larger, so it cannot match this symbol.
    他人布局.布局 = qr::按倍数布局(s.取边长() + 4, 2, 2);
    for (F 格式 : {F::BMP, F::PNG, F::PBM, F::PAM, F::XPM, F::XBM, F::SVG, F::EPS, F::PDF, F::ASCII}) {
        for (const qr::写出选项* o : {&坏倍数, &坏静区, &坏DPI, &坏单位, &他人布局}) {
            // SVG, EPS, PDF and ASCII are skipped for the layout case, because they do not take a
            // pixel layout.
            if (o == &他人布局 && (格式 == F::SVG || 格式 == F::EPS || 格式 == F::PDF || 格式 == F::ASCII)) continue;
            if (o == &坏单位 && 格式 == F::PNG) continue;  // PNG has no unit
            SCOPED_TRACE(qr::取格式名(格式));
            std::vector<uint8_t> 出;
            try {
                qr::写出含PNG(s, 格式, *o, qr::输出汇(出));
                ADD_FAILURE() << "accepted";
            } catch (const qr::模块异常& e) {
                EXPECT_EQ(e.取类别(), qr::异常类别::使用错误) << e.报告();
            }
            // Each bad option is refused before any output reaches the sink.
            EXPECT_TRUE(出.empty());
        }
    }
    // PNG is the optional library's: the core's 写出 names where it is.
    std::vector<uint8_t> 出;
    // The core 写出 refuses PNG with a 模块异常. PNG goes only through 写出含PNG.
    EXPECT_THROW(qr::写出(s, F::PNG, {}, qr::输出汇(出)), qr::模块异常);
}

// ---- the PDF compressor, against zlib's inflate ----

TEST(压缩, zlib解压还原原文) {
    // A fixed seed makes the random bytes the same on every run.
    std::mt19937 随机(7);
    std::string 随机串(100000, '\0');
    for (char& c : 随机串) c = static_cast<char>(随机());
    std::string 远重复 = 随机串.substr(0, 40000) + 随机串.substr(0, 40000);  // matches beyond 32 KiB are not allowed
    std::string 画;
    for (int i = 0; i < 5000; ++i) 画 += std::to_string(i % 37) + " " + std::to_string(i % 11) + " 3 1 re\n";
    // The table covers empty and one- to three-byte inputs and a long single-byte run. A run of
    // 259 is one past deflate's longest match of 258. It also covers incompressible random bytes,
    // a repeat 40000 bytes back, and drawing text with many repeats.
    const std::string 表[] = {"", "a", "ab", "abc", std::string(1000, 'z'), std::string(259, 'q') + "x", 随机串, 远重复, 画};
    for (const std::string& 原文 : 表) {
        SCOPED_TRACE(原文.size());
        const std::vector<uint8_t> 压 = qr::写出内部::zlib压缩(原文);
        // One byte more than the original, so an over-long output shows up in the comparison. 长
        // comes back as the count actually written.
        std::vector<uint8_t> 解(原文.size() + 1);
        uLongf 长 = 解.size();
        ASSERT_EQ(uncompress(解.data(), &长, 压.data(), 压.size()), Z_OK);
        EXPECT_EQ(std::string(解.begin(), 解.begin() + static_cast<ptrdiff_t>(长)), 原文);
        // The drawing case is picked by address, since it is the only entry expected to shrink a
        // lot.
        if (&原文 == &画) {
            EXPECT_LT(压.size() * 4, 原文.size());  // the drawing's repeats compress
        }
    }
}

}  // namespace
