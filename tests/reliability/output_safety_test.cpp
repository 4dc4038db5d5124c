// Outputs are all or nothing: a write that fails part-way or a signal while writing
// leaves no partial file, and an existing target keeps its old content. The drawings in
// modules cost what the module count costs, whatever the size asked for.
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

// One run of the tool with a resource limit, standard output to a file and standard
// error to a file; started, not waited for.
struct 受限运行 {
    std::vector<std::string> 参数;
    int 资源 = -1;  // RLIMIT_FSIZE, RLIMIT_AS or -1
    rlim_t 上限 = 0;
    std::string 标准输出到 = "/dev/null";
    std::string 标准错误到;
};

pid_t 启动(const 受限运行& 运行) {
    std::vector<std::string> 命令{XLX_QR_TOOL};
    命令.insert(命令.end(), 运行.参数.begin(), 运行.参数.end());
    std::vector<char*> argv;
    for (auto& 项 : 命令) argv.push_back(项.data());
    argv.push_back(nullptr);
    const pid_t 进程 = fork();
    if (进程 != 0) return 进程;
    if (运行.资源 >= 0) {
        const rlimit 限{运行.上限, 运行.上限};
        setrlimit(运行.资源, &限);
    }
    const int 出 = open(运行.标准输出到.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int 错 = open(运行.标准错误到.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (出 < 0 || 错 < 0) _exit(126);
    dup2(出, STDOUT_FILENO);
    dup2(错, STDERR_FILENO);
    execv(argv[0], argv.data());
    _exit(127);
}

// Exit status, or 128 + the signal that ended it.
int 等待(pid_t 进程) {
    int 状态 = 0;
    waitpid(进程, &状态, 0);
    return WIFSIGNALED(状态) ? 128 + WTERMSIG(状态) : WEXITSTATUS(状态);
}

class 输出安全测试 : public ::testing::Test {
protected:
    临时目录 目录;
    std::string 路径(const std::string& 名) const { return (目录 / 名).string(); }
    // Everything in the folder but the files the test put there itself.
    std::vector<std::string> 其他文件(const std::vector<std::string>& 已知) const {
        std::vector<std::string> 其他;
        for (const auto& 项 : std::filesystem::directory_iterator(目录.路径())) {
            const std::string 名 = 项.path().filename().string();
            if (std::find(已知.begin(), 已知.end(), 名) == 已知.end()) 其他.push_back(名);
        }
        return 其他;
    }
};

// A file-size limit fails the write part-way: status 1 with the reason, the old target
// intact, no temporary file left.
TEST_F(输出安全测试, WriteFailingPartWayLeavesTheTargetAsItWas) {
    const std::vector<std::string> 目标 = {"big.bmp", "big.svg", "big.txt"};
    for (const std::string& 名 : 目标) {
        写文件(目录 / 名, "old content");
        const std::string 内容(2900, 'a');
        写文件(目录 / "content", 内容);
        受限运行 运行{{"-i", 路径("content"), "-o", 路径(名)}, RLIMIT_FSIZE, 4000, "/dev/null", 路径("stderr")};
        if (名 != "big.txt") 运行.参数.insert(运行.参数.begin(), {"-s", "3000"});  // txt is sized in modules
        EXPECT_EQ(等待(启动(运行)), 1) << 名;
        EXPECT_EQ(读文件(目录 / "stderr"), "xilaixia-qr: cannot write '" + 路径(名) + "': File too large\n");
        EXPECT_EQ(读文件(目录 / 名), "old content") << 名;
        EXPECT_EQ(其他文件({"big.bmp", "big.svg", "big.txt", "content", "stderr"}), std::vector<std::string>{}) << 名;
    }
}

// Standard output that cannot take the bytes: status 1 and the reason, for every format.
TEST_F(输出安全测试, FullStandardOutputIsAnError) {
    for (const std::string 格式 : {"bmp", "png", "svg", "txt", "utf8", "ansi", "ansiutf8"}) {
        // -s only where it applies: elsewhere it would add a warning.
        const bool 像素 = 格式 == "bmp" || 格式 == "png" || 格式 == "svg";
        std::vector<std::string> 命令{XLX_QR_TOOL, "-t", 格式, std::string(1000, 'a')};
        if (像素) 命令.insert(命令.begin() + 3, {"-s", "2000"});
        auto 结果 = 运行进程({命令, "", "/dev/full", {}});
        EXPECT_EQ(结果.状态, 1) << 格式;
        EXPECT_EQ(结果.错误, "xilaixia-qr: cannot write standard output: No space left on device\n") << 格式;
    }
}

// SIGINT, SIGTERM or SIGHUP in the middle of a large picture: the process ends by the
// signal, the temporary file is gone and the target keeps its old content.
TEST_F(输出安全测试, SignalWhileWritingLeavesNoPartialFile) {
    for (int 信号 : {SIGINT, SIGTERM, SIGHUP}) {
        写文件(目录 / "a.bmp", "old content");
        const pid_t 进程 = 启动({{"-s", "16384", "-o", 路径("a.bmp"), "LARGE"}, -1, 0, "/dev/null", 路径("stderr")});
        // Wait until the temporary file holds a good part of the picture.
        bool 写到一半 = false;
        for (int i = 0; i < 2000 && !写到一半; ++i) {
            for (const auto& 名 : 其他文件({"a.bmp", "stderr"}))
                if (std::error_code 错; std::filesystem::file_size(目录 / 名, 错) > (8u << 20)) 写到一半 = true;
            if (!写到一半) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_TRUE(写到一半) << "no temporary file grew";
        kill(进程, 信号);
        EXPECT_EQ(等待(进程), 128 + 信号);
        EXPECT_EQ(读文件(目录 / "a.bmp"), "old content");
        EXPECT_EQ(其他文件({"a.bmp", "stderr"}), std::vector<std::string>{});
    }
}

// What cannot be replaced by a renamed file is written in place: a device stays a
// device; a link keeps linking to the file, which gets the new content.
TEST_F(输出安全测试, DevicesAndLinksAreNotReplaced) {
    auto 设备 = 运行进程({{XLX_QR_TOOL, "-o", "/dev/null", "ABC"}, "", {}, {}});
    EXPECT_EQ(设备.状态, 0) << 设备.错误;
    struct stat 状态 {};
    ASSERT_EQ(stat("/dev/null", &状态), 0);
    EXPECT_TRUE(S_ISCHR(状态.st_mode));

    写文件(目录 / "file.txt", "old content");
    std::filesystem::create_symlink(目录 / "file.txt", 目录 / "link.txt");
    auto 链 = 运行进程({{XLX_QR_TOOL, "-o", 路径("link.txt"), "ABC"}, "", {}, {}});
    EXPECT_EQ(链.状态, 0) << 链.错误;
    EXPECT_TRUE(std::filesystem::is_symlink(目录 / "link.txt"));
    EXPECT_EQ(读文件(目录 / "file.txt").substr(0, 7), "1111111");
}

// An SVG is drawn in modules: the largest picture size, which a raster could not hold
// in 200 MB, costs nothing more.
// AddressSanitizer reserves its shadow memory as address space: there the limit stays off
// and only the file's size is checked.
#ifdef __SANITIZE_ADDRESS__
constexpr int 地址空间 = -1;
#else
constexpr int 地址空间 = RLIMIT_AS;
#endif

TEST_F(输出安全测试, HugeSvgNeedsNoRaster) {
    受限运行 运行{{"-s", "16384", "-o", 路径("a.svg"), std::string(2900, 'a')},
                  地址空间, rlim_t{200} << 20, "/dev/null", 路径("stderr")};
    EXPECT_EQ(等待(启动(运行)), 0) << 读文件(目录 / "stderr");
    const auto 大小 = std::filesystem::file_size(目录 / "a.svg");
    EXPECT_GT(大小, 1000u);
    EXPECT_LT(大小, 400u << 10) << "a version-40 symbol's path, not pixels";
}

}  // namespace
}  // namespace reliability
