#include "cli/batch.h"

#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <iostream>
#include <map>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

#include "cli/input.h"
#include "cli/job.h"

namespace cli {

namespace {

// A bar on standard error that redraws itself in place; quiet unless that is a terminal.
// The list is read while the lines are encoded, so its total is the lines read so far.
class 进度条 {
public:
    进度条() : 显示(isatty(STDERR_FILENO) == 1) {}

    void 更新(size_t 已完成, size_t 总数) {
        if (!显示 || 总数 == 0) return;
        constexpr size_t 宽度 = 30;
        const size_t 满格 = 已完成 * 宽度 / 总数;
        std::cerr << "\r[" << std::string(满格, '#') << std::string(宽度 - 满格, '.') << "] " << 已完成 << "/"
                  << 总数 << std::flush;
        有字 = true;
    }
    // Leaves the finished bar on its own line.
    void 结束() {
        if (有字) std::cerr << "\n" << std::flush;
        有字 = false;
    }
    // Clears the bar's line so that a message starts at the left margin.
    void 清除() {
        if (!有字) return;
        std::cerr << "\r\033[K" << std::flush;
        有字 = false;
    }

private:
    bool 显示;
    bool 有字 = false;
};

void 建目录(const std::string& 目录) {
    std::error_code 错;
    std::filesystem::create_directories(目录, 错);
    if (错) throw 文件错误("cannot create directory '" + 目录 + "': " + 错.message());
}

struct 行任务 {
    size_t 行号;
    读取结果 行;
};

struct 行结果 {
    bool 成功 = false;
    std::string 信息;
    std::string 错误;
};

// One line: encode it and write its file. A file that cannot be written fails its line;
// the other lines still go on.
行结果 处理一行(const 行任务& 任务, const 选项& 选, 输出格式 格式) {
    行结果 结果;
    if (任务.行.超长) {
        结果.错误 = std::string(程序名) + ": " + 超长说明(选) + "\n";
        return 结果;
    }
    编码结果 编码 = 编码一个(任务.行.字节, 选, 格式);
    结果.信息 = std::move(编码.信息);
    结果.错误 = std::move(编码.错误);
    if (!编码.成功) return 结果;
    try {
        写出符号(批量文件名(选.输出, 任务.行号, 格式), *编码.符号, 选, 格式);
        结果.成功 = true;
    } catch (const 文件错误& 错) {
        结果.错误 = std::string(程序名) + ": " + 错.what() + "\n";
    }
    return 结果;
}

// The list is read on the calling thread into a short queue; workers take lines from it
// and hand their results back, which are shown as soon as every earlier line is shown.
class 批量运行 {
public:
    批量运行(const 选项& 选, 输出格式 格式) : 选_(选), 格式_(格式) {}

    int 运行() {
        行读取器 读取器(*选_.批量文件, 读取上限(选_.编码));
        建目录(选_.输出);
        const size_t 线程数 = 选_.任务数 > 0 ? static_cast<size_t>(选_.任务数)
                                             : std::max(1u, std::thread::hardware_concurrency());
        队列上限_ = 16 * 线程数;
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

        条_.更新(已报_, 已读_);
        条_.结束();
        if (读错) std::cerr << 程序名 << ": " << *读错 << "\n";
        if (失败数_ > 0) std::cerr << 程序名 << ": " << 失败数_ << " of " << 已读_ << " lines failed\n";
        return 失败数_ > 0 || 读错 ? 1 : 0;
    }

private:
    void 读入(行读取器& 读取器) {
        读取结果 行;
        for (size_t 行号 = 1; 读取器.下一行(行); ++行号) {
            if (行号 == 1 && 选_.编码.是UTF8()) 行.字节 = 去掉字节序标记(std::move(行.字节));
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
        for (;;) {
            std::unique_lock 守(队列锁_);
            有活_.wait(守, [this] { return !队列_.empty() || 读完_; });
            if (队列_.empty()) return;
            行任务 任务 = std::move(队列_.front());
            队列_.pop_front();
            // The reader sleeps only on a full queue; waking it at half full lets it refill
            // in one go instead of being woken for every line taken.
            const bool 唤醒读者 = 队列_.size() == 队列上限_ / 2;
            守.unlock();
            if (唤醒读者) 有空_.notify_one();
            行结果 结果;
            try {
                结果 = 处理一行(任务, 选_, 格式_);
            } catch (const std::exception& 错) {
                // Anything unforeseen fails this line, not the whole process.
                结果.错误 = std::string(程序名) + ": " + 错.what() + "\n";
            }
            交回(任务.行号, std::move(结果));
        }
    }

    // Shows every result whose earlier lines are all shown.
    void 交回(size_t 行号, 行结果 结果) {
        std::lock_guard 守(报告锁_);
        待报_.emplace(行号, std::move(结果));
        for (auto 项 = 待报_.begin(); 项 != 待报_.end() && 项->first == 已报_ + 1; 项 = 待报_.erase(项)) {
            const 行结果& 果 = 项->second;
            if (!果.信息.empty() || !果.成功) 条_.清除();
            if (!果.信息.empty()) std::cerr << "line: " << 项->first << "\n" << 果.信息;
            if (!果.成功) {
                ++失败数_;
                std::cerr << 程序名 << ": line " << 项->first << ":\n" << 果.错误;
            }
            ++已报_;
        }
        条_.更新(已报_, 已读_);
    }

    const 选项& 选_;
    const 输出格式 格式_;

    std::mutex 队列锁_;
    std::condition_variable 有活_, 有空_;
    std::deque<行任务> 队列_;
    size_t 队列上限_ = 1;
    bool 读完_ = false;

    std::mutex 报告锁_;
    std::map<size_t, 行结果> 待报_;
    size_t 已报_ = 0, 已读_ = 0, 失败数_ = 0;
    进度条 条_;
};

}  // namespace

std::string 批量文件名(const std::string& 目录, size_t 行号, 输出格式 格式) {
    char 编号[32];
    std::snprintf(编号, sizeof 编号, "%04zu", 行号);
    return (std::filesystem::path(目录) / (std::string(编号) + "." + 格式扩展名(格式))).string();
}

int 运行批量(const 选项& 选, 输出格式 格式) { return 批量运行(选, 格式).运行(); }

}  // namespace cli
