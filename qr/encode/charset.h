// The double-byte character sets behind Kanji and Hanzi modes, and the UTF-8 decoding
// their makers need. Tables are made once per process, on first use, through iconv.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace qr {

// The code point of the valid UTF-8 sequence at 文本[起点] and its length, or length 0
// when none starts there.
struct 解码字符 {
    char32_t 码点;
    size_t 长度;
};
inline 解码字符 解码UTF8(std::string_view s, size_t i) {
    const auto b = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
    if (i >= s.size()) return {0, 0};
    const uint8_t c = b(i);
    if (c < 0x80) return {c, 1};
    size_t n;
    uint8_t 下限 = 0x80, 上限 = 0xBF;  // bounds of the second byte
    char32_t 码;
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2, 码 = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3, 码 = c & 0x0F;
        if (c == 0xE0) 下限 = 0xA0;  // no overlong forms
        if (c == 0xED) 上限 = 0x9F;  // no surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4, 码 = c & 0x07;
        if (c == 0xF0) 下限 = 0x90;
        if (c == 0xF4) 上限 = 0x8F;  // nothing above U+10FFFF
    } else {
        return {0, 0};
    }
    if (i + n > s.size() || b(i + 1) < 下限 || b(i + 1) > 上限) return {0, 0};
    for (size_t k = 1; k < n; ++k) {
        if (b(i + k) < 0x80 || b(i + k) > 0xBF) return {0, 0};
        码 = 码 << 6 | (b(i + k) & 0x3F);
    }
    return {码, n};
}

// The 13-bit value of a character in Kanji mode (its Shift JIS code in 0x8140-0x9FFC or
// 0xE040-0xEBBF) or in Hanzi mode (its GB2312 code in 0xA1A1-0xAAFE or 0xB0A1-0xFAFE);
// -1 when the set has no such code for it.
int32_t 取日本汉字值(char32_t 码点);
int32_t 取中国汉字值(char32_t 码点);

}  // namespace qr
