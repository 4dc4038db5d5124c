/*
 * Draws a branded picture one RGBA row at a time. The constructor checks the options and layout,
 * keeps the logo's RGBA pixels and places a square of modules at the symbol's centre. 画行 then maps
 * each pixel through the layout to a module, gives dark data modules the chosen shape, and
 * composites the logo over the light colour of data modules inside that square.
 */
#include <algorithm>
#include <string>

#include "qr/write/buffer.h"
#include "qr/write/write.h"

namespace qr {

using namespace 写出内部;

品牌画家::品牌画家(const 二维码符号& 符号, const 写出选项& 选项, std::vector<uint8_t> 标志像素, int32_t 标志宽,
                   int32_t 标志高)
    : 符号_(符号), 布局_(取写出布局(符号, 选项)), 颜色表_(选项.颜色表), 形状_(选项.数据形状), 标志_(std::move(标志像素)),
      标志宽_(标志宽), 标志高_(标志高) {
    检查选项(选项, "品牌画家", true);
    // The renderer judges the layout: one row drawn here reports a bad one before any use.
    std::vector<uint8_t> 试(static_cast<size_t>(布局_.宽 > 0 ? (int64_t{布局_.宽} + 7) / 8 : 1));
    if (布局_.宽 <= 0 || 布局_.高 <= 0) 报错("品牌画家", "画面布局无效：宽或高不大于0");
    画位行(符号, 布局_, 0, 试.data());
    // The logo holds 4 bytes a pixel. A negative width or height counts as 0, so a 0 by 0 logo
    // with no pixels passes.
    if (标志_.size() != static_cast<size_t>(std::max(标志宽, 0)) * static_cast<size_t>(std::max(标志高, 0)) * 4)
        报错("品牌画家", "标志像素数与尺寸不符");
    if (选项.标志) {
        标志边_ = 取标志边长(符号, *选项.标志);
        // The square is centred in modules: a 29-module symbol with a 7-module square starts it at
        // (29 − 7) / 2 = 11.
        标志起_ = (符号.取边长() - 标志边_) / 2;
    }
}

namespace {

颜色 叠加(颜色 上, 颜色 下) {
    // Straight alpha "over"; a result of alpha 0 is white of alpha 0.
    const int a = 上.不透明度, b = 下.不透明度 * (255 - a) / 255, 和 = a + b;
    if (和 == 0) return 透明;
    const auto 混 = [&](uint8_t x, uint8_t y) { return static_cast<uint8_t>((x * a + y * b + 和 / 2) / 和); };
    return {混(上.红, 下.红), 混(上.绿, 下.绿), 混(上.蓝, 下.蓝), static_cast<uint8_t>(和)};
}

// Whether the pixel centre (内x + ½, 内y + ½) of a module 倍数 pixels wide lies in the shape.
bool 在形状内(模块形状 形状, int32_t 内x, int32_t 内y, int32_t 倍数) {
    const double u = (内x + 0.5) / 倍数, v = (内y + 0.5) / 倍数;
    if (形状 == 模块形状::圆点) return (u - 0.5) * (u - 0.5) + (v - 0.5) * (v - 0.5) <= 0.25;
    if (形状 == 模块形状::圆角) {
        constexpr double r = 0.25;
        // This is the distance from the inner square [r, 1 − r]². At 倍数 8 the corner pixel has u =
        // v = 0.0625 and du = dv = 0.1875; 0.0703 > 0.0625, so it is left out.
        const double du = std::max({r - u, u - (1 - r), 0.0}), dv = std::max({r - v, v - (1 - r), 0.0});
        return du * du + dv * dv <= r * r;
    }
    return true;
}

}  // namespace

void 品牌画家::画行(int32_t y, uint8_t* 输出) const {
    const int32_t 倍 = 布局_.倍数;
    const int64_t 方起 = int64_t{布局_.左边距} + int64_t{标志起_} * 倍, 方上 = int64_t{布局_.上边距} + int64_t{标志起_} * 倍;
    const int64_t 方边 = int64_t{标志边_} * 倍;
    // The logo fits the square keeping its proportions, centred in it.
    const double 比 = 标志_.empty() ? 0 : std::min(static_cast<double>(方边) / 标志宽_, static_cast<double>(方边) / 标志高_);
    const double 图宽 = 标志宽_ * 比, 图高 = 标志高_ * 比;
    const double 图左 = static_cast<double>(方起) + (static_cast<double>(方边) - 图宽) / 2,
                 图上 = static_cast<double>(方上) + (static_cast<double>(方边) - 图高) / 2;
    for (int32_t x = 0; x < 布局_.宽; ++x) {
        像素位置 p;
        颜色 c;
        if (!取像素位置(布局_, x, y, p)) {
            c = 颜色表_.取浅色(模块类别::静区);
        } else {
            const 模块类别 k = 取模块类别(符号_, p.列, p.行);
            const bool 深 = 符号_.是深色(p.列, p.行);
            const bool 方内 = 标志边_ > 0 && p.列 >= 标志起_ && p.列 < 标志起_ + 标志边_ && p.行 >= 标志起_ &&
                              p.行 < 标志起_ + 标志边_;
            // Only data modules give way to the logo; modules of every other category keep their
            // own colours.
            if (方内 && k == 模块类别::数据) {
                c = 颜色表_.取浅色(模块类别::数据);
                const double 图x = (x + 0.5 - 图左) / 比, 图y = (y + 0.5 - 图上) / 比;
                if (!标志_.empty() && 图x >= 0 && 图y >= 0 && 图x < 标志宽_ && 图y < 标志高_) {
                    const uint8_t* s = &标志_[(static_cast<size_t>(图y) * static_cast<size_t>(标志宽_) + static_cast<size_t>(图x)) * 4];
                    c = 叠加({s[0], s[1], s[2], s[3]}, c);
                }
            } else if (k == 模块类别::数据 && 深 && !在形状内(形状_, p.内x, p.内y, 倍)) {
                c = 颜色表_.取浅色(k);
            } else {
                c = 深 ? 颜色表_.取深色(k) : 颜色表_.取浅色(k);
            }
        }
        if (c.不透明度 == 0) c = 透明;
        uint8_t* o = 输出 + 4 * static_cast<size_t>(x);
        o[0] = c.红;
        o[1] = c.绿;
        o[2] = c.蓝;
        o[3] = c.不透明度;
    }
}

}  // namespace qr
