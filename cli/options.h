// The command line of xilaixia-qr: what the user asked for, read with getopt_long.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "qr/encode/symbol.h"

namespace cli {

enum class 输出格式 {
    bmp, png, svg, txt, utf8, utf8i, ansi, ansiutf8,
    pbm, pgm, pam, xpm, xbm, eps, pdf, ascii, asciii, datauri,
};
// The input's encoding: any name iconv knows ("gbk", "GB18030", "latin1" …).
struct 文本编码 {
    std::string 名称 = "UTF-8";
    bool 是UTF8() const;
    bool operator==(const 文本编码& 另) const { return 名称 == 另.名称; }
    static const 文本编码 utf8, gbk;
};
inline const 文本编码 文本编码::utf8{"UTF-8"};
inline const 文本编码 文本编码::gbk{"GBK"};

// RRGGBB or RRGGBBAA, or transparent (alpha 0).
struct 颜色 {
    uint8_t 红 = 0, 绿 = 0, 蓝 = 0, 不透明度 = 255;
    bool operator==(const 颜色&) const = default;
};

struct 选项 {
    std::optional<std::string> 内容;      // CONTENT argument
    std::optional<std::string> 输入文件;  // -i FILE, "-" for standard input
    std::optional<std::string> 级别;      // handed to the module as given
    std::optional<int32_t> 宽度, 高度;    // handed to the module as given
    std::string 输出 = "-";               // file, directory (batch) or "-"
    std::optional<输出格式> 格式;         // -t; absent: from the output's extension
    文本编码 编码 = 文本编码::utf8;
    std::optional<std::string> 批量文件;  // --batch FILE
    bool 信息 = false;
    bool 帮助 = false;
    bool 版本 = false;
    int32_t 缩放 = 4;                       // --scale: pixels per module when -s is absent
    int32_t 边距 = 4;                       // -m, --margin: quiet-zone modules
    bool 边距已给 = false;                  // -m given: with -s it replaces the entry's margin
    颜色 深色{0, 0, 0, 255};                // --dark
    颜色 浅色{255, 255, 255, 255};          // --light
    // --kind-color KIND=DARK[/LIGHT]: one kind of module's colours, over --dark and --light.
    struct 类别颜色 {
        int 类别;  // qr::模块类别
        std::optional<颜色> 深, 浅;
    };
    std::vector<类别颜色> 类别颜色表;
    int 形状 = 0;                           // --shape: 0 square, 1 dot, 2 rounded (qr::模块形状)
    std::optional<std::string> 标志文件;    // --logo FILE
    std::optional<int32_t> dpi;             // --dpi: PNG's pHYs, BMP's resolution, SVG's physical size
    bool 覆盖 = false;                      // --force: a batch may overwrite files in its folder
    int32_t 任务数 = 0;                     // -j, --jobs: batch workers, 0 = one per core
    bool 优化分段 = false;                  // --optimize: mixed segments and exact capacity
    bool 声明UTF8 = false;                  // --eci: ECI 26 before byte data
    std::optional<std::string> ECI字符集;   // --eci=NAME: the content converted and declared
    bool 精确容量 = false;                  // --exact: no margin beyond the bits
    std::optional<int32_t> 符号版本;        // -v, --symversion: the smallest version allowed
    bool 严格版本 = false;                  // --strict-version: exactly -v's version
    std::optional<int32_t> 掩码;            // --mask
    bool 提升等级 = false;                  // --boost
    bool 原始字节 = false;                  // -8, --8bit: the content's bytes as they are
    bool 日本汉字 = false;                  // --kanji
    bool 中国汉字 = false;                  // --hanzi
    bool 微型 = false;                      // -M, --micro, or -v M1..M4: Micro QR
    bool 结构链接 = false;                  // -S, --structured: several symbols a reader joins
    std::optional<int32_t> 符号数;          // --symbols N: how many, 2..16
    bool 校验 = false;                      // --verify: read each picture back before writing
};

// A command line we cannot make sense of; what() is the one-line message.
struct 用法错误 : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The largest picture side in pixels (-s, --scale and --margin, every pixel format and an
// SVG's size), and the largest drawing side in modules (svg, the terminal drawings): each
// is checked before anything is written.
inline constexpr int32_t 最大画面边 = 16384;
inline constexpr int32_t 最大绘图边 = 1024;
// The largest --dpi: PNG and BMP both keep pixels per metre in 31 bits.
inline constexpr int32_t 最大DPI = 54'000'000;

// Reads argv; throws 用法错误. Checks that the options go together, not the content.
选项 解析命令行(int argc, char** argv);

// The library's encoding options the command line asks for.
qr::编码选项 取编码选项(const 选项& 选);

std::optional<输出格式> 按名称取格式(std::string_view 名称);
// .bmp .png .svg .txt (any case) name their format; a name without extension is bmp;
// nullopt for any other extension.
std::optional<输出格式> 按扩展名取格式(std::string_view 路径);
// The format a run writes: -t, else the output's extension; with neither, bmp for a
// file or a batch, png for standard output, or ansiutf8 when that is a terminal. Throws 用法错误 for an unknown extension.
输出格式 选定格式(const 选项& 选, bool 标准输出是终端);
const char* 格式名称(输出格式 格式);
// Extension of the files a batch writes, without the dot.
const char* 格式扩展名(输出格式 格式);
bool 是二进制格式(输出格式 格式);

extern const char* const 帮助文本;

}  // namespace cli
