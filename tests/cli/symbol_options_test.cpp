// The symbol controls end to end: version, mask, boost, --optimize, raw bytes, Kanji, Hanzi
// and ECI character sets; what --info says, what zbar reads back, and the refusals.
#include "tests/cli/cli_fixture.h"
#include "tests/support/zbar_decode.h"

namespace clitest {
namespace {

enum class 读法 { 二进制, 文本, 不读 };

struct 控制情形 {
    std::vector<std::string> 选项;
    std::string 内容;
    std::vector<std::pair<std::string, std::string>> 信息;  // --info key, value
    读法 读 = 读法::二进制;
};

void PrintTo(const 控制情形& 例, std::ostream* 流) {
    for (const auto& 项 : 例.选项) *流 << 项 << " ";
    *流 << 例.内容;
}

class 控制测试 : public ::testing::TestWithParam<控制情形> {
protected:
    临时目录 目录;
};

TEST_P(控制测试, InfoAndReadBack) {
    const 控制情形& 例 = GetParam();
    const std::string 文件 = (目录 / "s.png").string();
    std::vector<std::string> 参数{"--info", "-o", 文件};
    参数.insert(参数.end(), 例.选项.begin(), 例.选项.end());
    参数.push_back(例.内容);
    auto 结果 = 运行工具(参数);
    ASSERT_EQ(结果.状态, 0) << 结果.错误;
    for (const auto& [键, 值] : 例.信息) EXPECT_EQ(信息值(结果.错误, 键), 值) << 键 << "\n" << 结果.错误;
    if (例.读 == 读法::不读) return;
    auto 图 = 读PNG(读文件(文件));
    ASSERT_TRUE(图);
    EXPECT_EQ(testsupport::zbar解码(*图, 例.读 == 读法::二进制), std::vector<std::string>{例.内容});
}

INSTANTIATE_TEST_SUITE_P(
    Controls, 控制测试,
    ::testing::Values(
        控制情形{{"-v", "5"}, "HELLO", {{"version", "5"}, {"segments", "alphanumeric 5"}}},
        // 11 alphanumeric characters take 74 bits: 1-H holds 72, 2-H 128.
        控制情形{{"-l", "h", "-v", "1"}, "HELLO WORLD", {{"version", "2"}, {"level", "H"}}},
        控制情形{{"-v", "3", "--strict-version", "-l", "q"}, "HELLO WORLD", {{"version", "3"}, {"level", "Q"}}},
        控制情形{{"--mask", "5"}, "HELLO", {{"mask", "5"}, {"version", "1"}}},
        控制情形{{"--mask", "0", "-v", "7"}, "https://example.com/", {{"mask", "0"}, {"version", "7"}}},
        控制情形{{"--boost"}, "HELLO", {{"level", "H"}, {"version", "1"}}},
        // 220 bits: 2-L at exact capacity, and 2-M's 28 codewords (224 bits) still hold them.
        控制情形{{"--boost", "--exact"}, "https://example.com/abcdef", {{"version", "2"}, {"level", "M"}}},
        控制情形{{"--kanji"}, "点茗日本語", {{"segments", "kanji 5"}}, 读法::文本},
        控制情形{{"--optimize", "--kanji"}, "ABC123点茗", {{"segments", "alphanumeric 6, kanji 2"}}, 读法::文本},
        控制情形{{"--hanzi"}, "新年快乐", {{"segments", "hanzi 4"}, {"version", "1"}}, 读法::不读},
        控制情形{{"--eci", "latin1"}, "café", {{"segments", "byte 4"}, {"eci", "3"}}, 读法::文本},
        控制情形{{"--eci=iso-8859-5"}, "Привет", {{"segments", "byte 6"}, {"eci", "7"}}, 读法::文本},
        控制情形{{"--eci=shift_jis", "--verify"}, "日本語", {{"segments", "byte 6"}, {"eci", "20"}}, 读法::文本},
        控制情形{{"--eci"}, "新年", {{"segments", "byte 6"}, {"eci", "utf-8"}}, 读法::文本},
        控制情形{{"--eci", "gb18030"}, "新年快乐", {{"segments", "byte 8"}, {"eci", "32"}}, 读法::不读},
        // With the ECI header, a reader that converts by it shows the Chinese text as it was.
        控制情形{{"--eci"}, "新年快乐，万事如意：二维码", {{"eci", "utf-8"}}, 读法::文本}));

const std::string 长链接 = "https://example.com/t?id=" + std::string("123456789012345678901234567890") +
                           "123456789012345678901234567890";

INSTANTIATE_TEST_SUITE_P(
    Segments, 控制测试,
    ::testing::Values(
        控制情形{{"-l", "M"}, 长链接, {{"version", "6"}, {"segments", "byte 85"}, {"eci", "none"}}},
        控制情形{{"-l", "M", "--optimize"}, 长链接, {{"version", "4"}, {"segments", "byte 25, numeric 60"}}},
        控制情形{{"--optimize", "--verify"}, "ABCDEFGHIJKL1234567890123456abc",
                 {{"version", "2"}, {"segments", "alphanumeric 12, numeric 16, byte 3"}, {"eci", "none"}}},
        控制情形{{"--eci"}, "新年快乐", {{"version", "1"}, {"segments", "byte 12"}, {"eci", "utf-8"}}},
        控制情形{{"--eci"}, "12345", {{"version", "1"}, {"segments", "numeric 5"}, {"eci", "none"}}},
        // 172 bits: exactly the 22 data codewords of 2-Q, which the margin refused.
        控制情形{{"--eci", "--optimize", "-l", "q"}, "二维码 0123456789012345",
                 {{"version", "2"}, {"segments", "byte 10, numeric 16"}, {"eci", "utf-8"}}}));

// -8 takes the file byte for byte: NUL, bytes that are no UTF-8 and the final newline.
TEST_F(工具测试, RawBytesReadBackExactly) {
    std::string 内容 = std::string("caf\xE9\0\xFF\x89PNG\r\n", 11) + "\n";
    for (int i = 0; i < 300; ++i) 内容 += static_cast<char>((i * 131 + 7) & 0xFF);
    写文件(路径("in.bin"), 内容);
    for (const std::vector<std::string>& 额外 : {std::vector<std::string>{}, {"--optimize"}, {"-v", "12"}}) {
        std::vector<std::string> 参数{"-8", "--info", "--verify", "-i", 路径("in.bin"), "-o", 路径("r.png")};
        参数.insert(参数.end(), 额外.begin(), 额外.end());
        auto 结果 = 运行工具(参数);
        ASSERT_EQ(结果.状态, 0) << 结果.错误;
        EXPECT_EQ(信息值(结果.错误, "segments"), "byte " + std::to_string(内容.size()));
        auto 图 = 读PNG(读文件(路径("r.png")));
        ASSERT_TRUE(图);
        EXPECT_EQ(testsupport::zbar解码(*图, true), std::vector<std::string>{内容});
    }
    // Without -8 the same bytes are refused as text that is not UTF-8.
    EXPECT_EQ(运行工具({"-i", 路径("in.bin"), "-o", 路径("t.png")}).状态, 1);
}

struct 拒绝情形 {
    std::vector<std::string> 参数;
    int 状态;
    std::string 末行片段;  // in the last line of standard error, for status 1
};

void PrintTo(const 拒绝情形& 例, std::ostream* 流) {
    for (const auto& 项 : 例.参数) *流 << 项.substr(0, 20) << " ";
}

class 拒绝测试 : public ::testing::TestWithParam<拒绝情形> {};

TEST_P(拒绝测试, RefusedWithAReason) {
    const 拒绝情形& 例 = GetParam();
    临时目录 目录;
    std::vector<std::string> 参数{"-o", (目录 / "x.png").string()};
    参数.insert(参数.end(), 例.参数.begin(), 例.参数.end());
    auto 结果 = 运行工具(参数);
    if (例.状态 == 2) {
        EXPECT_TRUE(是用法错误(结果));
    } else {
        ASSERT_EQ(结果.状态, 1) << 结果.错误;
        std::string 错误 = 结果.错误.substr(0, 结果.错误.size() - 1);
        EXPECT_NE(错误.substr(错误.rfind('\n') + 1).find(例.末行片段), std::string::npos) << 结果.错误;
    }
    EXPECT_FALSE(std::filesystem::exists(目录 / "x.png"));
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, 拒绝测试,
    ::testing::Values(拒绝情形{{"--mask", "8", "x"}, 2, ""}, 拒绝情形{{"--mask", "-1", "x"}, 2, ""},
                      拒绝情形{{"-v", "0", "x"}, 2, ""}, 拒绝情形{{"-v", "41", "x"}, 2, ""},
                      拒绝情形{{"--strict-version", "x"}, 2, ""}, 拒绝情形{{"--eci=klingon", "x"}, 2, ""},
                      拒绝情形{{"-8", "--kanji", "x"}, 2, ""}, 拒绝情形{{"--hanzi", "--verify", "新"}, 2, ""},
                      拒绝情形{{"-v", "1", "--strict-version", std::string(30, 'a')}, 1, "does not fit version 1"},
                      拒绝情形{{"--eci=latin1", "新年"}, 1, "cannot hold"},
                      拒绝情形{{"-l", "h", "--exact", std::string(1300, 'a')}, 1, "holds at most 1276"}));

// Where zbar does not know the character set, the symbol equals, module for module, the
// one python3-segno makes for the same text, set, version, level and mask.
TEST_F(工具测试, EciCharacterSetsMatchAnIndependentEncoder) {
    struct 例 {
        const char* 字符集;    // ours
        const char* 编码名;    // Python's
        const char* 内容;
    };
    // GB18030 is left out: that encoder declares it as 29, where the register has 32.
    for (const 例& e : {例{"gbk", "gbk", "新年快乐，万事如意"}, 例{"windows-1251", "cp1251", "Привет"}, 例{"euc-kr", "euc_kr", "안녕하세요"},
                        例{"windows-1252", "cp1252", "café €5"}}) {
        auto 结果 = 运行工具({"--info", "-t", "txt", std::string("--eci=") + e.字符集, "-l", "m", e.内容});
        ASSERT_EQ(结果.状态, 0) << 结果.错误;
        const std::string 脚本 =
            "import segno,sys\n"
            "q=segno.make(sys.argv[1],encoding=sys.argv[2],eci=True,error='m',boost_error=False,"
            "version=int(sys.argv[3]),mask=int(sys.argv[4]),micro=False)\n"
            "print('\\n'.join(''.join(str(c) for c in row) for row in q.matrix))\n";
        testsupport::进程请求 请求;
        请求.命令 = {"/usr/bin/python3", "-c", 脚本, e.内容, e.编码名, 信息值(结果.错误, "version"),
                     信息值(结果.错误, "mask")};
        auto 参考 = testsupport::运行进程(请求);
        ASSERT_EQ(参考.状态, 0) << 参考.错误;
        EXPECT_EQ(结果.输出, 参考.输出) << e.字符集;
    }
}

// Micro QR as libqrencode's command line makes it: the same modules, mask chosen alike.
TEST_F(工具测试, MicroQrEqualsAnIndependentEncoder) {
    struct 例 {
        const char* 内容;
        int 版本;
        const char* 级别;
    };
    for (const 例& e : {例{"12345", 1, "L"}, 例{"0815", 2, "M"}, 例{"HELLO1", 2, "L"}, 例{"SN-4711-0815", 3, "L"},
                        例{"hello", 3, "L"}, 例{"part-42/b", 4, "Q"}, 例{"31415926535897932384", 4, "M"}}) {
        const std::string v = std::to_string(e.版本);
        auto 结果 = 运行工具({"-t", "txt", "-v", "M" + v, "--strict-version", "-l", e.级别, e.内容});
        ASSERT_EQ(结果.状态, 0) << 结果.错误;
        testsupport::进程请求 请求;
        请求.命令 = {"/usr/bin/qrencode", "-M", "-v", v, "-l", e.级别, "-t", "ASCII", "-m", "0", e.内容};
        auto 参考 = testsupport::运行进程(请求);
        ASSERT_EQ(参考.状态, 0) << 参考.错误;
        std::string 位;
        for (size_t i = 0; i + 1 < 参考.输出.size() || i < 参考.输出.size(); i += 参考.输出[i] == '\n' ? 1 : 2)
            位 += 参考.输出[i] == '\n' ? '\n' : 参考.输出[i] == '#' ? '1' : '0';
        EXPECT_EQ(结果.输出, 位) << e.内容 << " M" << e.版本;
    }
    // The smallest Micro QR, and its quiet zone of 2 modules: 15 + 4 modules of 4 pixels.
    auto 结果 = 运行工具({"-M", "--info", "-o", 路径("m.png"), "SN-4711-0815"});
    ASSERT_EQ(结果.状态, 0) << 结果.错误;
    EXPECT_EQ(信息值(结果.错误, "version"), "M3");
    auto 图 = 读PNG(读文件(路径("m.png")));
    ASSERT_TRUE(图);
    EXPECT_EQ(图->宽, (15 + 4) * 4);
}

// The parts side by side in one picture, as a reader sees a printed set.
testsupport::灰度图 并排(const std::vector<testsupport::灰度图>& 图) {
    int 宽 = 0, 高 = 0;
    for (const auto& g : 图) 宽 += g.宽, 高 = std::max(高, g.高);
    testsupport::灰度图 合{宽, 高, std::vector<uint8_t>(static_cast<size_t>(宽) * 高, 255)};
    int 左 = 0;
    for (const auto& g : 图) {
        for (int y = 0; y < g.高; ++y)
            for (int x = 0; x < g.宽; ++x) 合.像素[static_cast<size_t>(y) * 宽 + 左 + x] = g.at(x, y);
        左 += g.宽;
    }
    return 合;
}

TEST_F(工具测试, StructuredAppendWritesPartsThatJoinBack) {
    std::string 内容;
    for (int i = 0; i < 150; ++i) 内容 += "新年快乐，万事如意 ";
    struct 例 {
        std::vector<std::string> 选项;
        size_t 个数;  // 0: at least 2
    };
    for (const 例& e : {例{{"-v", "15"}, 0}, 例{{"--symbols", "5", "-l", "m"}, 5}, 例{{"--symbols", "16"}, 16},
                        例{{"--verify"}, 0}}) {
        临时目录 集目录;
        std::vector<std::string> 参数{"-S", "--info", "-o", (集目录 / "set.png").string()};
        参数.insert(参数.end(), e.选项.begin(), e.选项.end());
        参数.push_back(内容);
        auto 结果 = 运行工具(参数);
        ASSERT_EQ(结果.状态, 0) << 结果.错误;
        std::vector<testsupport::灰度图> 图;
        for (size_t i = 1; std::filesystem::exists(集目录 / (i < 10 ? "set-0" + std::to_string(i) + ".png"
                                                                  : "set-" + std::to_string(i) + ".png"));
             ++i) {
            auto g = 读PNG(读文件(集目录 / (i < 10 ? "set-0" + std::to_string(i) + ".png"
                                                    : "set-" + std::to_string(i) + ".png")));
            ASSERT_TRUE(g);
            图.push_back(*g);
        }
        if (e.个数) {
            EXPECT_EQ(图.size(), e.个数);
        }
        ASSERT_GE(图.size(), 2u);
        EXPECT_NE(结果.错误.find("structured append: " + std::to_string(图.size()) + " of " + std::to_string(图.size())),
                  std::string::npos);
        if (e.选项.front() == "-v") {
            EXPECT_EQ(信息值(结果.错误, "version"), "15");
        }
        EXPECT_EQ(testsupport::zbar解码(并排(图)), std::vector<std::string>{内容});
        // One part alone is not the content.
        const auto 单 = testsupport::zbar解码(图.front());
        EXPECT_TRUE(单.empty() || 单.front() != 内容);
    }
    // Text formats print the symbols one after another with a blank line between.
    auto 文本 = 运行工具({"-S", "--symbols", "3", "-t", "txt", 内容});
    ASSERT_EQ(文本.状态, 0) << 文本.错误;
    size_t 空行 = 0;
    for (size_t 处 = 文本.输出.find("\n\n"); 处 != std::string::npos; 处 = 文本.输出.find("\n\n", 处 + 1)) ++空行;
    EXPECT_EQ(空行, 2u);
}

// All or none: when one part cannot be written, none of them is left.
TEST_F(工具测试, StructuredAppendWritesAllPartsOrNone) {
    std::filesystem::create_directory(路径("set-02.png"));  // the second part's name is taken
    auto 结果 = 运行工具({"-S", "--symbols", "3", "-o", 路径("set.png"), std::string(200, 'x')});
    EXPECT_EQ(结果.状态, 1);
    EXPECT_FALSE(std::filesystem::exists(路径("set-01.png")));
    EXPECT_FALSE(std::filesystem::exists(路径("set-03.png")));
}

INSTANTIATE_TEST_SUITE_P(
    FamilyRefusals, 拒绝测试,
    ::testing::Values(拒绝情形{{"-M", "--hanzi", "新"}, 2, ""}, 拒绝情形{{"-M", "-l", "h", "1"}, 2, ""},
                      拒绝情形{{"-M", "--eci", "1"}, 2, ""}, 拒绝情形{{"-v", "M5", "1"}, 2, ""},
                      拒绝情形{{"--symbols", "3", "abc"}, 2, ""}, 拒绝情形{{"-S", "--symbols", "17", "abc"}, 2, ""},
                      拒绝情形{{"-M", "-S", "abc"}, 2, ""},
                      拒绝情形{{"-M", std::string(36, '1')}, 1, "M4-L holds at most 35 digits"},
                      拒绝情形{{"-M", "-v", "M1", "--strict-version", "123456"}, 1, "does not fit version M1"}));

}  // namespace
}  // namespace clitest
