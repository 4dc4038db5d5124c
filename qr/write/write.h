// The writers: a symbol value, a layout and colours in; a file's bytes out, streamed into the
// caller's sink as they are made. Each format family has its header (raster.h, vector.h,
// text.h; png.h in the optional qrmodule_png library); this one holds what they share and
// 写出, which writes any format but PNG by name.
//
// Memory: raster formats hold a few rows of pixels and one byte per module, never the
// picture; vector and text formats one byte per module and a line of text, except PDF, whose
// cross-reference table needs the page's compressed drawing in memory first.
//
// Thread safety: every function here may be called from any number of threads at once, each
// with its own sink.
// Errors: 模块异常 (qr/model/frame.h). 使用错误 for options out of range, for a layout not
// made for the symbol, and for colours a format cannot show (its message names the format
// and says what it lacks: colour, translucency); 写出失败 when a std::ostream sink fails;
// 图片过大 for a picture its format's size fields cannot hold. A callback sink's own
// exceptions pass through unchanged. After an error the sink may hold part of a file.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "qr/encode/module_kind.h"
#include "qr/encode/render.h"
#include "qr/encode/symbol.h"

namespace qr {

// Where a writer's bytes go: a std::ostream (checked after every write), a byte vector
// (appended to) or a callback. Writers hand it blocks of up to 64 KiB. The stream, vector
// or callback must outlive the sink; a sink is cheap to copy.
class 输出汇 {
public:
    using 回调 = std::function<void(const uint8_t* 字节, size_t 个数)>;
    explicit 输出汇(std::ostream& 流);
    explicit 输出汇(std::vector<uint8_t>& 字节);
    explicit 输出汇(回调 函数);
    void 写(const void* 字节, size_t 个数) const;
    void 写(std::string_view 文本) const { 写(文本.data(), 文本.size()); }

private:
    回调 回调_;
};

// An sRGB colour with straight (not premultiplied) alpha: 不透明度 0 is transparent, 255
// opaque. Writers put a fully transparent colour down as white of alpha 0, whatever its RGB,
// so a viewer that drops alpha shows light, never black.
struct 颜色 {
    uint8_t 红 = 0, 绿 = 0, 蓝 = 0, 不透明度 = 255;
    bool operator==(const 颜色&) const = default;
};
inline constexpr 颜色 黑色{0, 0, 0, 255};
inline constexpr 颜色 白色{255, 255, 255, 255};
inline constexpr 颜色 透明{255, 255, 255, 0};

// The colours of a picture, by kind of module (qr/encode/module_kind.h): a dark and a light
// colour for each kind. 静区 and 分隔符 hold only light modules, 深色模块 only a dark one,
// so only those colours of theirs show. The default is black on white for every kind.
class 配色 {
public:
    配色() = default;
    // One dark and one light colour for every kind.
    配色(颜色 深, 颜色 浅);
    配色& 置深色(模块类别 类别, 颜色 c);
    配色& 置浅色(模块类别 类别, 颜色 c);
    // Every kind but 数据 and 静区: the function patterns and the format and version areas.
    配色& 置功能图形颜色(颜色 深, 颜色 浅);
    颜色 取深色(模块类别 类别) const { return 深_[static_cast<size_t>(类别)]; }
    颜色 取浅色(模块类别 类别) const { return 浅_[static_cast<size_t>(类别)]; }
    // The colour the module at (x, y) is drawn in; outside the symbol the quiet zone's.
    颜色 取颜色(const 二维码符号& 符号, int32_t x, int32_t y) const;
    // Black on white for every kind: what formats without colour accept.
    bool 是黑白() const;
    bool operator==(const 配色&) const = default;

private:
    std::array<颜色, 模块类别数> 深_ = 全部(黑色), 浅_ = 全部(白色);
    static constexpr std::array<颜色, 模块类别数> 全部(颜色 c) { return {c, c, c, c, c, c, c, c, c}; }
};

// The distinct colours a symbol shows under a 配色, and each module's index among them: what
// palette formats (PNG, XPM) and colour rasters draw from. Index 0 is the quiet zone's colour;
// the others follow in the order the modules first show them, row after row. Colours of
// alpha 0 are white of alpha 0 here already.
class 调色结果 {
public:
    调色结果(const 二维码符号& 符号, const 配色& 颜色表);
    const std::vector<颜色>& 取调色板() const { return 调色板_; }
    // 边长 × 边长 indices, row after row (for 画值行).
    const std::vector<uint8_t>& 取索引() const { return 索引_; }
    // True when the palette is two colours and index 1 is exactly the dark modules: the
    // picture may then be drawn one bit a pixel with 画位行.
    bool 按深浅分两色() const { return 两色_; }
    bool 有透明() const;   // some colour's alpha is below 255
    bool 有半透明() const; // some colour's alpha is neither 0 nor 255

private:
    std::vector<颜色> 调色板_;
    std::vector<uint8_t> 索引_;
    bool 两色_ = false;
};

// Every format the writers know. The data URIs are a PNG or SVG file in base64 behind
// "data:image/png;base64," or "data:image/svg+xml;base64,", for an HTML img src.
enum class 写出格式 {
    BMP, PNG, PBM, PGM, PAM, XPM, XBM,                                // raster.h, png.h
    SVG, EPS, PDF,                                                    // vector.h
    矩阵文本, ASCII, ASCII反色, UTF8, UTF8反色, ANSI, ANSIUTF8,      // text.h
    SVG数据URI, PNG数据URI,
};
// "bmp", "png", "pbm", "pgm", "pam", "xpm", "xbm", "svg", "eps", "pdf", "txt", "ascii",
// "asciii", "utf8", "utf8i", "ansi", "ansiutf8", "svg-uri", "png-uri"; and back, in any case
// (nullopt for another name).
const char* 取格式名(写出格式 格式);
std::optional<写出格式> 解析格式名(std::string_view 名);
// What a format can show: any colours (PNG, PAM, XPM, SVG and their URIs; BMP, EPS and PDF
// opaque or fully transparent ones only, BMP opaque only), or black on white alone (PBM, PGM,
// XBM and the text formats, which refuse any other 配色 with 使用错误).
bool 格式有颜色(写出格式 格式);

// Branded codes: shapes for the dark data modules (the function patterns stay square, as
// readers expect them) and a logo in the middle. SVG and PNG draw them (PNG takes a PNG logo
// only); every other format refuses them with 使用错误.
enum class 模块形状 : uint8_t { 方形, 圆点, 圆角 };
struct 标志图 {
    // A PNG or SVG file, embedded as it is (base64 in a data URI) and scaled to fit the
    // logo's square, keeping its proportions; the square's light colour lies beneath it.
    std::vector<uint8_t> 文件;
    // The square's side in modules, of the symbol side's parity: 0 for the largest the
    // symbol allows (取标志最大边长, qr/encode/module_kind.h). A larger one, or any logo on a
    // symbol with no room for one, is refused with 使用错误 naming the largest side.
    int32_t 边长 = 0;
};

inline constexpr int32_t 最大DPI = 54'000'000;

struct 写出选项 {
    // Rasters: pixels a module. PDF and EPS: the same pixels at DPI, in points. SVG: the
    // width and height attributes, 倍数 px a module unless 模块尺寸 says otherwise. 1..2^20.
    int32_t 倍数 = 4;
    // Light modules of quiet zone on each side, 0..2^20, or -1 for the symbol's own (4, and 2
    // for Micro QR: 取标准静区). Rasters take it unless 布局 is given.
    int32_t 静区 = -1;
    // Rasters only: where the symbol lies in the picture (按倍数布局, 按尺寸布局, or a
    // layout of the caller's within the renderer's rules); when given, 倍数 and 静区 play no
    // part in a raster.
    std::optional<画面布局> 布局;
    配色 颜色表;
    // Dots per inch, 0..最大DPI (54,000,000, what 31 bits of pixels a metre hold): PNG records it (pHYs) when above 0; PDF and EPS are sized at
    // 倍数 × 72 / DPI points a module (72 when 0: one point a pixel).
    int32_t DPI = 0;
    // SVG: an optional <title> and <desc> (escaped), and a class and id on the <svg> element
    // for CSS (written as given, XML-escaped). 模块尺寸 > 0: each module that many 单位
    // ("px", "mm" or "in") instead of 倍数 px.
    std::string 标题, 描述, 类名, 标识;
    double 模块尺寸 = 0;
    // SVG: width and height attributes of their own, in 单位, when both are above 0 (the
    // viewBox stays square; a viewer centres the symbol in them).
    double 宽度 = 0, 高度 = 0;
    std::string 单位 = "px";
    // SVG and PNG only: the shape of the dark data modules (a dot or a rounded square as wide
    // as the module, so a reader sampling module centres sees them as squares) and a logo.
    模块形状 数据形状 = 模块形状::方形;
    std::optional<标志图> 标志;
};

// The logo's side in modules for the symbol: 标志.边长, or the largest allowed when 0.
// Throws 使用错误 for a file that is no PNG or SVG, a side too large or of the wrong parity
// (the message names the largest), or a symbol with no room for a logo.
int32_t 取标志边长(const 二维码符号& 符号, const 标志图& 标志);
bool 是PNG文件(const std::vector<uint8_t>& 文件);

// Rows of a branded raster, 4 bytes (RGBA) a pixel: the options' colours, data modules in
// their shape (a pixel belongs to a dot or rounded square when its centre lies inside), and
// the logo, already decoded to RGBA pixels (标志宽 × 标志高, row after row; none when empty),
// scaled to fit its square keeping proportions (nearest pixel) over the data's light colour,
// alignment modules in the square drawn on top. What qrmodule_png draws branded PNGs with.
// Throws as 取写出布局 and 取标志边长 do, and 使用错误 when the pixels do not match the size.
class 品牌画家 {
public:
    品牌画家(const 二维码符号& 符号, const 写出选项& 选项, std::vector<uint8_t> 标志像素 = {}, int32_t 标志宽 = 0,
             int32_t 标志高 = 0);
    const 画面布局& 取布局() const { return 布局_; }
    // Pixel row y (0..布局.高-1) into 布局.宽 × 4 bytes.
    void 画行(int32_t y, uint8_t* 输出) const;

private:
    const 二维码符号& 符号_;
    画面布局 布局_;
    配色 颜色表_;
    模块形状 形状_;
    std::vector<uint8_t> 标志_;
    int32_t 标志宽_ = 0, 标志高_ = 0;
    int32_t 标志起_ = 0, 标志边_ = 0;  // the square, in modules
};

// Writes the symbol in the format, with the options, into the sink. PNG and its data URI
// are written by qr/write/png.h (the qrmodule_png library); asked here they are refused with
// 使用错误. Throws as the format's own call does.
void 写出(const 二维码符号& 符号, 写出格式 格式, const 写出选项& 选项, const 输出汇& 汇);

// The quiet zone the writers draw: 选项.静区, or the symbol's own when it is -1.
int32_t 取写出静区(const 二维码符号& 符号, const 写出选项& 选项);
// The picture layout a raster writer uses for the options: 选项.布局 when given, else
// 按倍数布局(边长, 倍数, 取写出静区). Throws 使用错误 or 图片过大 as 按倍数布局 does.
画面布局 取写出布局(const 二维码符号& 符号, const 写出选项& 选项);

// A data URI: "data:" 媒体类型 ";base64," and the base64 of what 写内容 writes into the sink
// it is handed, streamed into 汇 as it comes.
void 写数据URI(std::string_view 媒体类型, const 输出汇& 汇, const std::function<void(const 输出汇&)>& 写内容);

}  // namespace qr
