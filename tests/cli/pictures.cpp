/*
 * Turns the tool's outputs into pictures and module grids that tests can check. PNG files are read
 * through libpng's simplified API, either as grey or as RGBA. SVG files are rasterized by
 * rsvg-convert after their size is rewritten. Terminal drawings are replayed as a terminal would
 * colour them, one character cell giving two stacked pixels. 放大 enlarges any of these pictures and
 * adds a border. Text and half-block outputs become grids of '0'/'1' rows, and 读格式信息 reads and
 * checks the 15-bit format word from such a grid.
 */
#include "tests/cli/pictures.h"

#include "tests/support/process.h"

#include <png.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <sstream>
#include <string_view>

namespace clitest {

std::optional<灰度图> 读PNG(const std::string& 文件) {
    png_image 描述{};
    描述.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&描述, 文件.data(), 文件.size())) return std::nullopt;
    // libpng converts whatever the file stores into three bytes a pixel, so palette and bit depth
    // do not matter below.
    描述.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> 像素(PNG_IMAGE_SIZE(描述));
    if (!png_image_finish_read(&描述, nullptr, 像素.data(), 0, nullptr)) return std::nullopt;
    灰度图 图;
    图.宽 = static_cast<int>(描述.width);
    图.高 = static_cast<int>(描述.height);
    for (size_t i = 0; i < 像素.size(); i += 3) {
        // Any pixel whose three channels differ makes the whole read fail, so a coloured PNG never
        // passes as grey.
        if (像素[i] != 像素[i + 1] || 像素[i] != 像素[i + 2]) return std::nullopt;
        图.像素.push_back(像素[i]);
    }
    return 图;
}

std::optional<彩色图> 读PNG彩色(const std::string& 文件) {
    png_image 描述{};
    描述.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&描述, 文件.data(), 文件.size())) return std::nullopt;
    描述.format = PNG_FORMAT_RGBA;
    彩色图 图;
    图.宽 = static_cast<int>(描述.width);
    图.高 = static_cast<int>(描述.height);
    // The buffer must be sized before finish_read, which writes straight into it.
    图.像素.resize(PNG_IMAGE_SIZE(描述));
    if (!png_image_finish_read(&描述, nullptr, 图.像素.data(), 0, nullptr)) return std::nullopt;
    return 图;
}

namespace {

// The text between name=" and the next quote in a tag.
std::optional<std::string> 属性文本(const std::string& 标签, const std::string& 名) {
    const std::string 键 = " " + 名 + "=\"";
    auto 起 = 标签.find(键);
    if (起 == std::string::npos) return std::nullopt;
    起 += 键.size();
    auto 止 = 标签.find('"', 起);
    if (止 == std::string::npos) return std::nullopt;
    return 标签.substr(起, 止 - 起);
}

std::optional<int> 读整数(std::string_view 文本) {
    int 值 = 0;
    auto [停处, 错误] = std::from_chars(文本.data(), 文本.data() + 文本.size(), 值);
    // Trailing characters such as "29.5" or "29px" are refused, as is an empty field.
    if (文本.empty() || 错误 != std::errc() || 停处 != 文本.data() + 文本.size()) return std::nullopt;
    return 值;
}

std::optional<std::string> 首个标签(const std::string& 文本, const std::string& 名) {
    auto 起 = 文本.find("<" + 名 + " ");
    if (起 == std::string::npos) return std::nullopt;
    return 文本.substr(起, 文本.find('>', 起) - 起 + 1);
}

}  // namespace

