// Per-process cost of a few command lines, run alternately: each round starts every command
// once, in turn, so a burst of load on this shared machine falls on all of them alike. Every
// start is timed on its own (spawn to reap, wall clock) and its minor page faults come from
// the kernel's account of that child; the medians over the rounds are printed, less those of
// the first command (a do-nothing baseline such as /bin/true).
//   process_time ROUNDS -- CMD1 ARGS... -- CMD2 ARGS... ...
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct 计量 {
    double 毫秒 = 0;
    long 缺页 = 0;
};

计量 运行一次(const std::vector<char*>& argv) {
    posix_spawn_file_actions_t 动作;
    posix_spawn_file_actions_init(&动作);
    posix_spawn_file_actions_addopen(&动作, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    timespec 起, 止;
    clock_gettime(CLOCK_MONOTONIC, &起);
    pid_t 进程;
    if (posix_spawn(&进程, argv[0], &动作, nullptr, argv.data(), environ) != 0) {
        std::fprintf(stderr, "process_time: cannot start %s\n", argv[0]);
        std::exit(1);
    }
    int 状态 = 0;
    rusage 用量{};
    wait4(进程, &状态, 0, &用量);
    clock_gettime(CLOCK_MONOTONIC, &止);
    posix_spawn_file_actions_destroy(&动作);
    if (!WIFEXITED(状态) || WEXITSTATUS(状态) != 0) {
        std::fprintf(stderr, "process_time: %s failed\n", argv[0]);
        std::exit(1);
    }
    return {(止.tv_sec - 起.tv_sec) * 1e3 + (止.tv_nsec - 起.tv_nsec) / 1e6, 用量.ru_minflt};
}

template <typename T>
T 中位数(std::vector<T> 值) {
    std::nth_element(值.begin(), 值.begin() + static_cast<std::ptrdiff_t>(值.size() / 2), 值.end());
    return 值[值.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4 || std::strcmp(argv[2], "--") != 0) {
        std::fprintf(stderr, "usage: process_time ROUNDS -- CMD ARGS... [-- CMD ARGS...]...\n");
        return 2;
    }
    const int 轮数 = std::max(1, std::atoi(argv[1]));
    std::vector<std::vector<char*>> 命令;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0) {
            if (!命令.empty()) 命令.back().push_back(nullptr);
            命令.emplace_back();
        } else {
            命令.back().push_back(argv[i]);
        }
    }
    命令.back().push_back(nullptr);
    std::vector<std::vector<double>> 毫秒(命令.size());
    std::vector<std::vector<long>> 缺页(命令.size());
    for (int 轮 = 0; 轮 < 轮数; ++轮)
        for (size_t c = 0; c < 命令.size(); ++c) {
            const 计量 m = 运行一次(命令[c]);
            毫秒[c].push_back(m.毫秒);
            缺页[c].push_back(m.缺页);
        }
    const double 基时 = 中位数(毫秒[0]);
    const long 基页 = 中位数(缺页[0]);
    for (size_t c = 1; c < 命令.size(); ++c)
        std::printf("%s %.3f %ld\n", 命令[c][0], 中位数(毫秒[c]) - 基时, 中位数(缺页[c]) - 基页);
    return 0;
}
