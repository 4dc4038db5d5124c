// What the core's writers share beyond the public header: a buffer in front of the sink, the
// checks of options and colours, and number formatting that ignores the C locale.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "qr/write/write.h"

namespace qr::写出内部 {

// Collects small writes into blocks of 64 KiB for the sink; 冲刷 hands over the rest. A
// writer calls 冲刷 at its end: what is left unflushed after an exception is dropped.
class 缓冲 {
public:
    explicit 缓冲(const 输出汇& 汇) : 汇_(汇) { 块_.reserve(容量); }
    void 写(const void* 字节, size_t 个数);
    void 写(std::string_view 文本) { 写(文本.data(), 文本.size()); }
    void 写(char c) {
        if (块_.size() == 容量) 冲刷();
        块_.push_back(static_cast<uint8_t>(c));
    }
    void 冲刷();

private:
    static constexpr size_t 容量 = 64 * 1024;
    const 输出汇& 汇_;
    std::vector<uint8_t> 块_;
};

// 使用错误 from the writer 方法 with the message.
[[noreturn]] void 报错(const char* 方法, const std::string& 信息);
// The options' numbers within their ranges (write.h), and no shapes or logo unless the
// format draws them, else 使用错误.
void 检查选项(const 写出选项& 选项, const char* 方法, bool 画品牌 = false);
// Black on white only, else 使用错误 saying the format has no colour.
void 要求黑白(const 写出选项& 选项, const char* 格式, const char* 方法);
// No translucent colour (alpha other than 0 and 255); with 仅不透明, no transparent one either.
void 要求不半透明(const 调色结果& 调色, bool 仅不透明, const char* 格式, const char* 方法);

// A number as the shortest decimal of at most 6 significant digits, '.' as the point.
std::string 小数(double 值);
// "#rrggbb".
std::string 十六进制(颜色 c);

}  // namespace qr::写出内部
