#include "cli/output_file.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "cli/input.h"

namespace cli {

namespace {

// The temporary files being written, for the signal handler to remove. A handler may
// only touch lock-free atomics and plain memory, so the registry is a fixed array of path
// buffers whose state words say who owns them.
enum 槽状态 : int { 空闲 = 0, 填写中 = 1, 有效 = 2, 清理中 = 3 };
constexpr int 槽数 = 64;  // more than any batch keeps open at once
struct 登记槽 {
    std::atomic<int> 状态{空闲};
    char 路径[PATH_MAX];
};
登记槽 登记表[槽数];
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void 清理后退出(int 信号) {
    const int 原errno = errno;
    for (auto& 槽 : 登记表) {
        int 期望 = 有效;
        if (槽.状态.compare_exchange_strong(期望, 清理中)) unlink(槽.路径);
    }
    errno = 原errno;
    // SA_RESETHAND restored the default action; SA_NODEFER lets it end the process now.
    raise(信号);
}

void 装信号处理() {
    struct sigaction 动作 {};
    动作.sa_handler = 清理后退出;
    sigemptyset(&动作.sa_mask);
    动作.sa_flags = SA_RESETHAND | SA_NODEFER;
    for (int 信号 : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction 原 {};
        sigaction(信号, nullptr, &原);
        if (原.sa_handler == SIG_IGN) continue;  // e.g. under nohup: stays ignored
        sigaction(信号, &动作, nullptr);
    }
    // A file-size limit then fails the write (EFBIG), which we clean up after, instead of
    // ending the process with the temporary file left behind.
    signal(SIGXFSZ, SIG_IGN);
}

int 登记(const std::string& 路径) {
    static std::once_flag 一次;
    std::call_once(一次, 装信号处理);
    if (路径.size() >= PATH_MAX) return -1;
    for (int i = 0; i < 槽数; ++i) {
        int 期望 = 空闲;
        if (!登记表[i].状态.compare_exchange_strong(期望, 填写中)) continue;
        std::memcpy(登记表[i].路径, 路径.c_str(), 路径.size() + 1);
        登记表[i].状态.store(有效);
        return i;
    }
    return -1;  // not registered: a signal may leave this one file behind
}

void 注销(int 槽) {
    if (槽 < 0) return;
    int 期望 = 有效;
    // Fails only when the handler has claimed the slot; the process is ending then.
    登记表[槽].状态.compare_exchange_strong(期望, 空闲);
}

// New files get 0666 less the umask, as a plain open would give them. Read once before
// main, while there is one thread: umask can only be read by setting it.
const mode_t 新文件权限 = [] {
    const mode_t 掩码 = umask(0);
    umask(掩码);
    return static_cast<mode_t>(0666 & ~掩码);
}();

std::string 错误文本(int 错误号) { return std::strerror(错误号); }

}  // namespace

原子文件::原子文件(std::string 目标) : 目标_(std::move(目标)) {
    struct stat 原 {};
    const bool 存在 = stat(目标_.c_str(), &原) == 0;
    if (存在 && S_ISDIR(原.st_mode)) throw 文件错误("cannot create '" + 目标_ + "': " + 错误文本(EISDIR));
    // A device, a pipe or a dangling link is written in place: replacing it by a renamed
    // file would destroy it (think of /dev/full), and it has no old content to keep.
    std::string 实际 = 目标_;
    struct stat 链 {};
    const bool 是链 = lstat(目标_.c_str(), &链) == 0 && S_ISLNK(链.st_mode);
    bool 就地 = (存在 && !S_ISREG(原.st_mode)) || (是链 && !存在);
    if (是链 && !就地) {
        // A link to a file: the file is replaced, the link stays.
        char* 解析 = realpath(目标_.c_str(), nullptr);
        if (解析) 实际 = 解析;
        else 就地 = true;
        std::free(解析);
    }
    if (就地) {
        流_ = std::fopen(目标_.c_str(), "wb");
        if (!流_) throw 文件错误("cannot create '" + 目标_ + "': " + 错误文本(errno));
        直写_ = true;
        return;
    }
    实际目标_ = 实际;
    const auto 斜杠 = 实际.rfind('/');
    const std::string 目录 = 斜杠 == std::string::npos ? std::string() : 实际.substr(0, 斜杠 + 1);
    const std::string 名 = 斜杠 == std::string::npos ? 实际 : 实际.substr(斜杠 + 1);
    std::string 模板 = 目录 + "." + 名 + ".XXXXXX";
    // The signals wait while the file is created and registered, so that no moment
    // leaves it on disk unknown to the handler.
    sigset_t 集, 原集;
    sigemptyset(&集);
    for (int 信号 : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&集, 信号);
    pthread_sigmask(SIG_BLOCK, &集, &原集);
    const int fd = mkstemp(模板.data());
    const int 创建错误 = errno;
    if (fd >= 0) {
        临时_ = 模板;
        槽_ = 登记(临时_);
    }
    pthread_sigmask(SIG_SETMASK, &原集, nullptr);
    if (fd < 0) throw 文件错误("cannot create '" + 目标_ + "': " + 错误文本(创建错误));
    // An existing target keeps its permissions; a new one gets the usual ones.
    fchmod(fd, 存在 ? (原.st_mode & 07777) : 新文件权限);
    流_ = fdopen(fd, "wb");
    if (!流_) {
        const int 错误号 = errno;
        close(fd);
        unlink(临时_.c_str());
        注销(槽_);
        throw 文件错误("cannot create '" + 目标_ + "': " + 错误文本(错误号));
    }
    static constexpr size_t 缓冲字节 = 1 << 16;
    std::setvbuf(流_, nullptr, _IOFBF, 缓冲字节);
}

原子文件::~原子文件() {
    if (已完成_) return;
    if (流_) std::fclose(流_);
    if (直写_) return;
    unlink(临时_.c_str());
    注销(槽_);
}

void 原子文件::完成() {
    int 错误号 = 0;
    if (std::fflush(流_) != 0 || std::ferror(流_)) 错误号 = errno ? errno : EIO;
    if (!错误号 && !直写_ && fsync(fileno(流_)) != 0) 错误号 = errno;
    const int 关闭 = std::fclose(流_);
    流_ = nullptr;
    if (!错误号 && 关闭 != 0) 错误号 = errno;
    if (!错误号 && !直写_ && std::rename(临时_.c_str(), 实际目标_.c_str()) != 0) 错误号 = errno;
    if (错误号) throw 文件错误("cannot write '" + 目标_ + "': " + 错误文本(错误号));
    已完成_ = true;
    // After the rename: a signal in between finds no temporary file to remove.
    注销(槽_);
}

}  // namespace cli
