/*
 * Compresses bytes into a zlib stream using greedy LZ77 matching over hash chains of three-byte
 * prefixes. Each literal or match is written with deflate's fixed Huffman codes into one final
 * block, and the Adler-32 checksum goes at the end. 位写 packs bits into the output vector least
 * significant first, and 写字面 and 写匹配 turn symbols, lengths and distances into codes through it.
 */
#include "qr/write/deflate.h"

#include <algorithm>
#include <array>

namespace qr::写出内部 {

namespace {

class 位写 {
public:
    explicit 位写(std::vector<uint8_t>& 出) : 出_(出) {}
    // The value's low n bits, lowest first (deflate's order for everything but Huffman codes).
    void 写(uint32_t 值, int n) {
        // 缓_ holds fewer than 8 pending bits before a call, so an n of up to 25 fits in 32 bits;
        // the largest n used here is 13 extra distance bits.
        缓_ |= 值 << 位数_;
        位数_ += n;
        while (位数_ >= 8) {
            出_.push_back(static_cast<uint8_t>(缓_));
            缓_ >>= 8;
            位数_ -= 8;
        }
    }
    // A Huffman code goes most significant bit first.
    void 写码(uint32_t 码, int n) {
        uint32_t r = 0;
        for (int i = 0; i < n; ++i) r |= ((码 >> i) & 1) << (n - 1 - i);
        写(r, n);
    }
    void 结束() {
        // The last partial byte is padded with zero bits.
        if (位数_ > 0) 出_.push_back(static_cast<uint8_t>(缓_));
        缓_ = 0;
        位数_ = 0;
    }

private:
    std::vector<uint8_t>& 出_;
    uint32_t 缓_ = 0;
    int 位数_ = 0;
};

// The fixed literal/length code of a symbol 0..287.
void 写字面(位写& w, uint32_t s) {
    // For example, the byte 65 gets code 0x30 + 65 = 0x71 in 8 bits, and end of block (256) gets 0
    // in 7 bits.
    if (s < 144) w.写码(0x30 + s, 8);
    else if (s < 256) w.写码(0x190 + s - 144, 9);
    else if (s < 280) w.写码(s - 256, 7);
    else w.写码(0xC0 + s - 280, 8);
}

constexpr std::array<uint16_t, 29> 长度基 = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                          31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<uint8_t, 29> 长度附加 = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                            2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<uint16_t, 30> 距离基 = {1,   2,   3,   4,   5,   7,    9,    13,   17,   25,
                                          33,  49,  65,  97,  129, 193,  257,  385,  513,  769,
                                          1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<uint8_t, 30> 距离附加 = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                            6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

void 写匹配(位写& w, int32_t 长, int32_t 距) {
    // This finds the last base not above 长. For 12, upper_bound finds 13 at index 9, so the index
    // is 8 with base 11, giving symbol 265 and one extra bit of value 1.
    const auto i = static_cast<size_t>(std::upper_bound(长度基.begin(), 长度基.end(), 长) - 长度基.begin() - 1);
    写字面(w, static_cast<uint32_t>(257 + i));
    w.写(static_cast<uint32_t>(长 - 长度基[i]), 长度附加[i]);
    const auto j = static_cast<size_t>(std::upper_bound(距离基.begin(), 距离基.end(), 距) - 距离基.begin() - 1);
    // Distance codes are 5 bits in the fixed scheme. For example, 100 gives index 13 with base 97,
    // followed by 5 extra bits holding 3.
    w.写码(static_cast<uint32_t>(j), 5);
    w.写(static_cast<uint32_t>(距 - 距离基[j]), 距离附加[j]);
}

}  // namespace

std::vector<uint8_t> zlib压缩(std::string_view 数据) {
    constexpr int32_t 窗口 = 32768, 最长 = 258, 最短 = 3, 链长 = 64;
    constexpr uint32_t 散列位 = 15;
    // The zlib header for deflate with a 32 KiB window.
    std::vector<uint8_t> 出 = {0x78, 0x01};
    位写 w(出);
    w.写(1, 1);  // the last block
    w.写(1, 2);  // fixed Huffman codes
    const auto* p = reinterpret_cast<const uint8_t*>(数据.data());
    const auto n = static_cast<int32_t>(数据.size());
    // 头 holds the latest position for each hash, or -1. 前 links a position to the previous one
    // with the same hash, as a ring indexed by position modulo the window.
    std::vector<int32_t> 头(size_t{1} << 散列位, -1), 前(static_cast<size_t>(窗口), -1);
    const auto 散列 = [&](int32_t i) {
        return ((uint32_t{p[i]} << 10) ^ (uint32_t{p[i + 1]} << 5) ^ p[i + 2]) & ((1u << 散列位) - 1);
    };
    const auto 记 = [&](int32_t i) {
        // The hash reads three bytes, so the last two positions are never recorded.
        if (i + 最短 > n) return;
        const uint32_t h = 散列(i);
        前[static_cast<size_t>(i % 窗口)] = 头[h];
        头[h] = i;
    };
    for (int32_t i = 0; i < n;) {
        int32_t 最佳长 = 0, 最佳距 = 0;
        if (i + 最短 <= n) {
            int32_t j = 头[散列(i)];
            const int32_t 限 = std::min(最长, n - i);
            for (int32_t k = 0; k < 链长 && j >= 0 && i - j <= 窗口; ++k) {
                int32_t 长 = 0;
                while (长 < 限 && p[j + 长] == p[i + 长]) ++长;
                if (长 > 最佳长) {
                    最佳长 = 长;
                    最佳距 = i - j;
                    if (长 == 限) break;
                }
                const int32_t 下 = 前[static_cast<size_t>(j % 窗口)];
                if (下 >= j) break;  // the slot was reused by a later position
                j = 下;
            }
        }
        if (最佳长 >= 最短) {
            写匹配(w, 最佳长, 最佳距);
            // Every position inside the match goes into the chains so that later matches can start
            // there.
            for (int32_t k = 0; k < 最佳长; ++k) 记(i + k);
            i += 最佳长;
        } else {
            写字面(w, p[i]);
            记(i);
            ++i;
        }
    }
    写字面(w, 256);
    w.结束();
    // The Adler-32 of the uncompressed input is stored big-endian after the compressed data; an
    // empty input gives 1, so the bytes 00 00 00 01.
    uint32_t a = 1, b = 0;
    for (int32_t i = 0; i < n; ++i) {
        a = (a + p[i]) % 65521;
        b = (b + a) % 65521;
    }
    const uint32_t 校验 = (b << 16) | a;
    for (int s = 24; s >= 0; s -= 8) 出.push_back(static_cast<uint8_t>(校验 >> s));
    return 出;
}

}  // namespace qr::写出内部
