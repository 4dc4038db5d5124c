#include "qr/write/vector.h"

#include <cmath>
#include <cstdio>
#include <string>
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

}  // namespace

void 写SVG(const 二维码符号& 符号, const 写出选项& 选项, const 输出汇& 汇) {
    检查选项(选项, "写SVG");
    const 调色结果 调色(符号, 选项.颜色表);
    const int32_t n = 符号.取边长(), q = 选项.静区;
    const int64_t S = n + 2 * int64_t{q};
    const std::string 边 = std::to_string(S);
    const std::string 尺寸 = 选项.模块尺寸 > 0 ? 小数(static_cast<double>(S) * 选项.模块尺寸) + (选项.单位 == "px" ? "" : 选项.单位)
                                              : std::to_string(S * 选项.倍数);
    缓冲 出(汇);
    出.写("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\"");
    if (!选项.标识.empty()) 出.写(" id=\"" + XML转义(选项.标识) + "\"");
    if (!选项.类名.empty()) 出.写(" class=\"" + XML转义(选项.类名) + "\"");
    出.写(" width=\"" + 尺寸 + "\" height=\"" + 尺寸 + "\" viewBox=\"0 0 " + 边 + " " + 边 +
          "\" shape-rendering=\"crispEdges\">\n");
    if (!选项.标题.empty()) 出.写("<title>" + XML转义(选项.标题) + "</title>\n");
    if (!选项.描述.empty()) 出.写("<desc>" + XML转义(选项.描述) + "</desc>\n");
    const auto& 板 = 调色.取调色板();
    const auto 透明度 = [](const char* 属性, 颜色 c) {
        return c.不透明度 == 255 ? std::string() : std::string(" ") + 属性 + "=\"" + 小数(c.不透明度 / 255.0) + "\"";
    };
    if (板[0].不透明度 != 0)
        出.写("<rect width=\"" + 边 + "\" height=\"" + 边 + "\" fill=\"" + 十六进制(板[0]) + "\"" +
              透明度("fill-opacity", 板[0]) + "/>\n");
    // Each run is a line one module wide through the middle of its row: "h" and a relative
    // move to the next are all a run costs.
    for (uint8_t 色 : 前景色(调色)) {
        出.写("<path stroke=\"" + 十六进制(板[色]) + "\"" + 透明度("stroke-opacity", 板[色]) + " d=\"");
        int64_t 当前x = 0, 当前y = 0;
        bool 首 = true;
        for (int32_t y = 0; y < n; ++y)
            各段(调色, n, y, 色, [&](int32_t 起, int32_t 长) {
                const int64_t x = q + 起, 行 = q + y;
                if (首) 出.写("M" + std::to_string(x) + " " + std::to_string(行) + ".5");
                else 出.写("m" + std::to_string(x - 当前x) + " " + std::to_string(行 - 当前y));
                出.写("h" + std::to_string(长));
                首 = false;
                当前x = x + 长;
                当前y = 行;
            });
        出.写("\"/>\n");
    }
    出.写("</svg>\n");
    出.冲刷();
}

void 写EPS(const 二维码符号& 符号, const 写出选项& 选项, const 输出汇& 汇) {
    检查选项(选项, "写EPS");
    const 调色结果 调色(符号, 选项.颜色表);
    要求不半透明(调色, false, "EPS", "写EPS");
    const int32_t n = 符号.取边长(), q = 选项.静区;
    const int64_t S = n + 2 * int64_t{q};
    const double 点 = 模块点数(选项), 边点 = static_cast<double>(S) * 点;
    缓冲 出(汇);
    出.写("%!PS-Adobe-3.0 EPSF-3.0\n%%Creator: xilaixia\n%%BoundingBox: 0 0 " +
          std::to_string(static_cast<int64_t>(std::ceil(边点))) + " " +
          std::to_string(static_cast<int64_t>(std::ceil(边点))) + "\n%%HiResBoundingBox: 0 0 " + 小数(边点) + " " +
          小数(边点) + "\n%%LanguageLevel: 2\n%%Pages: 1\n%%EndComments\n");
    // Module units with rows downwards, as the symbol is read; r fills a run of one row.
    出.写("save\n/r { 1 rectfill } bind def\n" + 小数(点) + " dup scale\n0 " + std::to_string(S) + " translate\n1 -1 scale\n");
    const auto& 板 = 调色.取调色板();
    if (板[0].不透明度 != 0) 出.写(分量(板[0]) + " setrgbcolor\n0 0 " + std::to_string(S) + " " + std::to_string(S) + " rectfill\n");
    for (uint8_t 色 : 前景色(调色)) {
        出.写(分量(板[色]) + " setrgbcolor\n");
        for (int32_t y = 0; y < n; ++y)
            各段(调色, n, y, 色, [&](int32_t 起, int32_t 长) {
                出.写(std::to_string(q + 起) + " " + std::to_string(q + y) + " " + std::to_string(长) + " r\n");
            });
    }
    出.写("restore\nshowpage\n%%EOF\n");
    出.冲刷();
}

void 写PDF(const 二维码符号& 符号, const 写出选项& 选项, const 输出汇& 汇) {
    检查选项(选项, "写PDF");
    const 调色结果 调色(符号, 选项.颜色表);
    要求不半透明(调色, false, "PDF", "写PDF");
    const int32_t n = 符号.取边长(), q = 选项.静区;
    const int64_t S = n + 2 * int64_t{q};
    const double 点 = 模块点数(选项), 边点 = static_cast<double>(S) * 点;
    // The drawing in module units, rows downwards. Each run is a line one module wide through
    // the middle of its row, as in the SVG: rasterizers that widen filled shapes by a pixel
    // at their edges (poppler does) keep strokes on the pixel grid.
    std::string 画 = 小数(点) + " 0 0 " + 小数(-点) + " 0 " + 小数(边点) + " cm\n1 w\n";
    const auto& 板 = 调色.取调色板();
    if (板[0].不透明度 != 0) 画 += 分量(板[0]) + " rg\n0 0 " + std::to_string(S) + " " + std::to_string(S) + " re f\n";
    for (uint8_t 色 : 前景色(调色)) {
        画 += 分量(板[色]) + " RG\n";
        for (int32_t y = 0; y < n; ++y)
            各段(调色, n, y, 色, [&](int32_t 起, int32_t 长) {
                const std::string 行 = std::to_string(q + y) + ".5";
                画 += std::to_string(q + 起) + " " + 行 + " m " + std::to_string(q + 起 + 长) + " " + 行 + " l\n";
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
    对象("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + 小数(边点) + " " + 小数(边点) +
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
    汇.写(文件);
}

void 写SVG数据URI(const 二维码符号& 符号, const 写出选项& 选项, const 输出汇& 汇) {
    检查选项(选项, "写SVG数据URI");
    写数据URI("image/svg+xml", 汇, [&](const 输出汇& 内) { 写SVG(符号, 选项, 内); });
}

}  // namespace qr
