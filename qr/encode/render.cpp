#include "qr/encode/render.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <utility>

#include "qr/model/frame.h"

namespace qr {

渲染布局 计算渲染布局(int32_t 符号宽度, int32_t 符号高度, int32_t 宽度, int32_t 高度) {
    const int32_t qrW = 符号宽度 + 2 * 默认静区, qrH = 符号高度 + 2 * 默认静区;
    渲染布局 布局{};
    布局.输出宽度 = std::max(宽度, qrW);
    布局.输出高度 = std::max(高度, qrH);
    布局.倍数 = std::max(std::min(布局.输出宽度 / qrW, 布局.输出高度 / qrH), 1);
    布局.左边距 = (布局.输出宽度 - 符号宽度 * 布局.倍数) / 2;
    布局.上边距 = (布局.输出高度 - 符号高度 * 布局.倍数) / 2;
    return 布局;
}

画面布局 按尺寸布局(int32_t 边长, int32_t 宽, int32_t 高) {
    const 渲染布局 r = 计算渲染布局(边长, 边长, 宽, 高);
    return {宽, 高, 边长, r.倍数, r.左边距, r.上边距};
}

画面布局 按倍数布局(int32_t 边长, int32_t 倍数, int32_t 静区) {
    if (倍数 < 1 || 静区 < 0)
        抛出异常({"二维码模块", "按倍数布局",
                  "倍数或静区无效，当前值为：" + std::to_string(倍数) + "，" + std::to_string(静区)});
    const int64_t 边 = (int64_t{边长} + 2 * int64_t{静区}) * 倍数;
    if (边 > INT32_MAX) 抛出异常({"二维码模块", "按倍数布局", "图片尺寸过大"}, 异常类别::图片过大);
    画面布局 布局;
    布局.宽 = 布局.高 = static_cast<int32_t>(边);
    布局.边长 = 边长;
    布局.倍数 = 倍数;
    布局.左边距 = 布局.上边距 = 静区 * 倍数;
    return 布局;
}

int32_t 取模块行(const 画面布局& 布局, int32_t y) {
    // In 64 bits: any row asked of any layout stays defined (no overflow, and a scale below
    // 1 answers -1 before it could divide).
    const int64_t d = int64_t{y} - 布局.上边距;
    if (d < 0 || d >= int64_t{布局.边长} * 布局.倍数) return -1;
    return static_cast<int32_t>(d / 布局.倍数);
}

namespace {

void 填像素(uint8_t* 输出, int32_t 个数, const uint8_t* 像素, int32_t 像素宽) {
    if (个数 <= 0) return;
    if (像素宽 == 1) {
        std::memset(输出, 像素[0], static_cast<size_t>(个数));
        return;
    }
    // One pixel, then doubling copies: a few memcpy calls however long the run.
    const auto k = static_cast<size_t>(像素宽);
    const size_t 总 = k * static_cast<size_t>(个数);
    std::memcpy(输出, 像素, k);
    for (size_t 已 = k; 已 < 总;) {
        const size_t n = std::min(已, 总 - 已);
        std::memcpy(输出 + 已, 输出, n);
        已 += n;
    }
}

// GCC 12 at -O3 vectorizes a loop of fixed-size copies to p + i × step, with the step known
// only at run time, into aligned 16-byte stores, which fault whenever the step is not a
// multiple of 16. Such loops are kept scalar there.
#if defined(__GNUC__) && !defined(__clang__)
#define XLX_SCALAR_LOOP __attribute__((optimize("no-tree-loop-vectorize")))
#else
#define XLX_SCALAR_LOOP
#endif

// Draws rows with one dark and one light module made once: each module of a row is then one
// copy of a fixed 16-, 32- or 64-byte block (one to four plain stores) where a module is that
// small, or of its own length otherwise. Where two modules fit a block of fewer stores than
// two single blocks take (up to 8 bytes a module, or 17 to 24), they go two at a time from
// the four two-module templates. Where the blocks go is the same for every row, so it is
// worked out once, here, and not per row.
class 行画家 {
public:
    行画家(const 二维码符号& 符号, const 画面布局& 布局, const uint8_t* 深, const uint8_t* 浅, int32_t 像素宽)
        : 符号_(符号), 布局_(布局), 深_(深), 浅_(浅), k_(像素宽),
          模板长_(static_cast<size_t>(布局.倍数) * static_cast<size_t>(像素宽)),
          起_(std::min(布局.左边距, 布局.宽)) {
        if (模板长_ > 模板上限) return;
        填像素(模板_[0], 布局.倍数, 浅, 像素宽);
        填像素(模板_[1], 布局.倍数, 深, 像素宽);
        整块_ = std::min(布局.边长, (布局.宽 - 起_) / 布局.倍数);
        步_ = int64_t{布局.倍数} * k_;
        块长_ = 模板长_ <= 16 ? 16 : 模板长_ <= 32 ? 32 : 模板长_ <= 最大块 ? 最大块 : 0;
        块列数_ = 放得下的块数(步_, static_cast<int64_t>(块长_), 整块_);
        对块长_ = 模板长_ <= 8 ? 16 : 模板长_ > 16 && 模板长_ <= 24 ? 48 : 0;
        if (对块长_ == 0) return;
        for (size_t i = 0; i < 4; ++i) {
            std::memcpy(对模板_[i], 模板_[i >> 1], 模板长_);
            std::memcpy(对模板_[i] + 模板长_, 模板_[i & 1], 模板长_);
        }
        对列数_ = 2 * 放得下的块数(2 * 步_, static_cast<int64_t>(对块长_), 整块_ / 2);
    }

