#include "qr/encode/module_kind.h"

#include <algorithm>
#include <string>

#include "qr/encode/mask_search.h"
#include "qr/encode/micro.h"
#include "qr/model/frame.h"
#include "qr/model/standard_tables.h"

namespace qr {

模块类别 取模块类别(const 二维码符号& 符号, int32_t x, int32_t y) {
    const int32_t n = 符号.取边长();
    if (x < 0 || y < 0 || x >= n || y >= n) return 模块类别::静区;
    // The kinds come from the same templates the matrices are built from.
    const uint8_t* 表 = 符号.是微型() ? 取微型类别表(符号.取版本号()) : 取版本类别表(符号.取版本号());
    return static_cast<模块类别>(表[static_cast<size_t>(y) * static_cast<size_t>(n) + static_cast<size_t>(x)]);
}

namespace {

// Codewords a reader keeps for detecting a misread rather than correcting.
int32_t 防误码字数(int32_t 版本, 纠错等级 等级) {
    if (版本 == 1) return 等级 == 纠错等级::L ? 3 : 等级 == 纠错等级::M ? 2 : 1;
    if (版本 == 2 && 等级 == 纠错等级::L) return 2;
    if (版本 == 3 && 等级 == 纠错等级::L) return 1;
    return 0;
}

}  // namespace

std::vector<块遮挡> 计算标志遮挡(const 二维码符号& 符号, int32_t 边) {
    const int32_t n = 符号.取边长(), v = 符号.取版本号();
    if (符号.是微型()) 抛出异常({"二维码模块", "计算标志遮挡", "微型符号容不下标志"});
    if (边 < 0 || 边 > n || (n - 边) % 2 != 0)
        抛出异常({"二维码模块", "计算标志遮挡", "标志边长须在0至" + std::to_string(n) + "之间且与符号边长同奇偶，当前值为：" + std::to_string(边)});
    const auto& 块 = 标准表::块结构表[static_cast<size_t>(v - 1)][static_cast<size_t>(static_cast<int>(符号.取等级()) - 1)];
    const int32_t 块数 = 块.总块数();
    // The block of each codeword in placement order: data codewords taken a round of blocks
    // at a time (the longer blocks last), then the error-correction codewords likewise.
    std::vector<int32_t> 所属;
    const auto 数据长 = [&](int32_t b) { return b < 块.块数1 ? 块.数据码字数1 : 块.数据码字数2; };
    const int32_t 最长 = std::max<int32_t>(块.数据码字数1, 块.数据码字数2);
    for (int32_t i = 0; i < 最长; ++i)
        for (int32_t b = 0; b < 块数; ++b)
            if (i < 数据长(b)) 所属.push_back(b);
    for (int32_t i = 0; i < 块.每块容错码字数; ++i)
        for (int32_t b = 0; b < 块数; ++b) 所属.push_back(b);
    int32_t 格数 = 0;
    const uint16_t* 位号 = 取版本位号表(v, 格数);
    std::vector<uint8_t> 已遮(所属.size(), 0);
    // Two codewords of each block's budget stay for misreads outside the logo.
    const int32_t 上限 = (块.每块容错码字数 - 防误码字数(v, 符号.取等级())) / 2 - 2;
    std::vector<块遮挡> 结果(static_cast<size_t>(块数), {0, 上限});
    const int32_t 起 = (n - 边) / 2;
    for (int32_t y = 起; y < 起 + 边; ++y)
        for (int32_t x = 起; x < 起 + 边; ++x) {
            const int32_t 位 = 位号[static_cast<size_t>(y * n + x)];
            const auto 码 = static_cast<size_t>(位 / 8);
            if (位 >= 格数 || 码 >= 所属.size() || 已遮[码]) continue;  // no data, remainder bits, or counted
            已遮[码] = 1;
            ++结果[static_cast<size_t>(所属[码])].遮挡;
        }
    return 结果;
}

bool 标志区可用(const 二维码符号& 符号, int32_t 边) {
    if (符号.是微型()) return false;
    const int32_t n = 符号.取边长(), 起 = (n - 边) / 2;
    for (const 块遮挡& b : 计算标志遮挡(符号, 边))
        if (b.遮挡 > b.上限) return false;
    for (int32_t y = 起; y < 起 + 边; ++y)
        for (int32_t x = 起; x < 起 + 边; ++x) {
            const 模块类别 k = 取模块类别(符号, x, y);
            if (k != 模块类别::数据 && k != 模块类别::校正图形) return false;
        }
    return true;
}

int32_t 取标志最大边长(const 二维码符号& 符号) {
    const int32_t n = 符号.取边长();
    // A larger square holds every smaller one centred with it: the first that fails ends it.
    int32_t 最大 = 0;
    for (int32_t 边 = n % 2 == 0 ? 2 : 1; 边 <= n && 标志区可用(符号, 边); 边 += 2) 最大 = 边;
    return 最大;
}

}  // namespace qr
