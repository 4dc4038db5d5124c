// Files written all or nothing: the bytes go to a temporary file in the target's folder,
// which replaces the target only once it is complete and on disk. A failure, or SIGINT,
// SIGTERM or SIGHUP while writing, removes the temporary file and leaves the target as it was.
// A target that is a device, a pipe or one of our own descriptors (/dev/stdout, /dev/fd/N)
// is written in place: it cannot be replaced. A link is followed to the file it names,
// which is replaced (or created, for a dangling link) while the link stays. A file the
// user may not write is refused, as opening it would be.
#pragma once

#include <cstdio>
#include <string>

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

private:
    std::string 目标_;
    std::string 实际目标_;  // the absolute path of 目标_, or of the file a link names
    std::string 临时_;
    bool 直写_ = false;  // a device, pipe or open descriptor: written in place
    FILE* 流_ = nullptr;
    int 槽_ = -1;
    bool 已完成_ = false;
};

}  // namespace cli
