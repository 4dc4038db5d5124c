#include "qr/write/vector.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "qr/write/buffer.h"
#include "qr/write/deflate.h"

namespace qr {

using namespace 写出内部;

namespace {

// The runs of modules of palette index 色 in module row y: 访(起列, 长度) for each, left to right.
template <typename 访问>
void 各段(const 调色结果& 调色, int32_t n, int32_t y, uint8_t 色, 访问 访) {
    const uint8_t* 行 = 调色.取索引().data() + static_cast<size_t>(y) * static_cast<size_t>(n);
    for (int32_t x = 0; x < n;) {
        if (行[x] != 色) {
            ++x;
            continue;
        }
        const int32_t 起 = x;
        while (x < n && 行[x] == 色) ++x;
        访(起, x - 起);
    }
}

// The colours to draw: every palette index but the quiet zone's (the background) and those
// transparent.
std::vector<uint8_t> 前景色(const 调色结果& 调色) {
    std::vector<uint8_t> 色;
    const auto& 板 = 调色.取调色板();
    for (size_t i = 1; i < 板.size(); ++i)
        if (板[i].不透明度 != 0 && !(板[i] == 板[0])) 色.push_back(static_cast<uint8_t>(i));
    return 色;
}

std::string XML转义(std::string_view 文本) {
    std::string 出;
    for (char c : 文本) {
        switch (c) {
            case '&': 出 += "&amp;"; break;
            case '<': 出 += "&lt;"; break;
            case '>': 出 += "&gt;"; break;
            case '"': 出 += "&quot;"; break;
            case '\'': 出 += "&apos;"; break;
            default: 出 += c;
        }
    }
    return 出;
}

// Three components 0..1 for PostScript's setrgbcolor and PDF's rg.
std::string 分量(颜色 c) {
    return 小数(c.红 / 255.0) + " " + 小数(c.绿 / 255.0) + " " + 小数(c.蓝 / 255.0);
}

// Points a module: 倍数 pixels at DPI (72 when not given).
double 模块点数(const 写出选项& 选项) { return 选项.倍数 * 72.0 / (选项.DPI > 0 ? 选项.DPI : 72); }

// What an EPS or PDF page starts from: the colours (none translucent), the symbol's side and
// quiet zone, the page's side in modules and in points, a module's size in points.
struct 页面 {
    调色结果 调色;
    int32_t n, q;
    int64_t S;
    double 点, 边点;
};

页面 准备页面(const 二维码符号& 符号, const 写出选项& 选项, const char* 格式, const char* 方法) {
    检查选项(选项, 方法);
    页面 页{调色结果(符号, 选项.颜色表), 符号.取边长(), 取写出静区(符号, 选项), 0, 模块点数(选项), 0};
    要求不半透明(页.调色, false, 格式, 方法);
    页.S = 页.n + 2 * int64_t{页.q};
    页.边点 = static_cast<double>(页.S) * 页.点;
    return 页;
}

}  // namespace

namespace {

// Where each module of an SVG goes: drawn as usual, hidden under the logo, or drawn over it.
enum : uint8_t { 常规 = 0, 遮住 = 1, 盖上 = 2 };

// One cell's shape as a closed subpath of its own, in absolute coordinates.
std::string 形状路径(模块形状 形状, int64_t x, int64_t y) {
    const std::string X = std::to_string(x), Y = std::to_string(y);
    if (形状 == 模块形状::圆点) return "M" + X + " " + Y + ".5a.5 .5 0 1 0 1 0a.5 .5 0 1 0-1 0z";
    return "M" + X + ".25 " + Y + "h.5a.25 .25 0 0 1 .25 .25v.5a.25 .25 0 0 1-.25 .25h-.5a.25 .25 0 0 1-.25-.25v-.5a.25 .25 0 0 1 .25-.25z";
}

}  // namespace

void 写SVG(const 二维码符号& 符号, const 写出选项& 选项, const 输出汇& 汇) {
    检查选项(选项, "写SVG", true);
    const 调色结果 调色(符号, 选项.颜色表);
    const int32_t n = 符号.取边长(), q = 取写出静区(符号, 选项);
    const int32_t 标志 = 选项.标志 ? 取标志边长(符号, *选项.标志) : 0, 标志起 = (n - 标志) / 2;
    std::vector<uint8_t> 层(static_cast<size_t>(n) * static_cast<size_t>(n), 常规);
    for (int32_t y = 标志起; y < 标志起 + 标志; ++y)
        for (int32_t x = 标志起; x < 标志起 + 标志; ++x)
            层[size_t(y * n + x)] = 取模块类别(符号, x, y) == 模块类别::数据 ? 遮住 : 盖上;
    const auto 有形 = [&](int32_t x, int32_t y) {
        return 选项.数据形状 != 模块形状::方形 && 符号.是深色(x, y) && 取模块类别(符号, x, y) == 模块类别::数据;
    };
    const int64_t S = n + 2 * int64_t{q};
    const std::string 边 = std::to_string(S);
    const std::string 尺寸 = 选项.模块尺寸 > 0 ? 小数(static_cast<double>(S) * 选项.模块尺寸) + (选项.单位 == "px" ? "" : 选项.单位)
                                              : std::to_string(S * 选项.倍数);
    缓冲 出(汇);
    出.写("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\"");
    if (标志 > 0) 出.写(" xmlns:xlink=\"http://www.w3.org/1999/xlink\"");
    if (!选项.标识.empty()) 出.写(" id=\"" + XML转义(选项.标识) + "\"");
    if (!选项.类名.empty()) 出.写(" class=\"" + XML转义(选项.类名) + "\"");
    const auto 长度 = [&](double 值) { return 小数(值) + (选项.单位 == "px" ? "" : 选项.单位); };
    const bool 自定 = 选项.宽度 > 0 && 选项.高度 > 0;
    出.写(" width=\"" + (自定 ? 长度(选项.宽度) : 尺寸) + "\" height=\"" + (自定 ? 长度(选项.高度) : 尺寸) +
          "\" viewBox=\"0 0 " + 边 + " " + 边 +
          "\" shape-rendering=\"crispEdges\">\n");
    if (!选项.标题.empty()) 出.写("<title>" + XML转义(选项.标题) + "</title>\n");
    if (!选项.描述.empty()) 出.写("<desc>" + XML转义(选项.描述) + "</desc>\n");
    const auto& 板 = 调色.取调色板();
    const auto 透明度 = [](const char* 属性, 颜色 c) {
        return c.不透明度 == 255 ? std::string() : std::string(" ") + 属性 + "=\"" + 小数(c.不透明度 / 255.0) + "\"";
    };
    const auto 矩形 = [&](int64_t x, int64_t y, int64_t 宽, 颜色 c) {
        出.写("<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" + std::to_string(宽) +
              "\" height=\"" + std::to_string(宽) + "\" fill=\"" + 十六进制(c) + "\"" + 透明度("fill-opacity", c) + "/>\n");
    };
    if (板[0].不透明度 != 0) 矩形(0, 0, S, 板[0]);
    // Each run of one colour and layer is a line one module wide through the middle of its
    // row: "h" and a relative move to the next are all a run costs.
    const auto 画层 = [&](uint8_t 色, uint8_t 哪层) {
        std::string 线, 形;
        int64_t 当前x = 0, 当前y = 0;
        for (int32_t y = 0; y < n; ++y) {
            const uint8_t* 行 = 调色.取索引().data() + size_t(y) * size_t(n);
            for (int32_t x = 0; x < n;) {
                const auto 属于 = [&](int32_t c) { return 行[c] == 色 && 层[size_t(y * n + c)] == 哪层; };
                if (!属于(x)) {
                    ++x;
                    continue;
                }
                if (哪层 == 常规 && 有形(x, y)) {
                    形 += 形状路径(选项.数据形状, q + x, q + y);
                    ++x;
                    continue;
                }
                const int32_t 起 = x;
                while (x < n && 属于(x) && !(哪层 == 常规 && 有形(x, y))) ++x;
                const int64_t 左 = q + 起, 行号 = q + y;
                线 += 线.empty() ? std::string("M") + std::to_string(左) + " " + std::to_string(行号) + ".5"
                                 : std::string("m") + std::to_string(左 - 当前x) + " " + std::to_string(行号 - 当前y);
                线 += 'h';
                线 += std::to_string(x - 起);
                当前x = 左 + (x - 起);
                当前y = 行号;
            }
        }
        if (!线.empty()) 出.写("<path stroke=\"" + 十六进制(板[色]) + "\"" + 透明度("stroke-opacity", 板[色]) + " d=\"" + 线 + "\"/>\n");
        if (!形.empty()) 出.写("<path fill=\"" + 十六进制(板[色]) + "\"" + 透明度("fill-opacity", 板[色]) + " d=\"" + 形 + "\"/>\n");
    };
    for (uint8_t 色 : 前景色(调色)) 画层(色, 常规);
    if (标志 > 0) {
        // The logo on the data's light colour; the alignment modules it covers drawn again on
        // top, light ones too, so the logo shows around them and never across them.
        const 颜色 底 = 选项.颜色表.取浅色(模块类别::数据);
        if (底.不透明度 != 0) 矩形(q + 标志起, q + 标志起, 标志, 底);
        const auto& 文件 = 选项.标志->文件;
        const bool 是PNG = 是PNG文件(文件);
        出.写("<image x=\"" + std::to_string(q + 标志起) + "\" y=\"" + std::to_string(q + 标志起) + "\" width=\"" +
              std::to_string(标志) + "\" height=\"" + std::to_string(标志) + "\" preserveAspectRatio=\"xMidYMid meet\" xlink:href=\"");
        写数据URI(是PNG ? "image/png" : "image/svg+xml", 输出汇([&](const uint8_t* p, size_t k) { 出.写(p, k); }),
                  [&](const 输出汇& 内) { 内.写(文件.data(), 文件.size()); });
        出.写("\"/>\n");
        for (size_t 色 = 0; 色 < 板.size(); ++色)
            if (板[色].不透明度 != 0) 画层(static_cast<uint8_t>(色), 盖上);
    }
    出.写("</svg>\n");
    出.冲刷();
}

void 写EPS(const 二维码符号& 符号, const 写出选项& 选项, const 输出汇& 汇) {
    const 页面 页 = 准备页面(符号, 选项, "EPS", "写EPS");
    缓冲 出(汇);
    出.写("%!PS-Adobe-3.0 EPSF-3.0\n%%Creator: xilaixia\n%%BoundingBox: 0 0 " +
          std::to_string(static_cast<int64_t>(std::ceil(页.边点))) + " " +
          std::to_string(static_cast<int64_t>(std::ceil(页.边点))) + "\n%%HiResBoundingBox: 0 0 " + 小数(页.边点) + " " +
          小数(页.边点) + "\n%%LanguageLevel: 2\n%%Pages: 1\n%%EndComments\n");
    // Module units with rows downwards, as the symbol is read; r fills a run of one row.
    出.写("save\n/r { 1 rectfill } bind def\n" + 小数(页.点) + " dup scale\n0 " + std::to_string(页.S) + " translate\n1 -1 scale\n");
    const auto& 板 = 页.调色.取调色板();
    if (板[0].不透明度 != 0) 出.写(分量(板[0]) + " setrgbcolor\n0 0 " + std::to_string(页.S) + " " + std::to_string(页.S) + " rectfill\n");
    for (uint8_t 色 : 前景色(页.调色)) {
        出.写(分量(板[色]) + " setrgbcolor\n");
        for (int32_t y = 0; y < 页.n; ++y)
            各段(页.调色, 页.n, y, 色, [&](int32_t 起, int32_t 长) {
                出.写(std::to_string(页.q + 起) + " " + std::to_string(页.q + y) + " " + std::to_string(长) + " r\n");
            });
    }
    出.写("restore\nshowpage\n%%EOF\n");
    出.冲刷();
}

void 写PDF(const 二维码符号& 符号, const 写出选项& 选项, const 输出汇& 汇) {
    const 页面 页 = 准备页面(符号, 选项, "PDF", "写PDF");
    // The drawing in module units, rows downwards. Each run is a line one module wide through
    // the middle of its row, as in the SVG: rasterizers that widen filled shapes by a pixel
    // at their edges (poppler does) keep strokes on the pixel grid.
    std::string 画 = 小数(页.点) + " 0 0 " + 小数(-页.点) + " 0 " + 小数(页.边点) + " cm\n1 w\n";
    const auto& 板 = 页.调色.取调色板();
    if (板[0].不透明度 != 0) 画 += 分量(板[0]) + " rg\n0 0 " + std::to_string(页.S) + " " + std::to_string(页.S) + " re f\n";
    for (uint8_t 色 : 前景色(页.调色)) {
        画 += 分量(板[色]) + " RG\n";
        for (int32_t y = 0; y < 页.n; ++y)
            各段(页.调色, 页.n, y, 色, [&](int32_t 起, int32_t 长) {
                const std::string 行 = std::to_string(页.q + y) + ".5";
                画 += std::to_string(页.q + 起) + " " + 行 + " m " + std::to_string(页.q + 起 + 长) + " " + 行 + " l\n";
            });
        画 += "S\n";
    }
    const std::vector<uint8_t> 压缩 = zlib压缩(画);
    // The file is assembled here: the cross-reference table needs every object's offset.
    std::string 文件 = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    std::vector<size_t> 位置;
    const auto 对象 = [&](const std::string& 体) {
        位置.push_back(文件.size());
        文件 += std::to_string(位置.size()) + " 0 obj\n" + 体 + "\nendobj\n";
    };
    对象("<< /Type /Catalog /Pages 2 0 R >>");
    对象("<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
    对象("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + 小数(页.边点) + " " + 小数(页.边点) +
         "] /Resources << >> /Contents 4 0 R >>");
    对象("<< /Length " + std::to_string(压缩.size()) + " /Filter /FlateDecode >>\nstream\n" +
         std::string(压缩.begin(), 压缩.end()) + "\nendstream");
    const size_t 表位置 = 文件.size();
    文件 += "xref\n0 " + std::to_string(位置.size() + 1) + "\n0000000000 65535 f \n";
    for (size_t p : 位置) {
        char 项[24];
        std::snprintf(项, sizeof 项, "%010zu 00000 n \n", p);
        文件 += 项;
    }
    文件 += "trailer\n<< /Size " + std::to_string(位置.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
            std::to_string(表位置) + "\n%%EOF\n";
    缓冲 出(汇);  // in the blocks a sink is promised
    出.写(文件);
    出.冲刷();
}

void 写SVG数据URI(const 二维码符号& 符号, const 写出选项& 选项, const 输出汇& 汇) {
    检查选项(选项, "写SVG数据URI");
    写数据URI("image/svg+xml", 汇, [&](const 输出汇& 内) { 写SVG(符号, 选项, 内); });
}

}  // namespace qr
