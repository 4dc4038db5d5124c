/*
 * Builds the mode, level and version tables from the standard block structures, stores them in the
 * module's globals, and looks them up by mode bits, level index, version number or side length.
 * 初始化表 writes through those globals, so 初始化模块 must have made them first.
 */
#include "qr/model/qr_code.h"

#include <cmath>

#include "qr/ecc/gf256.h"
#include "qr/model/module.h"
#include "qr/model/standard_tables.h"

namespace qr {

二维码类::二维码类() : 类名("二维码类") {}

void 二维码类::重置() {
    // -1 marks a field as unset; 是否有效 is true only when all seven have been set.
    版本号 = 矩阵宽度 = 掩码图案 = 总字节数 = 数据字节数 = 容错字节数 = RS块数 = -1;
}

bool 二维码类::是否有效() const {
    for (int32_t 值 : {版本号, 矩阵宽度, 掩码图案, 总字节数, 数据字节数, 容错字节数, RS块数})
        if (值 == -1) return false;
    return true;
}

int32_t 二维码类::矩阵取值(int32_t x, int32_t y) const {
    const int32_t 值 = 矩阵.取值(x, y);
    if (值 != 0 && 值 != 1) 抛出异常({类名, "矩阵取值", "值异常，当前值为：" + std::to_string(值)});
    return 值;
}

模式组类 制作模式组() {
    模式组类 组;
    组.数字.置模式信息({10, 12, 14}, 1, "数字");
    组.字母数字.置模式信息({9, 11, 13}, 2, "字母数字");
    组.字节.置模式信息({8, 16, 16}, 4, "字节");
    return 组;
}

void 二维码类::构建模式表() { *模式组 = 制作模式组(); }

模式类 二维码类::按位取模式(int32_t 位) const {
    switch (位) {
        case 1: return 模式组->数字;
        case 2: return 模式组->字母数字;
        case 4: return 模式组->字节;
        default: return 模式类();
    }
}

容错级别组类 制作容错级别组() {
    容错级别组类 组;
    组.L.置级别信息(1, 1, "L");
    组.M.置级别信息(2, 0, "M");
    组.Q.置级别信息(3, 3, "Q");
    组.H.置级别信息(4, 2, "H");
    组.列表 = {组.L, 组.M, 组.Q, 组.H};
    return 组;
}

void 二维码类::构建容错级别表() { *容错级别组 = 制作容错级别组(); }

容错级别类 二维码类::取容错级别_按索引(int32_t 索引) const {
    if (索引 < 1 || 索引 > 4)
        抛出异常({类名, "取容错级别_按索引", "索引异常。当前索引：" + std::to_string(索引)});
    // Indexes 1..4 map to list positions 0..3 in L, M, Q, H order.
    return 容错级别组->列表[static_cast<size_t>(索引 - 1)];
}

namespace {

容错块组类 块组集(const 标准表::块结构& 结构) {
    块组类 组1, 组2;
    组1.置块组(结构.块数1, 结构.数据码字数1);
    容错块组类 集;
    // When 块数2 is 0 every block has the same size, so only one group is set.
    if (结构.块数2 == 0) {
        集.置一组(结构.每块容错码字数, 组1);
    } else {
        组2.置块组(结构.块数2, 结构.数据码字数2);
        集.置两组(结构.每块容错码字数, 组1, 组2);
    }
    return 集;
}

}  // namespace

std::vector<版本类> 制作版本表(bool 载入版本信息) {
    std::vector<版本类> 表(40);
    for (int32_t v = 1; v <= 40; ++v) {
        版本类& 版本 = 表[static_cast<size_t>(v - 1)];
        const auto& 结构 = 标准表::块结构表[static_cast<size_t>(v - 1)];
        if (载入版本信息) 版本.载入版本信息表();
        版本.置版本信息(v, 固定表::方位调整坐标列表(v), 块组集(结构[0]), 块组集(结构[1]), 块组集(结构[2]),
                        块组集(结构[3]));
    }
    return 表;
}

void 二维码类::构建版本表() { 版本表 = std::make_unique<std::vector<版本类>>(制作版本表()); }

版本类 二维码类::取版本_通过版本号(int32_t 号) const {
    // Also refused when the table was never built or is empty, so a lookup before 初始化表 throws
    // instead of reading through null.
    if (号 < 1 || 号 > 40 || !版本表 || 版本表->empty())
        抛出异常({类名, "取版本_通过版本号", "版本号不在0到40之间。当前版本号：" + std::to_string(号)});
    return (*版本表)[static_cast<size_t>(号 - 1)];
}

版本类 二维码类::取版本_通过维长度(int32_t 维) const {
    // The remainder is taken in floating point with the dividend's sign, so 13 and 17
    // pass here and are refused by the version-number lookup.
    if (std::fabs(std::fmod(static_cast<double>(维), 4.0) - 1.0) > 1e-7)
        抛出异常({类名, "取版本_通过维长度", "维长度不为4的位数加1。当前维数：" + std::to_string(维)});
    // Side 21 gives version 1 and 177 gives 40; side 13 gives -1, which the version lookup
    // refuses.
    return 取版本_通过版本号((维 - 17) >> 2);
}

void 二维码类::初始化表() {
    重置();
    构建模式表();
    构建版本表();
    构建容错级别表();
    二维码域->置本原多项式(0x011D);
}

}  // namespace qr
