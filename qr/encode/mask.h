// The eight data mask conditions and the four penalty rules that score a finished symbol.
#pragma once

#include <cstdint>
#include <string>

#include "qr/model/byte_matrix.h"
#include "qr/model/frame.h"

namespace qr {

// The eight data mask conditions, x the column and y the row: 0 where mask 掩码 inverts the
// cell, -1 for a mask outside 0..7. Usable at compile time, where the search's tables of
// condition rows are made.
constexpr int32_t 掩码条件值(int32_t 掩码, int32_t x, int32_t y) {
    switch (掩码) {
        case 0: return (x + y) & 1;
        case 1: return y & 1;
        case 2: return x % 3;
        case 3: return (x + y) % 3;
        case 4: return (无符号右移(y, 1) + x / 3) & 1;
        case 5: return ((x * y) & 1) + ((x * y) % 3);
        case 6: return (((x * y) & 1) + ((x * y) % 3)) & 1;
        case 7: return (((x * y) % 3) + ((x + y) & 1)) & 1;
        default: return -1;
    }
}

class 掩码辅助类 {
public:
    掩码辅助类() : 类名("掩码辅助类") {}

    // Asked for every data cell of every build, so it lives here to be inlined.
    bool 取数据掩码位(int32_t 掩码, int32_t x, int32_t y) const {
        const int32_t v = 掩码条件值(掩码, x, y);
        if (v < 0) 报告掩码无效();
        return v == 0;
    }
    int32_t 计算惩罚规则1(const 字节矩阵类& 矩阵) const;
    int32_t 计算惩罚规则2(const 字节矩阵类& 矩阵) const;
    int32_t 计算惩罚规则3(const 字节矩阵类& 矩阵) const;
    int32_t 计算惩罚规则4(const 字节矩阵类& 矩阵) const;
    int32_t 计算单向连续惩罚(const 字节矩阵类& 矩阵, bool 水平) const;

    const std::string& 取类名() const { return 类名; }

private:
    [[noreturn]] void 报告掩码无效() const;

    std::string 类名;
};

}  // namespace qr
