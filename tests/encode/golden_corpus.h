// The golden corpus of the entry's BMP output: each case names a content by recipe (mode,
// length, seed) or as literal text, a level and a picture size; golden_bmp.txt holds the
// version, mask and hash of the BMP each case gave when the corpus was made. Any change
// that alters a single byte of output fails the test.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

namespace golden {

// Content of n units: 'N' digits, 'A' alphanumeric characters (the first a letter), 'B'
// bytes of UTF-8 mixing 3-byte Chinese characters and lower-case letters.
inline std::string 配方内容(char 模式, int32_t n, uint32_t 种子) {
    std::mt19937 r(种子);
    std::string s;
    if (模式 == 'N') {
        for (int32_t i = 0; i < n; ++i) s += static_cast<char>('0' + r() % 10);
    } else if (模式 == 'A') {
        static const char 表[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ $%*+-./:";
        for (int32_t i = 0; i < n; ++i) s += 表[r() % 45];
        s[0] = 'A';
    } else {
        static const char* 字[] = {"福", "喜", "来", "匣", "春", "码"};
        while (static_cast<int32_t>(s.size()) + 3 <= n && r() % 2) s += 字[r() % 6];
        while (static_cast<int32_t>(s.size()) < n) s += static_cast<char>('a' + r() % 26);
    }
    return s;
}

inline uint64_t fnv1a64(const uint8_t* p, size_t n) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 0x100000001b3ull;
    return h;
}

inline std::string 十六进制(std::string_view s) {
    static const char d[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : s) {
        out += d[c >> 4];
        out += d[c & 15];
    }
    return out;
}

inline std::string 自十六进制(std::string_view h) {
    std::string out;
    const auto v = [](char c) { return c <= '9' ? c - '0' : c - 'a' + 10; };
    for (size_t i = 0; i + 1 < h.size(); i += 2) out += static_cast<char>(v(h[i]) * 16 + v(h[i + 1]));
    return out;
}

}  // namespace golden
