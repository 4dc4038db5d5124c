/*
 * Runs a program as a child whose standard streams are redirected to files in a private temporary
 * directory, then waits and reads those files back. A pseudo-terminal variant collects everything
 * the terminal showed instead. In the child, redirection, closing, the memory limit and exec
 * happen in that order. Exit codes 124 to 127 mark a setup step that failed there. The file
 * helpers read and write whole files in binary mode and throw on failure.
 */
#include "tests/support/process.h"

#include <fcntl.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace testsupport {

namespace {

// In the child only: anything failing here ends it with a status no test expects.
void 重定向(const std::filesystem::path& 文件, int 目标, int 方式) {
    // Mode 0600 matters only when O_CREAT makes a new file.
    const int fd = open(文件.c_str(), 方式, 0600);
    if (fd < 0 || dup2(fd, 目标) < 0) _exit(125);
    close(fd);
}

[[noreturn]] void 执行(std::vector<std::string> 命令, const std::filesystem::path& 目录) {
    // execv does no PATH search, so the first word of the command must be a path.
    if (!目录.empty() && chdir(目录.c_str()) != 0) _exit(126);
    std::vector<char*> 参数表;
    for (auto& 项 : 命令) 参数表.push_back(项.data());
    参数表.push_back(nullptr);
    execv(参数表[0], 参数表.data());
    _exit(127);
}

int 等待(pid_t 进程) {
    int 状况 = 0;
    // Retries when a signal interrupts the wait.
    while (waitpid(进程, &状况, 0) < 0)
        if (errno != EINTR) throw std::runtime_error("waitpid failed");
    if (WIFEXITED(状况)) return WEXITSTATUS(状况);
    return WIFSIGNALED(状况) ? 128 + WTERMSIG(状况) : -1;
}

}  // namespace

临时目录::临时目录() {
    std::string 模板 = (std::filesystem::temp_directory_path() / "xlx-test-XXXXXX").string();
    if (!mkdtemp(模板.data())) throw std::runtime_error("mkdtemp failed");
    路径_ = 模板;
}

临时目录::~临时目录() {
    std::error_code 忽略;
    std::filesystem::remove_all(路径_, 忽略);
}

std::string 读文件(const std::filesystem::path& 路径) {
    std::ifstream 文件(路径, std::ios::binary);
    if (!文件) throw std::runtime_error("cannot open " + 路径.string());
    return std::string((std::istreambuf_iterator<char>(文件)), std::istreambuf_iterator<char>());
}

void 写文件(const std::filesystem::path& 路径, const std::string& 内容) {
    std::ofstream 文件(路径, std::ios::binary | std::ios::trunc);
    文件 << 内容;
    if (!文件) throw std::runtime_error("cannot write " + 路径.string());
}

进程结果 运行进程(const 进程请求& 请求) { return 运行进程(请求, {}); }

进程结果 运行进程(const 进程请求& 请求, const 进程环境& 环境) {
    // The directory outlives the child and is removed on return, after its out and err files are
    // read.
    临时目录 管道;
    const auto 入 = 管道 / "in", 出 = 管道 / "out", 错 = 管道 / "err";
    写文件(入, 请求.标准输入);
    const auto 出处 = 请求.标准输出到.empty() ? 出 : 请求.标准输出到;
    const pid_t 进程 = fork();
    if (进程 < 0) throw std::runtime_error("fork failed");
    if (进程 == 0) {
        // Closing comes after the redirections, so a closed stream stays closed.
        重定向(环境.标准输入从.empty() ? 入 : 环境.标准输入从, STDIN_FILENO, O_RDONLY);
        重定向(出处, STDOUT_FILENO, O_WRONLY | O_CREAT | O_TRUNC);
        重定向(错, STDERR_FILENO, O_WRONLY | O_CREAT | O_TRUNC);
        if (环境.关闭标准输入) close(STDIN_FILENO);
        if (环境.关闭标准输出) close(STDOUT_FILENO);
        // The limit is set last, so it binds the program rather than the setup steps.
        if (环境.内存上限 > 0) {
            const rlimit 上限{环境.内存上限, 环境.内存上限};
            if (setrlimit(RLIMIT_AS, &上限) != 0) _exit(124);
        }
        执行(请求.命令, 请求.目录);
    }
    进程结果 结果;
    结果.状态 = 等待(进程);
    if (请求.标准输出到.empty() && !环境.关闭标准输出) 结果.输出 = 读文件(出);
    结果.错误 = 读文件(错);
    return 结果;
}

进程结果 在终端运行(const std::vector<std::string>& 命令, const std::filesystem::path& 目录) {
    int 主端 = -1;
    // The child's standard input, output and error all become the terminal's slave side.
    const pid_t 进程 = forkpty(&主端, nullptr, nullptr, nullptr);
    if (进程 < 0) throw std::runtime_error("forkpty failed");
    if (进程 == 0) 执行(命令, 目录);
    进程结果 结果;
    char 块[4096];
    for (;;) {
        const ssize_t 读到 = read(主端, 块, sizeof 块);
        if (读到 > 0) {
            结果.输出.append(块, static_cast<size_t>(读到));
        } else if (读到 < 0 && errno == EINTR) {
            continue;
        } else {
            break;  // EIO once the child has closed its side
        }
    }
    // Reading until the end before waiting keeps the child from blocking on a full terminal
    // buffer.
    close(主端);
    结果.状态 = 等待(进程);
    return 结果;
}

}  // namespace testsupport
