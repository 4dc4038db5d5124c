/*
 * Parses the carousel stream by taking fixed-size pieces off the front of a span with 取, so every
 * read is bounds-checked before it happens: first the prefix, then the 28-byte list header, then
 * the colour and mask bitmaps. Each bitmap header must match the grid size that the list header
 * implies. The resulting 图像列表 holds only spans into the caller's bytes. 帧到BMP later cuts one
 * frame's cell out of both bitmaps and writes a new 24-bit BMP file, mapping the frame's rows onto
 * bottom-up stored rows.
 */
#include "app/data/image_list.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

namespace app::data {
namespace {

constexpr size_t 前缀字节 = 8;
constexpr size_t 列表头字节 = 28;
constexpr size_t BMP文件头字节 = 14;
constexpr size_t BMP信息头字节 = 40;
constexpr uint16_t 支持的版本 = 0x0101;
constexpr uint16_t 标志_32位带掩码 = 0x0021;
constexpr int 每行帧数 = 4;

// Little-endian readers. Callers pass only offsets inside a span already sized by 取; for example,
// 读u32 at 46 ends at byte 49 of the 54-byte header.
uint32_t 读u16(std::span<const uint8_t> b, size_t i) { return b[i] | uint32_t{b[i + 1]} << 8; }
uint32_t 读u32(std::span<const uint8_t> b, size_t i) { return 读u16(b, i) | 读u16(b, i + 2) << 16; }
int32_t 读i32(std::span<const uint8_t> b, size_t i) { return static_cast<int32_t>(读u32(b, i)); }
int16_t 读i16(std::span<const uint8_t> b, size_t i) { return static_cast<int16_t>(读u16(b, i)); }

// Takes n bytes off the front of the remaining stream; nullopt when fewer are left.
std::optional<std::span<const uint8_t>> 取(std::span<const uint8_t>& 余下, size_t n) {
    if (余下.size() < n) return std::nullopt;
    const auto 段 = 余下.first(n);
    余下 = 余下.subspan(n);
    return 段;
}

// Rows are padded to a multiple of 4 bytes: width 100 at 24 bits gives (2400+31)/32*4 = 300, and
// width 400 at 1 bit gives (400+31)/32*4 = 52.
size_t 行字节数(size_t 宽, size_t 位深) { return (宽 * 位深 + 31) / 32 * 4; }

void 写小端(std::vector<uint8_t>& 字节, size_t 位置, uint32_t 值, int 长度) {
    for (int i = 0; i < 长度; ++i) 字节[位置 + static_cast<size_t>(i)] = static_cast<uint8_t>(值 >> (8 * i));
}

}  // namespace

std::optional<图像列表::位图> 图像列表::读位图(std::span<const uint8_t>& 余下, int 宽, int 高, int 位深) {
    const auto 头 = 取(余下, BMP文件头字节 + BMP信息头字节);
    if (!头) return std::nullopt;
    const auto& h = *头;
    // Only the 1-bit mask carries a colour table of two 4-byte entries, which moves its pixel data
    // from offset 54 to 62; the table itself is skipped unread.
    const size_t 调色板项 = 位深 == 1 ? 2 : 0;
    const size_t 行字节 = 行字节数(static_cast<size_t>(宽), static_cast<size_t>(位深));
    const uint64_t 像素字节 = uint64_t{行字节} * static_cast<uint64_t>(高);
    const uint64_t 数据位置 = BMP文件头字节 + BMP信息头字节 + 4 * 调色板项;
    const uint32_t 色数 = 读u32(h, 46);
    const uint32_t 图像字节 = 读u32(h, 34);
    // Every field must equal the value derived from the grid: file size, data offset, info-header
    // size, width, positive height (so rows are bottom-up), one plane, the bit depth and no
    // compression. The image-size and colours-used fields may also be 0.
    const bool 头对 = h[0] == 'B' && h[1] == 'M' && 读u32(h, 2) == 数据位置 + 像素字节 && 读u32(h, 10) == 数据位置 &&
                      读u32(h, 14) == BMP信息头字节 && 读i32(h, 18) == 宽 && 读i32(h, 22) == 高 &&
                      读u16(h, 26) == 1 && 读u16(h, 28) == static_cast<uint32_t>(位深) && 读u32(h, 30) == 0 &&
                      (图像字节 == 0 || 图像字节 == 像素字节) && (色数 == 0 || 色数 == 调色板项);
    if (!头对) return std::nullopt;
    if (!取(余下, 4 * 调色板项)) return std::nullopt;
    // The pixels are kept as a view; anything left in 余下 after the mask is ignored.
    const auto 像素 = 取(余下, static_cast<size_t>(像素字节));
    if (!像素) return std::nullopt;
    return 位图{*像素, 行字节, 高};
}

std::optional<图像列表> 图像列表::读取(std::span<const uint8_t> 流) {
    std::span<const uint8_t> 余下 = 流;
    const auto 前缀 = 取(余下, 前缀字节);
    if (!前缀 || std::memcmp(前缀->data(), "MITL", 4) != 0) return std::nullopt;

    const auto 头 = 取(余下, 列表头字节);
    if (!头) return std::nullopt;
    const auto& h = *头;
    const int 数 = static_cast<int>(读u16(h, 4));
    const int 容量 = static_cast<int>(读u16(h, 6));
    const int 宽 = static_cast<int>(读u16(h, 10));
    const int 高 = static_cast<int>(读u16(h, 12));
    // Images in use must be 1..slots; the background colour and grow step are not checked.
    bool 头对 = h[0] == 'I' && h[1] == 'L' && 读u16(h, 2) == 支持的版本 && 数 >= 1 && 数 <= 容量 && 宽 >= 1 &&
                高 >= 1 && 读u16(h, 18) == 标志_32位带掩码;
    // Each overlay index must be -1 or name an image in use.
    for (size_t i = 0; i < 4; ++i) {
        const int 叠加 = 读i16(h, 20 + 2 * i);
        头对 = 头对 && 叠加 >= -1 && 叠加 < 数;
    }
    if (!头对) return std::nullopt;

    // The grid's size follows from the header; both bitmaps must have exactly that size.
    const int 网格宽 = 宽 * 每行帧数;
    // Rows follow the slots, not the images in use: 36 slots give (36+3)/4 = 9 rows of frames.
    const int 网格高 = 高 * ((容量 + 每行帧数 - 1) / 每行帧数);
    const auto 颜色 = 读位图(余下, 网格宽, 网格高, 32);
    if (!颜色) return std::nullopt;
    const auto 掩码 = 读位图(余下, 网格宽, 网格高, 1);
    if (!掩码) return std::nullopt;
    return 图像列表(数, 宽, 高, *颜色, *掩码);
}

std::vector<uint8_t> 图像列表::帧到BMP(int k) const {
    if (k < 0 || k >= 数_)
        throw std::out_of_range("image list frame " + std::to_string(k) + " outside 0.." + std::to_string(数_ - 1));
    const size_t 宽 = static_cast<size_t>(宽_);
    const size_t 高 = static_cast<size_t>(高_);
    const size_t 出行 = 行字节数(宽, 24);
    std::vector<uint8_t> 文件(BMP文件头字节 + BMP信息头字节 + 出行 * 高, 0);
    文件[0] = 'B';
    文件[1] = 'M';
    写小端(文件, 2, static_cast<uint32_t>(文件.size()), 4);
    写小端(文件, 10, BMP文件头字节 + BMP信息头字节, 4);
    写小端(文件, 14, BMP信息头字节, 4);
    写小端(文件, 18, static_cast<uint32_t>(宽), 4);
    写小端(文件, 22, static_cast<uint32_t>(高), 4);
    写小端(文件, 26, 1, 2);
    写小端(文件, 28, 24, 2);

    // Frame 5 sits in column 1, row 1, so 左 = 宽 and 顶 = 高.
    const size_t 左 = 宽 * static_cast<size_t>(k % 每行帧数);
    const size_t 顶 = 高 * static_cast<size_t>(k / 每行帧数);
    for (size_t y = 0; y < 高; ++y) {
        // Stored rows run bottom-up, so frame row y from the top is found by counting 顶+y rows up
        // from the last stored row.
        const size_t 源行 = static_cast<size_t>(颜色_.高) - 1 - (顶 + y);
        const uint8_t* 色 = 颜色_.像素.data() + 源行 * 颜色_.行字节;
        const uint8_t* 掩 = 掩码_.像素.data() + 源行 * 掩码_.行字节;
        // The output is bottom-up too, so frame row 0 lands in the last stored row of the new
        // file.
        uint8_t* 出 = 文件.data() + BMP文件头字节 + BMP信息头字节 + (高 - 1 - y) * 出行;
        for (size_t x = 0; x < 宽; ++x) {
            const size_t X = 左 + x;
            // Mask bits are packed most significant first: pixel X=10 is bit 5 of byte 1.
            const bool 透明 = (掩[X / 8] >> (7 - X % 8)) & 1;
            if (透明)
                std::fill_n(出 + 3 * x, 3, uint8_t{0xFF});
            else
                std::copy_n(色 + 4 * X, 3, 出 + 3 * x);
        }
    }
    return 文件;
}

}  // namespace app::data
