// Exit statuses and what stands on standard error: the module's reports, usage errors.
#include "tests/cli/cli_fixture.h"

namespace clitest {
namespace {

std::string 报告(const std::string& 来源, const std::string& 方法, const std::string& 信息) {
    return "异常来源：[" + 来源 + "]\n方法名称：" + 方法 + "()\n异常信息：" + 信息 + "\n";
}

TEST_F(工具测试, ModuleReportsGoToStandardErrorWithStatusOne) {
    struct 情形 {
        std::vector<std::string> 参数;
        std::string 报告;
    };
    const 情形 情形表[] = {
        {{"-s", "20", "ABC"}, 报告("二维码模块", "创建二维码", "图片尺寸过小，无法容纳二维码。所需最小尺寸：25x25") +
                                  "xilaixia-qr: -s 20 is too small for this symbol: use -s 25 or more, or leave -s out "
                                  "to size the picture by modules\n"},
        {{"-s", "200x24", "ABC"}, 报告("二维码模块", "创建二维码", "图片尺寸过小，无法容纳二维码。所需最小尺寸：25x25") +
                                      "xilaixia-qr: -s 200x24 is too small for this symbol: use -s 200x25 or more, or "
                                      "leave -s out to size the picture by modules\n"},
        {{"  "}, 报告("二维码模块", "编码", "没有编码内容") +
                     "xilaixia-qr: the content is only spaces: give the text to encode as CONTENT, with -i FILE "
                     "or on standard input\n"},
        {{"-i", "-"}, 报告("二维码模块", "编码", "没有编码内容") +
                          "xilaixia-qr: the content is empty: give the text to encode as CONTENT, with -i FILE or on "
                          "standard input\n"},
    };
    for (const auto& 例 : 情形表) {
        auto 参数 = 例.参数;
        参数.insert(参数.end(), {"-o", 路径("out.bmp")});
        auto 结果 = 运行工具(参数, "\n");
        EXPECT_EQ(结果.状态, 1) << 例.参数.front();
        EXPECT_EQ(结果.错误, 例.报告);
        EXPECT_EQ(结果.输出, "");
        EXPECT_FALSE(std::filesystem::exists(目录 / "out.bmp")) << "nothing is written on an error";
    }
}

// At the edge of version 40: the most a level holds still encodes, one byte more fails
// with our line of figures (the module's report for it has an empty message).
TEST_F(工具测试, TooLongContentSaysWhatItNeedsAndWhatTheLevelHolds) {
    struct 情形 {
        std::string 级别;
        std::string 最长;  // the longest content that fits
        std::string 过长;
        std::string 说明;
    };
    const 情形 情形表[] = {
        {"L", std::string(2953, 'a'), std::string(2954, 'a'), "needs 2954 data bytes; level L holds at most 2953"},
        {"m", std::string(2331, 'b'), std::string(2332, 'b'), "needs 2332 data bytes; level M holds at most 2331"},
        // alphanumeric: 11 bits per pair; 2418 characters fill 1663 bytes, 2419 need 1664
        {"q", std::string(2418, 'A'), std::string(2419, 'A'), "needs 1664 data bytes; level Q holds at most 1663"},
        // numeric: 10 bits per three digits; 3055 digits fill 1273 bytes, 3056 need 1274
        {"H", std::string(3055, '7'), std::string(3056, '7'), "needs 1274 data bytes; level H holds at most 1273"},
    };
    for (const auto& 例 : 情形表) {
        auto 能 = 运行工具({"--info", "-t", "txt", "-l", 例.级别, "-i", "-"}, 例.最长);
        EXPECT_EQ(能.状态, 0) << 例.级别 << ": " << 能.错误;
        EXPECT_EQ(能.错误.rfind("version: 40\n", 0), 0u) << 能.错误;

        auto 不能 = 运行工具({"-t", "txt", "-l", 例.级别, "-i", "-"}, 例.过长);
        EXPECT_EQ(不能.状态, 1);
        EXPECT_EQ(不能.错误, "xilaixia-qr: the content " + 例.说明 +
                                " (version 40): shorten it, or use a lower level (-l L holds the most)\n");
        EXPECT_EQ(不能.输出, "");
    }
}

TEST_F(工具测试, UsageErrorsGiveStatusTwoAndAHint) {
    const std::vector<std::vector<std::string>> 情形表 = {
        {"-x", "ABC"},                        // unknown option
        {"--colour", "ABC"},                  // unknown long option
        {"ABC", "-s"},                        // option without its value
        {"-s", "abc", "ABC"},                 // size garbage
        {"-s", "100x", "ABC"},
        {"-s", "x100", "ABC"},
        {"-s", "10x10x10", "ABC"},
        {"-s", "99999999999", "ABC"},
        {"-s", " 100", "ABC"},
        {"-t", "gif", "ABC"},                 // unknown format
        {"--encoding", "no-such-code", "ABC"},  // unknown encoding
        {"-l", "X", "ABC"},                   // unknown level
        {"--level", "LL", "ABC"},
        {"-l", " L", "ABC"},
        {"-o", "a.gif", "ABC"},               // unknown extension without -t
        {"-m", "-1", "ABC"},                  // margin below 0
        {"--scale", "0", "ABC"},              // scale below 1
        {"-j", "0", "ABC"},
        {"--dpi", "x", "ABC"},
        {"--dark", "12345", "ABC"},           // colour neither RRGGBB nor RRGGBBAA
        {"--light", "GGGGGG", "ABC"},
        {"--in", "x"},                        // ambiguous abbreviation
        {"-i", "-", "ABC"},                   // content twice
        {"ABC", "DEF"},                       // stray argument
        {"--batch", "list.txt"},              // batch without -o DIR
        {"--batch", "list.txt", "-o", "d", "ABC"},
        {"--info=yes", "ABC"},
    };
    for (const auto& 参数 : 情形表) {
        auto 结果 = 运行工具(参数);
        EXPECT_TRUE(是用法错误(结果)) << (参数.empty() ? "(none)" : 参数.front());
    }
}

TEST_F(工具测试, UsageMessagesNameTheFault) {
    EXPECT_EQ(运行工具({"-s", "12a", "X"}).错误.rfind("xilaixia-qr: invalid size '12a'", 0), 0u);
    EXPECT_EQ(运行工具({"--colour=red", "X"}).错误.rfind("xilaixia-qr: unknown option '--colour'", 0), 0u);
    EXPECT_EQ(运行工具({"--colour", "X"}).错误.rfind("xilaixia-qr: unknown option '--colour'", 0), 0u);
    EXPECT_EQ(运行工具({"X", "-l"}).错误.rfind("xilaixia-qr: option '-l' needs a value", 0), 0u);
    EXPECT_EQ(运行工具({"--info=yes", "X"}).错误.rfind("xilaixia-qr: option '--info' takes no value", 0), 0u);
    EXPECT_EQ(运行工具({"-t", "gif", "X"}).错误.rfind("xilaixia-qr: unknown format 'gif'", 0), 0u);
}

// The message names what the user typed: a whole character for a multi-byte option, the
// candidates of an ambiguous abbreviation, the valid letters of a level, the known extensions.
TEST_F(工具测试, UsageMessagesNameTheOptionAsTyped) {
    struct 情形 {
        std::vector<std::string> 参数;
        std::string 消息;
    };
    const 情形 情形表[] = {
        {{"-福", "A"}, "unknown option '-福'"},
        {{"ABC", "-é"}, "unknown option '-é'"},
        {{"-i", "-x", "-é"}, "unknown option '-é'"},  // "-x" is the value of -i
        {{"-q", "A"}, "unknown option '-q'"},
        {{"--in", "x"}, "ambiguous option '--in' (--input, --info)"},
        {{"--in=x"}, "ambiguous option '--in' (--input, --info)"},
        {{"-l", "X", "A"}, "unknown level 'X': expected L, M, Q or H (any case)"},
        {{"-o", "a.jpg", "A"}, "unknown extension of 'a.jpg': use .bmp, .png, .svg, .txt, .pbm, .pgm, .pam, .xpm, .xbm, .eps or .pdf, or give -t FORMAT"},
        {{"--encoding", "klingon", "A"},
         "unknown encoding 'klingon': expected utf-8 or a name iconv knows, such as gbk, gb18030, big5 or latin1 "
         "(iconv -l)"},
        {{"-m", "-1", "A"}, "invalid margin '-1': expected a whole number of at least 0"},
        {{"--dark", "#12345", "A"}, "invalid dark colour '#12345': expected RRGGBB, RRGGBBAA (hex) or transparent"},
    };
    for (const auto& 例 : 情形表) {
        auto 结果 = 运行工具(例.参数);
        EXPECT_TRUE(是用法错误(结果));
        EXPECT_EQ(结果.错误.substr(0, 结果.错误.find('\n')), "xilaixia-qr: " + 例.消息);
    }
}

// The new options accept their documented forms: a run with each succeeds.
TEST_F(工具测试, NewOptionsAcceptTheirForms) {
    const std::vector<std::vector<std::string>> 情形表 = {
        {"-m", "0"}, {"--margin=4"}, {"--scale", "1"}, {"--dark", "112233"}, {"--light", "AABBCCDD"},
        {"--light", "transparent"}, {"--dark", "#0000ff"}, {"--dpi", "300"}, {"-j", "3"}, {"--optimize"},
        {"--encoding", "latin1"}, {"--encoding", "UTF8"}, {"-o", "x.PNG"}, {"-t", "utf8i"}, {"-t", "ansi"},
    };
    for (const auto& 选项 : 情形表) {
        std::vector<std::string> 参数{"-o", 路径("out.png")};
        参数.insert(参数.end(), 选项.begin(), 选项.end());
        参数.push_back("ABC");
        auto 结果 = 运行工具(参数, "", 目录.路径());
        EXPECT_EQ(结果.状态, 0) << 选项.front() << ": " << 结果.错误;
    }
}

// Writing the help or the version can fail like any output: status 1 and the reason.
TEST_F(工具测试, HelpAndVersionReportFailedWrites) {
    for (const std::string 选项 : {"--help", "--version"}) {
        auto 满 = testsupport::运行进程({{XLX_QR_TOOL, 选项}, "", "/dev/full", {}});
        EXPECT_EQ(满.状态, 1) << 选项;
        EXPECT_EQ(满.错误, "xilaixia-qr: cannot write standard output: No space left on device\n");

        testsupport::进程环境 关闭;
        关闭.关闭标准输出 = true;
        auto 关 = testsupport::运行进程({{XLX_QR_TOOL, 选项}, "", "", {}}, 关闭);
        EXPECT_EQ(关.状态, 1) << 选项;
        EXPECT_EQ(关.错误, "xilaixia-qr: cannot write standard output: Bad file descriptor\n");
    }
}

// A content that starts with a dash comes after "--".
TEST_F(工具测试, DoubleDashEndsTheOptions) {
    auto 结果 = 运行工具({"-s", "100", "-o", 路径("d.bmp"), "--", "-HELLO-"});
    ASSERT_EQ(结果.状态, 0) << 结果.错误;
    EXPECT_EQ(字节(读文件(目录 / "d.bmp")), 模块位图("-HELLO-"));
}

TEST_F(工具测试, HelpAndVersionSucceedOnStandardOutput) {
    auto 帮助 = 运行工具({"--help"});
    EXPECT_EQ(帮助.状态, 0);
    EXPECT_EQ(帮助.输出.rfind("Usage: xilaixia-qr [OPTIONS] [CONTENT]\n", 0), 0u);
    EXPECT_EQ(运行工具({"-h"}).输出, 帮助.输出);

    auto 版本 = 运行工具({"--version"});
    EXPECT_EQ(版本.状态, 0);
    EXPECT_TRUE(版本.输出.rfind("xilaixia-qr ", 0) == 0 && 版本.输出.back() == '\n') << 版本.输出;
    EXPECT_EQ(版本.错误, "");
}

TEST_F(工具测试, BinaryFormatsAreNotWrittenToATerminal) {
    for (const std::vector<std::string>& 参数 : {std::vector<std::string>{"-t", "png", "ABC"},
                                                  {"-o", "-", "-t", "bmp", "ABC"}}) {
        auto 结果 = 在终端运行工具(参数);
        EXPECT_EQ(结果.状态, 2);
        EXPECT_NE(结果.输出.find("xilaixia-qr: will not write"), std::string::npos) << 结果.输出;
        EXPECT_EQ(结果.输出.find("BM"), std::string::npos);
    }
    auto 画 = 在终端运行工具({"-t", "utf8", "ABC"});
    EXPECT_EQ(画.状态, 0);
    EXPECT_NE(画.输出.find("\u2588"), std::string::npos);
    // Without -o and -t a terminal gets the ansiutf8 drawing, the same as asking for it.
    auto 默认 = 在终端运行工具({"ABC"});
    EXPECT_EQ(默认.状态, 0) << 默认.输出;
    EXPECT_EQ(默认.输出, 在终端运行工具({"-t", "ansiutf8", "ABC"}).输出);
    EXPECT_NE(默认.输出.find("\033["), std::string::npos) << 默认.输出;
    auto 文件 = 在终端运行工具({"-o", 路径("t.bmp"), "ABC"});
    EXPECT_EQ(文件.状态, 0) << "a file is fine even when the terminal is attached";
}

TEST_F(工具测试, UnwritableOutputIsAnError) {
    auto 结果 = 运行工具({"-o", 路径("no/such/dir/a.bmp"), "ABC"});
    EXPECT_EQ(结果.状态, 1);
    EXPECT_EQ(结果.错误.rfind("xilaixia-qr: cannot create '", 0), 0u) << 结果.错误;
}

}  // namespace
}  // namespace clitest
