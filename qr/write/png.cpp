/*
 * Writes a QR symbol as a PNG through libpng. 写PNG checks the options, fixes the layout and
 * colours, reads a logo if there is one, and picks one of four pixel kinds into a 计划. 写入 then sets
 * the header, palette and resolution and writes the rows under setjmp. The callbacks route sink
 * failures and libpng errors back through 写入状态, so that 写PNG can rethrow them after destroying
 * libpng's structures. Rows come from 画行, which fills the single row buffer the plan points at.
 */
#include "qr/write/png.h"

#include <png.h>

#include <climits>
#include <csetjmp>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "qr/model/frame.h"

namespace qr {

namespace {

// libpng's callbacks may not throw through its C frames: they keep the exception (the
// sink's own, or libpng's fault) and longjmp back to 写入, which rethrows it after cleaning up.
struct 写入状态 {
    const 输出汇* 汇;
    std::exception_ptr 异常;
    char 库错误[200]{};
};

extern "C" void 写回调(png_structp png, png_bytep 数据, size_t 长度) {
    auto* 状态 = static_cast<写入状态*>(png_get_io_ptr(png));
    try {
        状态->汇->写(数据, 长度);
        return;
    } catch (...) {
        状态->异常 = std::current_exception();
    }
    png_error(png, "write failed");  // outside the handler: it longjmps
}

extern "C" void 刷新回调(png_structp) {}

extern "C" void 错误回调(png_structp png, png_const_charp 信息) {
    auto* 状态 = static_cast<写入状态*>(png_get_error_ptr(png));
    // Only the first message is kept, cut by snprintf to 199 characters. A failed sink write also
    // arrives here through png_error, but the sink's exception is rethrown ahead of this text.
    if (状态->库错误[0] == '\0') std::snprintf(状态->库错误, sizeof 状态->库错误, "%s", 信息);
    png_longjmp(png, 1);
}

extern "C" void 警告回调(png_structp, png_const_charp) {}

[[noreturn]] void 报错(const std::string& 信息) { 抛出异常({"二维码写出", "写PNG", 信息}, 异常类别::使用错误); }

enum class 类型 { 灰度1位, 调色板, RGBA, 品牌 };

// What 写入 needs, made before setjmp so that nothing between it and a longjmp owns memory.
struct 计划 {
    const 二维码符号* 符号;
    const 品牌画家* 品牌;
    画面布局 布局;
    const 调色结果* 调色;
    类型 种类;
    int 位深;
    int32_t DPI;
    uint8_t* 行;       // one row of the file's pixels
    uint8_t* 索引行;   // one row of palette indices
};

void 画行(const 计划& p, int32_t y) {
    const auto 宽 = static_cast<size_t>(p.布局.宽);
    if (p.种类 == 类型::品牌) return p.品牌->画行(y, p.行);
    if (p.种类 == 类型::灰度1位) {
        画位行(*p.符号, p.布局, y, p.行);
        // Grey's 0 is black: the renderer's dark bits are inverted.
        for (size_t i = 0; i < (宽 + 7) / 8; ++i) p.行[i] = static_cast<uint8_t>(~p.行[i]);
        return;
    }
    // Palette, RGBA and packed rows all start from one palette index a pixel.
    画值行(p.布局, y, p.调色->取索引().data(), 0, p.索引行);
    if (p.种类 == 类型::RGBA) {
        const auto& 板 = p.调色->取调色板();
        for (size_t x = 0; x < 宽; ++x) {
            const 颜色 c = 板[p.索引行[x]];
            uint8_t* o = p.行 + 4 * x;
            o[0] = c.红;
            o[1] = c.绿;
            o[2] = c.蓝;
            o[3] = c.不透明度;
        }
        return;
    }
    // Indices packed most significant first, 位深 bits each.
    const int 每字节 = 8 / p.位深;
    // The row is cleared first because the indices are ORed in. With 位深 2, 每字节 is 4, so pixel 5
    // lands in byte 1 at shift 8 − 2 × 2 = 4.
    for (size_t i = 0; i < (宽 * static_cast<size_t>(p.位深) + 7) / 8; ++i) p.行[i] = 0;
    for (size_t x = 0; x < 宽; ++x)
        p.行[x / static_cast<size_t>(每字节)] |= static_cast<uint8_t>(
            p.索引行[x] << (8 - p.位深 * (static_cast<int>(x % static_cast<size_t>(每字节)) + 1)));
}

bool 写入(png_structp png, png_infop 信息, const 计划& p) {
    // A longjmp from 错误回调 returns here with a nonzero value; 写PNG then frees libpng's structures
    // and reports the error.
    if (setjmp(png_jmpbuf(png))) return false;
    const auto 宽 = static_cast<png_uint_32>(p.布局.宽), 高 = static_cast<png_uint_32>(p.布局.高);
    const auto& 板 = p.调色->取调色板();
    const int 色型 = p.种类 == 类型::灰度1位 ? PNG_COLOR_TYPE_GRAY
                   : p.种类 == 类型::调色板 ? PNG_COLOR_TYPE_PALETTE
                                            : PNG_COLOR_TYPE_RGB_ALPHA;
    png_set_IHDR(png, 信息, 宽, 高, p.位深, 色型, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (p.种类 == 类型::调色板) {
        png_color 颜色表[256];
        png_byte 透明度[256];
        for (size_t i = 0; i < 板.size(); ++i) {
            颜色表[i] = {板[i].红, 板[i].绿, 板[i].蓝};
            透明度[i] = 板[i].不透明度;
        }
        png_set_PLTE(png, 信息, 颜色表, static_cast<int>(板.size()));
        if (p.调色->有透明()) png_set_tRNS(png, 信息, 透明度, static_cast<int>(板.size()), nullptr);
    }
    if (p.DPI > 0) {
        // For example, 300 DPI gives 300 / 0.0254 + 0.5, which truncates to 11811 pixels a metre.
        const auto 每米 = static_cast<png_uint_32>(p.DPI / 0.0254 + 0.5);
        png_set_pHYs(png, 信息, 每米, 每米, PNG_RESOLUTION_METER);
    }
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_write_info(png, 信息);
    int32_t 已画 = INT32_MIN;
    for (int32_t y = 0; y < p.布局.高; ++y) {
        // A branded picture's rows differ within a module row (shapes, the logo): each is drawn.
        const int32_t 模块行 = p.种类 == 类型::品牌 ? y : 取模块行(p.布局, y);
        // A row whose module row matches the one drawn last is written from 行 as it stands.
        if (模块行 != 已画) 画行(p, y);
        已画 = 模块行;
        png_write_row(png, p.行);
    }
    png_write_end(png, 信息);
    return true;
}

}  // namespace

void 写PNG(const 二维码符号& 符号, const 写出选项& 选项, const 输出汇& 汇) {
    if (选项.DPI < 0 || 选项.DPI > 最大DPI) 报错("DPI超出范围（0至54000000），当前值为：" + std::to_string(选项.DPI));
    if (选项.倍数 < 1 || 选项.倍数 > (1 << 20) || 选项.静区 < -1 || 选项.静区 > (1 << 20))
        报错("倍数或静区超出范围，当前值为：" + std::to_string(选项.倍数) + "，" + std::to_string(选项.静区));
    const 画面布局 布局 = 取写出布局(符号, 选项);
    // Draws row 0 once to have the renderer judge the layout before libpng starts.
    if (布局.宽 <= 0 || 布局.高 <= 0) 报错("画面布局无效：宽或高不大于0");
    // 行 is sized for the widest row, 4 bytes a pixel for RGBA, with room to spare for packed rows;
    // 索引行 takes one palette index a pixel.
    std::vector<uint8_t> 行(static_cast<size_t>(布局.宽) * 4 + 8), 索引行(static_cast<size_t>(布局.宽));
    画位行(符号, 布局, 0, 行.data());
    const 调色结果 调色(符号, 选项.颜色表);
    const auto& 板 = 调色.取调色板();
    // A branded picture's logo pixels come from libpng's own reader, as RGBA.
    std::optional<品牌画家> 品牌;
    if (选项.数据形状 != 模块形状::方形 || 选项.标志) {
        std::vector<uint8_t> 标志像素;
        uint32_t 标志宽 = 0, 标志高 = 0;
        if (选项.标志) {
            if (!是PNG文件(选项.标志->文件)) 报错("PNG的标志须为PNG文件（SVG标志只能用于SVG）");
            png_image 像{};
            像.version = PNG_IMAGE_VERSION;
            if (!png_image_begin_read_from_memory(&像, 选项.标志->文件.data(), 选项.标志->文件.size()))
                报错(std::string("标志PNG无法读取：") + 像.message);
            像.format = PNG_FORMAT_RGBA;
            标志宽 = 像.width;
            标志高 = 像.height;
            // With the RGBA format, PNG_IMAGE_SIZE is width × height × 4, the byte count that 品牌画家
            // requires.
            标志像素.resize(PNG_IMAGE_SIZE(像));
            // A row stride of 0 lets libpng use the image's own width.
            if (!png_image_finish_read(&像, nullptr, 标志像素.data(), 0, nullptr))
                报错(std::string("标志PNG无法读取：") + 像.message);
        }
        品牌.emplace(符号, 选项, std::move(标志像素), static_cast<int32_t>(标志宽), static_cast<int32_t>(标志高));
    }
    计划 p{&符号, 品牌 ? &*品牌 : nullptr, 布局, &调色, 类型::调色板, 8, 选项.DPI, 行.data(), 索引行.data()};
    if (品牌) {
        p.种类 = 类型::品牌;
    } else if (调色.按深浅分两色() && 板[0] == 白色 && 板[1] == 黑色) {
        p.种类 = 类型::灰度1位;
        p.位深 = 1;
    } else if (调色.有半透明()) {
        p.种类 = 类型::RGBA;
    } else {
        // As few bits as the palette needs: 3 colours take 2 bits, 5 take 4, and 17 take 8.
        p.位深 = 板.size() <= 2 ? 1 : 板.size() <= 4 ? 2 : 板.size() <= 16 ? 4 : 8;
    }
    写入状态 状态{&汇, nullptr, {}};
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &状态, 错误回调, 警告回调);
    png_infop 信息 = png ? png_create_info_struct(png) : nullptr;
    // If either struct fails to be made, 信息 is null and this one path cleans up and throws 写出失败.
    if (!信息) {
        png_destroy_write_struct(&png, nullptr);
        抛出异常({"二维码写出", "写PNG", "libpng无法开始写PNG"}, 异常类别::写出失败);
    }
    png_set_write_fn(png, &状态, 写回调, 刷新回调);
    // Nothing in 写入 after setjmp owns memory, so a longjmp skips no destructor; the plan and the
    // buffers live in this frame.
    const bool 成功 = 写入(png, 信息, p);
    png_destroy_write_struct(&png, &信息);
    // The sink's exception takes precedence over libpng's message.
    if (状态.异常) std::rethrow_exception(状态.异常);
    if (!成功) 抛出异常({"二维码写出", "写PNG", std::string("libpng：") + 状态.库错误}, 异常类别::写出失败);
}

void 写PNG数据URI(const 二维码符号& 符号, const 写出选项& 选项, const 输出汇& 汇) {
    // Runs 写PNG into the inner sink that 写数据URI supplies, with the MIME type image/png.
    写数据URI("image/png", 汇, [&](const 输出汇& 内) { 写PNG(符号, 选项, 内); });
}

void 写出含PNG(const 二维码符号& 符号, 写出格式 格式, const 写出选项& 选项, const 输出汇& 汇) {
    if (格式 == 写出格式::PNG) return 写PNG(符号, 选项, 汇);
    if (格式 == 写出格式::PNG数据URI) return 写PNG数据URI(符号, 选项, 汇);
    // Every other format goes to the core 写出.
    写出(符号, 格式, 选项, 汇);
}

}  // namespace qr
