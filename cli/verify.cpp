#include "cli/verify.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <type_traits>
#include <vector>

#include "cli/render.h"
#include "qr/encode/render.h"

#include <png.h>

#ifdef XLX_HAVE_ZBAR
#include <dlfcn.h>
#include <zbar.h>
#endif

namespace cli {

#ifdef XLX_HAVE_ZBAR
namespace {

// The drawings in modules have no pixels of their own: they are read at this scale.
constexpr int32_t 模块像素 = 4;
// A quiet zone wider than this tells a decoder nothing more; the drawings in modules are
// read with at most this much, so that -m 100000 costs no giant picture.
constexpr int32_t 最宽静区 = 8;
// Pictures larger than this are read cropped to the symbol and its quiet zone and, if
// still larger, at a smaller whole scale: -s 50000 must not cost gigabytes here.
constexpr int64_t 最多像素 = int64_t{1} << 24;

// The grey a viewer shows for the colour over a white page.
uint8_t 灰度(颜色 c) {
    auto 合成 = [&](uint8_t 分量) { return (分量 * c.不透明度 + 255 * (255 - c.不透明度) + 127) / 255; };
    return static_cast<uint8_t>((299 * 合成(c.红) + 587 * 合成(c.绿) + 114 * 合成(c.蓝) + 500) / 1000);
}

// The same picture for the decoder's sake: light border beyond 最宽静区 modules dropped,
// then the scale divided until the picture holds at most 最多像素.
qr::画面布局 可读布局(qr::画面布局 布局) {
    if (int64_t{布局.宽} * 布局.高 <= 最多像素) return 布局;
    const int64_t 符号边 = int64_t{布局.边长} * 布局.倍数, 留 = int64_t{最宽静区} * 布局.倍数;
    const int64_t 右 = std::min<int64_t>(布局.宽 - 布局.左边距 - 符号边, 留);
    const int64_t 下 = std::min<int64_t>(布局.高 - 布局.上边距 - 符号边, 留);
    const int64_t 左 = std::min<int64_t>(布局.左边距, 留), 上 = std::min<int64_t>(布局.上边距, 留);
    int64_t 宽 = 左 + 符号边 + 右, 高 = 上 + 符号边 + 下;
    const auto 除数 = static_cast<int64_t>(std::ceil(std::sqrt(static_cast<double>(宽) * 高 / 最多像素)));
    if (除数 > 1) {
        宽 /= 除数, 高 /= 除数;
        return {static_cast<int32_t>(宽), static_cast<int32_t>(高), 布局.边长,
                std::max<int32_t>(1, static_cast<int32_t>(布局.倍数 / 除数)), static_cast<int32_t>(左 / 除数),
                static_cast<int32_t>(上 / 除数)};
    }
    return {static_cast<int32_t>(宽), static_cast<int32_t>(高), 布局.边长, 布局.倍数, static_cast<int32_t>(左),
            static_cast<int32_t>(上)};
}

struct 灰度画面 {
    qr::画面布局 布局;
    uint8_t 深, 浅;
    std::vector<uint8_t> 像素;
};

uint8_t 灰度(qr::颜色 c) { return 灰度(颜色{c.红, c.绿, c.蓝, c.不透明度}); }

// A branded PNG or SVG (shapes, a logo) as the library's painter draws it, grey over white:
// a PNG logo decoded, an SVG logo's square left in the light colour it lies on.
void 画品牌(const qr::二维码符号& 符号, const 选项& 选, 输出格式 格式, 灰度画面& 画) {
    qr::写出选项 o = 取写出选项(符号, 选, 输出格式::png, 读标志(选));
    std::vector<uint8_t> 像素;
    int32_t 宽 = 0, 高 = 0;
    if (o.标志 && qr::是PNG文件(o.标志->文件)) {
        png_image 像{};
        像.version = PNG_IMAGE_VERSION;
        if (png_image_begin_read_from_memory(&像, o.标志->文件.data(), o.标志->文件.size())) {
            像.format = PNG_FORMAT_RGBA;
            像素.resize(PNG_IMAGE_SIZE(像));
            if (png_image_finish_read(&像, nullptr, 像素.data(), 0, nullptr)) 宽 = static_cast<int32_t>(像.width), 高 = static_cast<int32_t>(像.height);
            else 像素.clear();
        }
    }
    if (格式 == 输出格式::svg) o.布局 = 画.布局;
    const qr::品牌画家 画家(符号, o, std::move(像素), 宽, 高);
    画.布局 = 画家.取布局();
    std::vector<uint8_t> 行(static_cast<size_t>(画.布局.宽) * 4);
    画.像素.resize(static_cast<size_t>(画.布局.宽) * static_cast<size_t>(画.布局.高));
    for (int32_t y = 0; y < 画.布局.高; ++y) {
        画家.画行(y, 行.data());
        for (int32_t x = 0; x < 画.布局.宽; ++x) {
            const uint8_t* p = &行[static_cast<size_t>(x) * 4];
            画.像素[static_cast<size_t>(y) * static_cast<size_t>(画.布局.宽) + static_cast<size_t>(x)] =
                灰度(qr::颜色{p[0], p[1], p[2], p[3]});
        }
    }
}

灰度画面 画出(const qr::二维码符号& 符号, const 选项& 选, 输出格式 格式) {
    const int32_t n = 符号.取边长();
    灰度画面 画{{}, 0, 255, {}};
    if (是像素格式(格式)) {
        画.布局 = 取画面布局(符号, 选);
        画.深 = 灰度(选.深色), 画.浅 = 灰度(选.浅色);
    } else if (格式 == 输出格式::svg) {
        // The SVG at the whole number of pixels a module its width and height give.
        const int32_t 边距 = std::min(SVG边距(选), 最宽静区);
        const int32_t 外边 = n + 2 * 边距;
        const int32_t 倍数 =
            选.宽度 ? std::max(1, std::min(请求宽(选), 请求高(选)) / 外边) : 选.缩放;
        画.布局 = qr::按倍数布局(n, 倍数, 边距);
        画.深 = 灰度(选.深色), 画.浅 = 灰度(选.浅色);
    } else {
        画.布局 = qr::按倍数布局(n, 模块像素, std::min(选.边距, 最宽静区));
    }
    if ((选.形状 != 0 || 选.标志文件) && (格式 == 输出格式::png || 格式 == 输出格式::svg)) {
        画品牌(符号, 选, 格式, 画);
        return 画;
    }
    画.布局 = 可读布局(画.布局);
    const auto 宽 = static_cast<size_t>(画.布局.宽);
    画.像素.resize(宽 * static_cast<size_t>(画.布局.高));
    const qr::配色 表 = 取配色(选);
    if (qr::格式有颜色(库格式(格式)) && 表 != qr::配色(qr::颜色{选.深色.红, 选.深色.绿, 选.深色.蓝, 选.深色.不透明度},
                                                   qr::颜色{选.浅色.红, 选.浅色.绿, 选.浅色.蓝, 选.浅色.不透明度})) {
        // Colours by kind of module: each pixel in its module's colour.
        for (int32_t y = 0; y < 画.布局.高; ++y)
            for (int32_t x = 0; x < 画.布局.宽; ++x) {
                const int32_t mx = x - 画.布局.左边距 < 0 ? -1 : (x - 画.布局.左边距) / 画.布局.倍数;
                const int32_t my = y - 画.布局.上边距 < 0 ? -1 : (y - 画.布局.上边距) / 画.布局.倍数;
                画.像素[static_cast<size_t>(y) * 宽 + static_cast<size_t>(x)] = 灰度(表.取颜色(符号, mx, my));
            }
        return 画;
    }
    for (int32_t y = 0; y < 画.布局.高; ++y)
        qr::画像素行(符号, 画.布局, y, &画.深, &画.浅, 1, 画.像素.data() + static_cast<size_t>(y) * 宽);
    return 画;
}

// Test-only: XILAIXIA_QR_TEST_CORRUPT in the environment turns every third module to the
// other colour, so that tests can watch a picture that does not read back being refused.
void 按需损坏(灰度画面& 画, const qr::二维码符号& 符号) {
    if (!std::getenv("XILAIXIA_QR_TEST_CORRUPT")) return;
    const qr::画面布局& 布 = 画.布局;
    for (int32_t my = 0; my < 布.边长; ++my)
        for (int32_t mx = 0; mx < 布.边长; ++mx) {
            if ((mx + my) % 3 != 0) continue;
            const uint8_t 值 = 符号.是深色(mx, my) ? 画.浅 : 画.深;
            const int64_t x0 = 布.左边距 + int64_t{mx} * 布.倍数, y0 = 布.上边距 + int64_t{my} * 布.倍数;
            for (int64_t y = y0; y < std::min<int64_t>(y0 + 布.倍数, 布.高); ++y)
                for (int64_t x = x0; x < std::min<int64_t>(x0 + 布.倍数, 布.宽); ++x)
                    画.像素[static_cast<size_t>(y * 布.宽 + x)] = 值;
        }
}

// zbar and the two dozen libraries it pulls in are loaded on the first --verify only: a
// run without it starts as fast as the encoder allows.
#define XLX_ZBAR_FUNCTIONS(X)                                                                        \
    X(zbar_image_scanner_create) X(zbar_image_scanner_set_config) X(zbar_image_create)                \
    X(zbar_image_set_format) X(zbar_image_set_size) X(zbar_image_set_data) X(zbar_scan_image)         \
    X(zbar_image_first_symbol) X(zbar_symbol_next) X(zbar_symbol_get_data)                            \
    X(zbar_symbol_get_data_length) X(zbar_image_destroy) X(zbar_image_scanner_destroy)
struct zbar库 {
#define XLX_ZBAR_FN(名) decltype(&zbar::名) 名 = nullptr;
    XLX_ZBAR_FUNCTIONS(XLX_ZBAR_FN)
#undef XLX_ZBAR_FN
    bool 可用 = false;
};

const zbar库& 取zbar() {
    static const zbar库 库 = [] {
        zbar库 k;
        void* 句柄 = dlopen("libzbar.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!句柄) return k;
        bool 全 = true;
        const auto 取 = [&](auto& 函数, const char* 名) {
            函数 = reinterpret_cast<std::remove_reference_t<decltype(函数)>>(dlsym(句柄, 名));
            全 &= 函数 != nullptr;
        };
#define XLX_ZBAR_FN(名) 取(k.名, #名);
        XLX_ZBAR_FUNCTIONS(XLX_ZBAR_FN)
#undef XLX_ZBAR_FN
        k.可用 = 全;
        return k;
    }();
    return 库;
}
#undef XLX_ZBAR_FUNCTIONS

// Binary mode: zbar hands back the payload's bytes unconverted, so they compare exactly.
// Text mode: zbar turns Kanji and ECI-declared text into UTF-8.
std::vector<std::string> 解码(const 灰度画面& 画, bool 二进制) {
    using namespace zbar;  // in C++ the header puts its C interface there
    const zbar库& z = 取zbar();
    std::vector<std::string> 结果;
    if (!z.可用) return 结果;
    zbar_image_scanner_t* 扫描器 = z.zbar_image_scanner_create();
    z.zbar_image_scanner_set_config(扫描器, ZBAR_NONE, ZBAR_CFG_ENABLE, 0);
    z.zbar_image_scanner_set_config(扫描器, ZBAR_QRCODE, ZBAR_CFG_ENABLE, 1);
    z.zbar_image_scanner_set_config(扫描器, ZBAR_QRCODE, ZBAR_CFG_BINARY, 二进制 ? 1 : 0);
    zbar_image_t* 图像 = z.zbar_image_create();
    z.zbar_image_set_format(图像, zbar_fourcc('Y', '8', '0', '0'));
    z.zbar_image_set_size(图像, static_cast<unsigned>(画.布局.宽), static_cast<unsigned>(画.布局.高));
    z.zbar_image_set_data(图像, 画.像素.data(), 画.像素.size(), nullptr);
    if (z.zbar_scan_image(扫描器, 图像) > 0)
        for (const zbar_symbol_t* s = z.zbar_image_first_symbol(图像); s; s = z.zbar_symbol_next(s))
            结果.emplace_back(z.zbar_symbol_get_data(s), z.zbar_symbol_get_data_length(s));
    z.zbar_image_destroy(图像);
    z.zbar_image_scanner_destroy(扫描器);
    return 结果;
}

}  // namespace
#endif

bool 能校验() {
#ifdef XLX_HAVE_ZBAR
    return 取zbar().可用;
#else
    return false;
#endif
}

bool 读回一致(const qr::二维码符号& 符号, std::string_view 内容, const 选项& 选, 输出格式 格式) {
#ifdef XLX_HAVE_ZBAR
    灰度画面 画 = 画出(符号, 选, 格式);
    按需损坏(画, 符号);
    // Text that is not UTF-8 in the symbol (Kanji, another ECI character set) is compared
    // as the reader shows it; bytes (-8, UTF-8 text) as they are.
    bool 转换了 = 符号.取ECI指示符() >= 0 && !符号.有UTF8声明();
    for (const qr::数据段& 段 : 符号.取数据段()) 转换了 |= 段.模式 == qr::数据模式::日本汉字;
    const auto 读出 = 解码(画, 选.原始字节 || !转换了);
    return 读出.size() == 1 && 读出.front() == 内容;
#else
    (void)符号, (void)内容, (void)选, (void)格式;
    return false;
#endif
}

bool 链接读回一致(const std::vector<qr::二维码符号>& 符号, std::string_view 内容, const 选项& 选, 输出格式 格式) {
#ifdef XLX_HAVE_ZBAR
    std::vector<灰度画面> 各画;
    int64_t 宽 = 0, 高 = 0;
    for (const qr::二维码符号& 个 : 符号) {
        各画.push_back(画出(个, 选, 格式));
        宽 += 各画.back().布局.宽, 高 = std::max<int64_t>(高, 各画.back().布局.高);
    }
    if (宽 * 高 > 4 * 最多像素) return false;  // too large to read back: refused, not guessed
    灰度画面 合{{static_cast<int32_t>(宽), static_cast<int32_t>(高), 0, 1, 0, 0}, 0, 255,
               std::vector<uint8_t>(static_cast<size_t>(宽 * 高), 255)};
    int64_t 左 = 0;
    for (const 灰度画面& 画 : 各画) {
        for (int64_t y = 0; y < 画.布局.高; ++y)
            std::copy_n(画.像素.begin() + y * 画.布局.宽, 画.布局.宽, 合.像素.begin() + y * 宽 + 左);
        左 += 画.布局.宽;
    }
    const auto 读出 = 解码(合, true);
    return 读出.size() == 1 && 读出.front() == 内容;
#else
    (void)符号, (void)内容, (void)选, (void)格式;
    return false;
#endif
}

}  // namespace cli
