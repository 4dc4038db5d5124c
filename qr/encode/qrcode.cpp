#include "qr/encode/qrcode.h"

#include <algorithm>
#include <climits>

#include "qr/encode/encoder.h"

namespace qr {

namespace {

constexpr int32_t 默认尺寸 = 100;

constexpr const char* 模块显示名 = "二维码模块";  // 模块名 once the module is started

[[noreturn]] void 入口报告(const char* 方法, const std::string& 信息, 异常类别 类别 = 异常类别::使用错误) {
    抛出异常({模块显示名, 方法, 信息}, 类别);
}

}  // namespace

纠错等级 取入口级别(const std::optional<std::string>& 级别) {
    if (!级别) return 纠错等级::L;
    const auto 等级 = 解析纠错等级(*级别);
    if (!等级) 入口报告("创建二维码", "容错等级必须为L、M、Q、H四个之一。", 异常类别::未知级别);
    return *等级;
}

// A BMP file must stay addressable by its own 32-bit size field, and every size the
// renderer computes must fit 32 bits; checked before anything is allocated.
void 检查入口尺寸(int32_t 宽度, int32_t 高度) {
    if (!BMP尺寸可用(宽度, 高度)) 入口报告("创建二维码", "图片尺寸过大", 异常类别::图片过大);
}

// A picture smaller than the symbol with its quiet zone would cut the symbol off.
void 检查入口尺寸(int32_t 边长, int32_t 宽度, int32_t 高度) {
    const int32_t 所需 = 边长 + 2 * 默认静区;
    if (宽度 < 所需 || 高度 < 所需)
        抛出异常({模块显示名, "创建二维码",
                  "图片尺寸过小，无法容纳二维码。所需最小尺寸：" + std::to_string(所需) + "x" + std::to_string(所需)},
                 异常类别::图片过小, 所需, 所需);
}

namespace {

// The entry keeps the specified record: the last symbol made stays in 当前二维码.
void 存入记录(const 二维码符号& 符号, 二维码类& 记录) {
    记录.置模式(取模式对象(符号.取模式()));
    记录.置容错级别(取固定表集().级别.列表[static_cast<size_t>(符号.取等级()) - 1]);
    记录.置版本号(符号.取版本号());
    记录.置总字节数(符号.取总码字数());
    记录.置数据字节数(符号.取数据码字数());
    记录.置RS块数(符号.取块数());
    记录.置容错字节数(符号.取容错码字数());
    记录.置矩阵宽度(符号.取边长());
    记录.置掩码图案(符号.取掩码());
    字节矩阵类 矩阵;
    矩阵.置尺寸(符号.取边长(), 符号.取边长());
    const auto 边 = static_cast<size_t>(符号.取边长());
    for (int32_t y = 0; y < 符号.取边长(); ++y)
        std::copy_n(符号.取模块().data() + static_cast<size_t>(y) * 边, 边, 矩阵.可写行(y));
    记录.置矩阵(std::move(矩阵));
}

}  // namespace

std::vector<uint8_t> 创建二维码(const std::string& 内容, const std::optional<std::string>& 级别,
                                std::optional<int32_t> 宽度, std::optional<int32_t> 高度) {
    if (!当前二维码 || !容错级别组)
        抛出异常({"二维码模块", "创建二维码", "模块未初始化，请先调用初始化模块"});
    if (是空白内容(内容)) 入口报告("编码", "没有编码内容", 异常类别::空白内容);
    const 纠错等级 等级 = 取入口级别(级别);
    const int32_t 宽 = 宽度.value_or(0) > 0 ? *宽度 : 默认尺寸;
    const int32_t 高 = 高度.value_or(0) > 0 ? *高度 : 默认尺寸;
    检查入口尺寸(宽, 高);
    const 二维码符号 符号 = 生成符号(内容, 等级);
    存入记录(符号, *当前二维码);
    检查入口尺寸(符号.取边长(), 宽, 高);
    return 生成BMP(符号, 按尺寸布局(符号.取边长(), 宽, 高));
}

字节矩阵类 生成二维码矩阵(const std::string& 内容, const 容错级别类& 级别, int32_t 宽度, int32_t 高度) {
    const 编码类 编码器;
    编码器.编码(内容, 级别, *当前二维码);
    检查入口尺寸(当前二维码->取矩阵宽度(), 宽度, 高度);
    return 渲染矩阵(*当前二维码, 宽度, 高度);
}

字节矩阵类 渲染矩阵(const 二维码类& 记录, int32_t 宽度, int32_t 高度) {
    const 字节矩阵类& 输入 = 记录.矩阵视图();
    const int32_t 符号宽 = 输入.取宽度(), 符号高 = 输入.取高度();
    const 渲染布局 布局 = 计算渲染布局(符号宽, 符号高, 宽度, 高度);
    字节矩阵类 输出;
    输出.置尺寸(布局.输出宽度, 布局.输出高度);
    const int32_t m = 布局.倍数;
    // Each module row is drawn into its first pixel row and copied to the other m - 1.
    for (int32_t y = 0; y < 符号高; ++y) {
        uint8_t* 首行 = 输出.可写行(布局.上边距 + y * m) + 布局.左边距;
        for (int32_t x = 0; x < 符号宽; ++x)
            if (输入.取值(x, y) == 1) std::fill_n(首行 + static_cast<ptrdiff_t>(x) * m, m, uint8_t{1});
        for (int32_t j = 1; j < m; ++j)
            std::copy_n(首行, static_cast<size_t>(符号宽) * m, 输出.可写行(布局.上边距 + y * m + j) + 布局.左边距);
    }
    return 输出;
}

std::vector<uint8_t> 矩阵到位图(const std::vector<std::vector<uint8_t>>& 格, int32_t 宽度, int32_t 高度) {
    const auto 行长 = static_cast<size_t>(BMP行字节数(宽度));
    std::vector<uint8_t> 文件(static_cast<size_t>(BMP文件字节数(宽度, 高度)), 0);
    const auto 头 = BMP文件头(宽度, 高度);
    std::copy(头.begin(), 头.end(), 文件.begin());
    // Rows are stored bottom row first; every pixel starts white and dark cells turn black.
    for (int32_t y = 0; y < 高度; ++y) {
        uint8_t* 行 = 文件.data() + 头.size() + 行长 * static_cast<size_t>(高度 - 1 - y);
        std::fill_n(行, static_cast<size_t>(宽度) * 3, uint8_t{0xFF});
        if (static_cast<size_t>(y) >= 格.size()) continue;
        const auto& 格行 = 格[static_cast<size_t>(y)];
        const size_t 列数 = std::min(格行.size(), static_cast<size_t>(宽度));
        for (size_t x = 0; x < 列数; ++x)
            if (格行[x] == 1) std::fill_n(行 + 3 * x, 3, uint8_t{0});
    }
    return 文件;
}

}  // namespace qr
