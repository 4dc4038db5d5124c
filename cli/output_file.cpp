#include "cli/output_file.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <condition_variable>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <string_view>

#include "cli/input.h"

namespace cli {

namespace {

// The temporary files being written, for the signal handler to remove. A handler may
// only touch lock-free atomics and plain memory, so the registry is a fixed array of path
// buffers whose state words say who owns them.
enum 槽状态 : int { 空闲 = 0, 填写中 = 1, 有效 = 2, 清理中 = 3 };
// A batch runs at most 64 workers, each holding at most 256 / (2 × workers) files of its
// group: never more than half the slots.
constexpr int 槽数 = 256;
struct 登记槽 {
    std::atomic<int> 状态{空闲};
    char 路径[PATH_MAX]{};
};
// Zero from the start, in .bss: a table written at start-up would cost 64 page faults a run.
constinit 登记槽 登记表[槽数]{};
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void 清理后退出(int 信号) {
    const int 原errno = errno;
    // Each slot is closed as it is visited (free ones to 清理中 too), so no thread claims
    // one behind the scan; a slot being filled belongs to a thread that blocks these
    // signals while it creates and registers its file, and is waited for.
    const timespec 一毫秒{0, 1'000'000};
    for (auto& 槽 : 登记表) {
        for (int 次 = 0; 次 < 1000; ++次) {
            int 状态 = 槽.状态.load();
            if (状态 == 填写中) {
                nanosleep(&一毫秒, nullptr);
                continue;
            }
            if (状态 == 清理中) break;
            if (槽.状态.compare_exchange_strong(状态, 清理中)) {
                if (状态 == 有效) unlink(槽.路径);
                break;
            }
        }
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

// Claims a free slot, waiting while every slot holds a file being written: each writer
// holds one slot at most, so one comes free as soon as some file is finished. -1 only for
// a path too long to keep.
std::mutex 槽锁;
std::condition_variable 槽空出;

int 预留(const std::string& 路径) {
    static std::once_flag 一次;
    std::call_once(一次, 装信号处理);
    if (路径.size() >= PATH_MAX) return -1;
    std::unique_lock 守(槽锁);
    for (;;) {
        for (int i = 0; i < 槽数; ++i) {
            int 期望 = 空闲;
            if (登记表[i].状态.compare_exchange_strong(期望, 填写中)) return i;
        }
        槽空出.wait(守);
    }
}

// The slot now names the file on disk, for the handler.
void 登记(int 槽, const std::string& 路径) {
    if (槽 < 0) return;
    std::memcpy(登记表[槽].路径, 路径.c_str(), 路径.size() + 1);
    登记表[槽].状态.store(有效);
}

void 注销(int 槽) {
    if (槽 < 0) return;
    int 期望 = 有效;
    // Fails only when the handler has claimed the slot; the process is ending then.
    if (!登记表[槽].状态.compare_exchange_strong(期望, 空闲)) {
        期望 = 填写中;
        if (!登记表[槽].状态.compare_exchange_strong(期望, 空闲)) return;
    }
    std::lock_guard 守(槽锁);
    槽空出.notify_one();
}

// New files get 0666 less the umask, as a plain open would give them. Read once before
// main, while there is one thread: umask can only be read by setting it.
const mode_t 新文件权限 = [] {
    const mode_t 掩码 = umask(0);
    umask(掩码);
    return static_cast<mode_t>(0666 & ~掩码);
}();

std::string 错误文本(int 错误号) { return std::strerror(错误号); }

std::string 目录名(const std::string& 路径) {
    const auto 斜杠 = 路径.rfind('/');
    if (斜杠 == std::string::npos) return ".";
    return 斜杠 == 0 ? "/" : 路径.substr(0, 斜杠);
}

std::string 基本名(const std::string& 路径) {
    const auto 斜杠 = 路径.rfind('/');
    return 斜杠 == std::string::npos ? 路径 : 路径.substr(斜杠 + 1);
}

std::optional<int> 读描述符号(std::string_view 文本) {
    int 值 = -1;
    auto [停处, 错误] = std::from_chars(文本.data(), 文本.data() + 文本.size(), 值);
    if (文本.empty() || 错误 != std::errc() || 停处 != 文本.data() + 文本.size() || 值 < 0) return std::nullopt;
    return 值;
}

// The descriptor a path in this process's own fd folder names (/dev/stdout, /dev/fd/N
// and /proc/self/fd/N all end there once their folder is resolved).
std::optional<int> 本进程描述符(const std::string& 目录, const std::string& 名) {
    const std::string 本进程 = "/proc/" + std::to_string(getpid());
    const bool 是fd目录 =
        目录 == 本进程 + "/fd" ||
        (目录.rfind(本进程 + "/task/", 0) == 0 && 目录.size() > 3 && 目录.compare(目录.size() - 3, 3, "/fd") == 0);
    return 是fd目录 ? 读描述符号(名) : std::nullopt;
}

// Where writing to 路径 really goes: links are followed one at a time, so that a link to
// one of our own descriptors is found as such (resolving it to the file behind would
// truncate or replace what the descriptor writes to), and a dangling link ends at the
// file it would create.
struct 落点 {
    std::optional<int> 描述符;
    std::string 路径;
};

落点 找落点(std::string 路径) {
    for (int 次 = 0; 次 < 40; ++次) {
        char* 真目录 = realpath(目录名(路径).c_str(), nullptr);
        if (!真目录) return {std::nullopt, 路径};  // the open reports why
        const std::string 目录(真目录);
        std::free(真目录);
        const std::string 名 = 基本名(路径);
        if (auto 描述符 = 本进程描述符(目录, 名)) return {描述符, 路径};
        路径 = (目录 == "/" ? "" : 目录) + "/" + 名;
        struct stat 链 {};
        if (lstat(路径.c_str(), &链) != 0 || !S_ISLNK(链.st_mode)) return {std::nullopt, 路径};
        std::string 内容(PATH_MAX, '\0');
        const ssize_t 长 = readlink(路径.c_str(), 内容.data(), 内容.size());
        if (长 < 0 || static_cast<size_t>(长) >= 内容.size()) return {std::nullopt, 路径};
        内容.resize(static_cast<size_t>(长));
        路径 = 内容.front() == '/' ? 内容 : 目录 + "/" + 内容;
    }
    return {std::nullopt, 路径};  // a loop of links: the open says ELOOP
}

// A file of the longest legal name still gets a temporary name within NAME_MAX.
std::string 临时模板(const std::string& 目标) {
    constexpr size_t 附加 = 1 + 7;  // "." before, ".XXXXXX" after
    std::string 名 = 基本名(目标);
    if (名.size() + 附加 > NAME_MAX) 名.resize(NAME_MAX - 附加);
    return 目录名(目标) + "/." + 名 + ".XXXXXX";
}

}  // namespace

原子文件::原子文件(std::string 目标) : 目标_(std::move(目标)) {
    const 落点 点 = 找落点(目标_);
    if (点.描述符) {
        // Our own standard output or another open descriptor: written where it stands,
        // appending when it appends, never truncated or replaced.
        const int 副本 = fcntl(*点.描述符, F_DUPFD_CLOEXEC, 3);
        流_ = 副本 < 0 ? nullptr : fdopen(副本, "wb");
        if (!流_) {
            const int 错误号 = errno;
            if (副本 >= 0) close(副本);
            throw 文件错误("cannot write '" + 目标_ + "': " + 错误文本(错误号));
        }
        直写_ = true;
        return;
    }
    const std::string& 实际 = 点.路径;
    struct stat 原 {};
    const bool 存在 = stat(实际.c_str(), &原) == 0;
    if (存在 && S_ISDIR(原.st_mode)) throw 文件错误("cannot create '" + 目标_ + "': " + 错误文本(EISDIR));
    if (存在 && !S_ISREG(原.st_mode)) {
        // A device, a pipe or a socket is written in place: replacing it by a renamed file
        // would destroy it (think of /dev/full), and it has no old content to keep.
        const int fd = open(实际.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
        流_ = fd < 0 ? nullptr : fdopen(fd, "wb");
        if (!流_) {
            const int 错误号 = errno;
            if (fd >= 0) close(fd);
            throw 文件错误("cannot create '" + 目标_ + "': " + 错误文本(错误号));
        }
        直写_ = true;
        return;
    }
    // A file we could not open for writing is not ours to replace, even though its folder
    // lets us rename over it. A file without any write bit is read-only for everyone,
    // root included.
    if (存在 && (faccessat(AT_FDCWD, 实际.c_str(), W_OK, AT_EACCESS) != 0 || (原.st_mode & 0222) == 0))
        throw 文件错误("cannot write '" + 目标_ + "': " + 错误文本(EACCES) + " (the file is read-only)");
    实际目标_ = 实际;
    std::string 模板 = 临时模板(实际);
    // The signals wait while a slot is claimed and the file created and registered, so
    // that no moment leaves it on disk unknown to the handler, which waits for a slot
    // being filled (a slot is claimed here only, on a thread that blocks them).
    sigset_t 集, 原集;
    sigemptyset(&集);
    for (int 信号 : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&集, 信号);
    pthread_sigmask(SIG_BLOCK, &集, &原集);
    槽_ = 预留(模板);
    const int fd = mkstemp(模板.data());
    const int 创建错误 = errno;
    if (fd >= 0) {
        临时_ = 模板;
        登记(槽_, 临时_);
    }
    if (fd < 0) 注销(槽_);
    pthread_sigmask(SIG_SETMASK, &原集, nullptr);
    if (fd < 0) {
        throw 文件错误("cannot create '" + 目标_ + "': " + 错误文本(创建错误));
    }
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

void 原子文件::写完() {
    int 错误号 = 0;
    if (std::fflush(流_) != 0 || std::ferror(流_)) 错误号 = errno ? errno : EIO;
    const int 关闭 = std::fclose(流_);
    流_ = nullptr;
    if (!错误号 && 关闭 != 0) 错误号 = errno;
    if (错误号) throw 文件错误("cannot write '" + 目标_ + "': " + 错误文本(错误号));
}

int 原子文件::替换() {
    if (!直写_ && std::rename(临时_.c_str(), 实际目标_.c_str()) != 0) return errno;
    已完成_ = true;
    注销(槽_);
    return 0;
}

void 文件组::加入(std::unique_ptr<原子文件> 文件, size_t 标记) { 文件_.emplace_back(std::move(文件), 标记); }

std::vector<std::pair<size_t, std::string>> 文件组::提交() {
    std::vector<std::pair<size_t, std::string>> 失败;
    if (文件_.empty()) return 失败;
    const std::string 目录 = 目录名(文件_.front().first->实际目标());
    const int 目录fd = open(目录.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // One syncfs puts every file of the group on disk before any takes its name.
    const int 同步错误 = 目录fd < 0 ? errno : syncfs(目录fd) != 0 ? errno : 0;
    for (auto& [文件, 标记] : 文件_) {
        const int 错误号 = 同步错误 ? 同步错误 : 文件->替换();
        if (错误号) 失败.emplace_back(标记, "cannot write '" + 文件->目标() + "': " + 错误文本(错误号));
    }
    if (目录fd >= 0) {
        fsync(目录fd);  // the names themselves
        close(目录fd);
    }
    文件_.clear();  // the files that failed remove their temporaries
    return 失败;
}

}  // namespace cli
