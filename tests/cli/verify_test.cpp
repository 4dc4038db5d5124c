// --verify: every picture is read back with zbar before it is written; one that does not
// read back is refused and nothing is written.
#include <cstdlib>

#include "qr/encode/symbol.h"
#include "tests/cli/cli_fixture.h"

namespace clitest {
namespace {

// Sets the tool's test-only corruption switch for the runs in its scope.
struct 损坏开关 {
    损坏开关() { setenv("XILAIXIA_QR_TEST_CORRUPT", "1", 1); }
    ~损坏开关() { unsetenv("XILAIXIA_QR_TEST_CORRUPT"); }
    损坏开关(const 损坏开关&) = delete;
    损坏开关& operator=(const 损坏开关&) = delete;
};

const std::string 未读回 = "xilaixia-qr: the picture did not read back as the content: not written\n";

// The first n characters of the endless repetition of 字表.
std::string 重复(const std::vector<std::string>& 字表, int n) {
    std::string 文本;
    for (int i = 0; i < n; ++i) 文本 += 字表[static_cast<size_t>(i) % 字表.size()];
    return 文本;
}

int 版本(const std::string& 内容, qr::纠错等级 等级) { return qr::生成符号(内容, 等级).取版本号(); }

// The shortest repetition of 字表 that needs version v at the level.
std::string 版本内容(const std::vector<std::string>& 字表, qr::纠错等级 等级, int v) {
    int 低 = 1, 高 = 7089;  // the version is monotonic in the length
    while (低 < 高) {
        const int 中 = (低 + 高) / 2;
        const std::string 内容 = 重复(字表, 中);
        if (qr::计算数据字节数(内容) <= qr::最多数据字节数(等级) && 版本(内容, 等级) < v)
            低 = 中 + 1;
        else
            高 = 中;
    }
    return 重复(字表, 低);
}

struct 扫描情形 {
    const char* 级别;
    qr::纠错等级 等级;
    const char* 格式;
    std::vector<std::string> 字表;  // the mode follows from it
};

void PrintTo(const 扫描情形& 例, std::ostream* 流) { *流 << "-l " << 例.级别 << " -t " << 例.格式; }

class 校验扫描 : public ::testing::TestWithParam<扫描情形> {
protected:
    临时目录 目录;
};

// All 40 versions at the level, one batch line each: every picture reads back, every file
// is written, and each holds the symbol of the version the line was made for.
TEST_P(校验扫描, EveryVersionReadsBack) {
    const 扫描情形& 例 = GetParam();
    std::string 列表;
    std::vector<int> 版本表;
    for (int v = 1; v <= 40; ++v) {
        const std::string 内容 = 版本内容(例.字表, 例.等级, v);
        ASSERT_EQ(版本(内容, 例.等级), v);
        列表 += 内容 + "\n";
        版本表.push_back(v);
    }
    写文件(目录 / "list", 列表);
    auto 结果 = 运行工具({"--verify", "--batch", (目录 / "list").string(), "-o", (目录 / "out").string(), "-l",
                          例.级别, "-t", 例.格式, "--scale", "3", "-j", "2"});
    ASSERT_EQ(结果.状态, 0) << 结果.错误;
    for (size_t i = 0; i < 版本表.size(); ++i) {
        char 名[32];
        std::snprintf(名, sizeof 名, "%04zu.%s", i + 1, 例.格式);
        const std::string 文件 = 读文件(目录 / "out" / 名);
        const int 边长 = 17 + 4 * 版本表[i];
        if (std::string(例.格式) == "txt") {
            auto 网格 = 读TXT(文件);
            ASSERT_TRUE(网格) << 名;
            EXPECT_EQ(网格->size(), static_cast<size_t>(边长)) << 名;
        } else {
            auto 图 = 读PNG(文件);
            ASSERT_TRUE(图) << 名;
            EXPECT_EQ(图->宽, (边长 + 8) * 3) << 名 << ": 4 modules of quiet zone";
        }
    }
}

const std::vector<std::string> 数字{"3", "1", "4", "1", "5", "9", "2", "6", "5", "3"};
const std::vector<std::string> 字母数字{"H", "E", "L", "L", "O", " ", "Q", "R", "-", "4", "0", "$", "%", "*", "+", ".", "/", ":"};
const std::vector<std::string> 拉丁{"a", "b", "c", "x", "y", "z", "?", "=", "&", "~"};
const std::vector<std::string> 汉字{"新", "年", "快", "乐", "二", "维", "码", "好"};

INSTANTIATE_TEST_SUITE_P(Levels, 校验扫描,
                         ::testing::Values(扫描情形{"L", qr::纠错等级::L, "txt", 数字},
                                           扫描情形{"M", qr::纠错等级::M, "png", 字母数字},
                                           扫描情形{"Q", qr::纠错等级::Q, "txt", 拉丁},
                                           扫描情形{"H", qr::纠错等级::H, "png", 汉字}));

// Verifying changes nothing in what is written, in any format and geometry.
TEST_F(工具测试, VerifiedOutputEqualsTheUnverified) {
    const std::vector<std::vector<std::string>> 情形表 = {
        {"-t", "bmp"}, {"-t", "png", "--dpi", "300"}, {"-t", "png", "-s", "300x200"}, {"-t", "bmp", "-s", "100"},
        {"-t", "svg"}, {"-t", "svg", "-s", "250"},   {"-t", "txt"},                    {"-t", "utf8"},
        {"-t", "utf8i", "-m", "1"}, {"-t", "ansi"},   {"-t", "png", "--light", "transparent", "--dark", "203040"},
        {"-t", "svg", "--light", "ffffff80", "--scale", "2"}, {"-t", "png", "-l", "h", "--scale", "2", "-m", "4"},
    };
    for (const auto& 选项 : 情形表) {
        std::vector<std::string> 参数 = 选项;
        参数.push_back("https://例子.com/二维码?id=42");
        auto 未校验 = 运行工具(参数);
        参数.insert(参数.begin(), "--verify");
        auto 已校验 = 运行工具(参数);
        ASSERT_EQ(已校验.状态, 0) << 选项[1] << ": " << 已校验.错误;
        EXPECT_EQ(已校验.错误, "") << 选项[1];
        EXPECT_FALSE(已校验.输出.empty()) << 选项[1];
        EXPECT_EQ(已校验.输出, 未校验.输出) << 选项[1];
    }
}

// A picture that does not read back is not written, in any format: the old target stays.
TEST_F(工具测试, PictureThatDoesNotReadBackIsNotWritten) {
    损坏开关 开关;
    for (const char* 格式 : {"bmp", "png", "svg", "txt", "utf8", "utf8i", "ansi"}) {
        const std::string 目标 = 路径(std::string("old.") + 格式);
        写文件(目标, "old");
        auto 结果 = 运行工具({"--verify", "-t", 格式, "-o", 目标, "HELLO"});
        EXPECT_EQ(结果.状态, 1) << 格式;
        EXPECT_EQ(结果.错误, 未读回) << 格式;
        EXPECT_EQ(读文件(目标), "old") << 格式;
        auto 标准输出 = 运行工具({"--verify", "-t", 格式, "HELLO"});
        EXPECT_EQ(标准输出.状态, 1) << 格式;
        EXPECT_EQ(标准输出.输出, "") << 格式;
    }
    // Without --verify the switch changes nothing.
    auto 未校验 = 运行工具({"-t", "txt", "HELLO"});
    EXPECT_EQ(未校验.状态, 0) << 未校验.错误;
}

// Colours that leave nothing to read are refused as drawn, composited over white.
TEST_F(工具测试, UnreadableColoursAreRefused) {
    const std::vector<std::vector<std::string>> 情形表 = {
        {"-t", "png", "--dark", "808080", "--light", "808080"},
        {"-t", "bmp", "--dark", "ffffff"},
        {"-t", "png", "--dark", "00000000"},
        {"-t", "svg", "--dark", "ffffff", "--light", "transparent"},
    };
    for (const auto& 选项 : 情形表) {
        std::vector<std::string> 参数 = 选项;
        参数.insert(参数.end(), {"--verify", "-o", 路径("c"), "HELLO"});
        auto 结果 = 运行工具(参数);
        EXPECT_EQ(结果.状态, 1) << 选项[3];
        EXPECT_EQ(结果.错误, 未读回) << 选项[3];
        EXPECT_FALSE(std::filesystem::exists(目录 / "c")) << 选项[3];
    }
}

// In a batch the refusal names its line, a blank line stays skipped, and no file is
// written.
TEST_F(工具测试, BatchNamesTheLineThatDoesNotReadBack) {
    损坏开关 开关;
    auto 结果 = 运行工具({"--verify", "--batch", "-", "-o", 路径("out"), "-t", "png"}, "A\n\nB\n");
    EXPECT_EQ(结果.状态, 1);
    EXPECT_EQ(结果.错误.rfind("xilaixia-qr: line 1:\n" + 未读回 + "xilaixia-qr: line 3:\n" + 未读回 +
                                  "xilaixia-qr: 3 lines: 0 written, 2 failed, 1 blank skipped, ",
                              0),
              0u)
        << 结果.错误;
    EXPECT_TRUE(std::filesystem::is_empty(目录 / "out"));
}

}  // namespace
}  // namespace clitest
