#include "qr/encode/module_kind.h"

#include "qr/encode/mask_search.h"

namespace qr {

模块类别 取模块类别(const 二维码符号& 符号, int32_t x, int32_t y) {
    const int32_t n = 符号.取边长();
    if (x < 0 || y < 0 || x >= n || y >= n) return 模块类别::静区;
    // The kinds come from the same template the mask search builds the version's patterns in.
    return static_cast<模块类别>(取版本类别表(符号.取版本号())[static_cast<size_t>(y) * static_cast<size_t>(n) + static_cast<size_t>(x)]);
}

}  // namespace qr
