// Shared by the command-line tests: a scratch directory per test, the module in-process
// for reference pictures, and zbarimg.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tests/cli/pictures.h"
#include "tests/cli/tool_runner.h"

namespace clitest {

// The module's own BMP for the same request, for byte-for-byte comparisons.
std::vector<uint8_t> 模块位图(const std::string& 内容, const std::optional<std::string>& 级别 = std::nullopt,
                              std::optional<int32_t> 宽 = std::nullopt, std::optional<int32_t> 高 = std::nullopt);

// What `zbarimg --raw -q FILE` prints, without its final newline.
std::string zbarimg解码(const std::filesystem::path& 文件);
// The SVG drawn by rsvg-convert on white, 400 pixels wide, then read by zbar: the one
// symbol's bytes, or a text saying what went wrong.
std::string 画SVG后解码(const std::filesystem::path& 文件);

inline std::vector<uint8_t> 字节(const std::string& 文本) { return {文本.begin(), 文本.end()}; }

// The value of a "key: value" line of --info (the first such line), or "(missing)".
inline std::string 信息值(const std::string& 信息, const std::string& 键) {
    const std::string 文本 = "\n" + 信息;  // every line now starts after a newline
    const auto 处 = 文本.find("\n" + 键 + ": ");
    if (处 == std::string::npos) return "(missing)";
    const size_t 起 = 处 + 键.size() + 3;
    return 文本.substr(起, 文本.find('\n', 起) - 起);
}

// The two lines of a usage error: the message, then the hint to --help.
inline ::testing::AssertionResult 是用法错误(const 运行结果& 结果) {
    const std::string 提示 = "Try 'xilaixia-qr --help' for more information.\n";
    if (结果.状态 != 2) return ::testing::AssertionFailure() << "exit status " << 结果.状态 << ", stderr: " << 结果.错误;
    if (结果.错误.rfind("xilaixia-qr: ", 0) != 0 || 结果.错误.find('\n') + 1 + 提示.size() != 结果.错误.size() ||
        结果.错误.substr(结果.错误.size() - 提示.size()) != 提示)
        return ::testing::AssertionFailure() << "stderr is not message + hint: " << 结果.错误;
    if (!结果.输出.empty()) return ::testing::AssertionFailure() << "wrote to stdout";
    return ::testing::AssertionSuccess();
}

class 工具测试 : public ::testing::Test {
protected:
    临时目录 目录;
    std::string 路径(const std::string& 名) const { return (目录 / 名).string(); }
};

}  // namespace clitest
