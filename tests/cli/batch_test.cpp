// --batch: one numbered file per line; failing lines reported, the rest still written.
#include <map>
#include <utility>

#include "tests/cli/cli_fixture.h"
#include "tests/support/zbar_decode.h"

namespace clitest {
namespace {

// The summary line without its time, which differs from run to run.
std::string 去掉用时(const std::string& 报告) {
    // The last ", " on the summary line comes before the time, so "…1 blank skipped, <time>\n"
    // becomes "…1 blank skipped\n". Earlier ", " in error lines are untouched because rfind finds
    // the summary's. A report without ", " is returned whole.
    const auto 逗号 = 报告.rfind(", ");
    return 逗号 == std::string::npos ? 报告 : 报告.substr(0, 逗号) + "\n";
}

class 批量测试 : public 工具测试 {
protected:
    // A missing folder gives an empty list. The sort is by string, so "10000.txt" comes before
    // "9999.txt".
    std::filesystem::path 输出目录() const { return 目录 / "out"; }
    std::vector<std::string> 输出文件() const {
        std::vector<std::string> 名;
        if (!std::filesystem::exists(输出目录())) return 名;
        for (const auto& 项 : std::filesystem::directory_iterator(输出目录())) 名.push_back(项.path().filename());
        std::sort(名.begin(), 名.end());
        return 名;
    }
    std::vector<std::string> 解码(const std::string& 名) const {
        return testsupport::zbar解码BMP(字节(读文件(输出目录() / 名)));
    }
};

TEST_F(批量测试, BadLinesAreReportedAndTheOthersWritten) {
    写文件(目录 / "list.txt", "FIRST\r\n\nthird line\n" + std::string(3000, 'x') + "\nfifth 福\n");
    auto 结果 = 运行工具({"--batch", 路径("list.txt"), "-o", 输出目录().string()});
    EXPECT_EQ(结果.状态, 1);
    EXPECT_EQ(结果.输出, "");
    EXPECT_EQ(输出文件(), (std::vector<std::string>{"0001.bmp", "0003.bmp", "0005.bmp"}));
    EXPECT_EQ(解码("0001.bmp"), std::vector<std::string>{"FIRST"}) << "the CR of CR LF is dropped";
    EXPECT_EQ(解码("0003.bmp"), std::vector<std::string>{"third line"});
    EXPECT_EQ(解码("0005.bmp"), std::vector<std::string>{"fifth 福"});
    // The blank line is skipped, not failed.
    EXPECT_EQ(去掉用时(结果.错误),
              "xilaixia-qr: line 4:\n"
              "xilaixia-qr: the content needs 3000 data bytes; level L holds at most 2953 (version 40): shorten it, "
              "or use a lower level (-l L holds the most)\n"
              "xilaixia-qr: 5 lines: 3 written, 1 failed, 1 blank skipped\n");
}

TEST_F(批量测试, AllGoodLinesSucceedInTheChosenFormat) {
    // "-" reads the list from standard input; the last line, "3", counts even without a final
    // newline.
    auto 结果 = 运行工具({"--batch", "-", "-o", 输出目录().string(), "-t", "png", "-s", "150", "-l", "h"},
                         "ONE\ntwo\n3");
    EXPECT_EQ(结果.状态, 0) << 结果.错误;
    EXPECT_EQ(去掉用时(结果.错误), "xilaixia-qr: 3 lines: 3 written, 0 failed, 0 blank skipped\n")
        << "the summary alone: no progress bar when standard error is no terminal";
    EXPECT_EQ(输出文件(), (std::vector<std::string>{"0001.png", "0002.png", "0003.png"}));
    const std::string 内容[] = {"ONE", "two", "3"};
    for (int i = 0; i < 3; ++i) {
        auto 图 = 读PNG(读文件(输出目录() / 输出文件()[i]));
        ASSERT_TRUE(图);
        EXPECT_EQ(图->宽, 150);
        EXPECT_EQ(testsupport::zbar解码(*图), std::vector<std::string>{内容[i]});
    }
}

// Blank lines are skipped at once, which keeps ten thousand lines quick; the files keep
// their line numbers.
TEST_F(批量测试, NumbersGrowPastFourDigits) {
    std::string 列表 = "1\n" + std::string(9997, '\n') + "9999\n10000\n";
    写文件(目录 / "list.txt", 列表);
    auto 结果 = 运行工具({"--batch", 路径("list.txt"), "-o", 输出目录().string(), "-t", "txt"});
    EXPECT_EQ(结果.状态, 0);
    EXPECT_EQ(去掉用时(结果.错误), "xilaixia-qr: 10000 lines: 3 written, 0 failed, 9997 blank skipped\n");
    EXPECT_EQ(输出文件(), (std::vector<std::string>{"0001.txt", "10000.txt", "9999.txt"}));
}

TEST_F(批量测试, GbkLinesAreConvertedAndBadOnesNamed) {
    // The second line's offending byte sits at offset 2 of that line, counted from 0, after "ok".
    写文件(目录 / "list.txt", "\xD0\xC2\xC4\xEA\r\nok\xFF\n");
    auto 结果 = 运行工具({"--batch", 路径("list.txt"), "--encoding", "gbk", "-o", 输出目录().string()});
    EXPECT_EQ(结果.状态, 1);
    EXPECT_EQ(解码("0001.bmp"), std::vector<std::string>{"新年"});
    EXPECT_EQ(去掉用时(结果.错误),
              "xilaixia-qr: line 2:\nxilaixia-qr: input is not valid GBK at byte offset 2 (byte 0xFF)\n"
              "xilaixia-qr: 2 lines: 1 written, 1 failed, 0 blank skipped\n");
}

TEST_F(批量测试, InfoIsGivenPerLine) {
    // --info writes to standard error per line, led by its line number: "1" encodes numeric and
    // "A" alphanumeric, both at version 1.
    auto 结果 = 运行工具({"--batch", "-", "-o", 输出目录().string(), "--info", "-t", "txt"}, "1\nA\n");
    ASSERT_EQ(结果.状态, 0) << 结果.错误;
    EXPECT_EQ(结果.错误.rfind("line: 1\nversion: 1\nmask: ", 0), 0u) << 结果.错误;
    EXPECT_NE(结果.错误.find("\nmode: numeric\n"), std::string::npos);
    EXPECT_NE(结果.错误.find("\nline: 2\nversion: 1\n"), std::string::npos);
    EXPECT_NE(结果.错误.find("\nmode: alphanumeric\n"), std::string::npos);
}

TEST_F(批量测试, ProgressBarOnlyOnATerminal) {
    写文件(目录 / "list.txt", "A\nB\nC\n");
    auto 结果 = 在终端运行工具({"--batch", 路径("list.txt"), "-o", 输出目录().string()});
    EXPECT_EQ(结果.状态, 0) << 结果.输出;
    // Thirty '#' marks a full bar at 3 of 3. Here the summary keeps its time, so it is found by
    // prefix.
    EXPECT_NE(结果.输出.find("[" + std::string(30, '#') + "] 3/3 lines, "), std::string::npos) << 结果.输出;
    EXPECT_NE(结果.输出.find("xilaixia-qr: 3 lines: 3 written, 0 failed, 0 blank skipped, "), std::string::npos)
        << 结果.输出;
    EXPECT_EQ(输出文件().size(), 3u);
}

// Each format's files carry its extension.
TEST_F(批量测试, FilesCarryTheFormatsExtension) {
    const std::pair<std::string, std::string> 情形表[] = {
        {"bmp", "bmp"}, {"png", "png"},   {"svg", "svg"},   {"txt", "txt"},
        {"utf8", "utf8"}, {"utf8i", "utf8i"}, {"ansi", "ansi"}, {"ansiutf8", "ansiutf8"},
    };
    for (const auto& [格式, 扩展名] : 情形表) {
        // Cleared between formats so each listing shows only that run's files.
        std::filesystem::remove_all(输出目录());
        auto 结果 = 运行工具({"--batch", "-", "-o", 输出目录().string(), "-t", 格式}, "A\nB\n");
        EXPECT_EQ(结果.状态, 0) << 格式 << ": " << 结果.错误;
        EXPECT_EQ(输出文件(), (std::vector<std::string>{"0001." + 扩展名, "0002." + 扩展名})) << 格式;
    }
}

// A byte-order mark before the first line belongs to the file, not to the content.
TEST_F(批量测试, ByteOrderMarkBeforeTheFirstLineIsDropped) {
    // EF BB BF is the UTF-8 byte-order mark; each file must equal a plain single run on the text
    // without it.
    写文件(目录 / "list.txt", "\xEF\xBB\xBFONE\r\nTWO\n");
    auto 结果 = 运行工具({"--batch", 路径("list.txt"), "-o", 输出目录().string(), "-t", "txt"});
    ASSERT_EQ(结果.状态, 0) << 结果.错误;
    EXPECT_EQ(读文件(输出目录() / "0001.txt"), 运行工具({"-t", "txt", "ONE"}).输出);
    EXPECT_EQ(读文件(输出目录() / "0002.txt"), 运行工具({"-t", "txt", "TWO"}).输出);
}

// Lines finish in any order on several threads; the files and the report are those of one.
TEST_F(批量测试, ParallelRunWritesWhatOneThreadWrites) {
    std::string 列表;
    for (int i = 1; i <= 300; ++i) {
        // Multiples of 37 up to 300 give 8 blanks; multiples of 53 give 5 failures (53, 106, 159,
        // 212, 265); no number is both, so 300 − 8 − 5 = 287 files.
        if (i % 37 == 0) 列表 += "\n";  // blank: skipped
        else if (i % 53 == 0) 列表 += std::string(3000, 'x') + "\n";  // too long: fails
        else 列表 += "line " + std::to_string(i) + " " + std::string(static_cast<size_t>(i % 90), 'z') + "\n";
    }
    写文件(目录 / "list.txt", 列表);
    // Keyed by file name, so the order in which threads finish cannot matter to the comparison.
    std::map<std::string, std::string> 文件组[2];
    std::string 报告[2];
    const std::string 线程数[2] = {"1", "2"};
    for (int k = 0; k < 2; ++k) {
        std::filesystem::remove_all(输出目录());
        auto 结果 = 运行工具({"--batch", 路径("list.txt"), "-o", 输出目录().string(), "-t", "png", "-j", 线程数[k]});
        EXPECT_EQ(结果.状态, 1);
        报告[k] = 去掉用时(结果.错误);
        for (const auto& 名 : 输出文件()) 文件组[k][名] = 读文件(输出目录() / 名);
    }
    EXPECT_EQ(文件组[0].size(), 300u - 8u - 5u);
    EXPECT_TRUE(文件组[0] == 文件组[1]) << "the same files with the same bytes";
    EXPECT_EQ(报告[0], 报告[1]);
    EXPECT_NE(报告[1].find("xilaixia-qr: 300 lines: 287 written, 5 failed, 8 blank skipped\n"), std::string::npos)
        << 报告[1];
}

// The folder is made with any missing parents; a file where a folder must go is named.
TEST_F(批量测试, OutputFolderIsMadeWithItsParents) {
    // A doubled and a trailing slash in the path still give folder a/b/c.
    auto 结果 = 运行工具({"--batch", "-", "-o", 路径("a/b//c/"), "-t", "png"}, "ONE\n");
    EXPECT_EQ(结果.状态, 0) << 结果.错误;
    EXPECT_TRUE(std::filesystem::is_regular_file(目录 / "a/b/c/0001.png"));

    写文件(目录 / "plain", "x");
    // An ordinary file fails both as the folder itself and as a parent of it.
    for (const std::string 夹 : {"plain", "plain/sub"}) {
        结果 = 运行工具({"--batch", "-", "-o", 路径(夹), "-t", "png"}, "ONE\n");
        EXPECT_EQ(结果.状态, 1);
        EXPECT_EQ(结果.错误, "xilaixia-qr: cannot create directory '" + 路径(夹) + "': Not a directory\n");
    }
}

TEST_F(批量测试, UnreadableListIsAnError) {
    auto 结果 = 运行工具({"--batch", 路径("none.txt"), "-o", 输出目录().string()});
    EXPECT_EQ(结果.状态, 1);
    // rfind at position 0 tests that the message starts with this text.
    EXPECT_EQ(结果.错误.rfind("xilaixia-qr: cannot open", 0), 0u) << 结果.错误;
}

}  // namespace
}  // namespace clitest
