/*
 * Turns the command-line options into the library writer's options and drives that writer. A
 * format's family decides what applies: raster formats get a pixel layout, vector formats a quiet
 * zone from SVG边距, and only formats that carry colour get the colour table. 写出格式 reads the logo,
 * builds the options and streams the library's bytes through 输出端::写, which checks every fwrite.
 */
#include "cli/render.h"

#include <cerrno>
#include <algorithm>
#include <climits>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "cli/input.h"
#include "cli/terminal.h"
#include "qr/write/png.h"

namespace cli {

namespace {

constexpr int32_t 默认尺寸 = 100;  // the module's picture size when -s is absent or <= 0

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
        // A short fwrite need not set errno, so EIO stands in and a failure is never reported with
        // errno 0.
        const int 错误号 = errno ? errno : EIO;
        throw 文件错误("cannot write " + (名称 == "standard output" ? 名称 : "'" + 名称 + "'") + ": " +
                       std::strerror(错误号));
    }
}

bool 是像素格式(输出格式 格式) {
    switch (格式) {
        case 输出格式::bmp: case 输出格式::png: case 输出格式::pbm: case 输出格式::pgm: case 输出格式::pam:
        case 输出格式::xpm: case 输出格式::xbm: case 输出格式::datauri: return true;
        default: return false;
    }
}

bool 是矢量格式(输出格式 格式) {
    return 格式 == 输出格式::svg || 格式 == 输出格式::eps || 格式 == 输出格式::pdf;
}

qr::写出格式 库格式(输出格式 格式) {
    switch (格式) {
        case 输出格式::bmp: return qr::写出格式::BMP;
        case 输出格式::png: return qr::写出格式::PNG;
        case 输出格式::pbm: return qr::写出格式::PBM;
        case 输出格式::pgm: return qr::写出格式::PGM;
        case 输出格式::pam: return qr::写出格式::PAM;
        case 输出格式::xpm: return qr::写出格式::XPM;
        case 输出格式::xbm: return qr::写出格式::XBM;
        case 输出格式::svg: return qr::写出格式::SVG;
        case 输出格式::eps: return qr::写出格式::EPS;
        case 输出格式::pdf: return qr::写出格式::PDF;
        case 输出格式::txt: return qr::写出格式::矩阵文本;
        case 输出格式::ascii: return qr::写出格式::ASCII;
        case 输出格式::asciii: return qr::写出格式::ASCII反色;
        case 输出格式::utf8: return qr::写出格式::UTF8;
        case 输出格式::utf8i: return qr::写出格式::UTF8反色;
        case 输出格式::ansi: return qr::写出格式::ANSI;
        case 输出格式::ansiutf8: return qr::写出格式::ANSIUTF8;
        case 输出格式::datauri: return qr::写出格式::PNG数据URI;
    }
    // Reached only for a value the switch does not list.
    throw std::logic_error("unknown output format");
}

// value_or(0) > 0 lets through only positive sizes, so absent, 0 and -5 all give 默认尺寸, 100.
int32_t 请求宽(const 选项& 选) { return 选.宽度.value_or(0) > 0 ? *选.宽度 : 默认尺寸; }
int32_t 请求高(const 选项& 选) { return 选.高度.value_or(0) > 0 ? *选.高度 : 默认尺寸; }

int32_t SVG边距(const 选项& 选) { return 选.宽度 && !选.边距已给 ? qr::默认静区 : 选.边距; }

// 0.0254 metres to the inch, rounded to nearest: 300 dpi gives 11811.02, so 11811.
uint32_t 每米像素(int32_t dpi) { return static_cast<uint32_t>(dpi / 0.0254 + 0.5); }

qr::画面布局 取画面布局(const qr::二维码符号& 符号, const 选项& 选) {
    const int32_t n = 符号.取边长();
    if (!选.宽度) return qr::按倍数布局(n, 选.缩放, 选.边距);
    if (!选.边距已给) return qr::按尺寸布局(n, 请求宽(选), 请求高(选));
    // The entry's centring with the asked margin: the largest whole scale at which symbol
    // and margin fit the smaller side. The caller has checked that they fit at scale 1.
    const int32_t 宽 = 请求宽(选), 高 = 请求高(选);
    // The int64_t keeps 2 × margin from overflowing. For example, -s 200x150 with 25 modules and
    // -m 4 gives 150 / 33 = 4, so the offsets are (200 − 100) / 2 = 50 and (150 − 100) / 2 = 25.
    const auto 倍数 = static_cast<int32_t>(std::min(宽, 高) / (n + 2 * int64_t{选.边距}));
    if (倍数 < 1) throw std::logic_error("-s smaller than the symbol with its margin");
    return {宽, 高, n, 倍数, (宽 - n * 倍数) / 2, (高 - n * 倍数) / 2};
}

