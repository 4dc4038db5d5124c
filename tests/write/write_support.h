// What the writer tests share: writing a symbol to a file, turning a file into grey pixels
// with the format's usual outside tool, and reading the pixels back with zbar.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "qr/write/png.h"
#include "tests/support/bmp_reader.h"
#include "tests/support/process.h"

namespace writetest {

// The file's bytes as a string.
std::string 写成(const qr::二维码符号& 符号, qr::写出格式 格式, const qr::写出选项& 选项);
// A binary PGM (P5, 8 bits); nullopt for anything else.
std::optional<testsupport::灰度图> 读PGM(const std::string& 文件);
// The format's file turned into grey pixels by an outside tool (ImageMagick's convert for the
// rasters, rsvg-convert for SVG, Ghostscript for EPS, pdftoppm for PDF), transparency laid on
// white, one pixel per pixel at 72 dpi; nullopt when the tool fails.
std::optional<testsupport::灰度图> 外部转灰度(const std::filesystem::path& 文件, qr::写出格式 格式);
// The format's own checker (pngcheck, xmllint, qpdf --check, Ghostscript's nullpage device):
// empty when it accepts the file, else what it said. Formats without one pass.
std::string 外部检查(const std::filesystem::path& 文件, qr::写出格式 格式);
// Runs a program; its exit status and both outputs.
testsupport::进程结果 运行(std::vector<std::string> 命令);

}  // namespace writetest
