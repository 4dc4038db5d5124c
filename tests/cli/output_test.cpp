// Pictures sized by modules, colours, the terminal drawings and everyday contents, each
// checked by what a person would scan: zbar reading the pixels.
#include "tests/cli/cli_fixture.h"
#include "tests/support/zbar_decode.h"

namespace clitest {
namespace {

using testsupport::读BMP;

// Without -s: --scale pixels per module and --margin modules of quiet zone around.
TEST_F(工具测试, PicturesWithoutSizeFitTheSymbol) {
    struct 情形 {
        std::vector<std::string> 选项;
        std::string 内容;
        int 边长, 倍数, 边距;
    };
    const 情形 情形表[] = {
        {{}, "ABC", 21, 4, 4},
        {{"--scale", "1", "-m", "0"}, "ABC", 21, 1, 0},
        {{"--scale", "3", "--margin", "4"}, "ABC", 21, 3, 4},
        {{}, std::string(2953, 'a'), 177, 4, 4},  // the most level L holds: never refused
    };
    for (const auto& 例 : 情形表) {
        for (const char* 文件 : {"m.bmp", "m.png"}) {
            auto 参数 = 例.选项;
            参数.insert(参数.end(), {"-o", 路径(文件), "-i", "-"});
            auto 结果 = 运行工具(参数, 例.内容);
            ASSERT_EQ(结果.状态, 0) << 文件 << ": " << 结果.错误;
            const std::string 字节串 = 读文件(目录 / 文件);
            auto 图 = 文件 == std::string("m.bmp") ? 读BMP(字节(字节串)) : 读PNG(字节串);
            ASSERT_TRUE(图) << 文件;
            const int 边 = (例.边长 + 2 * 例.边距) * 例.倍数, 起 = 例.边距 * 例.倍数;
            EXPECT_EQ(图->宽, 边) << 文件;
            EXPECT_EQ(图->高, 边) << 文件;
            // The finder's corner module is dark; the pixel before it is the quiet zone.
            EXPECT_EQ(图->at(起, 起), 0) << 文件;
            if (起 > 0) { EXPECT_EQ(图->at(起 - 1, 起), 255) << 文件; }
            // Grown, with a light border: without a quiet zone no decoder finds the symbol.
            EXPECT_EQ(testsupport::zbar解码(放大(*图, 2, 8, 255)), std::vector<std::string>{例.内容}) << 文件;
        }
    }
}

// With -s the module's report stands first, then the smallest size that works.
TEST_F(工具测试, TooSmallSizeSaysWhatWorks) {
    struct 情形 {
        std::string 尺寸, 内容, 最小, 建议;
    };
    const 情形 情形表[] = {
        {"100", std::string(900, 'a'), "105x105", "-s 100 is too small for this symbol: use -s 105 or more"},
        {"20x300", "ABC", "25x25", "-s 20x300 is too small for this symbol: use -s 25x300 or more"},
    };
    for (const auto& 例 : 情形表) {
        for (const char* 文件 : {"s.bmp", "s.png"}) {
            auto 结果 = 运行工具({"-s", 例.尺寸, "-o", 路径(文件), 例.内容});
            EXPECT_EQ(结果.状态, 1);
            EXPECT_EQ(结果.错误, "异常来源：[二维码模块]\n方法名称：创建二维码()\n异常信息：图片尺寸过小，无法容纳二维码。所需最小尺寸：" +
                                     例.最小 + "\nxilaixia-qr: " + 例.建议 +
                                     ", or leave -s out to size the picture by modules\n");
            EXPECT_FALSE(std::filesystem::exists(目录 / 文件));
        }
    }
}

// PNG header bytes after the signature and the IHDR chunk's length and type.
int PNG位深(const std::string& 文件) { return static_cast<uint8_t>(文件.at(24)); }
int PNG颜色类型(const std::string& 文件) { return static_cast<uint8_t>(文件.at(25)); }

TEST_F(工具测试, PngColoursReachThePixels) {
    using 像素 = std::array<uint8_t, 4>;
    struct 情形 {
        std::vector<std::string> 选项;
        像素 深, 浅;
        int 颜色类型;  // 0 grey, 3 palette, 6 RGBA
    };
    const 情形 情形表[] = {
        {{}, {0, 0, 0, 255}, {255, 255, 255, 255}, 0},
        {{"--dark", "112233", "--light", "DDEEFF"}, {0x11, 0x22, 0x33, 255}, {0xdd, 0xee, 0xff, 255}, 3},
        // Transparent is stored as white: a reader that drops the alpha sees light there.
        {{"--light", "transparent"}, {0, 0, 0, 255}, {255, 255, 255, 0}, 3},
        {{"--dark", "transparent", "--light", "000000"}, {255, 255, 255, 0}, {0, 0, 0, 255}, 3},
        // A translucent colour is written as RGBA, 8 bits a channel.
        {{"--dark", "ff000080"}, {255, 0, 0, 128}, {255, 255, 255, 255}, 6},
    };
    for (const auto& 例 : 情形表) {
        auto 参数 = 例.选项;
        参数.insert(参数.end(), {"-o", 路径("c.png"), "COLOURS"});
        auto 结果 = 运行工具(参数);
        ASSERT_EQ(结果.状态, 0) << 结果.错误;
        const std::string 文件 = 读文件(目录 / "c.png");
        EXPECT_EQ(PNG位深(文件), 例.颜色类型 == 6 ? 8 : 1);
        EXPECT_EQ(PNG颜色类型(文件), 例.颜色类型);
        auto 图 = 读PNG彩色(文件);
        ASSERT_TRUE(图);
        const 像素 角 = 图->at(16, 16), 空 = 图->at(0, 0);
        EXPECT_EQ(角, 例.深) << "the finder's corner";
        EXPECT_EQ(空, 例.浅) << "the quiet zone";
    }
}

TEST_F(工具测试, PngDpiIsWrittenAsPixelsPerMetre) {
    ASSERT_EQ(运行工具({"--dpi", "300", "-o", 路径("d.png"), "ABC"}).状态, 0);
    const std::string 文件 = 读文件(目录 / "d.png");
    const auto 处 = 文件.find("pHYs");
    ASSERT_NE(处, std::string::npos);
    auto 读32 = [&](size_t i) {
        return static_cast<uint32_t>(static_cast<uint8_t>(文件[i]) << 24 | static_cast<uint8_t>(文件[i + 1]) << 16 |
                                     static_cast<uint8_t>(文件[i + 2]) << 8 | static_cast<uint8_t>(文件[i + 3]));
    };
    EXPECT_EQ(读32(处 + 4), 11811u);  // 300 / 0.0254
    EXPECT_EQ(读32(处 + 8), 11811u);
    EXPECT_EQ(文件[处 + 12], 1) << "unit: metre";
    ASSERT_EQ(运行工具({"-o", 路径("n.png"), "ABC"}).状态, 0);
    EXPECT_EQ(读文件(目录 / "n.png").find("pHYs"), std::string::npos);
}

// With -s a BMP takes other colours; it has no alpha, so transparency is refused.
TEST_F(工具测试, BmpColoursAndTransparency) {
    auto 结果 = 运行工具({"-s", "100", "--dark", "204060", "--light", "F0E0D0", "-o", 路径("c.bmp"), "ABC"});
    ASSERT_EQ(结果.状态, 0) << 结果.错误;
    const std::string 文件 = 读文件(目录 / "c.bmp");
    auto 默认 = 模块位图("ABC", std::nullopt, 100, 100);
    ASSERT_EQ(文件.size(), 默认.size());
    // Bottom-up BGR: the first pixel is the bottom-left corner, in the quiet zone.
    EXPECT_EQ(文件.substr(54, 3), "\xD0\xE0\xF0");
    // Same geometry: every byte that was black is now the dark colour, white the light.
    int 不符 = 0;
    for (size_t i = 54; i + 2 < 默认.size(); i += 3) {
        if (默认[i] == 0 && 默认[i + 1] == 0 && 默认[i + 2] == 0) 不符 += 文件.substr(i, 3) != "\x60\x40\x20";
    }
    EXPECT_EQ(不符, 0);

    for (const std::vector<std::string>& 颜色 : {std::vector<std::string>{"--light", "transparent"},
                                                 {"--dark", "000000fe"}}) {
        auto 拒 = 运行工具({颜色[0], 颜色[1], "-o", 路径("t.bmp"), "ABC"});
        EXPECT_EQ(拒.状态, 1) << 颜色[1];
        EXPECT_NE(拒.错误.find("bmp has no transparency"), std::string::npos) << 拒.错误;
        EXPECT_FALSE(std::filesystem::exists(目录 / "t.bmp"));
    }
}

TEST_F(工具测试, SvgColoursAndSizeByModules) {
    ASSERT_EQ(运行工具({"--scale", "10", "-m", "4", "--dark", "203040", "-o", 路径("a.svg"), "ABC"}).状态, 0);
    const std::string 文本 = 读文件(目录 / "a.svg");
    EXPECT_NE(文本.find("width=\"290\" height=\"290\" viewBox=\"0 0 29 29\""), std::string::npos) << 文本;
    EXPECT_NE(文本.find("<path stroke=\"#203040\""), std::string::npos) << 文本;
    EXPECT_EQ(画SVG后解码(目录 / "a.svg"), "ABC");

    ASSERT_EQ(运行工具({"--light", "transparent", "--dark", "00000080", "-o", 路径("t.svg"), "ABC"}).状态, 0);
    const std::string 透明 = 读文件(目录 / "t.svg");
    EXPECT_EQ(透明.find("<rect"), std::string::npos) << "no background to draw";
    EXPECT_NE(透明.find("stroke=\"#000000\" stroke-opacity=\"0.50"), std::string::npos) << 透明;

    // Never refused for its size: the viewer scales it.
    auto 小 = 运行工具({"-s", "10", "-o", 路径("s.svg"), std::string(900, 'a')});
    EXPECT_EQ(小.状态, 0) << 小.错误;
}

// The terminal drawings as a terminal shows them, on a dark and on a light background.
TEST_F(工具测试, TerminalDrawingsScanWhereTheyAreMeantTo) {
    const 终端配色 暗{220, 30}, 亮{0, 255};
    struct 情形 {
        std::string 格式;
        终端配色 配色;
        const char* 名;
    };
    const 情形 情形表[] = {
        {"ansi", 暗, "ansi on dark"},         {"ansi", 亮, "ansi on light"},
        {"ansiutf8", 暗, "ansiutf8 on dark"}, {"ansiutf8", 亮, "ansiutf8 on light"},
        {"utf8", 暗, "utf8 on dark"},         {"utf8i", 亮, "utf8i on light"},
    };
    const std::string 内容 = "https://example.com/p/c/17yq18lq3slc?source=terminal";
    for (const auto& 例 : 情形表) {
        auto 结果 = 运行工具({"-t", 例.格式, 内容});
        ASSERT_EQ(结果.状态, 0) << 例.名 << ": " << 结果.错误;
        auto 图 = 画终端(结果.输出, 例.配色);
        ASSERT_TRUE(图) << 例.名 << ": " << 结果.输出.substr(0, 200);
        EXPECT_EQ(testsupport::zbar解码(放大(*图, 4, 16, 例.配色.背景)), std::vector<std::string>{内容}) << 例.名;
    }
}

// The quiet zone of a terminal drawing is the margin: -m 0 leaves none, -m 3 three modules.
TEST_F(工具测试, TerminalDrawingsUseTheMargin) {
    for (int 边距 : {0, 3}) {
        auto 结果 = 运行工具({"-t", "ansi", "-m", std::to_string(边距), "ABC"});
        ASSERT_EQ(结果.状态, 0);
        auto 图 = 画终端(结果.输出, {128, 128});
        ASSERT_TRUE(图);
        EXPECT_EQ(图->宽, 2 * (21 + 2 * 边距));
        EXPECT_EQ(图->高, 2 * (21 + 2 * 边距));
        const int 起 = 2 * 边距;
        EXPECT_EQ(图->at(起, 起), 0) << "the finder's corner";
        if (边距 > 0) { EXPECT_EQ(图->at(起 - 1, 起 - 1), 255); }
    }
}

TEST_F(工具测试, DrawingWiderThanTheTerminalIsReported) {
    auto 运行 = [&](const std::string& 列, const std::string& 格式) {
        return testsupport::在终端运行({"/usr/bin/env", "COLUMNS=" + 列, XLX_QR_TOOL, "-t", 格式, "ABC"});
    };
    EXPECT_NE(运行("30", "ansi").输出.find("xilaixia-qr: the code is 58 columns wide but the terminal has 30"),
              std::string::npos);
    EXPECT_NE(运行("24", "utf8").输出.find("xilaixia-qr: the code is 29 columns wide but the terminal has 24"),
              std::string::npos);
    EXPECT_NE(运行("28", "ansiutf8").输出.find("xilaixia-qr: the code is 29 columns wide but the terminal has 28"),
              std::string::npos);
    EXPECT_EQ(运行("58", "ansi").输出.find("columns wide"), std::string::npos);
    EXPECT_EQ(运行("29", "ansiutf8").输出.find("columns wide"), std::string::npos);
}

// What people put in codes, with the default options, scanned from the PNG file (by
// zbar's library: zbarimg may take UTF-8 for another character set).
TEST_F(工具测试, EverydayContentsMakeReadablePngs) {
    std::string 中文;
    const std::string 句 = "春眠不觉晓，处处闻啼鸟。夜来风雨声，花落知多少。";  // 24 characters
    while (中文.size() < 300 * 3) 中文 += 句;
    中文.resize(300 * 3);
    const std::string 内容表[] = {
        中文,
        "WIFI:T:WPA;S:xilaixia;P:pass word;;",
        "BEGIN:VCARD\nVERSION:3.0\nN:Li;Lei\nFN:Li Lei\nORG:xilaixia\nTEL;TYPE=CELL:+86 138 0000 0000\n"
        "EMAIL:lilei@example.com\nURL:https://example.com/\nEND:VCARD",
    };
    for (const auto& 内容 : 内容表) {
        auto 结果 = 运行工具({"-o", 路径("e.png"), "-i", "-"}, 内容);
        ASSERT_EQ(结果.状态, 0) << 结果.错误;
        auto 图 = 读PNG(读文件(目录 / "e.png"));
        ASSERT_TRUE(图);
        EXPECT_EQ(testsupport::zbar解码(*图), std::vector<std::string>{内容}) << 内容.substr(0, 40);
    }
}

}  // namespace
}  // namespace clitest