std::optional<灰度图> 画SVG(const std::filesystem::path& 文件) {
    const std::string 文本 = testsupport::读文件(文件);
    auto svg = 首个标签(文本, "svg");
    auto 视框 = svg ? 属性文本(*svg, "viewBox") : std::nullopt;
    // Only a viewBox anchored at the origin is accepted; "0 0 29 29" gives 宽 29 and 高 29.
    if (!视框 || 视框->rfind("0 0 ", 0) != 0) return std::nullopt;
    const auto 空格 = 视框->find(' ', 4);
    if (空格 == std::string::npos) return std::nullopt;
    auto 宽 = 读整数(std::string_view(*视框).substr(4, 空格 - 4)), 高 = 读整数(std::string_view(*视框).substr(空格 + 1));
    if (!宽 || !高 || *宽 <= 0 || *高 <= 0) return std::nullopt;
    // The same drawing with the viewBox's size as its own, so that a module is one pixel
    // whatever width and height the file asks a viewer for.
    std::string 一比一 = 文本;
    const auto 头 = 一比一.find("<svg ");
    const auto 头尾 = 一比一.find('>', 头);
    std::string 标签 = 一比一.substr(头, 头尾 - 头);
    for (const char* 名 : {" width=\"", " height=\""}) {
        const auto 处 = 标签.find(名);
        if (处 == std::string::npos) return std::nullopt;
        const auto 值起 = 处 + std::string(名).size();
        // The second character tells " width" from " height", and the value is replaced by the
        // matching viewBox side. For the test's file, width="116" becomes "29".
        标签.replace(值起, 标签.find('"', 值起) - 值起, std::to_string(名[1] == 'w' ? *宽 : *高));
    }
    一比一.replace(头, 头尾 - 头, 标签);
    // The scratch SVG and PNG are written beside the input file, so repeated calls overwrite them.
    const std::string 源 = 文件.string() + ".module.svg", 图 = 文件.string() + ".module.png";
    testsupport::写文件(源, 一比一);
    testsupport::进程请求 请求;
    // A white background makes transparent areas read as light in the grey result.
    请求.命令 = {"/usr/bin/rsvg-convert", "-b", "white", "-o", 图, 源};
    if (testsupport::运行进程(请求).状态 != 0) return std::nullopt;
    auto 彩色 = 读PNG彩色(testsupport::读文件(图));
    if (!彩色) return std::nullopt;
    灰度图 灰{彩色->宽, 彩色->高, {}};
    // Only the red channel is kept as the grey value.
    for (size_t i = 0; i < 彩色->像素.size(); i += 4) 灰.像素.push_back(彩色->像素[i]);
    return 灰;
}

std::optional<灰度图> 画终端(const std::string& 文本, 终端配色 配色) {
    struct 字形 {
        std::string 字;
        bool 上墨, 下墨;
    };
    static const 字形 字形表[] = {
        {" ", false, false}, {"\u2580", true, false}, {"\u2584", false, true}, {"\u2588", true, true}};
    std::vector<uint8_t> 上, 下;
    std::vector<std::pair<std::vector<uint8_t>, std::vector<uint8_t>>> 行;
    int 底 = 配色.背景, 墨 = 配色.前景;
    for (size_t i = 0; i < 文本.size();) {
        if (文本[i] == '\n') {
            行.emplace_back(std::move(上), std::move(下));
            上.clear();
            下.clear();
            ++i;
            continue;
        }
        if (文本[i] == '\033') {
            const auto 止 = 文本.find('m', i);
            // Only CSI sequences ending in 'm' are understood; any other escape rejects the
            // drawing.
            if (止 == std::string::npos || 文本.compare(i, 2, "\033[") != 0) return std::nullopt;
            std::istringstream 参数(文本.substr(i + 2, 止 - i - 2));
            for (std::string 项; std::getline(参数, 项, ';');) {
                // A "0" or empty parameter restores the palette's defaults. Codes outside the few
                // black and white ones listed make the drawing unreadable.
                if (项 == "0" || 项.empty()) 底 = 配色.背景, 墨 = 配色.前景;
                else if (项 == "30") 墨 = 0;
                else if (项 == "37" || 项 == "97") 墨 = 255;
                else if (项 == "40") 底 = 0;
                else if (项 == "47" || 项 == "107") 底 = 255;
                else return std::nullopt;
            }
            i = 止 + 1;
            continue;
        }
        const 字形* 找到 = nullptr;
        for (const auto& 形 : 字形表)
            if (文本.compare(i, 形.字.size(), 形.字) == 0) 找到 = &形;
        if (!找到) return std::nullopt;
        上.push_back(static_cast<uint8_t>(找到->上墨 ? 墨 : 底));
        下.push_back(static_cast<uint8_t>(找到->下墨 ? 墨 : 底));
        i += 找到->字.size();
    }
    // A last line without a newline is still kept.
    if (!上.empty()) 行.emplace_back(std::move(上), std::move(下));
    灰度图 图;
    for (const auto& [a, b] : 行) 图.宽 = std::max(图.宽, static_cast<int>(a.size()));
    图.高 = static_cast<int>(行.size()) * 2;
    // Lines shorter than the widest are padded with the background.
    图.像素.assign(static_cast<size_t>(图.宽) * 图.高, 配色.背景);
    for (size_t y = 0; y < 行.size(); ++y)
        for (size_t x = 0; x < 行[y].first.size(); ++x) {
            图.像素[(2 * y) * 图.宽 + x] = 行[y].first[x];
            图.像素[(2 * y + 1) * 图.宽 + x] = 行[y].second[x];
        }
    return 图;
}

