// Mixed segments: a content split into numeric, alphanumeric and byte segments (Kanji and
// Hanzi ones when allowed) so that its bits, headers included, are as few as possible; and
// the version choice and assembly every path of segments shares.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "qr/encode/mask_search.h"
#include "qr/encode/segment.h"
#include "qr/encode/symbol.h"

namespace qr {

// Bytes 起点 .. 起点 + 长度 of the content, in one mode.
struct 段范围 {
    数据模式 模式;
    size_t 起点, 长度;
};

// The modes a split may use beyond numeric, alphanumeric and byte.
struct 可用汉字模式 {
    bool 日本汉字 = false, 中国汉字 = false;
};

// ECI designators and structured-append headers: segments that carry no data and no count.
constexpr bool 是头部段(数据模式 模式) { return 模式 == 数据模式::ECI || 模式 == 数据模式::结构链接; }

// Versions 1–9, 10–26 and 27–40 share their count-field widths: group 0, 1 or 2.
int32_t 取版本组(int32_t 版本号);
int32_t 取计数位宽(数据模式 模式, int32_t 版本组);
// Mode indicator, Hanzi's subset indicator and count field of a data segment.
int32_t 取段头位数(数据模式 模式, int32_t 版本组);

// A data segment's header bits (mode indicator, Hanzi's subset, count field) by mode:
// numeric, alphanumeric, byte, Kanji, Hanzi; -1 where the symbol has no such mode.
using 段头表 = std::array<int32_t, 5>;
段头表 取常规段头(int32_t 版本组);
段头表 取微型段头(int32_t 版本);
int32_t 查段头(const 段头表& 头, 数据模式 模式);

// The segmentation with the fewest bits (mode indicators and counts included) at the
// group's count widths, by dynamic programming over the content's bytes; the content is
// not empty. Digits and alphanumeric characters are single bytes and Kanji and Hanzi
// segments hold whole characters, so a split never falls inside a UTF-8 character.
std::vector<段范围> 计算最优分段(std::string_view 内容, int32_t 版本组, 可用汉字模式 汉字 = {});
// The same with the headers of any symbol; empty when its modes cannot hold the content.
std::vector<段范围> 计算最优分段(std::string_view 内容, const 段头表& 头, 可用汉字模式 汉字);
// The content as one segment: Kanji or Hanzi when allowed and every character fits, else
// the mode 选择数据模式 picks.
std::vector<段范围> 单段(std::string_view 内容, 可用汉字模式 汉字 = {});
// Data bits of 字符数 characters in the mode (bytes in byte mode), without header.
int64_t 计算段位数(数据模式 模式, int64_t 字符数);
// Bits of the segments, headers included.
int64_t 计算分段位数(std::string_view 内容, const std::vector<段范围>& 段, int32_t 版本组);
// The segments as values, each made by its mode's maker.
std::vector<编码段> 制作段列表(std::string_view 内容, const std::vector<段范围>& 段);

// One way of splitting a content for each version group (the same list thrice when the
// split does not depend on the count widths).
using 分组段列表 = std::array<std::vector<编码段>, 3>;

// The capacity rule, once: do 位数 bits, of which 首头位数 are the first data segment's
// header, fit a symbol of 数据码字数 data codewords, with the margin or exactly.
bool 容得下(int64_t 位数, int64_t 首头位数, int32_t 数据码字数, bool 精确);
// Bits beyond the first data segment's header in whole bytes (with the margin), or all
// bits in whole bytes (exact): what must fit the data codewords less the margin, or all.
int64_t 计算所需字节数(const std::vector<编码段>& 段, int32_t 版本组, bool 精确);

// The same for Micro QR: one split for each version M1..M4, empty where that version's modes
// cannot hold the content. Capacity is always exact.
using 微型段列表 = std::array<std::vector<编码段>, 4>;
二维码符号 组装微型符号(const std::vector<微型段列表>& 候选, 纠错等级 等级, const 编码选项& 选项);

// The symbol of the first candidate that fits the smallest version of the options' range
// (the earlier candidate on a tie), with its level boosted and its mask chosen as the
// options say. Throws as 按段生成符号.
二维码符号 组装符号(const std::vector<分组段列表>& 候选, 纠错等级 等级, const 编码选项& 选项);
// Throws 使用错误 naming the first option out of range.
void 检查编码选项(const 编码选项& 选项);
// True for the options' defaults: the symbol is the module's own one-segment symbol.
bool 是默认选项(const 编码选项& 选项);

// What a symbol value records beside its matrix.
struct 符号规格 {
    int32_t 版本号;
    纠错等级 等级;
    int32_t 数据码字数, 容错码字数, 块数;
    int32_t ECI;  // the first designator, or -1
    std::vector<数据段> 段;
    bool 微型 = false;
    int32_t 链接序号 = 0, 链接总数 = 0, 链接校验 = 0;
};
二维码符号 制作符号(符号规格 规格, 掩码搜索结果&& 掩码);

}  // namespace qr
