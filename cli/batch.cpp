#include "cli/batch.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "cli/input.h"
#include "cli/job.h"

namespace cli {

namespace {

using 时钟 = std::chrono::steady_clock;

std::string 秒数(double 秒) {
    char 文本[32];
    std::snprintf(文本, sizeof 文本, 秒 < 10 ? "%.2f s" : "%.0f s", 秒);
    return 文本;
}

std::string 时长(double 秒) {
    const auto 整 = static_cast<long long>(秒 + 0.5);
    char 文本[32];
    std::snprintf(文本, sizeof 文本, "%lld:%02lld", 整 / 60, 整 % 60);
    return 文本;
}

// A bar on standard error that redraws itself in place a few times a second: lines done,
// their rate and, when the list's length is known, the time left. Quiet unless standard
// error is a terminal.
class 进度条 {
public:
    explicit 进度条(std::optional<size_t> 总数) : 显示(isatty(STDERR_FILENO) == 1), 总数_(总数) {}

    void 更新(size_t 已完成, bool 立即 = false) {
        if (!显示) return;
        const auto 现在 = 时钟::now();
        if (!立即 && 有字 && 现在 - 上次 < std::chrono::milliseconds(200)) return;
        上次 = 现在;
        const double 秒 = std::chrono::duration<double>(现在 - 开始).count();
        const double 速率 = 秒 > 0 ? 已完成 / 秒 : 0;
        std::string 文本 = "\r";
        constexpr size_t 宽度 = 30;
        if (总数_ && *总数_ > 0) {
            const size_t 满格 = std::min(已完成, *总数_) * 宽度 / *总数_;
            // Appended piece by piece, as 写SVG does, to keep GCC 12's -Wrestrict quiet at -O3.
            文本 += '[';
            文本.append(满格, '#').append(宽度 - 满格, '.');
            文本 += "] ";
            文本 += std::to_string(已完成);
            文本 += '/';
            文本 += std::to_string(*总数_);
            文本 += " lines";
        } else {
            文本 += std::to_string(已完成) + " lines";
        }
        char 速[48];
        std::snprintf(速, sizeof 速, ", %.0f/s", 速率);
        文本 += 速;
        if (总数_ && 速率 > 0 && 已完成 < *总数_) 文本 += ", " + 时长((*总数_ - 已完成) / 速率) + " left";
        写标准错误(文本 + "\033[K");
        有字 = true;
    }
    // Draws the bar once more as it ends and leaves it on its own line.
    void 结束(size_t 已完成) {
        if (!显示) return;
        更新(已完成, true);
        写标准错误("\n");
        有字 = false;
    }
    // Clears the bar's line so that a message starts at the left margin.
    void 清除() {
        if (!有字) return;
        写标准错误("\r\033[K");
        有字 = false;
    }

private:
    bool 显示;
    std::optional<size_t> 总数_;
    bool 有字 = false;
    时钟::time_point 开始 = 时钟::now(), 上次{};
};

// The lines of a list that is a regular file, counted before the run so that the bar can
// say how much is left; nullopt for a pipe or a terminal.
std::optional<size_t> 数行(const std::string& 路径) {
    if (路径 == "-") return std::nullopt;
    std::FILE* 文件 = std::fopen(路径.c_str(), "rb");
    if (!文件) return std::nullopt;
    struct stat 状态 {};
    if (fstat(fileno(文件), &状态) != 0 || !S_ISREG(状态.st_mode)) {
        std::fclose(文件);
        return std::nullopt;
    }
    size_t 行数 = 0;
    char 块[1 << 16];
    char 末字 = '\n';
    for (size_t 读到; (读到 = std::fread(块, 1, sizeof 块, 文件)) > 0;) {
        行数 += static_cast<size_t>(std::count(块, 块 + 读到, '\n'));
        末字 = 块[读到 - 1];
    }
    std::fclose(文件);
    return 行数 + (末字 != '\n' ? 1 : 0);
}

// A batch writes DIR/NNNN.EXT: files of that form already there would be overwritten.
// (Plain POSIX here and below: std::filesystem would link the streams library and its
// locales into every start-up of the program.)
size_t 已有输出数(const std::string& 目录, 输出格式 格式) {
    DIR* 夹 = opendir(目录.c_str());
    if (!夹) return 0;
    size_t 个数 = 0;
    const std::string 尾 = std::string(".") + 格式扩展名(格式);
    while (const dirent* 项 = readdir(夹)) {
        const std::string_view 名 = 项->d_name;
        if (名.size() < 4 + 尾.size() || !名.ends_with(尾)) continue;
        const size_t 数字 = 名.size() - 尾.size();
        if (std::all_of(名.begin(), 名.begin() + static_cast<ptrdiff_t>(数字), [](char c) { return c >= '0' && c <= '9'; }))
            ++个数;
    }
    closedir(夹);
    return 个数;
}

// Workers beyond a few per core only wait on each other, and each holds one temporary
// file that the clean-up on a signal must know of.
size_t 工人数(int32_t 要求) {
    const size_t 核 = std::max(1u, std::thread::hardware_concurrency());
    const size_t 上限 = std::min<size_t>(4 * 核, 64);
    return 要求 > 0 ? std::min<size_t>(static_cast<size_t>(要求), 上限) : 核;
}

// The folder and any missing parents, as mkdir -p; the first failure on the way is the one
// reported when the folder is not there at the end.
void 建目录(const std::string& 目录) {
    int 首错 = 0;
    for (size_t i = 1; i <= 目录.size(); ++i) {
        if ((i < 目录.size() && 目录[i] != '/') || 目录[i - 1] == '/') continue;
        if (mkdir(目录.substr(0, i).c_str(), 0777) != 0 && errno != EEXIST && 首错 == 0) 首错 = errno;
    }
    struct stat 状态;
    const bool 在 = stat(目录.c_str(), &状态) == 0;
    if (在 && S_ISDIR(状态.st_mode)) return;
    const int 错误号 = 首错 ? 首错 : 在 ? ENOTDIR : errno;
    throw 文件错误("cannot create directory '" + 目录 + "': " + std::strerror(错误号));
}

struct 行任务 {
    size_t 行号;
    读取结果 行;
};

struct 行结果 {
    bool 成功 = false;
    bool 跳过 = false;  // a blank line: nothing to encode, not a failure
    std::string 信息;
    std::string 错误;
};

// One line: encode it and write its file. A file that cannot be written fails its line;
// the other lines still go on.
行结果 处理一行(const 行任务& 任务, const 选项& 选, 输出格式 格式, 文件组& 组) {
    行结果 结果;
    if (任务.行.超长) {
        结果.错误 = std::string(程序名) + ": " + 超长说明(选) + "\n";
        return 结果;
    }
    编码结果 编码 = 编码一个(任务.行.字节, 选, 格式);
    if (编码.空白) {
        结果.跳过 = true;
        return 结果;
    }
    结果.信息 = std::move(编码.信息);
    结果.错误 = std::move(编码.错误);
    if (!编码.成功) return 结果;
    try {
        组.加入(写出到临时文件(批量文件名(选.输出, 任务.行号, 格式), *编码.符号, 选, 格式), 任务.行号);
        结果.成功 = true;  // unless its group fails to commit
    } catch (const 文件错误& 错) {
        结果.错误 = std::string(程序名) + ": " + 错.what() + "\n";
    }
    return 结果;
}

// The list is read on the calling thread into a short queue; workers take lines from it
// and hand their results back, which are shown as soon as every earlier line is shown.
class 批量运行 {
public:
    批量运行(const 选项& 选, 输出格式 格式) : 选_(选), 格式_(格式), 条_(isatty(STDERR_FILENO) == 1 ? 数行(*选.批量文件) : std::nullopt) {}

