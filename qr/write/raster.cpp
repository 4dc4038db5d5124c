#include "qr/write/raster.h"

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "qr/model/frame.h"
#include "qr/write/buffer.h"

namespace qr {

using namespace 写出内部;

namespace {

// Writes the picture's rows in order (top down, or bottom up for BMP), drawing a row only
// when its module row changes: the pixel rows of one module row are the same bytes.
template <typename 画法>
void 逐行写(const 画面布局& 布局, bool 自底向上, size_t 行长, 缓冲& 出, 画法 画) {
    std::vector<uint8_t> 行(行长, 0);
    int32_t 已画 = INT32_MIN;
    for (int32_t i = 0; i < 布局.高; ++i) {
        const int32_t y = 自底向上 ? 布局.高 - 1 - i : i;
        const int32_t 模块行 = 取模块行(布局, y);
        if (模块行 != 已画) 画(y, 行.data());
        已画 = 模块行;
        出.写(行.data(), 行.size());
    }
}

// Each pixel's palette index for row y, then each index's bytes from 像素 (k bytes each).
struct 索引画家 {
    const 画面布局& 布局;
    const 调色结果& 调色;
    std::vector<uint8_t> 索引行;
    索引画家(const 画面布局& l, const 调色结果& t) : 布局(l), 调色(t), 索引行(static_cast<size_t>(l.宽)) {}
    void 画(int32_t y, const std::vector<uint8_t>& 像素, size_t k, uint8_t* 出) {
        画值行(布局, y, 调色.取索引().data(), 0, 索引行.data());
        for (size_t x = 0; x < 索引行.size(); ++x) std::memcpy(出 + x * k, &像素[索引行[x] * k], k);
    }
};

struct 准备 {
    画面布局 布局;
    调色结果 调色;
};

准备 预备(const 二维码符号& 符号, const 写出选项& 选项, const char* 方法) {
    检查选项(选项, 方法);
    const 画面布局 布局 = 取写出布局(符号, 选项);
    // The renderer checks the layout once more per row; asking it once here reports a bad
    // layout before any byte is written.
    std::vector<uint8_t> 试(static_cast<size_t>(布局.宽 > 0 ? (int64_t{布局.宽} + 7) / 8 : 1));
    if (布局.宽 <= 0 || 布局.高 <= 0) 报错(方法, "画面布局无效：宽或高不大于0");
    画位行(符号, 布局, 0, 试.data());
    return {布局, 调色结果(符号, 选项.颜色表)};
}

}  // namespace

void 写BMP(const 二维码符号& 符号, const 写出选项& 选项, const 输出汇& 汇) {
    const 准备 p = 预备(符号, 选项, "写BMP");
    要求不半透明(p.调色, true, "BMP", "写BMP");
    const 画面布局& 布局 = p.布局;
    if (!BMP尺寸可用(布局.宽, 布局.高)) 抛出异常({"二维码写出", "写BMP", "图片尺寸过大"}, 异常类别::图片过大);
    缓冲 出(汇);
    auto 头 = BMP文件头(布局.宽, 布局.高);
    if (选项.DPI > 0) {
        // The horizontal and vertical resolution, pixels a metre.
        const auto 每米 = static_cast<uint32_t>(选项.DPI / 0.0254 + 0.5);
        for (size_t 处 : {size_t{38}, size_t{42}})
            for (size_t i = 0; i < 4; ++i) 头[处 + i] = static_cast<uint8_t>(每米 >> (8 * i));
    }
    出.写(头.data(), 头.size());
    std::vector<uint8_t> 像素;  // BGR by palette index
    for (颜色 c : p.调色.取调色板()) 像素.insert(像素.end(), {c.蓝, c.绿, c.红});
    const auto 行长 = static_cast<size_t>(BMP行字节数(布局.宽));  // the padding stays 0
    if (p.调色.按深浅分两色()) {
        逐行写(布局, true, 行长, 出, [&](int32_t y, uint8_t* 行) { 画像素行(符号, 布局, y, &像素[3], &像素[0], 3, 行); });
    } else {
        索引画家 画家(布局, p.调色);
        逐行写(布局, true, 行长, 出, [&](int32_t y, uint8_t* 行) { 画家.画(y, 像素, 3, 行); });
    }
    出.冲刷();
}

void 写PBM(const 二维码符号& 符号, const 写出选项& 选项, const 输出汇& 汇) {
    const 准备 p = 预备(符号, 选项, "写PBM");
    要求黑白(选项, "PBM", "写PBM");
    缓冲 出(汇);
    出.写("P4\n" + std::to_string(p.布局.宽) + " " + std::to_string(p.布局.高) + "\n");
    逐行写(p.布局, false, static_cast<size_t>((int64_t{p.布局.宽} + 7) / 8), 出,
           [&](int32_t y, uint8_t* 行) { 画位行(符号, p.布局, y, 行); });
    出.冲刷();
}

void 写PGM(const 二维码符号& 符号, const 写出选项& 选项, const 输出汇& 汇) {
    const 准备 p = 预备(符号, 选项, "写PGM");
    要求黑白(选项, "PGM", "写PGM");
    缓冲 出(汇);
    出.写("P5\n" + std::to_string(p.布局.宽) + " " + std::to_string(p.布局.高) + "\n255\n");
    static constexpr uint8_t 深 = 0, 浅 = 255;
    逐行写(p.布局, false, static_cast<size_t>(p.布局.宽), 出,
           [&](int32_t y, uint8_t* 行) { 画像素行(符号, p.布局, y, &深, &浅, 1, 行); });
    出.冲刷();
}

void 写PAM(const 二维码符号& 符号, const 写出选项& 选项, const 输出汇& 汇) {
    const 准备 p = 预备(符号, 选项, "写PAM");
    const bool 有透明 = p.调色.有透明();
    const size_t k = 有透明 ? 4 : 3;
    std::vector<uint8_t> 像素;
    for (颜色 c : p.调色.取调色板()) {
        像素.insert(像素.end(), {c.红, c.绿, c.蓝});
        if (有透明) 像素.push_back(c.不透明度);
    }
    缓冲 出(汇);
    出.写("P7\nWIDTH " + std::to_string(p.布局.宽) + "\nHEIGHT " + std::to_string(p.布局.高) + "\nDEPTH " +
          std::to_string(k) + "\nMAXVAL 255\nTUPLTYPE " + (有透明 ? "RGB_ALPHA" : "RGB") + "\nENDHDR\n");
    索引画家 画家(p.布局, p.调色);
    逐行写(p.布局, false, static_cast<size_t>(p.布局.宽) * k, 出,
           [&](int32_t y, uint8_t* 行) { 画家.画(y, 像素, k, 行); });
    出.冲刷();
}

void 写XPM(const 二维码符号& 符号, const 写出选项& 选项, const 输出汇& 汇) {
    const 准备 p = 预备(符号, 选项, "写XPM");
    要求不半透明(p.调色, false, "XPM", "写XPM");
    const auto& 调色板 = p.调色.取调色板();
    // One character a pixel: the palette has at most 2 × 模块类别数 colours.
    static constexpr char 字符[] = "abcdefghijklmnopqrstuvwxyz";
    static_assert(sizeof 字符 - 1 >= 2 * 模块类别数);
    缓冲 出(汇);
    出.写("/* XPM */\nstatic char *qrcode[] = {\n\"" + std::to_string(p.布局.宽) + " " + std::to_string(p.布局.高) +
          " " + std::to_string(调色板.size()) + " 1\",\n");
    for (size_t i = 0; i < 调色板.size(); ++i)
        出.写(std::string("\"") + 字符[i] + " c " + (调色板[i].不透明度 == 0 ? std::string("None") : 十六进制(调色板[i])) +
              "\",\n");
    // Each row as a quoted string: the picture's rows are the lines, a comma after all but the last.
    std::vector<uint8_t> 像素(字符, 字符 + 调色板.size());
    索引画家 画家(p.布局, p.调色);
    const auto 宽 = static_cast<size_t>(p.布局.宽);
    std::vector<uint8_t> 行(宽 + 4);
    int32_t 已画 = INT32_MIN;
    for (int32_t y = 0; y < p.布局.高; ++y) {
        const int32_t 模块行 = 取模块行(p.布局, y);
        if (模块行 != 已画) {
            行[0] = '"';
            画家.画(y, 像素, 1, 行.data() + 1);
            行[宽 + 1] = '"';
        }
        已画 = 模块行;
        行[宽 + 2] = y + 1 < p.布局.高 ? ',' : '\n';
        行[宽 + 3] = '\n';
        出.写(行.data(), y + 1 < p.布局.高 ? 宽 + 4 : 宽 + 3);
    }
    出.写("};\n");
    出.冲刷();
}

void 写XBM(const 二维码符号& 符号, const 写出选项& 选项, const 输出汇& 汇) {
    const 准备 p = 预备(符号, 选项, "写XBM");
    要求黑白(选项, "XBM", "写XBM");
    缓冲 出(汇);
    出.写("#define qrcode_width " + std::to_string(p.布局.宽) + "\n#define qrcode_height " +
          std::to_string(p.布局.高) + "\nstatic unsigned char qrcode_bits[] = {\n");
    const auto 字节数 = static_cast<size_t>((int64_t{p.布局.宽} + 7) / 8);
    std::vector<uint8_t> 位(字节数);
    std::string 文本;
    int32_t 已画 = INT32_MIN;
    int64_t 已写 = 0;
    const int64_t 总数 = static_cast<int64_t>(字节数) * p.布局.高;
    static constexpr char 数字[] = "0123456789abcdef";
    for (int32_t y = 0; y < p.布局.高; ++y) {
        const int32_t 模块行 = 取模块行(p.布局, y);
        if (模块行 != 已画) {
            画位行(符号, p.布局, y, 位.data());
            // XBM's first pixel is a byte's lowest bit.
            文本.clear();
            for (size_t i = 0; i < 字节数; ++i) {
                uint8_t b = 位[i], r = 0;
                for (int k = 0; k < 8; ++k) r = static_cast<uint8_t>(r | (((b >> k) & 1) << (7 - k)));
                文本 += {'0', 'x', 数字[r >> 4], 数字[r & 15], ',', ' '};
            }
        }
        已画 = 模块行;
        // Twelve bytes a line; the text of a row is re-cut at every twelfth byte overall.
        for (size_t i = 0; i < 字节数; ++i, ++已写) {
            const bool 最后 = 已写 + 1 == 总数;
            出.写(文本.data() + 6 * i, 最后 ? 4 : (已写 % 12 == 11 ? 5 : 6));
            if (已写 % 12 == 11 || 最后) 出.写('\n');
        }
    }
    出.写("};\n");
    出.冲刷();
}

}  // namespace qr
