// Raster writers stream: a version-40 symbol at 3000 × 3000 pixels is written in every raster
// format by a child process whose peak resident memory stays under 16 MB (a whole RGB picture
// would be 27 MB). The child reports its own peak (VmHWM).
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

extern char** environ;

namespace {

struct 子进程结果 {
    int 状态 = -1;
    std::string 输出;
};

子进程结果 运行并量(const std::string& 格式) {
    子进程结果 结果;
    int 管道[2];
    if (pipe(管道) != 0) return 结果;
    posix_spawn_file_actions_t 动作;
    posix_spawn_file_actions_init(&动作);
    posix_spawn_file_actions_adddup2(&动作, 管道[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&动作, 管道[0]);
    std::string 程序 = XLX_WRITE_MEMORY_PROGRAM, 参数 = 格式;
    char* argv[] = {程序.data(), 参数.data(), nullptr};
    pid_t pid = 0;
    const int 错 = posix_spawn(&pid, 程序.c_str(), &动作, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&动作);
    close(管道[1]);
    if (错 == 0) {
        char 块[256];
        for (ssize_t n; (n = read(管道[0], 块, sizeof 块)) > 0;) 结果.输出.append(块, static_cast<size_t>(n));
        int 状况 = 0;
        if (waitpid(pid, &状况, 0) == pid && WIFEXITED(状况)) 结果.状态 = WEXITSTATUS(状况);
    }
    close(管道[0]);
    return 结果;
}

TEST(内存, 版本40在3000像素见方时每种栅格格式的峰值内存低于16MB) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "a sanitizer's shadow memory is part of the peak";
#endif
    // Expected sizes pin down that the whole picture was written, not cut short.
    const int64_t 像素 = 3000LL * 3000;
    struct 例 {
        const char* 格式;
        int64_t 最少字节;
    };
    const 例 表[] = {{"bmp", 像素 * 3}, {"pbm", 像素 / 8}, {"pgm", 像素}, {"pam", 像素 * 3}, {"xpm", 像素},
                     {"xbm", 像素 / 8 * 6}, {"png", 1000}, {"png-uri", 1000}};
    for (const 例& c : 表) {
        SCOPED_TRACE(c.格式);
        const 子进程结果 r = 运行并量(c.格式);
        ASSERT_EQ(r.状态, 0);
        long long 字节 = 0;
        long 峰值KB = 0;
        ASSERT_EQ(std::sscanf(r.输出.c_str(), "%lld %ld", &字节, &峰值KB), 2) << r.输出;
        EXPECT_GE(字节, c.最少字节);
        EXPECT_GT(峰值KB, 0);
        EXPECT_LT(峰值KB, 16 * 1024) << "peak " << 峰值KB << " KB";
        RecordProperty(std::string("peak_kb_") + c.格式, std::to_string(峰值KB));
        std::printf("%s: %lld bytes, peak %ld KB\n", c.格式, 字节, 峰值KB);
    }
}

}  // namespace
