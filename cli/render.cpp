#include "cli/render.h"

#include <cerrno>
#include <algorithm>
#include <climits>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "cli/input.h"
#include "cli/png_writer.h"
#include "cli/terminal.h"

namespace cli {

namespace {

constexpr int32_t 默认尺寸 = 100;  // the module's picture size when -s is absent or <= 0

// The BMP's rows bottom first, each drawn once per module row and written again for the
// pixel rows that repeat it: one row in memory, whatever the picture's size.
void 写BMP(输出端& 端, const qr::二维码符号& 符号, const qr::画面布局& 布局, 颜色 深色, 颜色 浅色,
           std::optional<int32_t> dpi) {
    const uint8_t 深[3] = {深色.蓝, 深色.绿, 深色.红}, 浅[3] = {浅色.蓝, 浅色.绿, 浅色.红};
    auto 头 = qr::BMP文件头(布局.宽, 布局.高);
    if (dpi) {
        // The horizontal and vertical resolution fields, pixels per metre.
        const uint32_t 每米 = 每米像素(*dpi);
        for (size_t 处 : {size_t{38}, size_t{42}})
            for (size_t i = 0; i < 4; ++i) 头[处 + i] = static_cast<uint8_t>(每米 >> (8 * i));
    }
    端.写(头.data(), 头.size());
    std::vector<uint8_t> 行(static_cast<size_t>(qr::BMP行字节数(布局.宽)), 0);  // padding stays 0
    int32_t 已画 = INT32_MIN;
    for (int32_t y = 布局.高 - 1; y >= 0; --y) {
        const int32_t 模块行 = qr::取模块行(布局, y);
        if (模块行 != 已画) qr::画像素行(符号, 布局, y, 深, 浅, 3, 行.data());
        已画 = 模块行;
        端.写(行.data(), 行.size());
    }
}

std::string 十六进制(颜色 c) {
    char 文本[8];
    std::snprintf(文本, sizeof 文本, "#%02x%02x%02x", c.红, c.绿, c.蓝);
    return 文本;
}

// fill="#rrggbb", with fill-opacity when the colour is not opaque.
std::string 填充(颜色 c) {
    std::string 文本 = "fill=\"" + 十六进制(c) + "\"";
    if (c.不透明度 != 255) {
        char 透明度[16];
        std::snprintf(透明度, sizeof 透明度, "%.4g", c.不透明度 / 255.0);
        文本 += std::string(" fill-opacity=\"") + 透明度 + "\"";
    }
    return 文本;
}

// width or height: pixels, or with --dpi the physical size in inches those pixels take.
std::string SVG长度(int64_t 像素, std::optional<int32_t> dpi) {
    if (!dpi) return std::to_string(像素);
    char 文本[48];
    std::snprintf(文本, sizeof 文本, "%.6gin", static_cast<double>(像素) / *dpi);
    return 文本;
}

// In module units: the viewBox holds the symbol and its quiet zone, one path draws each
// horizontal run of dark modules as a rectangle. width and height are the -s size when
// given (the viewer scales and centres), else --scale pixels per module. Its size grows
// with the module count only.
void 写SVG(输出端& 端, const qr::二维码符号& 符号, const 选项& 选) {
    const int32_t 边距 = SVG边距(选);
    const int64_t 外边 = 符号.取边长() + 2 * int64_t{边距};
    const int64_t 宽 = 选.宽度 ? 请求宽(选) : 外边 * 选.缩放, 高 = 选.宽度 ? 请求高(选) : 外边 * 选.缩放;
    const std::string S = std::to_string(外边);
    端.写("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
          "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + SVG长度(宽, 选.dpi) +
          "\" height=\"" + SVG长度(高, 选.dpi) + "\" viewBox=\"0 0 " + S + " " + S +
          "\" shape-rendering=\"crispEdges\">\n");
    if (选.浅色.不透明度 != 0)
        端.写("<rect x=\"0\" y=\"0\" width=\"" + S + "\" height=\"" + S + "\" " + 填充(选.浅色) + "/>\n");
    端.写("<path " + 填充(选.深色) + " d=\"");
    const int32_t n = 符号.取边长();
    std::string 片;
    for (int32_t y = 0; y < n; ++y) {
        片.clear();
        for (int32_t x = 0; x < n;) {
            if (!符号.是深色(x, y)) { ++x; continue; }
            const int32_t 起 = x;
            while (x < n && 符号.是深色(x, y)) ++x;
            const std::string 长 = std::to_string(x - 起);
            // Appended piece by piece: "M" + std::string inserts at the front, which GCC 12
            // at -O3 takes for an overlapping copy (-Wrestrict).
            片 += 'M';
            片 += std::to_string(起 + 边距);
            片 += ' ';
            片 += std::to_string(y + 边距);
            片 += 'h';
            片 += 长;
            片 += "v1h-";
            片 += 长;
            片 += 'z';
        }
        端.写(片);
    }
    端.写("\"/>\n</svg>\n");
}

void 写TXT(输出端& 端, const qr::二维码符号& 符号) {
    const int32_t n = 符号.取边长();
    std::string 行(static_cast<size_t>(n) + 1, '\n');
    for (int32_t y = 0; y < n; ++y) {
        for (int32_t x = 0; x < n; ++x) 行[static_cast<size_t>(x)] = 符号.是深色(x, y) ? '1' : '0';
        端.写(行);
    }
}

// "byte 25, numeric 60": each segment's mode and its characters (bytes in byte mode).
std::string 段落说明(const qr::二维码符号& 符号) {
    std::string 文本;
    for (const qr::数据段& 段 : 符号.取数据段()) {
        文本 += (文本.empty() ? "" : ", ") + std::string(qr::取模式英文名(段.模式)) + " " + std::to_string(段.字符数);
    }
    return 文本;
}

}  // namespace

void 输出端::写(const void* 字节, size_t 个数) {
    if (个数 == 0) return;
    if (std::fwrite(字节, 1, 个数, 流) != 个数) {
        const int 错误号 = errno ? errno : EIO;
        throw 文件错误("cannot write " + (名称 == "standard output" ? 名称 : "'" + 名称 + "'") + ": " +
                       std::strerror(错误号));
    }
}

bool 是像素格式(输出格式 格式) { return 格式 == 输出格式::bmp || 格式 == 输出格式::png; }

int32_t 请求宽(const 选项& 选) { return 选.宽度.value_or(0) > 0 ? *选.宽度 : 默认尺寸; }
int32_t 请求高(const 选项& 选) { return 选.高度.value_or(0) > 0 ? *选.高度 : 默认尺寸; }

int32_t SVG边距(const 选项& 选) { return 选.宽度 && !选.边距已给 ? qr::默认静区 : 选.边距; }

uint32_t 每米像素(int32_t dpi) { return static_cast<uint32_t>(dpi / 0.0254 + 0.5); }

qr::画面布局 取画面布局(const qr::二维码符号& 符号, const 选项& 选) {
    const int32_t n = 符号.取边长();
    if (!选.宽度) return qr::按倍数布局(n, 选.缩放, 选.边距);
    if (!选.边距已给) return qr::按尺寸布局(n, 请求宽(选), 请求高(选));
    // The entry's centring with the asked margin: the largest whole scale at which symbol
    // and margin fit the smaller side. The caller has checked that they fit at scale 1.
    const int32_t 宽 = 请求宽(选), 高 = 请求高(选);
    const auto 倍数 = static_cast<int32_t>(std::min(宽, 高) / (n + 2 * int64_t{选.边距}));
    if (倍数 < 1) throw std::logic_error("-s smaller than the symbol with its margin");
    return {宽, 高, n, 倍数, (宽 - n * 倍数) / 2, (高 - n * 倍数) / 2};
}

void 写出格式(输出端& 端, const qr::二维码符号& 符号, const 选项& 选, 输出格式 格式) {
    switch (格式) {
        case 输出格式::bmp: return 写BMP(端, 符号, 取画面布局(符号, 选), 选.深色, 选.浅色, 选.dpi);
        case 输出格式::png: return 写PNG(端, 符号, 取画面布局(符号, 选), 选.深色, 选.浅色, 选.dpi);
        case 输出格式::svg: return 写SVG(端, 符号, 选);
        case 输出格式::txt: return 写TXT(端, 符号);
        // utf8 inks the light modules, for light text on a dark terminal; utf8i the dark ones.
        case 输出格式::utf8: return 写半块(端, 符号, 选.边距, true);
        case 输出格式::utf8i: return 写半块(端, 符号, 选.边距, false);
        case 输出格式::ansi: return 写ANSI(端, 符号, 选.边距);
        case 输出格式::ansiutf8: return 写彩色半块(端, 符号, 选.边距);
    }
    throw std::logic_error("unknown output format");
}

std::string 符号信息(const qr::二维码符号& 符号) {
    auto 行 = [](const char* 键, const std::string& 值) { return std::string(键) + ": " + 值 + "\n"; };
    const std::string 链接 = 符号.取链接总数() == 0 ? std::string()
                             : 行("structured append", std::to_string(符号.取链接序号() + 1) + " of " +
                                                          std::to_string(符号.取链接总数()) + ", parity " +
                                                          std::to_string(符号.取链接校验()));
    return 链接 + 行("version", 符号.取版本名()) + 行("mask", std::to_string(符号.取掩码())) +
           行("mode", qr::取模式英文名(符号.取模式())) + 行("level", std::string(1, qr::取等级字母(符号.取等级()))) +
           行("modules", std::to_string(符号.取边长())) + 行("data codewords", std::to_string(符号.取数据码字数())) +
           行("ec codewords", std::to_string(符号.取容错码字数())) + 行("blocks", std::to_string(符号.取块数())) +
           行("segments", 段落说明(符号)) + 行("eci", 符号.有UTF8声明() ? "utf-8" : 符号.取ECI指示符() >= 0 ? std::to_string(符号.取ECI指示符()) : "none");
}

}  // namespace cli
