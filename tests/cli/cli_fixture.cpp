/*
 * Provides helpers for the command-line tests: a reference BMP made by the module in-process,
 * decoding of a file through the zbarimg command, and rendering an SVG with rsvg-convert so zbar
 * can read it.
 */
#include "tests/cli/cli_fixture.h"

#include <cstdio>
#include <memory>

#include "qr/encode/qrcode.h"
#include "tests/support/zbar_decode.h"

namespace clitest {

std::vector<uint8_t> 模块位图(const std::string& 内容, const std::optional<std::string>& 级别,
                              std::optional<int32_t> 宽, std::optional<int32_t> 高) {
    // A function-local static, so it is built on the first call and kept for every later one.
    static qr::模块守护 守护;
    return qr::创建二维码(内容, 级别, 宽, 高);
}

std::string zbarimg解码(const std::filesystem::path& 文件) {
    // zbarimg's own complaints (no D-Bus in a container) stay out of the test log.
    const std::string 命令 = "zbarimg --raw -q '" + 文件.string() + "' 2>/dev/null";
    // pclose as the deleter closes the pipe on every return path.
    std::unique_ptr<FILE, int (*)(FILE*)> 管道(popen(命令.c_str(), "r"), pclose);
    if (!管道) return {};
    std::string 输出;
    char 块[4096];
    for (size_t n; (n = std::fread(块, 1, sizeof 块, 管道.get())) > 0;) 输出.append(块, n);
    if (!输出.empty() && 输出.back() == '\n') 输出.pop_back();
    return 输出;
}

std::string 画SVG后解码(const std::filesystem::path& 文件) {
    const std::filesystem::path 图 = 文件.string() + ".png";
    auto 结果 = testsupport::运行进程(
        {{"/usr/bin/rsvg-convert", "-b", "white", "-w", "400", "-o", 图.string(), 文件.string()}, {}, {}, {}});
    if (结果.状态 != 0) return "rsvg-convert failed: " + 结果.错误;
    auto 彩色 = 读PNG彩色(读文件(图));
    if (!彩色) return "rsvg-convert made no PNG";
    testsupport::灰度图 灰{彩色->宽, 彩色->高, {}};
    // Steps four bytes per RGBA pixel, ignores alpha, and weights 299/587/114 per thousand; pure
    // red 255 gives 76245/1000 = 76.
    for (size_t i = 0; i < 彩色->像素.size(); i += 4)
        灰.像素.push_back(static_cast<uint8_t>((299 * 彩色->像素[i] + 587 * 彩色->像素[i + 1] + 114 * 彩色->像素[i + 2]) / 1000));
    // zbar's own decoder keeps the bytes; zbarimg may guess another character set.
    auto 读出 = testsupport::zbar解码(灰);
    // Anything but exactly one symbol becomes a message, so the caller's comparison fails and
    // shows the count.
    return 读出.size() == 1 ? 读出.front() : "zbar found " + std::to_string(读出.size()) + " symbols";
}

}  // namespace clitest