    int 运行() {
        行读取器 读取器(*选_.批量文件, 读取上限(选_.编码), 选_.编码);
        // Lines the reader converted are UTF-8 from here on.
        if (读取器.已转UTF8()) 选_.编码 = 文本编码::utf8;
        if (!选_.覆盖) {
            if (const size_t 已有 = 已有输出数(选_.输出, 格式_))
                throw 文件错误("'" + 选_.输出 + "' already holds " + std::to_string(已有) + " file" +
                               (已有 == 1 ? "" : "s") + " named like this batch's (" +
                               批量文件名("", 1, 格式_) + " ...): give --force to write over them, or another -o DIR");
        }
        建目录(选_.输出);
        const auto 开始 = 时钟::now();
        const size_t 线程数 = 工人数(选_.任务数);
        队列上限_ = 16 * 线程数;
        组大小_ = std::clamp<size_t>(128 / 线程数, 1, 32);
        std::vector<std::thread> 工人;
        工人.reserve(线程数);
        for (size_t i = 0; i < 线程数; ++i) 工人.emplace_back([this] { 工作(); });

        std::optional<std::string> 读错;
        try {
            读入(读取器);
        } catch (const 文件错误& 错) {
            读错 = 错.what();
        }
        {
            std::lock_guard 守(队列锁_);
            读完_ = true;
        }
        有活_.notify_all();
        for (auto& 线程 : 工人) 线程.join();

        if (读错) 条_.清除();
        else 条_.结束(已报_);
        if (读错) 写标准错误(std::string(程序名) + ": " + *读错 + "\n");
        const double 秒 = std::chrono::duration<double>(时钟::now() - 开始).count();
        // A list that could not be read at all has no lines to sum up: its error says it all.
        if (!读错 || 已读_ > 0)
            写标准错误(std::string(程序名) + ": " + std::to_string(已读_) + " line" + (已读_ == 1 ? "" : "s") + ": " +
                       std::to_string(写出数_) + " written, " + std::to_string(失败数_) + " failed, " +
                       std::to_string(跳过数_) + " blank skipped, " + 秒数(秒) + "\n");
        return 失败数_ > 0 || 读错 ? 1 : 0;
    }

private:
    void 读入(行读取器& 读取器) {
        读取结果 行;
        for (size_t 行号 = 1; 读取器.下一行(行); ++行号) {
            if (行号 == 1 && (选_.编码.是UTF8() || 读取器.已转UTF8())) 行.字节 = 去掉字节序标记(std::move(行.字节));
            if (行.超长) 行.字节.clear();  // only its length mattered
            std::unique_lock 守(队列锁_);
            有空_.wait(守, [this] { return 队列_.size() < 队列上限_; });
            队列_.push_back({行号, std::move(行)});
            {
                std::lock_guard 报守(报告锁_);
                已读_ = 行号;
            }
            守.unlock();
            有活_.notify_one();
        }
    }

