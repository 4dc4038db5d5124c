// --optimize and --eci end to end: the symbols they make, what --info says of them, and
// what zbar reads back.
#include "tests/cli/cli_fixture.h"
#include "tests/support/zbar_decode.h"

namespace clitest {
namespace {

const std::string 链接 = "https://example.com/t?id=" + std::string("123456789012345678901234567890") +
                         "123456789012345678901234567890";

// What zbar reads in a PNG the tool wrote: the one symbol, or a text saying what went wrong.
std::string 读回(const std::string& 文件, bool 原始字节) {
    auto 图 = 读PNG(读文件(文件));
    if (!图) return "no grey PNG";
    auto 读出 = testsupport::zbar解码(*图, 原始字节);
    return 读出.size() == 1 ? 读出.front() : "zbar found " + std::to_string(读出.size()) + " symbols";
}

struct 分段情形 {
    std::vector<std::string> 选项;
    std::string 内容;
    std::string 版本, 段, eci;
};

void PrintTo(const 分段情形& 例, std::ostream* 流) {
    for (const auto& 项 : 例.选项) *流 << 项 << " ";
    *流 << 例.内容.substr(0, 30);
}

class 分段测试 : public ::testing::TestWithParam<分段情形> {
protected:
    临时目录 目录;
};

// The symbol's version, segments and ECI as --info tells them, and the picture reads back
// to the content's bytes.
TEST_P(分段测试, InfoAndReadBack) {
    const 分段情形& 例 = GetParam();
    const std::string 文件 = (目录 / "s.png").string();
    std::vector<std::string> 参数{"--info", "-o", 文件};
    参数.insert(参数.end(), 例.选项.begin(), 例.选项.end());
    参数.push_back(例.内容);
    auto 结果 = 运行工具(参数);
    ASSERT_EQ(结果.状态, 0) << 结果.错误;
    EXPECT_EQ(信息值(结果.错误, "version"), 例.版本) << 结果.错误;
    EXPECT_EQ(信息值(结果.错误, "segments"), 例.段) << 结果.错误;
    EXPECT_EQ(信息值(结果.错误, "eci"), 例.eci) << 结果.错误;
    EXPECT_EQ(读回(文件, true), 例.内容);
}

INSTANTIATE_TEST_SUITE_P(
    Options, 分段测试,
    ::testing::Values(分段情形{{"-l", "M"}, 链接, "6", "byte 85", "none"},
                      分段情形{{"-l", "M", "--optimize"}, 链接, "4", "byte 25, numeric 60", "none"},
                      分段情形{{"--optimize", "--verify"}, "ABCDEFGHIJKL1234567890123456abc", "2",
                               "alphanumeric 12, numeric 16, byte 3", "none"},
                      分段情形{{"--eci"}, "新年快乐", "1", "byte 12", "utf-8"},
                      分段情形{{"--eci"}, "12345", "1", "numeric 5", "none"},
                      // 172 bits: exactly the 22 data codewords of 2-Q, which the margin refused.
                      分段情形{{"--eci", "--optimize", "-l", "q"}, "二维码 0123456789012345", "2",
                               "byte 10, numeric 16", "utf-8"}));

// With the ECI header, a reader that converts by it shows the Chinese text as it was.
TEST_F(工具测试, EciContentReadsBackAsTextWithoutGuessing) {
    const std::string 内容 = "新年快乐，万事如意：二维码";
    auto 结果 = 运行工具({"--eci", "-o", 路径("e.png"), 内容});
    ASSERT_EQ(结果.状态, 0) << 结果.错误;
    EXPECT_EQ(读回(路径("e.png"), false), 内容);
}

}  // namespace
}  // namespace clitest
