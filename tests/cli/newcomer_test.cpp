// What a newcomer used to other QR tools expects of xilaixia-qr, one row per habit: the
// quiet zone within -s, English error lines, PNG down a pipe, the terminal drawings, the
// default margin, sizes that mean something, options that say when they do nothing, batch
// runs and transparent pixels. Every picture a row makes is read back with zbar.
#include <functional>

#include "tests/cli/cli_fixture.h"
#include "tests/support/zbar_decode.h"

namespace clitest {
namespace {

using testsupport::读BMP;
using 文件夹 = std::filesystem::path;

const std::string 内容 = "HELLO";  // version 1: 21 modules

std::vector<std::string> 解码PNG(const 文件夹& 文件) {
    auto 图 = 读PNG(读文件(文件));
    return 图 ? testsupport::zbar解码(*图) : std::vector<std::string>{"no grey PNG"};
}

// The pixel where the symbol's top-left finder starts is dark, the one before it light.
void 符号起于(const 灰度图& 图, int 起) {
    EXPECT_EQ(图.at(起, 起), 0) << "the finder's corner at " << 起;
    EXPECT_EQ(图.at(起 - 1, 起), 255) << "the quiet zone before " << 起;
}

uint32_t 读LE32(const std::string& 字节, size_t 处) {
    uint32_t 值 = 0;
    for (size_t i = 0; i < 4; ++i) 值 |= static_cast<uint32_t>(static_cast<uint8_t>(字节[处 + i])) << (8 * i);
    return 值;
}

struct 习惯 {
    const char* 名;
    std::vector<std::string> 参数;  // "{dir}" is the scratch folder
    std::string 输入;
    int 状态;
    std::string 错误含;  // a text standard error holds; empty: standard error is empty
    std::function<void(const 运行结果&, const 文件夹&)> 查看 = {};
    std::function<void(const 文件夹&)> 准备 = {};
};

void PrintTo(const 习惯& 例, std::ostream* 流) { *流 << 例.名; }

const 终端配色 暗{220, 30}, 亮{0, 255};

void 终端可读(const 运行结果& 结果, 终端配色 配色) {
    auto 图 = 画终端(结果.输出, 配色);
    ASSERT_TRUE(图) << 结果.输出.substr(0, 200);
    EXPECT_EQ(testsupport::zbar解码(放大(*图, 4, 16, 配色.背景)), std::vector<std::string>{内容});
}

const std::vector<习惯> 习惯表 = {
    // 1: -m is honoured within -s; a size too small for symbol and margin names the one
    // that works; -s alone keeps the entry's picture.
    {"1 margin 8 within size 370", {"-s", "370", "-m", "8", "-o", "{dir}/w.png", 内容}, "", 0, "",
     [](const 运行结果&, const 文件夹& 目录) {
         auto 图 = 读PNG(读文件(目录 / "w.png"));
         ASSERT_TRUE(图);
         EXPECT_EQ(图->宽, 370);
         符号起于(*图, (370 - 21 * 10) / 2);  // 37 modules fit 10 pixels each; 8 of them margin
         EXPECT_EQ((370 - 21 * 10) / 2, 8 * 10);
         EXPECT_EQ(解码PNG(目录 / "w.png"), std::vector<std::string>{内容});
     }},
    {"1 margin 2 within size 370", {"-s", "370", "-m", "2", "-o", "{dir}/w.png", 内容}, "", 0, "",
     [](const 运行结果&, const 文件夹& 目录) {
         auto 图 = 读PNG(读文件(目录 / "w.png"));
         ASSERT_TRUE(图);
         符号起于(*图, (370 - 21 * 14) / 2);  // 25 modules fit 14 pixels each
         EXPECT_EQ(解码PNG(目录 / "w.png"), std::vector<std::string>{内容});
     }},
    {"1 size 25 too small for margin 4", {"-s", "25", "-m", "4", "-o", "{dir}/w.png", 内容}, "", 1,
     "xilaixia-qr: -s 25 is too small for this symbol (21 modules) with a margin of 4: use -s 29 or more, or a "
     "smaller -m\n",
     [](const 运行结果&, const 文件夹& 目录) { EXPECT_FALSE(std::filesystem::exists(目录 / "w.png")); }},
    {"1 size without margin is the entry's picture", {"-s", "370", "-o", "{dir}/e.bmp", 内容}, "", 0, "",
     [](const 运行结果&, const 文件夹& 目录) {
         const auto 字节串 = 字节(读文件(目录 / "e.bmp"));
         EXPECT_EQ(字节串, 模块位图(内容, std::nullopt, 370, 370));
         EXPECT_EQ(testsupport::zbar解码BMP(字节串), std::vector<std::string>{内容});
     }},

    // 2: each failure ends with an English line; --info speaks English.
    {"2 empty content", {""}, "", 1,
     "\nxilaixia-qr: the content is empty: give the text to encode as CONTENT, with -i FILE or on standard input\n"},
    {"2 blank content", {"   "}, "", 1, "\nxilaixia-qr: the content is only spaces: give the text to encode"},
    {"2 content too long", {"-l", "H", std::string(3000, 'a')}, "", 1,
     "xilaixia-qr: the content needs 3000 data bytes; level H holds at most 1273 (version 40): shorten it",
     [](const 运行结果& 结果, const 文件夹&) {
         EXPECT_EQ(结果.错误.find("异常信息：\n"), std::string::npos) << "no empty report first";
     }},
    {"2 size beyond the largest", {"-s", "100000", 内容}, "", 2,
     "xilaixia-qr: size '100000' is too large: the largest picture is 16384x16384 pixels\n"},
    {"2 info names the mode in English", {"--info", "-t", "txt", "hello"}, "", 0, "\nmode: byte\n"},

    // 3: standard output that is no terminal gets a PNG.
    {"3 PNG down a pipe", {内容}, "", 0, "",
     [](const 运行结果& 结果, const 文件夹& 目录) {
         EXPECT_EQ(结果.输出.substr(0, 4), "\x89PNG");
         写文件(目录 / "pipe.png", 结果.输出);
         EXPECT_EQ(解码PNG(目录 / "pipe.png"), std::vector<std::string>{内容});
     }},
    {"3 BMP on request", {"-t", "bmp", 内容}, "", 0, "",
     [](const 运行结果& 结果, const 文件夹&) {
         EXPECT_EQ(testsupport::zbar解码BMP(字节(结果.输出)), std::vector<std::string>{内容});
     }},

    // 4: utf8 reads on a dark terminal, utf8i on a light one, ansiutf8 on both at half
    // the height of ansi.
    {"4 utf8 on a dark terminal", {"-t", "utf8", 内容}, "", 0, "",
     [](const 运行结果& 结果, const 文件夹&) { 终端可读(结果, 暗); }},
    {"4 utf8i on a light terminal", {"-t", "utf8i", 内容}, "", 0, "",
     [](const 运行结果& 结果, const 文件夹&) { 终端可读(结果, 亮); }},
    {"4 ansiutf8 on either", {"-t", "ansiutf8", 内容}, "", 0, "",
     [](const 运行结果& 结果, const 文件夹&) {
         终端可读(结果, 暗);
         终端可读(结果, 亮);
         EXPECT_EQ(std::count(结果.输出.begin(), 结果.输出.end(), '\n'), (21 + 8 + 1) / 2) << "two rows a line";
     }},

    // 5: four modules of quiet zone by default.
    {"5 PNG margin 4", {"-o", "{dir}/m.png", 内容}, "", 0, "",
     [](const 运行结果&, const 文件夹& 目录) {
         auto 图 = 读PNG(读文件(目录 / "m.png"));
         ASSERT_TRUE(图);
         EXPECT_EQ(图->宽, (21 + 8) * 4);
         符号起于(*图, 4 * 4);
         EXPECT_EQ(解码PNG(目录 / "m.png"), std::vector<std::string>{内容});
     }},
    {"5 SVG margin 4", {"-o", "{dir}/m.svg", 内容}, "", 0, "",
     [](const 运行结果&, const 文件夹& 目录) {
         EXPECT_NE(读文件(目录 / "m.svg").find("width=\"116\" height=\"116\" viewBox=\"0 0 29 29\""), std::string::npos);
         EXPECT_EQ(画SVG后解码(目录 / "m.svg"), 内容);
     }},
    {"5 drawing margin 4", {"-t", "utf8i", 内容}, "", 0, "",
     [](const 运行结果& 结果, const 文件夹&) {
         auto 网格 = 读半块(结果.输出);
         ASSERT_TRUE(网格);
         EXPECT_EQ(网格->front().size(), 21u + 8u);
         EXPECT_EQ((*网格)[4].substr(0, 5), "00001");
     }},

    // 6: numbers that mean nothing are usage errors; one bound on the picture's side.
    {"6 size 0", {"-s", "0", 内容}, "", 2, "invalid size '0'"},
    {"6 size -5", {"-s", "-5", 内容}, "", 2, "invalid size '-5'"},
    {"6 size 0x300", {"-s", "0x300", 内容}, "", 2, "invalid size '0x300'"},
    {"6 scale 0", {"--scale", "0", 内容}, "", 2, "invalid scale '0'"},
    {"6 scale 1000", {"--scale", "1000", "-o", "{dir}/big.png", 内容}, "", 1,
     "xilaixia-qr: the picture would be 29000x29000 pixels; the largest is 16384x16384: give a smaller --scale "
     "or --margin, or -s\n",
     [](const 运行结果&, const 文件夹& 目录) { EXPECT_FALSE(std::filesystem::exists(目录 / "big.png")); }},

    // 7: --dpi goes into BMP and SVG; options a format cannot use say so once.
    {"7 dpi in a BMP", {"--dpi", "300", "-o", "{dir}/d.bmp", 内容}, "", 0, "",
     [](const 运行结果&, const 文件夹& 目录) {
         const std::string 文件 = 读文件(目录 / "d.bmp");
         EXPECT_EQ(读LE32(文件, 38), 11811u) << "300 dpi in pixels per metre";
         EXPECT_EQ(读LE32(文件, 42), 11811u);
         EXPECT_EQ(testsupport::zbar解码BMP(字节(文件)), std::vector<std::string>{内容});
     }},
    {"7 dpi as an SVG's size", {"--dpi", "300", "-o", "{dir}/d.svg", 内容}, "", 0, "",
     [](const 运行结果&, const 文件夹& 目录) {
         EXPECT_NE(读文件(目录 / "d.svg").find("width=\"0.386667in\" height=\"0.386667in\""), std::string::npos)
             << "116 pixels at 300 dpi";
         EXPECT_EQ(画SVG后解码(目录 / "d.svg"), 内容);
     }},
    {"7 dpi on txt warns", {"--dpi", "300", "-t", "txt", 内容}, "", 0,
     "xilaixia-qr: warning: --dpi has no effect on txt: only png, bmp, svg, eps and pdf use a resolution\n"},
    {"7 colours on a drawing warn", {"--dark", "204060", "-t", "utf8", 内容}, "", 0,
     "xilaixia-qr: warning: colours have no effect on utf8: it is black on white; png, pam, xpm, svg, eps and pdf have colours\n"},

    // 8: blank lines are skipped and counted; a folder with the batch's names needs --force.
    {"8 blank lines skipped", {"--batch", "-", "-o", "{dir}/b", "-t", "png"}, "a\nb\n\n", 0,
     "xilaixia-qr: 3 lines: 2 written, 0 failed, 1 blank skipped, ",
     [](const 运行结果&, const 文件夹& 目录) {
         EXPECT_EQ(解码PNG(目录 / "b" / "0001.png"), std::vector<std::string>{"a"});
         EXPECT_EQ(解码PNG(目录 / "b" / "0002.png"), std::vector<std::string>{"b"});
         EXPECT_FALSE(std::filesystem::exists(目录 / "b" / "0003.png"));
     }},
    {"8 earlier files kept without --force", {"--batch", "-", "-o", "{dir}/b", "-t", "png"}, "a\n", 1,
     "xilaixia-qr: '{dir}/b' already holds 1 file named like this batch's (0001.png ...): give --force to write "
     "over them, or another -o DIR\n",
     [](const 运行结果&, const 文件夹& 目录) { EXPECT_EQ(读文件(目录 / "b" / "0001.png"), "earlier"); },
     [](const 文件夹& 目录) {
         std::filesystem::create_directory(目录 / "b");
         写文件(目录 / "b" / "0001.png", "earlier");
     }},
    {"8 --force writes over them", {"--batch", "-", "-o", "{dir}/b", "-t", "png", "--force"}, "a\n", 0,
     "xilaixia-qr: 1 line: 1 written, 0 failed, 0 blank skipped, ",
     [](const 运行结果&, const 文件夹& 目录) {
         EXPECT_EQ(解码PNG(目录 / "b" / "0001.png"), std::vector<std::string>{"a"});
     },
     [](const 文件夹& 目录) {
         std::filesystem::create_directory(目录 / "b");
         写文件(目录 / "b" / "0001.png", "earlier");
     }},

    // 10: transparent light modules are white under the alpha.
    {"10 transparent is white", {"--light", "transparent", "-o", "{dir}/t.png", 内容}, "", 0, "",
     [](const 运行结果&, const 文件夹& 目录) {
         auto 图 = 读PNG彩色(读文件(目录 / "t.png"));
         ASSERT_TRUE(图);
         EXPECT_EQ(图->at(0, 0), (std::array<uint8_t, 4>{255, 255, 255, 0}));
         // A reader that drops the alpha sees the colours alone.
         灰度图 无透明{图->宽, 图->高, {}};
         for (size_t i = 0; i < 图->像素.size(); i += 4) 无透明.像素.push_back(图->像素[i]);
         EXPECT_EQ(testsupport::zbar解码(无透明), std::vector<std::string>{内容});
     }},
};

std::string 代入目录(std::string 文本, const 文件夹& 目录) {
    for (size_t 处; (处 = 文本.find("{dir}")) != std::string::npos;) 文本.replace(处, 5, 目录.string());
    return 文本;
}

class 新手测试 : public 工具测试, public ::testing::WithParamInterface<习惯> {};

TEST_P(新手测试, BehavesAsANewcomerExpects) {
    const 习惯& 例 = GetParam();
    if (例.准备) 例.准备(目录.路径());
    std::vector<std::string> 参数;
    for (const auto& 项 : 例.参数) 参数.push_back(代入目录(项, 目录.路径()));
    const auto 结果 = 运行工具(参数, 例.输入);
    EXPECT_EQ(结果.状态, 例.状态) << 结果.错误;
    if (例.错误含.empty()) {
        EXPECT_EQ(结果.错误, "");
    } else {
        EXPECT_NE(结果.错误.find(代入目录(例.错误含, 目录.路径())), std::string::npos) << 结果.错误;
    }
    if (例.状态 != 0) {
        // The last line is English: what went wrong and the way out (or the hint to --help).
        ASSERT_FALSE(结果.错误.empty());
        const std::string 末行 = 结果.错误.substr(结果.错误.rfind('\n', 结果.错误.size() - 2) + 1);
        EXPECT_TRUE(std::all_of(末行.begin(), 末行.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
            << 末行;
        EXPECT_EQ(末行.rfind("xilaixia-qr: ", 0) == 0 || 末行.rfind("Try ", 0) == 0, true) << 末行;
    }
    if (例.查看) 例.查看(结果, 目录.路径());
}

INSTANTIATE_TEST_SUITE_P(Habits, 新手测试, ::testing::ValuesIn(习惯表));

}  // namespace
}  // namespace clitest
