// A small zlib (RFC 1950) compressor: LZ77 over a 32 KiB window with hash chains, one block of
// the fixed Huffman codes. It is what the PDF writer's drawing needs (text of few distinct
// characters, repeated often) and keeps the core free of a compression library.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace qr::写出内部 {

std::vector<uint8_t> zlib压缩(std::string_view 数据);

}  // namespace qr::写出内部
