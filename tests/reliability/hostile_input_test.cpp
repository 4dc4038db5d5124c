// Classes of hostile input, each with several variants: outputs that are streams, links
// or read-only files, signals in a crowded batch, sizes and counts without a bound,
// resolutions a format cannot hold, text in UTF-16 and UTF-32, names at the length limit.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/reliability/tool_process.h"

namespace reliability {
namespace {

namespace fs = std::filesystem;

// One run with its standard output on 输出 opened with 方式 (O_APPEND, say), standard
// error on 错误到, an optional file-size limit and an optional user to run as.
struct 特别运行 {
    std::vector<std::string> 参数;
    std::string 输出 = "/dev/null";
    int 方式 = O_WRONLY | O_CREAT | O_TRUNC;
    std::string 错误到 = "/dev/null";
    rlim_t 文件上限 = RLIM_INFINITY;
    uid_t 用户 = 0;  // 0: as the test runs
};

pid_t 启动(const 特别运行& 运行) {
    std::vector<std::string> 命令{XLX_QR_TOOL};
    命令.insert(命令.end(), 运行.参数.begin(), 运行.参数.end());
    std::vector<char*> argv;
    for (auto& 项 : 命令) argv.push_back(项.data());
    argv.push_back(nullptr);
    const pid_t 进程 = fork();
    if (进程 != 0) return 进程;
    const int 出 = open(运行.输出.c_str(), 运行.方式, 0644);
    const int 错 = open(运行.错误到.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (出 < 0 || 错 < 0) _exit(126);
    dup2(出, STDOUT_FILENO);
    dup2(错, STDERR_FILENO);
    if (运行.文件上限 != RLIM_INFINITY) {
        const rlimit 限{运行.文件上限, 运行.文件上限};
        setrlimit(RLIMIT_FSIZE, &限);
    }
    if (运行.用户 != 0 && (setgid(运行.用户) != 0 || setuid(运行.用户) != 0)) _exit(125);
    execv(argv[0], argv.data());
    _exit(127);
}

int 等待(pid_t 进程) {
    int 状态 = 0;
    waitpid(进程, &状态, 0);
    return WIFSIGNALED(状态) ? 128 + WTERMSIG(状态) : WEXITSTATUS(状态);
}

int 运行(const 特别运行& 运行) { return 等待(启动(运行)); }

// Files in the folder whose names start with a dot: what a temporary file is named.
std::vector<std::string> 临时文件(const fs::path& 目录) {
    std::vector<std::string> 名;
    for (const auto& 项 : fs::directory_iterator(目录))
        if (项.path().filename().string().front() == '.') 名.push_back(项.path().filename().string());
    return 名;
}

class 恶意输入测试 : public ::testing::Test {
protected:
    临时目录 目录;
    std::string 路径(const std::string& 名) const { return (目录 / 名).string(); }
};

// A stream named as a file is written where the descriptor points, appending where it
// appends: the log keeps what it held.
TEST_F(恶意输入测试, StreamsNamedAsFilesAppendInPlace) {
    const std::string 参照 = 运行进程({{XLX_QR_TOOL, "-t", "txt", "A"}, "", "", {}}).输出;
    ASSERT_FALSE(参照.empty());
    fs::create_symlink("/dev/stdout", 目录 / "out-link");
    struct 情形 {
        std::string 目标;
        bool 经标准错误;
    };
    const 情形 情形表[] = {
        {"/dev/stdout", false}, {"/dev/fd/1", false}, {"/proc/self/fd/1", false},
        {路径("out-link"), false}, {"/dev/stderr", true}, {"/dev/fd/2", true},
    };
    for (const auto& 例 : 情形表) {
        写文件(目录 / "log.txt", "earlier lines\n");
        特别运行 跑{{"-o", 例.目标, "-t", "txt", "A"}};
        (例.经标准错误 ? 跑.错误到 : 跑.输出) = 路径("log.txt");
        跑.方式 = O_WRONLY | O_CREAT | O_APPEND;
        EXPECT_EQ(运行(跑), 0) << 例.目标;
        EXPECT_EQ(读文件(目录 / "log.txt"), "earlier lines\n" + 参照) << 例.目标;
        EXPECT_FALSE(fs::is_symlink(目录 / "log.txt"));
    }
    EXPECT_EQ(临时文件(目录.路径()), std::vector<std::string>{});
}

// A file its owner made read-only is refused, as a redirect would refuse it, whoever may
// write its folder; directly and through a link.
TEST_F(恶意输入测试, ReadOnlyFilesAreNotReplaced) {
    写文件(目录 / "ro.png", "keep");
    chmod(路径("ro.png").c_str(), 0444);
    fs::create_symlink("ro.png", 目录 / "ro-link.png");
    for (const std::string 名 : {"ro.png", "ro-link.png"}) {
        特别运行 跑{{"-o", 路径(名), "A"}};
        跑.错误到 = 路径("err");
        EXPECT_EQ(运行(跑), 1) << 名;
        EXPECT_NE(读文件(目录 / "err").find("cannot write '" + 路径(名) + "': Permission denied"), std::string::npos)
            << 读文件(目录 / "err");
        EXPECT_EQ(读文件(目录 / "ro.png"), "keep");
        EXPECT_EQ(fs::status(目录 / "ro.png").permissions(), fs::perms(0444));
    }
    // Another user who may write the folder but not the file, as the shell's redirect sees it.
    if (geteuid() == 0) {
        constexpr uid_t 无名 = 65534;
        chmod(目录.路径().c_str(), 0777);
        写文件(目录 / "theirs.png", "root's");
        chmod(路径("theirs.png").c_str(), 0644);
        特别运行 跑{{"-o", 路径("theirs.png"), "A"}};
        跑.用户 = 无名;
        const int 退出码 = 运行(跑);
        // 127: the program could not be started as that user, whom a private folder on its
        // path (a clone in a mktemp -d folder) keeps out.
        if (退出码 == 127) GTEST_SKIP() << "user " << 无名 << " cannot reach " << XLX_QR_TOOL;
        EXPECT_EQ(退出码, 1);
        EXPECT_EQ(读文件(目录 / "theirs.png"), "root's");
        struct stat 状态 {};
        ASSERT_EQ(stat(路径("theirs.png").c_str(), &状态), 0);
        EXPECT_EQ(状态.st_uid, 0u) << "still root's file";
    }
    EXPECT_EQ(临时文件(目录.路径()), std::vector<std::string>{});
}

// A dangling link's target is created whole or not at all: a write cut by a file-size
// limit leaves nothing there, in the link's folder or in the target's.
TEST_F(恶意输入测试, DanglingLinksGetTheirTargetWholeOrNotAtAll) {
    fs::create_directory(目录 / "elsewhere");
    struct 情形 {
        std::string 链接, 指向, 目标;
    };
    const 情形 情形表[] = {
        {"near.bmp", "target.bmp", "target.bmp"},
        {"far.svg", "elsewhere/target.svg", "elsewhere/target.svg"},
        {"abs.bmp", 路径("elsewhere/abs.bmp"), "elsewhere/abs.bmp"},
    };
    for (const auto& 例 : 情形表) {
        fs::create_symlink(例.指向, 目录 / 例.链接);
        特别运行 跑{{"-s", "3000", "-o", 路径(例.链接), std::string(2900, 'a')}};
        跑.文件上限 = 4000;
        EXPECT_EQ(运行(跑), 1) << 例.链接;
        EXPECT_FALSE(fs::exists(目录 / 例.目标)) << 例.链接 << ": nothing partial at the target";
        EXPECT_TRUE(fs::is_symlink(目录 / 例.链接));

        EXPECT_EQ(运行({{"-o", 路径(例.链接), "A"}}), 0) << 例.链接;
        EXPECT_TRUE(fs::is_symlink(目录 / 例.链接)) << "the link stays a link";
        EXPECT_TRUE(fs::is_regular_file(目录 / 例.目标));
    }
    EXPECT_EQ(临时文件(目录.路径()), std::vector<std::string>{});
    EXPECT_EQ(临时文件(目录 / "elsewhere"), std::vector<std::string>{});
}

// Ctrl-C, kill or a closed terminal in a batch with far more workers asked for than the
// clean-up could once hold: no temporary file is left, whatever -j.
TEST_F(恶意输入测试, SignalsInACrowdedBatchLeaveNoTemporaryFiles) {
    std::string 列表;
    for (int i = 0; i < 400; ++i) 列表 += "line " + std::to_string(i) + "\n";
    写文件(目录 / "list.txt", 列表);
    for (int 信号 : {SIGINT, SIGTERM, SIGHUP}) {
        for (const char* 任务数 : {"200", "2147483647"}) {
            fs::remove_all(目录 / "out");
            const pid_t 进程 = 启动({{"--batch", 路径("list.txt"), "-o", 路径("out"), "-t", "png", "-s", "6000",
                                      "-j", 任务数}});
            // Wait until files are being written, then interrupt.
            for (int 次 = 0; 次 < 400 && (!fs::exists(目录 / "out") || 临时文件(目录 / "out").empty()); ++次)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            kill(进程, 信号);
            EXPECT_EQ(等待(进程), 128 + 信号) << 任务数;
            EXPECT_EQ(临时文件(目录 / "out"), std::vector<std::string>{}) << "signal " << 信号 << ", -j " << 任务数;
        }
    }
}

// Sizes from --scale, -m and the terminal drawings are bounded before anything is
// written, with a message that names the largest size; none ends in an empty success.
TEST_F(恶意输入测试, SizesAreBoundedOnEveryRoute) {
    struct 情形 {
        std::vector<std::string> 参数;
        std::string 最大;  // the largest size the message names
    };
    const std::string 大边距 = "2147483647";
    const 情形 情形表[] = {
        {{"--scale", "5000", "-t", "png"}, "16384x16384"},
        {{"--scale", "5000", "-t", "bmp"}, "16384x16384"},
        {{"--scale", "5000", "-t", "svg"}, "16384x16384"},
        {{"-m", 大边距, "-t", "png"}, "16384x16384"},
        {{"-m", "1100000000", "-t", "bmp"}, "16384x16384"},
        {{"-m", 大边距, "-t", "svg"}, "1024"},
        {{"-m", 大边距, "-t", "utf8"}, "1024"},
        {{"-m", 大边距, "-t", "ansi"}, "1024"},
        {{"-m", 大边距, "-t", "ansiutf8"}, "1024"},
        {{"-m", "600", "-t", "ansi"}, "1024"},
        {{"-m", 大边距, "-s", "300", "-t", "png"}, "16384x16384"},
        {{"-m", "200", "-s", "300", "-t", "bmp"}, "use -s 421"},
    };
    for (const auto& 例 : 情形表) {
        auto 参数 = 例.参数;
        参数.insert(参数.end(), {"-o", 路径("x"), "A"});
        特别运行 跑{参数};
        跑.错误到 = 路径("err");
        fs::remove(目录 / "err");
        EXPECT_EQ(运行(跑), 1) << 参数[1] << " " << 参数[3];
        const std::string 错误 = 读文件(目录 / "err");
        EXPECT_NE(错误.find(例.最大), std::string::npos) << 错误;
        EXPECT_FALSE(fs::exists(目录 / "x")) << 参数[1] << " " << 参数[3];
    }
}

// A resolution beyond what PNG and BMP keep (31 bits of pixels per metre) is a usage
// error; the largest allowed one is written exactly.
TEST_F(恶意输入测试, ResolutionsBeyondTheFormatAreRefused) {
    for (const char* dpi : {"54000001", "2147483647", "99999999999"}) {
        auto 结果 = 运行进程({{XLX_QR_TOOL, "--dpi", dpi, "-o", 路径("d.png"), "A"}, "", "", {}});
        EXPECT_EQ(结果.状态, 2) << dpi;
        EXPECT_FALSE(fs::exists(目录 / "d.png"));
    }
    for (const char* 格式 : {"png", "bmp"}) {
        const std::string 名 = 路径(std::string("d.") + 格式);
        ASSERT_EQ(运行进程({{XLX_QR_TOOL, "--dpi", "54000000", "-o", 名, "A"}, "", "", {}}).状态, 0);
        const std::string 文件 = 读文件(名);
        uint32_t 每米 = 0;
        if (格式 == std::string("png")) {
            const size_t 处 = 文件.find("pHYs") + 4;
            for (size_t i = 0; i < 4; ++i) 每米 = 每米 << 8 | static_cast<uint8_t>(文件[处 + i]);
        } else {
            for (size_t i = 0; i < 4; ++i) 每米 |= static_cast<uint32_t>(static_cast<uint8_t>(文件[38 + i])) << (8 * i);
        }
        EXPECT_EQ(每米, 2125984252u) << 格式 << ": 54000000 / 0.0254, within 2^31 - 1";
    }
}

// Text in encodings whose newline is more than the byte 0x0A: converted first, then the
// newline dropped and the lines split. U+010A is the bytes 0A 01 in UTF-16LE.
TEST_F(恶意输入测试, WideEncodingsAreConvertedBeforeLinesAreFound) {
    auto 文本 = [](const std::string& 内容) {
        return 运行进程({{XLX_QR_TOOL, "-t", "txt", 内容}, "", "", {}}).输出;
    };
    auto 编码 = [&](const std::string& utf8, const std::string& 名) {
        return 运行进程({{"/usr/bin/iconv", "-f", "UTF-8", "-t", 名}, utf8, "", {}}).输出;
    };
    for (const std::string 名 : {"UTF-16BE", "UTF-16LE", "UTF-16", "UTF-32BE", "UTF-32LE", "UTF-32"}) {
        for (const std::string 内容 : {"A", "\u010A\u0A0A"}) {
            auto 单个 = 运行进程({{XLX_QR_TOOL, "--encoding", 名, "-t", "txt"}, 编码(内容 + "\n", 名), "", {}});
            EXPECT_EQ(单个.状态, 0) << 名 << ": " << 单个.错误;
            EXPECT_EQ(单个.输出, 文本(内容)) << 名 << ": the newline is dropped, nothing else";
        }
        fs::remove_all(目录 / "out");
        auto 批量 = 运行进程({{XLX_QR_TOOL, "--encoding", 名, "--batch", "-", "-o", 路径("out"), "-t", "txt"},
                              编码("\u010A\nB\n\n\u0A0Ac\n", 名), "", {}});
        EXPECT_EQ(批量.状态, 0) << 名 << ": " << 批量.错误;
        EXPECT_EQ(读文件(目录 / "out" / "0001.txt"), 文本("\u010A")) << 名;
        EXPECT_EQ(读文件(目录 / "out" / "0002.txt"), 文本("B")) << 名;
        EXPECT_EQ(读文件(目录 / "out" / "0004.txt"), 文本("\u0A0Ac")) << 名;
        EXPECT_FALSE(fs::exists(目录 / "out" / "0005.txt")) << 名;
    }
}

// A legal name near the 255-byte limit is written, whatever its characters.
TEST_F(恶意输入测试, NamesAtTheLengthLimitAreWritten) {
    std::string 汉字;
    for (int i = 0; i < 83; ++i) 汉字 += "码";  // 249 bytes
    for (const std::string& 名 : {std::string(251, 'n') + ".png", std::string(255, 'n'), 汉字 + ".png",
                                 std::string(248, 'n') + ".png"}) {
        写文件(目录 / 名, "old");
        auto 结果 = 运行进程({{XLX_QR_TOOL, "-t", "png", "-o", 路径(名), "A"}, "", "", {}});
        EXPECT_EQ(结果.状态, 0) << 名.size() << ": " << 结果.错误;
        EXPECT_EQ(读文件(目录 / 名).substr(0, 4), "\x89PNG") << 名.size();
    }
    EXPECT_EQ(临时文件(目录.路径()), std::vector<std::string>{});
}

}  // namespace
}  // namespace reliability