    void 画整行(int32_t y, uint8_t* 输出) const {
        const int32_t 行 = 取模块行(布局_, y);
        if (行 < 0) {
            填像素(输出, 布局_.宽, 浅_, k_);
            return;
        }
        填像素(输出, 起_, 浅_, k_);
        const int32_t 止 = 画模块(行, 输出);
        填像素(输出 + 止 * k_, 布局_.宽 - 止, 浅_, k_);
    }

    // The symbol's pixels of module row 行, from the left margin on, cut at the picture's
    // right edge; returns the first pixel after them. Writes nothing outside that span.
    int32_t 画模块(int32_t 行, uint8_t* 输出) const {
        const uint8_t* 模块 = 符号_.取模块().data() + static_cast<size_t>(行) * static_cast<size_t>(符号_.取边长());
        const auto k = static_cast<ptrdiff_t>(k_);
        int32_t x = 起_;
        if (模板长_ > 模板上限) {
            for (int32_t 列 = 0; 列 < 布局_.边长 && x < 布局_.宽; ++列) {
                const int32_t n = std::min(布局_.倍数, 布局_.宽 - x);
                填像素(输出 + x * k, n, 模块[列] ? 深_ : 浅_, k_);
                x += n;
            }
            return x;
        }
        uint8_t* const p = 输出 + x * k;
        int32_t 列 = 0;
        if (对块长_ == 16) 列 = 逐对画<16>(模块, p);
        else if (对块长_ == 48) 列 = 逐对画<48>(模块, p);
        switch (块长_) {
            case 16: 列 = 逐块画<16>(模块, p, 列); break;
            case 32: 列 = 逐块画<32>(模块, p, 列); break;
            case 最大块: 列 = 逐块画<最大块>(模块, p, 列); break;
            default: break;
        }
        // The whole modules a fixed block would overrun, at their own length.
        const int64_t 步 = 步_;
        const int32_t 整块 = 整块_;
        for (; 列 < 整块; ++列) std::memcpy(p + 列 * 步, 模板_[模块[列] != 0], 模板长_);
        x += 整块 * 布局_.倍数;
        if (整块 < 布局_.边长 && x < 布局_.宽) {
            填像素(输出 + x * k, 布局_.宽 - x, 模块[整块] ? 深_ : 浅_, k_);
            x = 布局_.宽;
        }
        return x;
    }

private:
    // How many blocks of 块 bytes, 步 bytes apart, fit within 个数 steps: a block's bytes
    // past its own step land where the next goes, and never past the last of them.
    static int32_t 放得下的块数(int64_t 步, int64_t 块, int32_t 个数) {
        const int64_t 可画 = 个数 * 步 - 块;
        return 块 == 0 || 可画 < 0 ? 0 : static_cast<int32_t>(std::min<int64_t>(个数, 可画 / 步 + 1));
    }

