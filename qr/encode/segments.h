// Mixed segments: a content split into numeric, alphanumeric and byte segments so that its
// bits, headers included, are as few as possible.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "qr/encode/symbol.h"
#include "qr/model/bit_vector.h"

namespace qr {

// Bytes 起点 .. 起点 + 长度 of the content, in one mode.
struct 段范围 {
    数据模式 模式;
    size_t 起点, 长度;
};

// Versions 1–9, 10–26 and 27–40 share their count-field widths: group 0, 1 or 2.
int32_t 取版本组(int32_t 版本号);
int32_t 取计数位宽(数据模式 模式, int32_t 版本组);

// The segmentation with the fewest bits (mode indicators and counts included) at the
// group's count widths, by dynamic programming over the content's bytes; the content is
// not empty. Digits and alphanumeric characters are single bytes, so a split never falls
// inside a UTF-8 character.
std::vector<段范围> 计算最优分段(std::string_view 内容, int32_t 版本组);
// The content as one segment in the mode 选择数据模式 picks.
std::vector<段范围> 单段(std::string_view 内容);
// Data bits of 字符数 characters in the mode (bytes in byte mode), without header.
int64_t 计算段位数(数据模式 模式, int64_t 字符数);
// Bits of the segments, headers included.
int64_t 计算分段位数(const std::vector<段范围>& 段, int32_t 版本组);
// Appends each segment: mode indicator, character count, data.
void 追加分段(std::string_view 内容, const std::vector<段范围>& 段, int32_t 版本组, 位向量类& 位);

}  // namespace qr
