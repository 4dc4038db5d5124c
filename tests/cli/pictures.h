// Readers for the tool's outputs, so tests can compare them pixel by pixel and module by
// module with the BMP the module makes.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/bmp_reader.h"

namespace clitest {

using testsupport::灰度图;

// nullopt unless the bytes are a PNG whose every pixel is grey (R = G = B).
std::optional<灰度图> 读PNG(const std::string& 文件);

// Every pixel as R, G, B, A, whatever the PNG's colour type.
struct 彩色图 {
    int 宽 = 0;
    int 高 = 0;
    std::vector<uint8_t> 像素;  // 4 bytes a pixel, row 0 at the top
    std::array<uint8_t, 4> at(int x, int y) const {
        const auto* p = &像素[(static_cast<size_t>(y) * 宽 + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
};
std::optional<彩色图> 读PNG彩色(const std::string& 文件);

// An SVG whose viewBox is "0 0 N N" (modules) drawn by rsvg-convert on white at one pixel
// a module, grey: nullopt when it has no such viewBox or rsvg-convert fails.
std::optional<灰度图> 画SVG(const std::filesystem::path& 文件);

// What a terminal shows for the text, one cell 1 pixel wide and 2 high: spaces and half
// blocks in its own foreground and background, or in the colours SGR 30 and 40 (black),
// 37, 97, 47 and 107 (white) choose until ESC[0m. nullopt on any other character or
// escape sequence.
struct 终端配色 {
    uint8_t 前景, 背景;
};
std::optional<灰度图> 画终端(const std::string& 文本, 终端配色 配色);

// The picture grown by 倍数 in both directions with 边 pixels of 底色 around it, so that
// a decoder sees modules of several pixels.
灰度图 放大(const 灰度图& 图, int 倍数, int 边, uint8_t 底色);

// Module rows of '0' and '1'.
using 模块网格 = std::vector<std::string>;

// The txt output; nullopt unless every line is equally long and holds only 0 and 1.
std::optional<模块网格> 读TXT(const std::string& 文本);
// The utf8 output back into modules: two rows per line from the half blocks; nullopt
// on any other character or ragged lines.
std::optional<模块网格> 读半块(const std::string& 文本);

// The format information next to the top-left finder: level bits (L 1, M 0, Q 3, H 2)
// and mask; nullopt when its BCH check bits do not match.
struct 格式信息 {
    int 级别位;
    int 掩码;
};
std::optional<格式信息> 读格式信息(const 模块网格& 网格);

}  // namespace clitest