namespace {

qr::颜色 库颜色(颜色 c) { return {c.红, c.绿, c.蓝, c.不透明度}; }

}  // namespace

qr::配色 取配色(const 选项& 选) {
    // --dark and --light cover every kind; each --kind-color entry then overrides only the side it
    // gives.
    qr::配色 表(库颜色(选.深色), 库颜色(选.浅色));
    for (const auto& 项 : 选.类别颜色表) {
        const auto 类别 = static_cast<qr::模块类别>(项.类别);
        if (项.深) 表.置深色(类别, 库颜色(*项.深));
        if (项.浅) 表.置浅色(类别, 库颜色(*项.浅));
    }
    return 表;
}

bool 有颜色要求(const 选项& 选) {
    // Any difference from a default-constructed 配色 counts, as does a non-zero shape or any logo.
    return 取配色(选) != qr::配色() || 选.形状 != 0 || 选.标志文件.has_value();
}

qr::写出选项 取写出选项(const qr::二维码符号& 符号, const 选项& 选, 输出格式 格式, std::vector<uint8_t> 标志) {
    qr::写出选项 o;
    const int32_t n = 符号.取边长();
    o.倍数 = 选.缩放;
    // All three vector formats take SVG边距, so eps and pdf also get the library's default quiet
    // zone under -s without -m.
    o.静区 = 是矢量格式(格式) ? SVG边距(选) : 选.边距;
    if (是像素格式(格式)) o.布局 = 取画面布局(符号, 选);
    // Formats without colour draw black on white; the command line says so once.
    if (qr::格式有颜色(库格式(格式))) o.颜色表 = 取配色(选);
    o.DPI = 选.dpi.value_or(0);
    const int64_t 外边 = n + 2 * int64_t{o.静区};
    if (格式 == 输出格式::svg) {
        // The size -s asks for (the viewer scales and centres), or --scale pixels a module;
        // with --dpi the inches those pixels take.
        const int64_t 宽 = 选.宽度 ? 请求宽(选) : 外边 * 选.缩放, 高 = 选.宽度 ? 请求高(选) : 外边 * 选.缩放;
        const double 每 = 选.dpi ? static_cast<double>(*选.dpi) : 1.0;
        o.宽度 = static_cast<double>(宽) / 每;
        o.高度 = static_cast<double>(高) / 每;
        if (选.dpi) o.单位 = "in";
    } else if (是矢量格式(格式) && 选.宽度) {
        // eps and pdf at the whole scale at which the symbol fits the size asked for.
        o.倍数 = static_cast<int32_t>(std::max<int64_t>(1, std::min(请求宽(选), 请求高(选)) / 外边));
    }
    // Only svg and png receive the shape and the logo.
    if (格式 == 输出格式::svg || 格式 == 输出格式::png) {
        o.数据形状 = static_cast<qr::模块形状>(选.形状);
        if (选.标志文件) o.标志 = qr::标志图{std::move(标志), 0};
    }
    return o;
}

std::vector<uint8_t> 读标志(const 选项& 选) {
    if (!选.标志文件) return {};
    constexpr size_t 最大标志字节 = size_t{16} << 20;
    const 读取结果 读 = 读取内容(*选.标志文件, 最大标志字节);
    if (读.超长) throw 文件错误("cannot use '" + *选.标志文件 + "' as a logo: it is larger than 16 MiB");
    return {读.字节.begin(), 读.字节.end()};
}

void 写出格式(输出端& 端, const qr::二维码符号& 符号, const 选项& 选, 输出格式 格式) {
    // The logo is read while the arguments are evaluated, so a logo failure throws before any byte
    // reaches 端.
    const qr::写出选项 o = 取写出选项(符号, 选, 格式, 读标志(选));
    qr::写出含PNG(符号, 库格式(格式), o, qr::输出汇([&端](const uint8_t* 字节, size_t 个数) { 端.写(字节, 个数); }));
    if (格式 == 输出格式::datauri) 端.写("\n");
}

std::string 符号信息(const qr::二维码符号& 符号) {
    auto 行 = [](const char* 键, const std::string& 值) { return std::string(键) + ": " + 值 + "\n"; };
    // This line appears first, and only for a chained symbol; the index is shown 1-based, so index
    // 0 of 3 reads "1 of 3".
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
