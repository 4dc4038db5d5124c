#include "cli/input.h"

#include <fcntl.h>
#include <iconv.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "qr/encode/symbol.h"

namespace cli {

namespace {

constexpr std::string_view 字节序标记 = "\xEF\xBB\xBF";
constexpr size_t 块大小 = 64 * 1024;
// A list line that runs on this long without a break is no list.
constexpr size_t 行跳过上限 = size_t{64} << 20;

std::string 字节十六进制(unsigned char 字节) {
    char 缓冲[8];
    std::snprintf(缓冲, sizeof 缓冲, "0x%02X", 字节);
    return 缓冲;
}

std::string 大写(std::string 文本) {
    for (char& c : 文本)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return 文本;
}

// One iconv descriptor to UTF-8, closed however the conversion ends.
class 转换器 {
public:
    explicit 转换器(const std::string& 来源) : 句柄(iconv_open("UTF-8", 来源.c_str())) {
        if (句柄 == reinterpret_cast<iconv_t>(-1))
            throw 文件错误("cannot convert from " + 来源 + ": " + std::strerror(errno));
    }
    ~转换器() { iconv_close(句柄); }
    转换器(const 转换器&) = delete;
    转换器& operator=(const 转换器&) = delete;
    iconv_t 句柄;
};

// The text in UTF-8, or the offset of the first byte that is not valid in the encoding.
struct 转换结果 {
    std::string 文本;
    size_t 坏处 = qr::有效UTF8;
};

转换结果 iconv转换(std::string_view 原文, const std::string& 来源) {
    转换器 转(来源);
    转换结果 结果;
    std::string 输入(原文);
    char* 读处 = 输入.data();
    size_t 剩余 = 输入.size();
    char 块[4096];
    for (bool 收尾 = false; !收尾;) {
        char* 写处 = 块;
        size_t 空余 = sizeof 块;
        // After the input, one call with no input writes what a stateful encoding holds back.
        收尾 = 剩余 == 0;
        size_t 回答 = 收尾 ? iconv(转.句柄, nullptr, nullptr, &写处, &空余)
                           : iconv(转.句柄, &读处, &剩余, &写处, &空余);
        结果.文本.append(块, static_cast<size_t>(写处 - 块));
        if (回答 != static_cast<size_t>(-1)) continue;
        if (errno == E2BIG) {
            收尾 = false;
            continue;
        }
        // EILSEQ: a byte no character starts with, or a bad following byte;
        // EINVAL: the input ends inside a character.
        结果.坏处 = static_cast<size_t>(读处 - 输入.data());
        return 结果;
    }
    return 结果;
}

// Not UTF-8 but converts as GBK and holds some byte above ASCII: most likely GBK text.
bool 像GBK(std::string_view 原文) {
    if (std::all_of(原文.begin(), 原文.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return false;
    return iconv转换(原文, 文本编码::gbk.名称).坏处 == qr::有效UTF8;
}

std::string 无效说明(const std::string& 编码名, std::string_view 原文, size_t 偏移) {
    return "input is not valid " + 编码名 + " at byte offset " + std::to_string(偏移) + " (byte " +
           字节十六进制(static_cast<unsigned char>(原文[偏移])) + ")";
}

// read(2) until the buffer holds 想要 more bytes or the input ends; EINTR is retried.
// Returns false at the end of the input.
bool 读一块(int 描述符, const std::string& 名称, std::string& 缓冲, size_t 想要) {
    const size_t 原有 = 缓冲.size();
    缓冲.resize(原有 + 想要);
    for (;;) {
        const ssize_t 读到 = ::read(描述符, 缓冲.data() + 原有, 想要);
        if (读到 >= 0) {
            缓冲.resize(原有 + static_cast<size_t>(读到));
            return 读到 > 0;
        }
        if (errno != EINTR) {
            缓冲.resize(原有);
            throw 文件错误("cannot read " + 名称 + ": " + std::strerror(errno));
        }
    }
}

// The descriptor of the file, or standard input for "-", and what messages call it.
int 打开(const std::string& 路径, std::string& 名称) {
    if (路径 == "-") {
        名称 = "standard input";
        return STDIN_FILENO;
    }
    名称 = "'" + 路径 + "'";
    const int 描述符 = ::open(路径.c_str(), O_RDONLY | O_CLOEXEC);
    if (描述符 < 0) throw 文件错误("cannot open " + 名称 + ": " + std::strerror(errno));
    return 描述符;
}

}  // namespace

size_t 最长内容字节数() {
    static const size_t 最长 = [] {
        int64_t 容量 = 0;
        for (auto 等级 : {qr::纠错等级::L, qr::纠错等级::M, qr::纠错等级::Q, qr::纠错等级::H})
            容量 = std::max<int64_t>(容量, qr::最多数据字节数(等级));
        // One character of each mode, repeated: the longest run whose data still fits.
        size_t 结果 = 0;
        for (char 字 : {'0', 'A', 'a'}) {
            auto 能容纳 = [&](size_t n) { return qr::计算数据字节数(std::string(n, 字)) <= 容量; };
            size_t 低 = 0, 高 = 1;
            while (能容纳(高)) 高 *= 2;
            while (高 - 低 > 1) (能容纳((低 + 高) / 2) ? 低 : 高) = (低 + 高) / 2;
            结果 = std::max(结果, 低);
        }
        return 结果;
    }();
    return 最长;
}

size_t 读取上限(const 文本编码& 编码) {
    const size_t 额外 = 字节序标记.size() + 2;
    return (编码.是UTF8() ? 1 : 4) * 最长内容字节数() + 额外;
}

读取结果 读取内容(const std::string& 路径, size_t 上限) {
    std::string 名称;
    const int 描述符 = 打开(路径, 名称);
    读取结果 结果;
    try {
        while (结果.字节.size() <= 上限 &&
               读一块(描述符, 名称, 结果.字节, std::min(块大小, 上限 + 1 - 结果.字节.size()))) {
        }
    } catch (...) {
        if (描述符 != STDIN_FILENO) ::close(描述符);
        throw;
    }
    if (描述符 != STDIN_FILENO) ::close(描述符);
    结果.超长 = 结果.字节.size() > 上限;
    return 结果;
}

std::string 去掉字节序标记(std::string 文本) {
    if (std::string_view(文本).substr(0, 字节序标记.size()) == 字节序标记) 文本.erase(0, 字节序标记.size());
    return 文本;
}

std::string 去掉末尾换行(std::string 文本) {
    if (!文本.empty() && 文本.back() == '\n') {
        文本.pop_back();
        if (!文本.empty() && 文本.back() == '\r') 文本.pop_back();
    }
    return 文本;
}

std::string 转为UTF8(std::string_view 原文, const 文本编码& 编码) {
    if (!编码.是UTF8()) {
        转换结果 结果 = iconv转换(原文, 编码.名称);
        if (结果.坏处 != qr::有效UTF8) throw 输入错误(无效说明(大写(编码.名称), 原文, 结果.坏处), 结果.坏处);
        return std::move(结果.文本);
    }
    const size_t 偏移 = qr::查找无效UTF8(原文);
    if (偏移 == qr::有效UTF8) return std::string(原文);
    std::string 信息 = 无效说明("UTF-8", 原文, 偏移);
    if (像GBK(原文)) 信息 += "; it reads as GBK: try --encoding gbk";
    throw 输入错误(信息, 偏移);
}

std::string 超长说明(const 选项& 选) {
    const auto 等级 = 选.级别 ? qr::解析纠错等级(*选.级别) : qr::纠错等级::L;
    const char 字母 = 等级 ? qr::取等级字母(*等级) : 'L';
    const int32_t 容量 = qr::最多数据字节数(等级 ? *等级 : qr::纠错等级::L);
    return "the content is longer than " + std::to_string(最长内容字节数()) + " bytes: no version holds it (level " +
           字母 + " holds at most " + std::to_string(容量) + " data bytes)";
}

bool 按字节分行(const 文本编码& 编码) {
    if (编码.是UTF8()) return true;
    const iconv_t 句柄 = iconv_open(编码.名称.c_str(), "UTF-8");
    if (句柄 == reinterpret_cast<iconv_t>(-1)) return true;  // reported when the input is converted
    char 输入[] = "\nA", 输出[32];
    char* 读处 = 输入;
    char* 写处 = 输出;
    size_t 剩余 = 2, 空余 = sizeof 输出;
    const bool 可换 = iconv(句柄, &读处, &剩余, &写处, &空余) != static_cast<size_t>(-1);
    iconv_close(句柄);
    return 可换 && std::string_view(输出, static_cast<size_t>(写处 - 输出)) == "\nA";
}

// The input's bytes turned into UTF-8 block by block; a character cut at a block's end
// waits for the next block.
struct 行读取器::流转换 {
    explicit 流转换(const 文本编码& 编码) : 转(编码.名称), 编码名(大写(编码.名称)) {}
    转换器 转;
    std::string 编码名;
    std::string 原始;      // bytes read but not yet converted
    size_t 已转字节 = 0;   // input bytes converted so far, for the offset of a bad one

    // Converts what 原始 holds onto 目标; at the end, a leftover is a cut character.
    void 转换(std::string& 目标, bool 到尾) {
        char* 读处 = 原始.data();
        size_t 剩余 = 原始.size();
        char 块[4096];
        while (剩余 > 0) {
            char* 写处 = 块;
            size_t 空余 = sizeof 块;
            const size_t 回答 = iconv(转.句柄, &读处, &剩余, &写处, &空余);
            目标.append(块, static_cast<size_t>(写处 - 块));
            if (回答 != static_cast<size_t>(-1) || errno == E2BIG) continue;
            if (errno == EINVAL && !到尾) break;
            const size_t 偏移 = 已转字节 + static_cast<size_t>(读处 - 原始.data());
            throw 文件错误("input is not valid " + 编码名 + " at byte offset " + std::to_string(偏移) + " (byte " +
                           字节十六进制(static_cast<unsigned char>(*读处)) + ")");
        }
        const size_t 用掉 = static_cast<size_t>(读处 - 原始.data());
        已转字节 += 用掉;
        原始.erase(0, 用掉);
    }
};

行读取器::行读取器(const std::string& 路径, size_t 上限, const 文本编码& 编码)
    : 描述符_(-1), 自有_(路径 != "-"), 上限_(上限) {
    if (!按字节分行(编码)) 转换_ = std::make_unique<流转换>(编码);
    描述符_ = 打开(路径, 名称_);
}

行读取器::~行读取器() {
    if (自有_) ::close(描述符_);
}

bool 行读取器::填充() {
    if (到尾_) return false;
    if (读处_ > 0) {
        缓冲_.erase(0, 读处_);
        读处_ = 0;
    }
    if (!转换_) {
        if (!读一块(描述符_, 名称_, 缓冲_, 块大小)) 到尾_ = true;
        return !到尾_;
    }
    const size_t 原有 = 缓冲_.size();
    while (缓冲_.size() == 原有 && !到尾_) {
        if (!读一块(描述符_, 名称_, 转换_->原始, 块大小)) 到尾_ = true;
        转换_->转换(缓冲_, 到尾_);
    }
    return 缓冲_.size() > 原有 || !到尾_;
}

bool 行读取器::下一行(读取结果& 行) {
    if (跳过_) {
        size_t 跳过数 = 0;
        for (;;) {
            const size_t 换行 = 缓冲_.find('\n', 读处_);
            if (换行 != std::string::npos) {
                读处_ = 换行 + 1;
                break;
            }
            跳过数 += 缓冲_.size() - 读处_;
            读处_ = 缓冲_.size();
            if (跳过数 > 行跳过上限)
                throw 文件错误("cannot read " + 名称_ + " further: a line runs on for more than 64 MiB");
            if (!填充()) break;
        }
        跳过_ = false;
    }
    行 = {};
    size_t 查处 = 读处_;
    for (;;) {
        const size_t 换行 = 缓冲_.find('\n', 查处);
        const size_t 行长 = (换行 == std::string::npos ? 缓冲_.size() : 换行) - 读处_;
        if (行长 > 上限_) {
            行.字节 = 缓冲_.substr(读处_, 上限_ + 1);
            行.超长 = true;
            读处_ += 上限_ + 1;
            跳过_ = true;
            return true;
        }
        if (换行 != std::string::npos) {
            行.字节 = 缓冲_.substr(读处_, 行长);
            读处_ = 换行 + 1;
            break;
        }
        const size_t 已有 = 缓冲_.size() - 读处_;
        if (!填充()) {
            if (已有 == 0) return false;
            行.字节 = 缓冲_.substr(读处_);
            读处_ = 缓冲_.size();
            break;
        }
        查处 = 读处_ + 已有;  // 填充 may have moved the line to the front
    }
    if (!行.字节.empty() && 行.字节.back() == '\r') 行.字节.pop_back();
    return true;
}

}  // namespace cli
