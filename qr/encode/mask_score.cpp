#include "qr/encode/mask_score.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <cstring>
#include <type_traits>

#if defined(__x86_64__) || defined(__i386__)
#define XLX_X86 1
#else
#define XLX_X86 0
#endif
#if XLX_X86
#include <immintrin.h>
#endif
// glibc's CPU feature query; its header spells bool as _Bool, which clang refuses in C++.
#if XLX_X86 && defined(__GLIBC__) && !defined(__clang__) && __has_include(<sys/platform/x86.h>)
#include <sys/platform/x86.h>
#endif

namespace qr {

int32_t 规则4按深色数(int32_t 深色, int32_t 边) {
    // The mask helper's arithmetic: the share is rounded to a 32-bit float, which decides the
    // boundary cases.
    const float 比例 = static_cast<float>(static_cast<double>(深色) / static_cast<double>(边 * 边));
    const auto d = static_cast<int32_t>(100.0 * static_cast<double>(比例) - 50.0);
    return (std::abs(d) / 5) * 10;
}

// How a path counts bits (mask_score_kernel.inc).
constexpr int 字节累加 = 0, 逐字计数 = 1, 逐道计数 = 2;

// Each path is the same loop (mask_score_kernel.inc) compiled for its own instruction set,
// so no path relies on the optimiser's choice to vectorise.
namespace 便携核 {
using 字 = uint64_t;
constexpr int 道数 = 1;
constexpr int 计数方式 = 字节累加;
#include "qr/encode/mask_score_kernel.inc"
}  // namespace 便携核

#if XLX_X86
// Everything defined between a push and its pop is compiled for that instruction set.
#define XLX_PRAGMA(x) _Pragma(#x)
#if defined(__clang__)
#define XLX_TARGET_PUSH(t) XLX_PRAGMA(clang attribute push(__attribute__((target(t))), apply_to = function))
#define XLX_TARGET_POP() XLX_PRAGMA(clang attribute pop)
#else
#define XLX_TARGET_PUSH(t) XLX_PRAGMA(GCC push_options) XLX_PRAGMA(GCC target(t))
#define XLX_TARGET_POP() XLX_PRAGMA(GCC pop_options)
#endif

XLX_TARGET_PUSH("popcnt")
namespace 计数核 {
using 字 = uint64_t;
constexpr int 道数 = 1;
constexpr int 计数方式 = 逐字计数;
#include "qr/encode/mask_score_kernel.inc"
}  // namespace 计数核
XLX_TARGET_POP()

XLX_TARGET_PUSH("avx2")
namespace 向量核 {
typedef uint64_t 字 __attribute__((vector_size(32)));
constexpr int 道数 = 4;
constexpr int 计数方式 = 字节累加;
#include "qr/encode/mask_score_kernel.inc"
}  // namespace 向量核
XLX_TARGET_POP()

// All eight masks in the lanes of one 512-bit word, each lane's bits counted by one
// instruction.
XLX_TARGET_PUSH("avx512f,avx512vpopcntdq")
namespace 宽向量核 {
typedef uint64_t 字 __attribute__((vector_size(64)));
constexpr int 道数 = 8;
constexpr int 计数方式 = 逐道计数;
#include "qr/encode/mask_score_kernel.inc"
}  // namespace 宽向量核
XLX_TARGET_POP()
#endif

#if XLX_X86
// What the processor and the system both support. glibc answers from what it found at
// start-up; the compiler's own query would run its CPUID probe in a constructor of every
// process, which on a virtual machine costs as much as a small symbol's encode.
#ifdef CPU_FEATURE_ACTIVE
#define XLX_CPU_HAS(glibc_name, gcc_name) CPU_FEATURE_ACTIVE(glibc_name)
#else
#define XLX_CPU_HAS(glibc_name, gcc_name) (__builtin_cpu_init(), __builtin_cpu_supports(gcc_name))
#endif
#endif

bool 支持评分路径(评分路径 路径) {
#if XLX_X86
#ifndef __OPTIMIZE__
    // Unoptimised, the vector kernels' helpers stay separate functions, some compiled for
    // another target than their callers, and pass 256- and 512-bit vectors by value across
    // that line, where the calling conventions differ (a Debug build crashed there): such a
    // build keeps to the paths of plain 64-bit words.
    if (路径 == 评分路径::向量 || 路径 == 评分路径::宽向量) return false;
#endif
    switch (路径) {
        case 评分路径::硬件计数: return XLX_CPU_HAS(POPCNT, "popcnt");
        case 评分路径::向量: return XLX_CPU_HAS(AVX2, "avx2");
        case 评分路径::宽向量:
            return XLX_CPU_HAS(AVX512F, "avx512f") && XLX_CPU_HAS(AVX512_VPOPCNTDQ, "avx512vpopcntdq");
        case 评分路径::便携: return true;
    }
    return false;
#else
    return 路径 == 评分路径::便携;
#endif
}

评分路径 默认评分路径() {
    static const 评分路径 路径 = [] {
        for (评分路径 p : {评分路径::宽向量, 评分路径::向量, 评分路径::硬件计数})
            if (支持评分路径(p)) return p;
        return 评分路径::便携;
    }();
    return 路径;
}

void 掩码评分(const 掩码评分输入& 入, 评分路径 路径, std::array<规则计数, 8>& 出) {
    assert(支持评分路径(路径));
    switch (路径) {
#if XLX_X86
        case 评分路径::宽向量: 宽向量核::按边长掩码评分(入, 出.data()); return;
        case 评分路径::向量: 向量核::按边长掩码评分(入, 出.data()); return;
        case 评分路径::硬件计数: 计数核::按边长掩码评分(入, 出.data()); return;
#endif
        default: 便携核::按边长掩码评分(入, 出.data()); return;
    }
}

void 批量评分(const 位方阵* const* 矩阵, int32_t 个数, 评分路径 路径, 规则计数* 出) {
    assert(支持评分路径(路径));
    if (个数 <= 0) return;
    switch (路径) {
#if XLX_X86
        case 评分路径::宽向量: 宽向量核::按边长批量评分(矩阵, 个数, 出); return;
        case 评分路径::向量: 向量核::按边长批量评分(矩阵, 个数, 出); return;
        case 评分路径::硬件计数: 计数核::按边长批量评分(矩阵, 个数, 出); return;
#endif
        default: 便携核::按边长批量评分(矩阵, 个数, 出); return;
    }
}

}  // namespace qr
