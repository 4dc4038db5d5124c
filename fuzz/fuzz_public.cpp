// libFuzzer target for the module's public classes used directly: the bit vectors, the byte
// matrix, the field, the polynomials, the Reed-Solomon encoder, the encoder's steps, the
// symbol calls with options, segments, raw bytes and character sets, and the renderer with
// layouts made by hand. The input is a program: each step picks an operation
// and its arguments from the bytes. A module report (qr::模块异常) is a refused call and the
// program goes on; any other exception, a sanitizer report or a broken invariant is a crash.
//
// Arguments are drawn from ranges a little wider than each operation accepts, so that the
// edges (-1, 0, the size, the size + 1) come up often. Sizes stay small: a call that asks for
// gigabytes fails for want of memory, which is no memory fault.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "qr/ecc/gf256.h"
#include "qr/ecc/polynomial.h"
#include "qr/ecc/reed_solomon.h"
#include "qr/encode/encoder.h"
#include "qr/encode/render.h"
#include "qr/encode/segment.h"
#include "qr/encode/symbol.h"
#include "qr/model/bit_vector.h"
#include "qr/model/byte_matrix.h"
#include "qr/model/module.h"
#include "qr/model/qr_code.h"

namespace {

using namespace qr;

constexpr int 最多步数 = 96;
constexpr int32_t 最多位数 = 1 << 16;  // appends stop growing a vector beyond this
constexpr int32_t 最大边长 = 200;     // matrices up to version 40's 177 and a little more

[[noreturn]] void 失败(const char* 原因) {
    std::fprintf(stderr, "invariant broken: %s\n", 原因);
    std::abort();
}

// The invariant the bit vector keeps whatever its caller does: every bit it holds lies
// inside its storage.
void 检查(const 位向量类& v) {
    if (v.取大小() < 0 || static_cast<size_t>(v.取字节数()) > v.存储().size()) 失败("bits beyond the storage");
}

void 检查(const 字节矩阵类& m) {
    const 矩阵集 数组 = m.取数组();
    if (m.取宽度() == 0 && m.取高度() == 0) return;  // the new matrix's 1 x 1 placeholder
    if (数组.字节组.size() != static_cast<size_t>(m.取高度())) 失败("grid rows differ from the height");
    for (const auto& 行 : 数组.字节组)
        if (行.size() != static_cast<size_t>(m.取宽度())) 失败("grid columns differ from the width");
}

struct 状态 {
    位向量类 位[3];
    位向量子类 子;
    字节矩阵类 矩阵;
    GF256 域[2];
    多项式类 多项式[3];
    GFP 运算;
    GFPP 除法;
    RS编码器类 RS;
    编码类 编码器;
    二维码类 记录;
    模式类 模式;
    容错级别类 级别;
    std::vector<多项式类> 商余;
    std::optional<二维码符号> 符号;
};

int32_t 小整数(FuzzedDataProvider& d, int32_t 下, int32_t 上) { return d.ConsumeIntegralInRange(下, 上); }

// Mostly small values around the edges, now and then any 32-bit value.
int32_t 任意整数(FuzzedDataProvider& d, int32_t 下, int32_t 上) {
    if (d.ConsumeIntegralInRange(0, 15) == 0) return d.ConsumeIntegral<int32_t>();
    return 小整数(d, 下, 上);
}

// For arguments that size an allocation: small values, or now and then the most negative
// ones, never a huge positive one (that would only measure the memory limit).
int32_t 尺寸整数(FuzzedDataProvider& d, int32_t 下, int32_t 上) {
    if (d.ConsumeIntegralInRange(0, 15) == 0) return d.ConsumeBool() ? INT32_MIN : -1;
    return 小整数(d, 下, 上);
}

std::vector<int32_t> 整数表(FuzzedDataProvider& d, size_t 最多, int32_t 下, int32_t 上) {
    std::vector<int32_t> 表(d.ConsumeIntegralInRange<size_t>(0, 最多));
    for (int32_t& x : 表) x = 任意整数(d, 下, 上);
    return 表;
}

std::vector<uint8_t> 字节表(FuzzedDataProvider& d, size_t 最多) {
    return d.ConsumeBytes<uint8_t>(d.ConsumeIntegralInRange<size_t>(0, 最多));
}

位向量类& 某位向量(FuzzedDataProvider& d, 状态& s) { return s.位[d.ConsumeIntegralInRange(0, 2)]; }
多项式类& 某多项式(FuzzedDataProvider& d, 状态& s) { return s.多项式[d.ConsumeIntegralInRange(0, 2)]; }

// One of the module's modes, the empty mode, or a mode with widths of the input's choosing.
模式类 某模式(FuzzedDataProvider& d) {
    switch (d.ConsumeIntegralInRange(0, 4)) {
    case 0: return 模式组->数字;
    case 1: return 模式组->字母数字;
    case 2: return 模式组->字节;
    case 3: return 当前二维码->按位取模式(8);
    default: {
        模式类 m;
        m.置模式信息(整数表(d, 4, -2, 40), 任意整数(d, -1, 16), d.ConsumeRandomLengthString(8));
        return m;
    }
    }
}

// L, M, Q, H, a default-made level (ordinal 0), or any ordinal and level bits.
容错级别类 某级别(FuzzedDataProvider& d) {
    switch (d.ConsumeIntegralInRange(0, 5)) {
    case 0: return 容错级别组->L;
    case 1: return 容错级别组->M;
    case 2: return 容错级别组->Q;
    case 3: return 容错级别组->H;
    case 4: return 容错级别类();
    default: {
        容错级别类 l;
        l.置级别信息(任意整数(d, -1, 6), 任意整数(d, -1, 5), "X");
        return l;
    }
    }
}

void 位向量步(FuzzedDataProvider& d, 状态& s) {
    位向量类& v = 某位向量(d, s);
    const bool 可增长 = v.取大小() < 最多位数;
    switch (d.ConsumeIntegralInRange(0, 11)) {
    case 0: v.取位值(任意整数(d, -2, v.取大小() + 2)); break;
    case 1: if (可增长) v.追加位(任意整数(d, -1, 2)); break;
    case 2: if (可增长) v.追加字节(任意整数(d, -1, 300)); break;
    case 3: if (可增长) v.追加数值位(d.ConsumeIntegral<int32_t>(), 任意整数(d, -2, 34)); break;
    case 4: v.清空(); break;
    case 5: v.置字节数组(字节表(d, 40)); break;
    case 6: {
        const 数组集 a = v.取字节数组();
        if (a.字节组.size() < static_cast<size_t>(v.取字节数())) 失败("取字节数组 shorter than the bits");
        break;
    }
    case 7: if (v.取大小() < 4096) v.到字符串(); break;
    case 8: s.子.置位向量(v); break;
    case 9: v = s.子.取位向量(); break;
    case 10: if (s.子.取位向量().取大小() + v.取大小() < 最多位数) s.子.追加位向量(v); break;
    default: v = s.子.异或(v); break;
    }
    检查(v);
    检查(s.子.取位向量());
}

void 矩阵步(FuzzedDataProvider& d, 状态& s) {
    字节矩阵类& m = s.矩阵;
    switch (d.ConsumeIntegralInRange(0, 7)) {
    case 0: m.置尺寸(尺寸整数(d, -2, 最大边长), 尺寸整数(d, -2, 最大边长)); break;
    case 1: m.取值(任意整数(d, -2, m.取宽度() + 2), 任意整数(d, -2, m.取高度() + 2)); break;
    case 2: m.置值(任意整数(d, -2, m.取宽度() + 2), 任意整数(d, -2, m.取高度() + 2), 任意整数(d, -1, 511)); break;
    case 3: m.填充(任意整数(d, -1, 511)); break;
    case 4: {
        std::vector<std::vector<uint8_t>> 数组(d.ConsumeIntegralInRange<size_t>(0, 6));
        for (auto& 行 : 数组) 行 = 字节表(d, 6);  // rows of their own lengths
        m.置字节矩阵(数组);
        break;
    }
    case 5: m.取数组(); break;
    case 6: m.到字符串(); break;
    default:
        s.记录.置矩阵(m);
        s.记录.矩阵取值(任意整数(d, -2, m.取宽度() + 2), 任意整数(d, -2, m.取高度() + 2));
        break;
    }
    检查(m);
}

void 域步(FuzzedDataProvider& d, 状态& s) {
    GF256& f = s.域[d.ConsumeIntegralInRange(0, 1)];
    switch (d.ConsumeIntegralInRange(0, 8)) {
    case 0: f.置本原多项式(d.ConsumeBool() ? 0x11D : 任意整数(d, 250, 520)); break;
    case 1: f = *二维码域; break;
    case 2: f = GF256(); break;
    case 3: f.取指数(任意整数(d, -2, 258)); break;
    case 4: f.取对数(任意整数(d, -2, 258)); break;
    case 5: f.求逆(任意整数(d, -2, 258)); break;
    case 6: f.元素相乘(任意整数(d, -2, 258), 任意整数(d, -2, 258)); break;
    case 7: f.取零系数(); break;
    default: f.取指数表(); f.取对数表(); break;
    }
}

void 多项式步(FuzzedDataProvider& d, 状态& s) {
    多项式类& p = 某多项式(d, s);
    switch (d.ConsumeIntegralInRange(0, 14)) {
    case 0: p.构造多项式(s.域[d.ConsumeIntegralInRange(0, 1)], 整数表(d, 12, -1, 258)); break;
    case 1: p.取系数(任意整数(d, -2, p.取次数() + 2)); break;
    case 2: p.求值(任意整数(d, -2, 258)); break;
    case 3: p.到字符串(); break;
    case 4: p.是否为零(); break;
    case 5: p.取系数组(); p.取域(); break;
    case 6: s.运算.置运算多项式(p); break;
    case 7: p = s.运算.加或减(某多项式(d, s)); break;
    case 8: p = s.运算.相乘(某多项式(d, s)); break;
    case 9: p = s.运算.乘以标量(任意整数(d, -2, 258)); break;
    case 10: p = s.运算.叠加单项式(尺寸整数(d, -2, 64), 任意整数(d, -2, 258)); break;
    case 11: p = s.运算.构造单项式(尺寸整数(d, -2, 64), 任意整数(d, -2, 258)); break;
    case 12: s.除法.置被除式(s.运算); break;
    case 13: p = s.除法.取被除式().取运算多项式(); break;
    default:
        s.商余.clear();
        s.除法.分离(某多项式(d, s), s.商余);
        break;
    }
}

void RS步(FuzzedDataProvider& d, 状态& s) {
    switch (d.ConsumeIntegralInRange(0, 3)) {
    case 0: s.RS.RS编码器(s.域[d.ConsumeIntegralInRange(0, 1)]); break;
    case 1: s.RS.构建生成多项式(尺寸整数(d, -2, 70)); break;
    case 2: s.RS = RS编码器类(); break;
    default: {
        std::vector<int32_t> 列表 = 整数表(d, 160, -1, 256);
        s.RS.编码(列表, 任意整数(d, -2, static_cast<int32_t>(列表.size()) + 2));
        break;
    }
    }
}

void 编码步(FuzzedDataProvider& d, 状态& s) {
    const 编码类& e = s.编码器;
    位向量类& v = 某位向量(d, s);
    switch (d.ConsumeIntegralInRange(0, 14)) {
    case 0: s.模式 = 某模式(d); break;
    case 1: s.级别 = 某级别(d); break;
    case 2: e.初始化二维码(任意整数(d, -2, 3000), s.级别, s.模式, s.记录); break;
    case 3: if (v.取大小() < 最多位数) e.追加数据字节(d.ConsumeRandomLengthString(64), s.模式, v); break;
    case 4: s.模式 = e.选择模式(d.ConsumeRandomLengthString(64)); break;
    case 5: e.取字母数字编码(任意整数(d, -2, 130)); break;
    case 6: if (v.取大小() < 最多位数) e.追加模式信息(s.模式, v); break;
    case 7:
        if (v.取大小() < 最多位数) e.追加长度信息(任意整数(d, -2, 70000), 任意整数(d, -1, 42), s.模式, v);
        break;
    case 8: e.结束数据位(任意整数(d, -2, 3000), v); break;
    case 9: {
        位向量类& 结果 = 某位向量(d, s);
        e.交错容错字节(v, 任意整数(d, -2, 3800), 任意整数(d, -2, 3000), 任意整数(d, -2, 90), 结果);
        break;
    }
    case 10: {
        int32_t 数据 = 0, 容错 = 0;
        e.根据块ID取数据字节数和容错字节数(任意整数(d, -2, 3800), 任意整数(d, -2, 3000), 任意整数(d, -2, 90),
                                          任意整数(d, -2, 90), 数据, 容错);
        break;
    }
    case 11: e.生成容错字节(字节表(d, 160), 任意整数(d, -2, 70)); break;
    case 12: e.计算掩码惩罚(s.矩阵); break;
    case 13: e.选择掩码图案(v, s.级别, 任意整数(d, -1, 42), s.矩阵); break;
    default: {
        // A whole encode of a short content: the steps above, in their usual order.
        const std::string 内容 = d.ConsumeRandomLengthString(64);
        e.编码(内容, s.级别, s.记录);
        break;
    }
    }
    检查(v);
    检查(s.矩阵);
}

编码选项 某选项(FuzzedDataProvider& d) {
    编码选项 o;
    o.分段优化 = d.ConsumeBool();
    o.声明UTF8 = d.ConsumeBool();
    o.精确容量 = d.ConsumeBool();
    o.最小版本 = 任意整数(d, 0, 41);
    o.最大版本 = d.ConsumeBool() ? 40 : 任意整数(d, 0, 41);
    o.掩码 = 任意整数(d, -2, 8);
    o.提升等级 = d.ConsumeBool();
    o.日本汉字 = d.ConsumeBool();
    o.中国汉字 = d.ConsumeBool();
    o.微型 = d.ConsumeIntegralInRange(0, 3) == 0;
    return o;
}

// A symbol made with options keeps to them: its version in the range, its mask when fixed,
// its level never below the one asked for, and a matrix of its side.
void 检查(const 二维码符号& 符号, const 编码选项& o, 纠错等级 等级) {
    if (符号.是微型() != o.微型) 失败("a family other than the one asked for");
    const int32_t 最大 = o.微型 ? std::min(o.最大版本, 4) : o.最大版本;
    if (符号.取版本号() < o.最小版本 || 符号.取版本号() > 最大) 失败("version outside the range asked for");
    if (o.掩码 >= 0 && 符号.取掩码() != o.掩码) 失败("mask other than the one asked for");
    if (static_cast<int>(符号.取等级()) < static_cast<int>(等级)) 失败("level below the one asked for");
    if (!o.提升等级 && 符号.取等级() != 等级) 失败("level raised without boost");
    if (符号.取边长() != (o.微型 ? 9 + 2 * 符号.取版本号() : 17 + 4 * 符号.取版本号()) ||
        符号.取模块().size() != static_cast<size_t>(符号.取边长() * 符号.取边长()))
        失败("matrix of another side");
    if (符号.取数据段().empty()) 失败("a symbol without data segments");
}

// Segments, options, raw bytes and character sets: the calls beyond the entry's symbol.
void 符号步(FuzzedDataProvider& d, 状态& s) {
    const 编码选项 o = 某选项(d);
    const auto 等级 = static_cast<纠错等级>(小整数(d, 1, 4));
    std::vector<编码段> 段;
    for (int32_t n = 小整数(d, 0, 4); n > 0; --n) {
        const std::string 文本 = d.ConsumeRandomLengthString(40);
        switch (d.ConsumeIntegralInRange(0, 6)) {
        case 0: 段.push_back(制作数字段(文本)); break;
        case 1: 段.push_back(制作字母数字段(文本)); break;
        case 2: 段.push_back(制作字节段(文本)); break;
        case 3: 段.push_back(制作日本汉字段(文本)); break;
        case 4: 段.push_back(制作中国汉字段(文本)); break;
        case 5: 段.push_back(制作ECI段(任意整数(d, -2, 1000001))); break;
        default: 段.push_back(制作结构链接段(任意整数(d, -1, 17), 任意整数(d, 0, 17), 任意整数(d, -1, 256))); break;
        }
    }
    const std::string 内容 = d.ConsumeRandomLengthString(64);
    switch (d.ConsumeIntegralInRange(0, 5)) {
    case 5: {
        const auto 符号 = d.ConsumeBool() ? 生成结构链接符号(内容, 等级, o, 任意整数(d, -1, 17))
                                          : 生成结构链接字节符号(内容, 等级, o, 任意整数(d, -1, 17));
        for (const 二维码符号& 个 : 符号)
            if (个.取链接总数() != static_cast<int32_t>(符号.size()) || 个.取版本号() != 符号[0].取版本号())
                失败("a structured-append set that does not hang together");
        break;
    }
    case 0: 检查(按段生成符号(段, 等级, o), o, 等级); break;
    case 1: 检查(生成字节符号(内容, 等级, o), o, 等级); break;
    case 2: 检查(生成符号(内容, 等级, o), o, 等级); break;
    case 3:
        if (计算数据字节数(内容, o) < 0 || 最多数据字节数(等级, o) <= 0) 失败("capacity below zero");
        break;
    default: {
        static const char* const 字符集[] = {"latin1", "shift_jis", "gbk", "gb18030", "cp1251", "utf-8", "klingon"};
        const char* 名 = 字符集[d.ConsumeIntegralInRange(0, 6)];
        const std::string 转换 = 转换字符集(内容, 名);
        if (查找ECI指示符(名) < 0) 失败("a set without designator converted");
        s.符号 = 按段生成符号({制作ECI段(查找ECI指示符(名)), 制作字节段(转换)}, 等级, o);
        break;
    }
    }
}

// The renderer with layouts around the valid ones. Each row goes into a buffer exactly as
// long as the header says, so a write past it is a sanitizer report; pictures stay small.
void 渲染步(FuzzedDataProvider& d, 状态& s) {
    if (!s.符号 || d.ConsumeIntegralInRange(0, 7) == 0)
        s.符号 = 生成符号(d.ConsumeRandomLengthString(48), static_cast<纠错等级>(小整数(d, 1, 4)));
    const 二维码符号& 符号 = *s.符号;
    画面布局 布局;
    布局.宽 = 尺寸整数(d, -1, 300);
    布局.高 = 尺寸整数(d, -1, 300);
    布局.边长 = d.ConsumeBool() ? 符号.取边长() : 任意整数(d, -1, 180);
    布局.倍数 = 任意整数(d, -1, 9);
    布局.左边距 = 任意整数(d, -2, 310);
    布局.上边距 = 任意整数(d, -2, 310);
    const auto 宽 = static_cast<size_t>(std::max(布局.宽, 0));
    static const uint8_t 深[4] = {1, 2, 3, 4}, 浅[4] = {9, 8, 7, 6};
    switch (d.ConsumeIntegralInRange(0, 2)) {
    case 0: {
        const int32_t 像素宽 = 小整数(d, -1, 4);
        std::vector<uint8_t> 行(宽 * static_cast<size_t>(std::max(像素宽, 0)));
        画像素行(符号, 布局, 任意整数(d, -2, 310), 深, 浅, 像素宽, 行.data());
        break;
    }
    case 1: {
        std::vector<uint8_t> 行((宽 + 7) / 8);
        画位行(符号, 布局, 任意整数(d, -2, 310), 行.data());
        break;
    }
    default: {
        const std::vector<uint8_t> bmp = 生成BMP(符号, 布局);
        if (static_cast<int64_t>(bmp.size()) != BMP文件字节数(布局.宽, 布局.高)) 失败("BMP size differs from its header");
        break;
    }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    初始化模块();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* 数据, size_t 大小) {
    FuzzedDataProvider d(数据, 大小);
    状态 s;
    for (int 步 = 0; 步 < 最多步数 && d.remaining_bytes() > 0; ++步) {
        try {
            switch (d.ConsumeIntegralInRange(0, 7)) {
            case 7: 符号步(d, s); break;
            case 0: 位向量步(d, s); break;
            case 1: 矩阵步(d, s); break;
            case 2: 域步(d, s); break;
            case 3: 多项式步(d, s); break;
            case 4: RS步(d, s); break;
            case 5: 渲染步(d, s); break;
            default: 编码步(d, s); break;
            }
        } catch (const 模块异常&) {
            // A refused call: the objects stay usable and the program goes on.
        }
    }
    return 0;
}
