// The module's frame: error records and the fatal report, the shared array records,
// and the small routines every class of the module leans on.
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace qr {

// Who found an error, in which method, and what it is. The record owns its texts.
struct 异常记录 {
    std::string 异常来源;
    std::string 方法名称;  // bare name; the report adds "()"
    std::string 异常信息;
};

// The report shown for a record: three CR LF separated lines.
std::string 报告文本(const 异常记录& 记录);

// What went wrong, for code to switch on; the report text is for people.
enum class 异常类别 {
    使用错误,    // a class used outside its contract: a bad argument, a call out of order
    空白内容,    // the content is empty or only spaces
    未知级别,    // a level other than L, M, Q, H
    内容过长,    // no version holds the content at the level
    非UTF8文本,  // the content is not valid UTF-8
    图片过小,    // the picture cannot hold the symbol with its quiet zone
    图片过大,    // the picture would not fit a BMP file
    版本容量不足,  // no version of the range asked for holds the content; a larger one would
    字符不可编码,  // a character the mode or character set asked for cannot hold
    写出失败,      // a writer's output stream refused the bytes
};

// What 抛出异常 throws. The module never catches it; each program catches it at its
// boundary, shows 报告(), shuts the module down and exits with status 1.
class 模块异常 : public std::exception {
public:
    explicit 模块异常(异常记录 记录, 异常类别 类别 = 异常类别::使用错误, int32_t 最小宽 = 0, int32_t 最小高 = 0);
    const 异常记录& 取记录() const noexcept { return 记录_; }
    const std::string& 报告() const noexcept { return 报告_; }
    const char* what() const noexcept override { return 报告_.c_str(); }
    异常类别 取类别() const noexcept { return 类别_; }
    // For 图片过小: the smallest picture that holds the symbol; 0 for every other kind.
    int32_t 取最小宽() const noexcept { return 最小宽_; }
    int32_t 取最小高() const noexcept { return 最小高_; }

private:
    异常记录 记录_;
    std::string 报告_;
    异常类别 类别_;
    int32_t 最小宽_, 最小高_;
};

// Ends the current operation with the given record; never returns. Without a kind the
// fault is a misuse of the reporting class.
[[noreturn]] void 抛出异常(const 异常记录& 记录);
[[noreturn]] void 抛出异常(const 异常记录& 记录, 异常类别 类别, int32_t 最小宽 = 0, int32_t 最小高 = 0);
// Without a record every field reads "无".
[[noreturn]] void 抛出异常();

// The module's record for handing out arrays: one member is filled, the others keep
// their default of one element (empty text or 0).
struct 数组集 {
    std::vector<std::string> 文本组{std::string()};
    std::vector<int32_t> 整数组{0};
    std::vector<float> 小数组{0.0f};
    std::vector<uint8_t> 字节组{0};
};

// The same four members as two-dimensional arrays, rows first; each defaults to 1 x 1.
struct 矩阵集 {
    std::vector<std::vector<std::string>> 文本组{{std::string()}};
    std::vector<std::vector<int32_t>> 整数组{{0}};
    std::vector<std::vector<float>> 小数组{{0.0f}};
    std::vector<std::vector<uint8_t>> 字节组{{0}};
};

// "10,-2,x" -> 10, -2, 0: each piece is read like atoi (blanks, sign, digits).
数组集 文本到整数数组(std::string_view 文本, std::string_view 分隔符);

// Logical right shift of the value's 32-bit pattern by 0..31 places. Other counts are
// taken modulo 32, as the processor's shift does, instead of being undefined.
constexpr int32_t 无符号右移(int32_t 值, int32_t 位数) {
    return static_cast<int32_t>(static_cast<uint32_t>(值) >> (static_cast<uint32_t>(位数) & 31u));
}

}  // namespace qr
