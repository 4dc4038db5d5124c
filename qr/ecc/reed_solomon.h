// The Reed-Solomon encoder of one QR block: generator polynomials
// (x + alpha^0)...(x + alpha^(d-1)) and the systematic error-correction codewords.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "qr/ecc/gf256.h"
#include "qr/ecc/polynomial.h"

namespace qr {

class RS编码器类 {
public:
    RS编码器类();

    const std::string& 取类名() const { return 类名; }

    // Binds the encoder to the field, which must be the module's 二维码域.
    void RS编码器(const GF256& 新域);
    // A copy of the generator of the given degree; the cache grows as needed.
    多项式类 构建生成多项式(int32_t 次数);
    // Overwrites the last n entries of the list with the error-correction codewords of
    // the entries before them.
    void 编码(std::vector<int32_t>& 列表, int32_t n);

private:
    std::string 类名;
    GF256 域;
    std::vector<多项式类> 生成多项式缓存;  // index d holds the generator of degree d
};

// The error-correction codewords of one block over the QR field (0x011D), for the encoder's
// own use: reads no global and may run on any number of threads at once. 容错数 is 1..30;
// writes 容错数 bytes to 容错.
void 计算容错码字(const uint8_t* 数据, int32_t 数据数, uint8_t* 容错, int32_t 容错数);
// The same for 块数 blocks of one symbol at once: 数据 holds the blocks one after another,
// block b 块长[b] (at least 1) bytes long; 容错 gets 块数 × 容错数 bytes, block after block.
// Several blocks go step by step together, so their table loads overlap.
void 计算多块容错码字(const uint8_t* 数据, const int32_t* 块长, int32_t 块数, uint8_t* 容错, int32_t 容错数);

}  // namespace qr