灰度图 放大(const 灰度图& 图, int 倍数, int 边, uint8_t 底色) {
    灰度图 大;
    // For a 21-pixel picture with 倍数 4 and 边 16, the side is 21*4+32 = 116.
    大.宽 = 图.宽 * 倍数 + 2 * 边;
    大.高 = 图.高 * 倍数 + 2 * 边;
    大.像素.assign(static_cast<size_t>(大.宽) * 大.高, 底色);
    for (int y = 0; y < 大.高 - 2 * 边; ++y)
        for (int x = 0; x < 大.宽 - 2 * 边; ++x)
            大.像素[static_cast<size_t>(y + 边) * 大.宽 + x + 边] = 图.at(x / 倍数, y / 倍数);
    return 大;
}

std::optional<模块网格> 读TXT(const std::string& 文本) {
    模块网格 网格;
    std::istringstream 流(文本);
    for (std::string 行; std::getline(流, 行);) {
        // Any character other than '0' or '1', including '\r', makes the text unreadable.
        if (行.find_first_not_of("01") != std::string::npos) return std::nullopt;
        if (!网格.empty() && 行.size() != 网格.front().size()) return std::nullopt;
        网格.push_back(行);
    }
    // Empty text, or text whose last row lacks its newline, is refused.
    if (网格.empty() || 文本.back() != '\n') return std::nullopt;
    return 网格;
}

std::optional<模块网格> 读半块(const std::string& 文本) {
    struct 字形 {
        std::string 字;
        char 上, 下;
    };
    static const 字形 字形表[] = {{" ", '0', '0'}, {"\u2580", '1', '0'}, {"\u2584", '0', '1'}, {"\u2588", '1', '1'}};
    模块网格 网格;
    std::istringstream 流(文本);
    for (std::string 行; std::getline(流, 行);) {
        std::string 上, 下;
        for (size_t i = 0; i < 行.size();) {
            const 字形* 找到 = nullptr;
            for (const auto& 形 : 字形表)
                if (行.compare(i, 形.字.size(), 形.字) == 0) 找到 = &形;
            if (!找到) return std::nullopt;
            上 += 找到->上;
            下 += 找到->下;
            i += 找到->字.size();
        }
        // Each text line yields two grid rows, its upper and lower halves, and every line must
        // match the first one's width.
        if (!网格.empty() && 上.size() != 网格.front().size()) return std::nullopt;
        网格.push_back(上);
        网格.push_back(下);
    }
    return 网格;
}

std::optional<格式信息> 读格式信息(const 模块网格& 网格) {
    // The format bits read below reach row and column 8, so a smaller grid cannot hold them.
    if (网格.size() < 9 || 网格[0].size() < 9) return std::nullopt;
    auto 位 = [&](int x, int y) { return 网格[static_cast<size_t>(y)][static_cast<size_t>(x)] == '1' ? 1 : 0; };
    // Bit 14 first: (0..5, 8), (7, 8), (8, 8), (8, 7), then (8, 5..0); x the column.
    int 字 = 0;
    for (int x = 0; x <= 5; ++x) 字 = 字 << 1 | 位(x, 8);
    字 = 字 << 1 | 位(7, 8);
    字 = 字 << 1 | 位(8, 8);
    字 = 字 << 1 | 位(8, 7);
    for (int y = 5; y >= 0; --y) 字 = 字 << 1 | 位(8, y);
    // 0x5412 is XORed into the 15 read bits before the check and the split into fields.
    字 ^= 0x5412;
    const int 数据 = 字 >> 10;
    // BCH(15,5) with generator 0x537: the check bits are the remainder of data * x^10.
    int 余 = 数据 << 10;
    for (int i = 14; i >= 10; --i)
        if (余 >> i & 1) 余 ^= 0x537 << (i - 10);
    // A mismatch between the read check bits and the computed remainder means the bits were
    // misread, and nothing is returned.
    if ((字 & 0x3FF) != 余) return std::nullopt;
    // The five data bits split into their top two and their low three.
    return 格式信息{数据 >> 3, 数据 & 7};
}

}  // namespace clitest
