// Decodes QR symbols with zbar, an independent decoder, for round-trip tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/bmp_reader.h"

namespace testsupport {

// Every QR symbol zbar finds in the picture, as raw bytes (no charset guessing), or with
// 原始字节 false as zbar's text: converted by the symbol's ECI or by zbar's charset guess,
// as a reader app would show it.
std::vector<std::string> zbar解码(const 灰度图& 图, bool 原始字节 = true);
// The same for a BMP file; empty when the bytes are no 24-bit BMP.
std::vector<std::string> zbar解码BMP(const std::vector<uint8_t>& 文件, bool 原始字节 = true);

}  // namespace testsupport
