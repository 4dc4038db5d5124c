// The formats and styles the command line gets from the library's writers, each turned into
// pixels by the tool its users have for it and read back by zbar.
#include "tests/cli/cli_fixture.h"
#include "tests/support/zbar_decode.h"

namespace clitest {
namespace {

const std::string 内容 = "https://example.com/p/c/17yq18lq3slc?source=writers";

// The file as pixels through a converter to PNG, then zbar; or what went wrong.
std::string 转换后解码(const std::vector<std::string>& 命令, const std::filesystem::path& 图) {
    testsupport::进程请求 请求;
    请求.命令 = 命令;
    auto 结果 = testsupport::运行进程(请求);
    if (结果.状态 != 0) return 命令.front() + " failed: " + 结果.错误;
    auto 彩色 = 读PNG彩色(读文件(图));
    if (!彩色) return "no PNG from " + 命令.front();
    testsupport::灰度图 灰{彩色->宽, 彩色->高, {}};
    for (size_t i = 0; i < 彩色->像素.size(); i += 4) 灰.像素.push_back(彩色->像素[i + 1]);
    auto 读出 = testsupport::zbar解码(灰);
    return 读出.size() == 1 ? 读出.front() : "zbar found " + std::to_string(读出.size()) + " symbols";
}

TEST_F(工具测试, EveryNewFormatReadsBackThroughItsOwnTools) {
    struct 例 {
        const char* 格式;
        std::vector<std::string> 转换;  // {IN} and {OUT} stand for the files
    };
    const std::string 图 = 路径("x.png");
    for (const 例& e : {例{"pbm", {"/usr/bin/convert", "{IN}", "{OUT}"}}, 例{"pgm", {"/usr/bin/convert", "{IN}", "{OUT}"}},
                        例{"pam", {"/usr/bin/convert", "{IN}", "{OUT}"}}, 例{"xpm", {"/usr/bin/convert", "{IN}", "{OUT}"}},
                        例{"xbm", {"/usr/bin/convert", "{IN}", "{OUT}"}},
                        例{"eps", {"/usr/bin/gs", "-q", "-dNOPAUSE", "-dBATCH", "-dSAFER", "-dEPSCrop", "-sDEVICE=png16m",
                                   "-r144", "-sOutputFile={OUT}", "{IN}"}},
                        例{"pdf", {"/usr/bin/pdftoppm", "-png", "-r", "144", "-singlefile", "{IN}", "{STEM}"}}}) {
        const std::string 文件 = 路径(std::string("x.") + e.格式);
        auto 结果 = 运行工具({"-o", 文件, "--dark", "203040", 内容});
        ASSERT_EQ(结果.状态, 0) << e.格式 << ": " << 结果.错误;
        std::vector<std::string> 命令;
        for (std::string 参 : e.转换) {
            for (const auto& [记号, 值] : {std::pair<std::string, std::string>{"{IN}", 文件}, {"{OUT}", 图}, {"{STEM}", 路径("x")}})
                if (const auto 处 = 参.find(记号); 处 != std::string::npos) 参.replace(处, 记号.size(), 值);
            命令.push_back(参);
        }
        std::filesystem::remove(图);
        EXPECT_EQ(转换后解码(命令, 图), 内容) << e.格式;
    }
}

TEST_F(工具测试, TextFormatsAndDataUriHoldTheSymbol) {
    // ascii: "##" a dark module, two spaces a light one; asciii the other way round.
    auto 矩阵 = 运行工具({"-t", "txt", 内容});
    ASSERT_EQ(矩阵.状态, 0);
    for (const char* 格式 : {"ascii", "asciii"}) {
        auto 结果 = 运行工具({"-t", 格式, "-m", "0", 内容});
        ASSERT_EQ(结果.状态, 0) << 结果.错误;
        std::string 位;
        const bool 反 = std::string(格式) == "asciii";
        for (size_t i = 0; i < 结果.输出.size();) {
            if (结果.输出[i] == '\n') {
                位 += '\n';
                ++i;
                continue;
            }
            位 += (结果.输出[i] == '#') != 反 ? '1' : '0';
            i += 2;
        }
        EXPECT_EQ(位, 矩阵.输出) << 格式;
    }
    auto 链接 = 运行工具({"-t", "datauri", 内容});
    ASSERT_EQ(链接.状态, 0) << 链接.错误;
    const std::string 头 = "data:image/png;base64,";
    ASSERT_EQ(链接.输出.rfind(头, 0), 0u) << 链接.输出.substr(0, 40);
    testsupport::进程请求 请求;
    请求.命令 = {"/usr/bin/base64", "-d"};
    请求.标准输入 = 链接.输出.substr(头.size());
    auto 解 = testsupport::运行进程(请求);
    ASSERT_EQ(解.状态, 0) << 解.错误;
    auto 图 = 读PNG(解.输出);
    ASSERT_TRUE(图);
    EXPECT_EQ(testsupport::zbar解码(*图), std::vector<std::string>{内容});
}

TEST_F(工具测试, BrandedCodesReadBackOrAreRefused) {
    // Logos: a plain red PNG (written here with zlib through python3) and an SVG circle.
    testsupport::进程请求 画标志;
    画标志.命令 = {"/usr/bin/python3", "-c",
                   "import sys,zlib,struct\n"
                   "def c(t,d): return struct.pack('>I',len(d))+t+d+struct.pack('>I',zlib.crc32(t+d))\n"
                   "raw=b''.join(b'\\x00'+b'\\xcc\\x22\\x22'*24 for _ in range(24))\n"
                   "open(sys.argv[1],'wb').write(b'\\x89PNG\\r\\n\\x1a\\n'+c(b'IHDR',struct.pack('>IIBBBBB',24,24,8,2,0,0,0))"
                   "+c(b'IDAT',zlib.compress(raw))+c(b'IEND',b''))\n",
                   路径("logo.png")};
    ASSERT_EQ(testsupport::运行进程(画标志).状态, 0);
    写文件(目录 / "logo.svg",
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"><circle cx=\"4\" cy=\"4\" r=\"4\"/></svg>");
    struct 例 {
        std::vector<std::string> 选项;
        const char* 文件;
    };
    for (const 例& e : {例{{"--shape", "dot"}, "a.png"}, 例{{"--shape", "rounded"}, "b.svg"},
                        例{{"--logo", 路径("logo.png"), "--shape", "dot"}, "c.png"}, 例{{"--logo", 路径("logo.svg")}, "d.svg"},
                        例{{"--kind-color", "finder=aa0000/ffeeee", "--kind-color", "data=003366"}, "e.png"},
                        例{{"--kind-color", "timing=777777", "--kind-color", "quiet-zone=/fffff0"}, "f.svg"}}) {
        std::vector<std::string> 参数{"--verify", "--info", "-o", 路径(e.文件)};
        参数.insert(参数.end(), e.选项.begin(), e.选项.end());
        参数.push_back(内容);
        auto 结果 = 运行工具(参数);
        ASSERT_EQ(结果.状态, 0) << e.文件 << ": " << 结果.错误;
        const std::string 文件 = 路径(e.文件);
        const std::string 读出 = 文件.ends_with(".svg") ? 画SVG后解码(文件) : [&] {
            auto 彩色 = 读PNG彩色(读文件(文件));
            if (!彩色) return std::string("no PNG");
            testsupport::灰度图 灰{彩色->宽, 彩色->高, {}};
            for (size_t i = 0; i < 彩色->像素.size(); i += 4) 灰.像素.push_back(彩色->像素[i + 1]);
            auto r = testsupport::zbar解码(灰);
            return r.size() == 1 ? r.front() : std::string("unread");
        }();
        EXPECT_EQ(读出, 内容) << e.文件;
        // A logo raises the level to H unless one was given.
        if (e.选项.front() == "--logo") {
            EXPECT_NE(结果.错误.find("level: H"), std::string::npos) << 结果.错误;
        }
    }
    // A Micro QR has no room for a logo: refused, with nothing written.
    auto 拒 = 运行工具({"-M", "--logo", 路径("logo.png"), "-o", 路径("m.png"), "12345"});
    EXPECT_EQ(拒.状态, 1) << 拒.错误;
    EXPECT_FALSE(std::filesystem::exists(目录 / "m.png"));
    // Shapes and logos on other formats, colours on black-and-white ones: a warning.
    auto 警 = 运行工具({"--shape", "dot", "--dark", "112233", "-t", "pbm", "-o", 路径("w.pbm"), 内容});
    EXPECT_EQ(警.状态, 0);
    EXPECT_NE(警.错误.find("warning: colours have no effect on pbm"), std::string::npos) << 警.错误;
    EXPECT_NE(警.错误.find("warning: --shape and --logo have no effect on pbm"), std::string::npos) << 警.错误;
}

}  // namespace
}  // namespace clitest
