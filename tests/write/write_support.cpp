#include "tests/write/write_support.h"

#include <cctype>

namespace writetest {

using testsupport::灰度图;

std::string 写成(const qr::二维码符号& 符号, qr::写出格式 格式, const qr::写出选项& 选项) {
    std::vector<uint8_t> 字节;
    qr::写出含PNG(符号, 格式, 选项, qr::输出汇(字节));
    return std::string(字节.begin(), 字节.end());
}

std::optional<灰度图> 读PGM(const std::string& 文件) {
    // "P5", width, height, maxval 255, each after white space, then one byte of white space.
    size_t i = 2;
    int 值[3] = {};
    if (文件.compare(0, 2, "P5") != 0) return std::nullopt;
    for (int& v : 值) {
        // White space and comment lines ("# ..." up to the line's end; Ghostscript writes one).
        while (i < 文件.size() && (std::isspace(static_cast<unsigned char>(文件[i])) || 文件[i] == '#'))
            i = 文件[i] == '#' ? 文件.find('\n', i) : i + 1;
        if (i >= 文件.size() || !std::isdigit(static_cast<unsigned char>(文件[i]))) return std::nullopt;
        while (i < 文件.size() && std::isdigit(static_cast<unsigned char>(文件[i]))) v = v * 10 + (文件[i++] - '0');
    }
    // Skips the single white-space byte that ends the header. The pixel bytes start right after
    // it.
    ++i;
    // Only maxval 255 is accepted, and exactly width × height bytes must follow, one byte per
    // pixel. For example, a 132 × 132 image needs 17424 bytes after the header.
    if (值[2] != 255 || 文件.size() - i != static_cast<size_t>(值[0]) * static_cast<size_t>(值[1])) return std::nullopt;
    灰度图 图{值[0], 值[1], std::vector<uint8_t>(文件.begin() + static_cast<ptrdiff_t>(i), 文件.end())};
    return 图;
}

testsupport::进程结果 运行(std::vector<std::string> 命令) { return testsupport::运行进程({std::move(命令), {}, {}, {}}); }

std::optional<灰度图> 外部转灰度(const std::filesystem::path& 文件, qr::写出格式 格式) {
    using F = qr::写出格式;
    const std::string 入 = 文件.string(), 出 = 文件.string() + ".pgm";
    // ImageMagick's own convert: a stand-in elsewhere on the PATH may not read every format.
    const auto 转换 = [&](const std::string& 源) {
        // Transparency is flattened onto white and the alpha channel dropped before the image is
        // made grey at 8 bits. The result goes to 出, where 读PGM expects it.
        return 运行({"/usr/bin/convert", 源, "-background", "white", "-alpha", "remove", "-alpha", "off", "-colorspace",
                     "gray", "-depth", "8", "pgm:" + 出});
    };
    testsupport::进程结果 r;
    switch (格式) {
        case F::SVG:
            // rsvg-convert renders the SVG on a white background to a PNG beside the file. convert
            // then makes that PNG grey.
            r = 运行({"/usr/bin/rsvg-convert", "-b", "white", "-o", 入 + ".png", 入});
            if (r.状态 == 0) r = 转换("png:" + 入 + ".png");
            break;
        case F::EPS:
            // -r72 makes one point one pixel, and -dEPSCrop sizes the page to the bounding box.
            // pgmraw writes 出 directly.
            r = 运行({"/usr/bin/gs", "-q", "-dSAFER", "-dNOPAUSE", "-dBATCH", "-sDEVICE=pgmraw", "-r72", "-dEPSCrop",
                       "-sOutputFile=" + 出, 入});
            break;
        case F::PDF:
            // With -gray and -singlefile, pdftoppm writes the root name plus ".pgm", which is
            // exactly 出.
            r = 运行({"/usr/bin/pdftoppm", "-gray", "-r", "72", "-singlefile", 入, 文件.string()});
            break;
        default: r = 转换(std::string(qr::取格式名(格式)) + ":" + 入);
    }
    if (r.状态 != 0) return std::nullopt;
    return 读PGM(testsupport::读文件(出));
}

std::string 外部检查(const std::filesystem::path& 文件, qr::写出格式 格式) {
    using F = qr::写出格式;
    testsupport::进程结果 r;
    switch (格式) {
        case F::PNG: r = 运行({"/usr/bin/pngcheck", "-q", 文件.string()}); break;
        case F::SVG: r = 运行({"/usr/bin/xmllint", "--noout", 文件.string()}); break;
        case F::PDF: r = 运行({"/usr/bin/qpdf", "--check", 文件.string()}); break;
        case F::EPS:
            r = 运行({"/usr/bin/gs", "-q", "-dSAFER", "-dNOPAUSE", "-dBATCH", "-sDEVICE=nullpage", 文件.string()});
            // Any stderr output from Ghostscript counts as failure, even when its exit status is
            // 0.
            if (r.状态 == 0 && !r.错误.empty()) r.状态 = 1;  // Ghostscript reports some faults and goes on
            break;
        default: return {};
    }
    // Standard output and standard error are joined with the status, so the failing expectation
    // shows what the checker said.
    return r.状态 == 0 ? std::string() : r.输出 + r.错误 + " (status " + std::to_string(r.状态) + ")";
}

}  // namespace writetest
