#include "qr/encode/charset.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace qr {

namespace {

// Code point → 13-bit value, sorted by code point.
using 字符表 = std::vector<std::pair<char32_t, uint16_t>>;

// One character in the set's double-byte encoding, through iconv; 0 when it has none.
uint32_t 转为双字节(iconv_t 句柄, std::string_view 字符) {
    iconv(句柄, nullptr, nullptr, nullptr, nullptr);
    std::array<char, 8> 出{};
    char* 入处 = const_cast<char*>(字符.data());
    char* 出处 = 出.data();
    size_t 入长 = 字符.size(), 出长 = 出.size();
    if (iconv(句柄, &入处, &入长, &出处, &出长) == static_cast<size_t>(-1) || 出.size() - 出长 != 2) return 0;
    return static_cast<uint32_t>(static_cast<uint8_t>(出[0])) << 8 | static_cast<uint8_t>(出[1]);
}

// Every two-byte code of the ranges, second bytes 低下限..低上限, that decodes to one
// character and encodes back to the same code (a set's duplicates keep the code its
// encoder writes), with the value 值(code) of the mode.
template <typename 值函数>
字符表 建字符表(const char* 字符集, std::initializer_list<std::pair<uint32_t, uint32_t>> 范围, uint8_t 低下限,
               uint8_t 低上限, 值函数 值) {
    字符表 表;
    iconv_t 解 = iconv_open("UTF-8", 字符集), 编 = iconv_open(字符集, "UTF-8");
    if (解 == reinterpret_cast<iconv_t>(-1) || 编 == reinterpret_cast<iconv_t>(-1)) return 表;
    for (const auto& [起, 止] : 范围) {
        for (uint32_t 码 = 起; 码 <= 止; ++码) {
            const uint8_t 低 = 码 & 0xFF;
            if (低 < 低下限 || 低 > 低上限) continue;
            std::array<char, 2> 入{static_cast<char>(码 >> 8), static_cast<char>(低)};
            std::array<char, 8> 出{};
            char* 入处 = 入.data();
            char* 出处 = 出.data();
            size_t 入长 = 2, 出长 = 出.size();
            iconv(解, nullptr, nullptr, nullptr, nullptr);
            if (iconv(解, &入处, &入长, &出处, &出长) == static_cast<size_t>(-1)) continue;
            const std::string_view utf8(出.data(), 出.size() - 出长);
            const 解码字符 c = 解码UTF8(utf8, 0);
            if (c.长度 == 0 || c.长度 != utf8.size() || 转为双字节(编, utf8) != 码) continue;
            表.emplace_back(c.码点, static_cast<uint16_t>(值(码)));
        }
    }
    iconv_close(解);
    iconv_close(编);
    std::sort(表.begin(), 表.end());
    return 表;
}

int32_t 查表(const 字符表& 表, char32_t 码点) {
    auto 处 = std::lower_bound(表.begin(), 表.end(), std::pair<char32_t, uint16_t>{码点, 0});
    return 处 != 表.end() && 处->first == 码点 ? 处->second : -1;
}

}  // namespace

int32_t 取日本汉字值(char32_t 码点) {
    // ISO/IEC 18004 Kanji mode: subtract 0x8140 or 0xC140, then high byte × 0xC0 + low.
    static const 字符表 表 = 建字符表("SHIFT_JIS", {{0x8140, 0x9FFC}, {0xE040, 0xEBBF}}, 0x40, 0xFC, [](uint32_t 码) {
        const uint32_t d = 码 - (码 <= 0x9FFC ? 0x8140 : 0xC140);
        return (d >> 8) * 0xC0 + (d & 0xFF);
    });
    return 查表(表, 码点);
}

int32_t 取中国汉字值(char32_t 码点) {
    // GB/T 18284 Hanzi mode: subtract 0xA1A1 or 0xA6A1, then high byte × 0x60 + low.
    static const 字符表 表 = 建字符表("GB2312", {{0xA1A1, 0xAAFE}, {0xB0A1, 0xFAFE}}, 0xA1, 0xFE, [](uint32_t 码) {
        const uint32_t d = 码 - (码 <= 0xAAFE ? 0xA1A1 : 0xA6A1);
        return (d >> 8) * 0x60 + (d & 0xFF);
    });
    return 查表(表, 码点);
}

}  // namespace qr