    // Modules 起列 to 块列数_ - 1 of a row, each one copy of a 块-byte block; returns the
    // next module to draw. The step is read into a local first: as far as the compiler
    // knows, the stores through p may change the painter's members, and it would reload
    // them on every module.
    template <size_t 块>
    XLX_SCALAR_LOOP int32_t 逐块画(const uint8_t* 模块, uint8_t* p, int32_t 起列) const {
        const int64_t 步 = 步_;
        int32_t 列 = 起列;
        for (const int32_t 止列 = 块列数_; 列 < 止列; ++列) std::memcpy(p + 列 * 步, 模板_[模块[列] != 0], 块);
        return 列;
    }

    // The first 对列数_ modules of a row, two at a time; returns 对列数_.
    template <size_t 块>
    XLX_SCALAR_LOOP int32_t 逐对画(const uint8_t* 模块, uint8_t* p) const {
        const int64_t 步 = 2 * 步_;
        const int32_t 对数 = 对列数_ / 2;
        for (int32_t i = 0; i < 对数; ++i)
            std::memcpy(p + i * 步, 对模板_[2 * (模块[2 * i] != 0) + (模块[2 * i + 1] != 0)], 块);
        return 对列数_;
    }

    static constexpr size_t 模板上限 = 512;
    static constexpr size_t 最大块 = 64;
    const 二维码符号& 符号_;
    const 画面布局& 布局_;
    const uint8_t *深_, *浅_;
    int32_t k_;
    size_t 模板长_;
    int32_t 起_;              // the symbol's first pixel in a row
    int32_t 整块_ = 0;        // modules drawn whole; a module cut by the right edge follows
    int64_t 步_ = 0;          // bytes from one module to the next
    size_t 块长_ = 0;         // the fixed block copied per module, 0 for none
    int32_t 块列数_ = 0;      // modules drawn with that block; the rest of the whole ones at their length
    size_t 对块长_ = 0;       // the block copied per two modules, 0 for none
    int32_t 对列数_ = 0;      // modules drawn two at a time, from the first
    // [0] a light module, [1] a dark one: the module's value picks its template by index,
    // not by a branch, which mispredicts on a symbol's near-random modules. The pairs are
    // [2 × left + right].
    uint8_t 模板_[2][模板上限 + 最大块] = {};
    uint8_t 对模板_[4][最大块] = {};
};

// The renderer reads the symbol's modules and writes the caller's rows where the layout
// says, so a layout for another symbol, or with margins before the picture, would read or
// write outside them.
void 检查布局(int32_t 符号边长, const 画面布局& 布局, const char* 方法) {
    const bool 可用 = 布局.宽 > 0 && 布局.高 > 0 && 布局.边长 == 符号边长 && 布局.倍数 >= 1 &&
                      布局.左边距 >= 0 && 布局.上边距 >= 0 &&
                      int64_t{布局.边长} * 布局.倍数 + std::max(布局.左边距, 布局.上边距) <= INT32_MAX;
    if (可用) return;
    const auto 数 = [](int32_t v) { return std::to_string(v); };
    抛出异常({"二维码模块", 方法,
              "画面布局无效：宽" + 数(布局.宽) + "，高" + 数(布局.高) + "，边长" + 数(布局.边长) + "（符号边长" +
                  数(符号边长) + "），倍数" + 数(布局.倍数) + "，左边距" + 数(布局.左边距) + "，上边距" +
                  数(布局.上边距)});
}

void 检查布局(const 二维码符号& 符号, const 画面布局& 布局, const char* 方法) { 检查布局(符号.取边长(), 布局, 方法); }

}  // namespace

void 画像素行(const 二维码符号& 符号, const 画面布局& 布局, int32_t y, const uint8_t* 深, const uint8_t* 浅,
              int32_t 像素宽, uint8_t* 输出) {
    检查布局(符号, 布局, "画像素行");
    if (像素宽 < 1) 抛出异常({"二维码模块", "画像素行", "像素宽度无效，当前值为：" + std::to_string(像素宽)});
    行画家(符号, 布局, 深, 浅, 像素宽).画整行(y, 输出);
}

void 画位行(const 二维码符号& 符号, const 画面布局& 布局, int32_t y, uint8_t* 输出) {
    检查布局(符号, 布局, "画位行");
    const auto 字节数 = static_cast<size_t>((int64_t{布局.宽} + 7) / 8);
    std::memset(输出, 0, 字节数);
    const int32_t 行 = 取模块行(布局, y);
    if (行 < 0) return;
    const uint8_t* 模块 = 符号.取模块().data() + static_cast<size_t>(行) * static_cast<size_t>(符号.取边长());
    for (int32_t 列 = 0; 列 < 布局.边长; ++列) {
        if (!模块[列]) continue;
        const int32_t 起 = 布局.左边距 + 列 * 布局.倍数;
        const int32_t 止 = std::min(起 + 布局.倍数, 布局.宽);
        for (int32_t x = 起; x < 止; ++x) 输出[x >> 3] |= static_cast<uint8_t>(0x80u >> (x & 7));
    }
}

void 画值行(const 画面布局& 布局, int32_t y, const uint8_t* 值, uint8_t 静区值, uint8_t* 输出) {
    检查布局(布局.边长, 布局, "画值行");
    const int32_t 行 = 取模块行(布局, y);
    if (行 < 0) {
        std::memset(输出, 静区值, static_cast<size_t>(布局.宽));
        return;
    }
    const uint8_t* 模块 = 值 + static_cast<size_t>(行) * static_cast<size_t>(布局.边长);
    int32_t x = std::min(布局.左边距, 布局.宽);
    std::memset(输出, 静区值, static_cast<size_t>(x));
    for (int32_t 列 = 0; 列 < 布局.边长 && x < 布局.宽; ++列) {
        const int32_t n = std::min(布局.倍数, 布局.宽 - x);
        std::memset(输出 + x, 模块[列], static_cast<size_t>(n));
        x += n;
    }
    std::memset(输出 + x, 静区值, static_cast<size_t>(布局.宽 - x));
}

bool 取像素位置(const 画面布局& 布局, int32_t x, int32_t y, 像素位置& 位置) {
    const int32_t 行 = 取模块行(布局, y);
    // Columns as rows: the same mapping across, from the left margin.
    画面布局 转置 = 布局;
    转置.上边距 = 布局.左边距;
    const int32_t 列 = 取模块行(转置, x);
    if (行 < 0 || 列 < 0 || x >= 布局.宽 || y >= 布局.高) return false;
    位置 = {列, 行, static_cast<int32_t>(int64_t{x} - 布局.左边距 - int64_t{列} * 布局.倍数),
            static_cast<int32_t>(int64_t{y} - 布局.上边距 - int64_t{行} * 布局.倍数)};
    return true;
}

int64_t BMP行字节数(int32_t 宽) { return ((24 * int64_t{宽} + 31) / 32) * 4; }

int64_t BMP文件字节数(int32_t 宽, int32_t 高) { return 54 + BMP行字节数(宽) * 高; }

bool BMP尺寸可用(int32_t 宽, int32_t 高) {
    return 宽 > 0 && 高 > 0 && 24 * int64_t{宽} + 31 <= INT32_MAX && BMP文件字节数(宽, 高) <= INT32_MAX;
}

std::array<uint8_t, 54> BMP文件头(int32_t 宽, int32_t 高) {
    std::array<uint8_t, 54> 头{};
    const auto 写 = [&](size_t 位置, uint32_t 值, int 长度) {
        for (int i = 0; i < 长度; ++i) 头[位置 + static_cast<size_t>(i)] = static_cast<uint8_t>(值 >> (8 * i));
    };
    头[0] = 'B';
    头[1] = 'M';
    写(2, static_cast<uint32_t>(BMP文件字节数(宽, 高)), 4);
    写(10, 54, 4);
    写(14, 40, 4);
    写(18, static_cast<uint32_t>(宽), 4);
    写(22, static_cast<uint32_t>(高), 4);
    写(26, 1, 2);
    写(28, 24, 2);
    return 头;
}

std::vector<uint8_t> 生成BMP(const 二维码符号& 符号, const 画面布局& 布局) {
    检查布局(符号, 布局, "生成BMP");
    if (!BMP尺寸可用(布局.宽, 布局.高)) 抛出异常({"二维码模块", "生成BMP", "图片尺寸过大"}, 异常类别::图片过大);
    static constexpr uint8_t 黑[3] = {0, 0, 0}, 白[3] = {0xFF, 0xFF, 0xFF};
    const auto 行长 = static_cast<size_t>(BMP行字节数(布局.宽));
    const size_t 像素字节 = static_cast<size_t>(布局.宽) * 3;
    // The file is appended, never zero-filled first: each byte is written once.
    std::vector<uint8_t> 文件;
    文件.reserve(static_cast<size_t>(BMP文件字节数(布局.宽, 布局.高)));
    const auto 头 = BMP文件头(布局.宽, 布局.高);
    文件.insert(文件.end(), 头.begin(), 头.end());
    // Rows are stored bottom row first; the padding at each row's end is 0. Quiet rows are
    // all white, one byte value, so a run of them is appended as one fill (the fastest way
    // to append) with the padding put back.
    const auto 加浅行 = [&](int64_t 行数) {
        if (行数 <= 0) return;
        const size_t 起 = 文件.size();
        文件.insert(文件.end(), static_cast<size_t>(行数) * 行长, 0xFF);
        if (行长 == 像素字节) return;
        for (auto 行 = 文件.begin() + static_cast<ptrdiff_t>(起); 行 != 文件.end(); 行 += static_cast<ptrdiff_t>(行长))
            std::fill(行 + static_cast<ptrdiff_t>(像素字节), 行 + static_cast<ptrdiff_t>(行长), 0);
    };
    // A module row is drawn once into a row whose margins are already light, and its
    // other pixel rows are the same bytes.
    const 行画家 画家(符号, 布局, 黑, 白, 3);
    std::vector<uint8_t> 行(行长, 0);
    填像素(行.data(), 布局.宽, 白, 3);
    // From the bottom: the quiet rows below the symbol, each module row (its pixel rows
    // inside the picture), the quiet rows above.
    const int64_t 高 = 布局.高, 上 = 布局.上边距, m = 布局.倍数;
    const int64_t 符号底 = std::min(高, 上 + int64_t{布局.边长} * m);  // first row below the symbol
    const int64_t 符号顶 = std::min(std::max<int64_t>(上, 0), 符号底);
    加浅行(高 - 符号底);
    for (int32_t r = 布局.边长 - 1; r >= 0; --r) {
        const int64_t 起 = std::max(上 + r * m, 符号顶), 止 = std::min(上 + (r + 1) * m, 符号底);
        if (起 >= 止) continue;
        画家.画模块(r, 行.data());
        for (int64_t i = 起; i < 止; ++i) 文件.insert(文件.end(), 行.begin(), 行.end());
    }
    加浅行(符号顶);
    // Moved out rather than returned by name: the file built in the caller's return slot is
    // memory the row copies might write, as far as the compiler knows, so it would reload
    // the vector's ends after every row; a local one keeps them in registers.
    return std::vector<uint8_t>(std::move(文件));
}

}  // namespace qr