    void 工作() {
        // Files are committed a group at a time (one syncfs, not one fsync a file), and
        // their lines reported once their group is on disk under its names.
        文件组 组(组大小_);
        std::vector<std::pair<size_t, 行结果>> 待交;
        const auto 提交 = [&] {
            for (auto& [行号, 错误] : 组.提交())
                for (auto& [号, 果] : 待交)
                    if (号 == 行号) 果.成功 = false, 果.错误 = std::string(程序名) + ": " + 错误 + "\n";
            for (auto& [号, 果] : 待交) 交回(号, std::move(果));
            待交.clear();
        };
        for (;;) {
            std::unique_lock 守(队列锁_);
            有活_.wait(守, [this] { return !队列_.empty() || 读完_; });
            if (队列_.empty()) {
                守.unlock();
                提交();
                return;
            }
            行任务 任务 = std::move(队列_.front());
            队列_.pop_front();
            // The reader sleeps only on a full queue; waking it at half full lets it refill
            // in one go instead of being woken for every line taken.
            const bool 唤醒读者 = 队列_.size() == 队列上限_ / 2;
            const bool 空了 = 队列_.empty();
            守.unlock();
            if (唤醒读者) 有空_.notify_one();
            行结果 结果;
            try {
                结果 = 处理一行(任务, 选_, 格式_, 组);
            } catch (const std::exception& 错) {
                // Anything unforeseen fails this line, not the whole process.
                结果.错误 = std::string(程序名) + ": " + 错.what() + "\n";
            }
            待交.emplace_back(任务.行号, std::move(结果));
            // A full group, or no more work in sight: commit rather than keep lines waiting.
            if (组.满() || 空了) 提交();
        }
    }

    // Shows every result whose earlier lines are all shown.
    void 交回(size_t 行号, 行结果 结果) {
        std::lock_guard 守(报告锁_);
        待报_.emplace(行号, std::move(结果));
        for (auto 项 = 待报_.begin(); 项 != 待报_.end() && 项->first == 已报_ + 1; 项 = 待报_.erase(项)) {
            const 行结果& 果 = 项->second;
            if (!果.信息.empty() || (!果.成功 && !果.跳过)) 条_.清除();
            if (!果.信息.empty()) 写标准错误("line: " + std::to_string(项->first) + "\n" + 果.信息);
            if (果.跳过) {
                ++跳过数_;
            } else if (!果.成功) {
                ++失败数_;
                写标准错误(std::string(程序名) + ": line " + std::to_string(项->first) + ":\n" + 果.错误);
            } else {
                ++写出数_;
            }
            ++已报_;
        }
        条_.更新(已报_);
    }

    选项 选_;
    const 输出格式 格式_;

    std::mutex 队列锁_;
    std::condition_variable 有活_, 有空_;
    std::deque<行任务> 队列_;
    size_t 队列上限_ = 1;
    size_t 组大小_ = 1;
    bool 读完_ = false;

    std::mutex 报告锁_;
    std::map<size_t, 行结果> 待报_;
    size_t 已报_ = 0, 已读_ = 0, 失败数_ = 0, 写出数_ = 0, 跳过数_ = 0;
    进度条 条_;
};

}  // namespace

std::string 批量文件名(const std::string& 目录, size_t 行号, 输出格式 格式) {
    char 编号[32];
    std::snprintf(编号, sizeof 编号, "%04zu", 行号);
    const std::string 名 = std::string(编号) + "." + 格式扩展名(格式);
    return 目录.empty() ? 名 : 目录.back() == '/' ? 目录 + 名 : 目录 + "/" + 名;
}

int 运行批量(const 选项& 选, 输出格式 格式) { return 批量运行(选, 格式).运行(); }

}  // namespace cli
