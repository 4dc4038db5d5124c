#include "cli/png_writer.h"

#include <png.h>

#include <cerrno>
#include <climits>
#include <csetjmp>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "cli/input.h"

namespace cli {

namespace {

// What libpng's callbacks leave for us: they may not throw through libpng's C frames,
// so they record the fault and longjmp back to 写入.
struct 写入状态 {
    输出端* 端;
    std::string 流错误;   // the stream failed: the 文件错误's text
    char 库错误[200]{};  // libpng reported a fault
};

extern "C" void 写回调(png_structp png, png_bytep 数据, size_t 长度) {
    auto* 状态 = static_cast<写入状态*>(png_get_io_ptr(png));
    try {
        状态->端->写(数据, 长度);
        return;
    } catch (const std::exception& 错) {
        状态->流错误 = 错.what();
    }
    png_error(png, "write failed");  // outside the handler: it longjmps
}

extern "C" void 刷新回调(png_structp) {}

extern "C" void 错误回调(png_structp png, png_const_charp 信息) {
    auto* 状态 = static_cast<写入状态*>(png_get_error_ptr(png));
    if (状态->库错误[0] == '\0') std::snprintf(状态->库错误, sizeof 状态->库错误, "%s", 信息);
    png_longjmp(png, 1);
}

extern "C" void 警告回调(png_structp, png_const_charp) {}

struct 参数 {
    const qr::二维码符号* 符号;
    const qr::画面布局* 布局;
    颜色 深, 浅;
    std::optional<int32_t> dpi;
};

bool 是黑白(颜色 深, 颜色 浅) { return 深 == 颜色{0, 0, 0, 255} && 浅 == 颜色{255, 255, 255, 255}; }

// Everything between setjmp and a longjmp back is plain C data: no destructor is skipped.
bool 写入(png_structp png, png_infop 信息, const 参数& p, uint8_t* 行) {
    if (setjmp(png_jmpbuf(png))) return false;
    const auto 宽 = static_cast<png_uint_32>(p.布局->宽), 高 = static_cast<png_uint_32>(p.布局->高);
    const bool 灰度 = 是黑白(p.深, p.浅);
    png_set_IHDR(png, 信息, 宽, 高, 1, 灰度 ? PNG_COLOR_TYPE_GRAY : PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Palette index 0 is light and 1 dark, as the renderer's bits are.
    png_color 调色板[2] = {{p.浅.红, p.浅.绿, p.浅.蓝}, {p.深.红, p.深.绿, p.深.蓝}};
    png_byte 透明[2] = {p.浅.不透明度, p.深.不透明度};
    if (!灰度) {
        png_set_PLTE(png, 信息, 调色板, 2);
        if (p.浅.不透明度 != 255 || p.深.不透明度 != 255) png_set_tRNS(png, 信息, 透明, 2, nullptr);
    }
    if (p.dpi) {
        const png_uint_32 每米 = 每米像素(*p.dpi);
        png_set_pHYs(png, 信息, 每米, 每米, PNG_RESOLUTION_METER);
    }
    // Filters do not help two-colour rows; leaving them out is smaller and faster.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_write_info(png, 信息);
    const size_t 行字节 = (宽 + 7) / 8;
    int32_t 已画 = INT32_MIN;
    for (int32_t y = 0; y < p.布局->高; ++y) {
        const int32_t 模块行 = qr::取模块行(*p.布局, y);
        if (模块行 != 已画) {
            qr::画位行(*p.符号, *p.布局, y, 行);
            // Grey's 0 is black: dark bits are inverted there.
            if (灰度)
                for (size_t i = 0; i < 行字节; ++i) 行[i] = static_cast<uint8_t>(~行[i]);
        }
        已画 = 模块行;
        png_write_row(png, 行);
    }
    png_write_end(png, 信息);
    return true;
}

}  // namespace

void 写PNG(输出端& 端, const qr::二维码符号& 符号, const qr::画面布局& 布局, 颜色 深, 颜色 浅,
           std::optional<int32_t> dpi) {
    写入状态 状态{&端, {}, {}};
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &状态, 错误回调, 警告回调);
    if (!png) throw std::runtime_error("libpng: cannot start a PNG");
    png_infop 信息 = png_create_info_struct(png);
    if (!信息) {
        png_destroy_write_struct(&png, nullptr);
        throw std::runtime_error("libpng: cannot start a PNG");
    }
    png_set_write_fn(png, &状态, 写回调, 刷新回调);
    std::vector<uint8_t> 行((static_cast<size_t>(布局.宽) + 7) / 8);
    const bool 成功 = 写入(png, 信息, 参数{&符号, &布局, 深, 浅, dpi}, 行.data());
    png_destroy_write_struct(&png, &信息);
    if (!状态.流错误.empty()) throw 文件错误(状态.流错误);
    if (!成功) throw std::runtime_error(std::string("libpng: ") + 状态.库错误);
}

}  // namespace cli
