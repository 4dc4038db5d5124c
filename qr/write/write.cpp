/*
 * Shared machinery behind every writer: a block buffer in front of the sink, the option and colour
 * checks each format runs before writing, locale-proof number and hex colour text, the three kinds
 * of sink, the per-kind colour table and the palette derived from it, the format name table, the
 * logo side check, the dispatch by format and a streaming base64 data URI. A writer checks its
 * options first, then builds a 缓冲 on the sink, writes through it and must call 冲刷 at the end, or
 * the last partial block never reaches the sink.
 */
#include "qr/write/write.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "qr/model/frame.h"
#include "qr/write/buffer.h"
#include "qr/write/raster.h"
#include "qr/write/text.h"
#include "qr/write/vector.h"

namespace qr {

namespace 写出内部 {

// Copies in pieces that fill the block up to 容量, flushing a full block first, so the sink only
// ever receives blocks of at most 容量 bytes, however large a single write is.
void 缓冲::写(const void* 字节, size_t 个数) {
    const auto* p = static_cast<const uint8_t*>(字节);
    while (个数 > 0) {
        if (块_.size() == 容量) 冲刷();
        const size_t n = std::min(个数, 容量 - 块_.size());
        块_.insert(块_.end(), p, p + n);
        p += n;
        个数 -= n;
    }
}

// An empty block is not passed on, so a writer that calls 冲刷 twice sends nothing more.
void 缓冲::冲刷() {
    if (块_.empty()) return;
    汇_.写(块_.data(), 块_.size());
    块_.clear();
}

void 报错(const char* 方法, const std::string& 信息) { 抛出异常({"二维码写出", 方法, 信息}, 异常类别::使用错误); }

// Only the SVG writer passes 画品牌 as true, so shapes and logos are refused by every other caller
// here.
void 检查选项(const 写出选项& 选项, const char* 方法, bool 画品牌) {
    if (!画品牌 && (选项.数据形状 != 模块形状::方形 || 选项.标志))
        报错(方法, "只有SVG和PNG能画模块形状和标志");
    // 1 << 20 is 1048576, the bound the messages name.
    constexpr int32_t 上限 = 1 << 20;
    const auto 范围 = [&](int32_t 值, int32_t 下, const char* 名) {
        if (值 < 下 || 值 > 上限) 报错(方法, std::string(名) + "超出范围（" + std::to_string(下) + "至1048576），当前值为：" + std::to_string(值));
    };
    范围(选项.倍数, 1, "倍数");
    // The lower bound is -1 because -1 asks for the symbol's own quiet zone (取写出静区).
    范围(选项.静区, -1, "静区");
    // Up to what 31 bits of pixels a metre hold (PNG's pHYs, BMP's resolution fields).
    if (选项.DPI < 0 || 选项.DPI > 最大DPI) 报错(方法, "DPI超出范围（0至54000000），当前值为：" + std::to_string(选项.DPI));
    // Written as a negated range test so a NaN fails it too and is reported.
    if (!(选项.模块尺寸 >= 0 && 选项.模块尺寸 <= 上限)) 报错(方法, "模块尺寸超出范围：" + 小数(选项.模块尺寸));
    if (选项.单位 != "px" && 选项.单位 != "mm" && 选项.单位 != "in") 报错(方法, "单位须为px、mm或in，当前值为：" + 选项.单位);
    for (double 长 : {选项.宽度, 选项.高度})
        if (!(长 >= 0 && 长 <= 上限)) 报错(方法, "宽度或高度超出范围：" + 小数(长));
}

void 要求黑白(const 写出选项& 选项, const char* 格式, const char* 方法) {
    if (!选项.颜色表.是黑白()) 报错(方法, std::string(格式) + "格式没有颜色：只能写黑白两色");
}

// With 仅不透明, any alpha below 255 is refused; without it, alpha 0 passes and only values from 1 to
// 254 are refused.
void 要求不半透明(const 调色结果& 调色, bool 仅不透明, const char* 格式, const char* 方法) {
    if (仅不透明 && 调色.有透明()) 报错(方法, std::string(格式) + "格式没有透明度：颜色须不透明");
    if (调色.有半透明()) 报错(方法, std::string(格式) + "格式没有半透明：颜色须不透明或全透明");
}

// %.6g keeps at most six significant digits, e.g. 1/3 gives "0.333333" and 0.5 gives "0.5".
std::string 小数(double 值) {
    char 文本[32];
    std::snprintf(文本, sizeof 文本, "%.6g", 值);
    // A locale with a decimal comma would break every format's syntax.
    for (char* c = 文本; *c; ++c)
        if (*c == ',') *c = '.';
    return 文本;
}

// Lowercase and without alpha, e.g. {255, 0, 16, any} gives "#ff0010".
std::string 十六进制(颜色 c) {
    char 文本[8];
    std::snprintf(文本, sizeof 文本, "#%02x%02x%02x", c.红, c.绿, c.蓝);
    return 文本;
}

}  // namespace 写出内部

using namespace 写出内部;

输出汇::输出汇(std::vector<uint8_t>& 字节)
    : 回调_([&字节](const uint8_t* p, size_t 个数) { 字节.insert(字节.end(), p, p + 个数); }) {}

// An empty callback is refused here, so 写 never has to test it.
输出汇::输出汇(回调 函数) : 回调_(std::move(函数)) {
    if (!回调_) 报错("输出汇", "回调为空");
}

// Zero-length writes never reach the callback.
void 输出汇::写(const void* 字节, size_t 个数) const {
    if (个数 > 0) 回调_(static_cast<const uint8_t*>(字节), 个数);
}

配色::配色(颜色 深, 颜色 浅) : 深_(全部(深)), 浅_(全部(浅)) {}

配色& 配色::置深色(模块类别 类别, 颜色 c) {
    深_[static_cast<size_t>(类别)] = c;
    return *this;
}

配色& 配色::置浅色(模块类别 类别, 颜色 c) {
    浅_[static_cast<size_t>(类别)] = c;
    return *this;
}

配色& 配色::置功能图形颜色(颜色 深, 颜色 浅) {
    for (模块类别 k : {模块类别::位置探测图形, 模块类别::分隔符, 模块类别::定位图形, 模块类别::校正图形,
                       模块类别::格式信息, 模块类别::版本信息, 模块类别::深色模块}) {
        置深色(k, 深);
        置浅色(k, 浅);
    }
    return *this;
}

// Kind is asked first: a quiet-zone position always takes the light colour, without asking 是深色
// about it.
颜色 配色::取颜色(const 二维码符号& 符号, int32_t x, int32_t y) const {
    const 模块类别 k = 取模块类别(符号, x, y);
    if (k == 模块类别::静区) return 取浅色(k);
    return 符号.是深色(x, y) ? 取深色(k) : 取浅色(k);
}

// Black on white means equal to a default-built table, kind by kind.
bool 配色::是黑白() const { return *this == 配色(); }

namespace {

// Every alpha-0 colour becomes the one 透明 value, so colours that differ only in hidden RGB compare
// equal and share a palette slot.
颜色 规范(颜色 c) { return c.不透明度 == 0 ? 透明 : c; }

// Every kind dark in one colour and light in another (the quiet zone has no dark modules).
bool 各类同色(const 配色& 颜色表) {
    // Kind 0 is skipped; every other kind's dark must equal 数据's dark and its light the 静区 light,
    // both after 规范.
    for (int32_t k = 1; k < 模块类别数; ++k) {
        const auto 类别 = static_cast<模块类别>(k);
        if (规范(颜色表.取深色(类别)) != 规范(颜色表.取深色(模块类别::数据)) ||
            规范(颜色表.取浅色(类别)) != 规范(颜色表.取浅色(模块类别::静区)))
            return false;
    }
    return true;
}

}  // namespace

调色结果::调色结果(const 二维码符号& 符号, const 配色& 颜色表) {
    const int32_t n = 符号.取边长();
    // Index 0 is always the quiet zone's light colour, whichever path follows.
    调色板_.push_back(规范(颜色表.取浅色(模块类别::静区)));
    if (各类同色(颜色表)) {
        // One dark and one light colour (the usual colouring): each module's index follows
        // from its value alone, which spares asking every module its kind.
        const 颜色 深 = 规范(颜色表.取深色(模块类别::数据));
        // When the dark colour equals the light one, every module keeps index 0 and the palette
        // stays a single colour.
        const bool 深色另列 = 深 != 调色板_[0];
        const auto& 模块 = 符号.取模块();
        索引_.resize(模块.size());
        bool 有深 = false;
        for (size_t i = 0; i < 模块.size(); ++i) {
            有深 = 有深 || 模块[i] != 0;
            索引_[i] = static_cast<uint8_t>(模块[i] != 0 && 深色另列);
        }
        // The dark colour is listed only when some module is dark, so the palette holds only
        // colours the picture shows.
        if (有深 && 深色另列) 调色板_.push_back(深);
        两色_ = 调色板_.size() == 2;
        return;
    }
    // Kind × dark/light → index, found once per pair rather than per module.
    std::array<int32_t, 2 * 模块类别数> 已知;
    已知.fill(-1);
    索引_.resize(static_cast<size_t>(n) * static_cast<size_t>(n));
    for (int32_t y = 0; y < n; ++y)
        for (int32_t x = 0; x < n; ++x) {
            const 模块类别 k = 取模块类别(符号, x, y);
            const bool 深 = 符号.是深色(x, y);
            int32_t& i = 已知[static_cast<size_t>(2 * static_cast<int32_t>(k) + (深 ? 1 : 0))];
            if (i < 0) {
                const 颜色 c = 规范(深 ? 颜色表.取深色(k) : 颜色表.取浅色(k));
                const auto 在 = std::find(调色板_.begin(), 调色板_.end(), c);
                // For a new colour this is the palette's size before the push, which is the index
                // it is about to get.
                i = static_cast<int32_t>(在 - 调色板_.begin());
                if (在 == 调色板_.end()) 调色板_.push_back(c);
            }
            索引_[static_cast<size_t>(y * n + x)] = static_cast<uint8_t>(i);
        }
    两色_ = 调色板_.size() == 2;
    // Two colours are not enough: index 1 must also match the dark modules one for one, e.g. red
    // finders and black data on white give three colours and fail at once.
    for (size_t i = 0; 两色_ && i < 索引_.size(); ++i) 两色_ = (索引_[i] == 1) == (符号.取模块()[i] != 0);
}

bool 调色结果::有透明() const {
    return std::any_of(调色板_.begin(), 调色板_.end(), [](颜色 c) { return c.不透明度 != 255; });
}

bool 调色结果::有半透明() const {
    return std::any_of(调色板_.begin(), 调色板_.end(), [](颜色 c) { return c.不透明度 != 255 && c.不透明度 != 0; });
}

namespace {

struct 格式信息 {
    写出格式 格式;
    const char* 名;
    bool 有颜色;
};
constexpr 格式信息 格式表[] = {
    {写出格式::BMP, "bmp", true},        {写出格式::PNG, "png", true},       {写出格式::PBM, "pbm", false},
    {写出格式::PGM, "pgm", false},       {写出格式::PAM, "pam", true},       {写出格式::XPM, "xpm", true},
    {写出格式::XBM, "xbm", false},       {写出格式::SVG, "svg", true},       {写出格式::EPS, "eps", true},
    {写出格式::PDF, "pdf", true},        {写出格式::矩阵文本, "txt", false}, {写出格式::ASCII, "ascii", false},
    {写出格式::ASCII反色, "asciii", false}, {写出格式::UTF8, "utf8", false}, {写出格式::UTF8反色, "utf8i", false},
    {写出格式::ANSI, "ansi", false},     {写出格式::ANSIUTF8, "ansiutf8", false},
    {写出格式::SVG数据URI, "svg-uri", true}, {写出格式::PNG数据URI, "png-uri", true},
};

const 格式信息& 查格式(写出格式 格式) {
    for (const 格式信息& f : 格式表)
        if (f.格式 == 格式) return f;
    // 报错 throws, so control never falls off the end.
    报错("写出", "未知格式：" + std::to_string(static_cast<int>(格式)));
}

}  // namespace

const char* 取格式名(写出格式 格式) { return 查格式(格式).名; }

std::optional<写出格式> 解析格式名(std::string_view 名) {
    for (const 格式信息& f : 格式表) {
        const std::string_view 本名 = f.名;
        if (本名.size() == 名.size() &&
            std::equal(本名.begin(), 本名.end(), 名.begin(), [](char a, char b) {
                // Only the caller's ASCII capitals are lowered, as the table's names are
                // lowercase: "PNG" matches "png".
                return a == (b >= 'A' && b <= 'Z' ? static_cast<char>(b - 'A' + 'a') : b);
            }))
            return f.格式;
    }
    return std::nullopt;
}

bool 格式有颜色(写出格式 格式) { return 查格式(格式).有颜色; }

bool 是PNG文件(const std::vector<uint8_t>& 文件) {
    static constexpr uint8_t 签名[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // More than 8 bytes: a file that is only the signature is not taken as PNG.
    return 文件.size() > 8 && std::equal(std::begin(签名), std::end(签名), 文件.begin());
}

int32_t 取标志边长(const 二维码符号& 符号, const 标志图& 标志) {
    const std::string_view 文本(reinterpret_cast<const char*>(标志.文件.data()), 标志.文件.size());
    // Anything not PNG counts as SVG if "<svg" appears anywhere in it.
    if (!是PNG文件(标志.文件) && 文本.find("<svg") == std::string_view::npos) 报错("取标志边长", "标志须为PNG或SVG文件");
    const int32_t 最大 = 取标志最大边长(符号);
    if (最大 == 0) 报错("取标志边长", "符号没有放标志的余地：请用更高的纠错等级或更大的版本");
    const int32_t 边 = 标志.边长 == 0 ? 最大 : 标志.边长;
    // Equal parity leaves an even margin, so the square sits on whole modules: side 25 with a
    // 9-module logo starts at (25 − 9) / 2 = 8.
    if (边 < 0 || 边 > 最大 || (符号.取边长() - 边) % 2 != 0)
        报错("取标志边长", "标志边长最大为" + std::to_string(最大) + "模块（与符号边长同奇偶），当前值为：" + std::to_string(边));
    return 边;
}

画面布局 取写出布局(const 二维码符号& 符号, const 写出选项& 选项) {
    // A caller's layout is used as it stands; 倍数 and 静区 then play no part.
    if (选项.布局) return *选项.布局;
    return 按倍数布局(符号.取边长(), 选项.倍数, 取写出静区(符号, 选项));
}

int32_t 取写出静区(const 二维码符号& 符号, const 写出选项& 选项) {
    return 选项.静区 < 0 ? 符号.取标准静区() : 选项.静区;
}

void 写出(const 二维码符号& 符号, 写出格式 格式, const 写出选项& 选项, const 输出汇& 汇) {
    switch (格式) {
        case 写出格式::BMP: return 写BMP(符号, 选项, 汇);
        case 写出格式::PBM: return 写PBM(符号, 选项, 汇);
        case 写出格式::PGM: return 写PGM(符号, 选项, 汇);
        case 写出格式::PAM: return 写PAM(符号, 选项, 汇);
        case 写出格式::XPM: return 写XPM(符号, 选项, 汇);
        case 写出格式::XBM: return 写XBM(符号, 选项, 汇);
        case 写出格式::SVG: return 写SVG(符号, 选项, 汇);
        case 写出格式::EPS: return 写EPS(符号, 选项, 汇);
        case 写出格式::PDF: return 写PDF(符号, 选项, 汇);
        case 写出格式::SVG数据URI: return 写SVG数据URI(符号, 选项, 汇);
        case 写出格式::矩阵文本: return 写矩阵文本(符号, 选项, 汇);
        case 写出格式::ASCII: return 写ASCII(符号, 选项, 汇, false);
        case 写出格式::ASCII反色: return 写ASCII(符号, 选项, 汇, true);
        case 写出格式::UTF8: return 写UTF8(符号, 选项, 汇, false);
        case 写出格式::UTF8反色: return 写UTF8(符号, 选项, 汇, true);
        case 写出格式::ANSI: return 写ANSI(符号, 选项, 汇);
        case 写出格式::ANSIUTF8: return 写ANSIUTF8(符号, 选项, 汇);
        case 写出格式::PNG:
        case 写出格式::PNG数据URI:
            // 报错 throws, so PNG never falls through to the message below it.
            报错("写出", "PNG由qrmodule_png库写出：请用qr/write/png.h的写出含PNG");
    }
    // Reached only for a value outside the enumerators listed.
    报错("写出", "未知格式：" + std::to_string(static_cast<int>(格式)));
}

void 写数据URI(std::string_view 媒体类型, const 输出汇& 汇, const std::function<void(const 输出汇&)>& 写内容) {
    static constexpr char 表[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    缓冲 出(汇);
    出.写("data:");
    出.写(媒体类型);
    出.写(";base64,");
    // Bytes wait here until three make four characters; the last one or two are padded.
    uint8_t 余[3];
    size_t 余数 = 0;
    const auto 编 = [&](const uint8_t* p, size_t n) {
        // With n = 2, bytes 0x4D 0x61 give v = 0x4D6100, written as "TWE=": only the characters
        // the bytes reach, padding for the rest.
        const uint32_t v = (uint32_t{p[0]} << 16) | (n > 1 ? uint32_t{p[1]} << 8 : 0) | (n > 2 ? p[2] : 0);
        出.写(表[(v >> 18) & 63]);
        出.写(表[(v >> 12) & 63]);
        出.写(n > 1 ? 表[(v >> 6) & 63] : '=');
        出.写(n > 2 ? 表[v & 63] : '=');
    };
    const 输出汇 编码汇([&](const uint8_t* p, size_t n) {
        for (size_t i = 0; i < n; ++i) {
            余[余数++] = p[i];
            if (余数 == 3) {
                编(余, 3);
                余数 = 0;
            }
        }
    });
    写内容(编码汇);
    // The last one or two bytes are written padded only after 写内容 returns, so the output is
    // complete only then.
    if (余数 > 0) 编(余, 余数);
    出.冲刷();
}

}  // namespace qr
