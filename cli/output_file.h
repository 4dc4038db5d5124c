// Files written all or nothing: the bytes go to a temporary file in the target's folder,
// which replaces the target only once it is complete and on disk. A failure, or SIGINT,
// SIGTERM or SIGHUP while writing, removes the temporary file and leaves the target as it was.
// A target that is a device, a pipe or one of our own descriptors (/dev/stdout, /dev/fd/N)
// is written in place: it cannot be replaced. A link is followed to the file it names,
// which is replaced (or created, for a dangling link) while the link stays. A file the
// user may not write is refused, as opening it would be.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace cli {

class 原子文件 {
public:
    // Creates the temporary file next to 目标. Throws 文件错误.
    explicit 原子文件(std::string 目标);
    // Removes the temporary file unless 完成 succeeded.
    ~原子文件();
    原子文件(const 原子文件&) = delete;
    原子文件& operator=(const 原子文件&) = delete;

    FILE* 流() const { return 流_; }
    const std::string& 目标() const { return 目标_; }
    // Flushes, syncs and closes the temporary file and renames it over the target.
    // Throws 文件错误; the target is untouched then.
    void 完成();
    // The same in two steps, for 文件组: flushed and closed, not yet synced (throws
    // 文件错误); then, once the group is on disk, renamed over the target (returns the
    // error number of a failed rename, 0 on success).
    void 写完();
    int 替换();
    const std::string& 实际目标() const { return 实际目标_; }

private:
    std::string 目标_;
    std::string 实际目标_;  // the absolute path of 目标_, or of the file a link names
    std::string 临时_;
    bool 直写_ = false;  // a device, pipe or open descriptor: written in place
    FILE* 流_ = nullptr;
    int 槽_ = -1;
    bool 已完成_ = false;
};

// A batch's files committed a group at a time: each written to its temporary file, then
// the whole group made durable with one syncfs, renamed into place, and the folder synced
// once. A file under its final name is always whole and on disk; a crash loses at most the
// group in flight, as temporary files.
class 文件组 {
public:
    explicit 文件组(size_t 上限) : 上限_(上限) {}
    // Takes a file that 写完 has closed, with a tag to report it by.
    void 加入(std::unique_ptr<原子文件> 文件, size_t 标记);
    bool 满() const { return 文件_.size() >= 上限_; }
    // Syncs and renames the group; the tags of the files that failed with their messages.
    std::vector<std::pair<size_t, std::string>> 提交();

private:
    size_t 上限_;
    std::vector<std::pair<std::unique_ptr<原子文件>, size_t>> 文件_;
};

}  // namespace cli
