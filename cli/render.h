// The output formats, each written straight from the symbol to a stream: no format holds
// a whole picture in memory, and only bmp and png draw pixels at all.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "cli/options.h"
#include "qr/encode/render.h"
#include "qr/encode/symbol.h"
#include "qr/write/write.h"

namespace cli {

// A stream with the name its failures are reported under. Every write is checked.
struct 输出端 {
    FILE* 流;
    std::string 名称;  // "standard output" or the target file's path
    // Throws 文件错误 naming the system's reason.
    void 写(const void* 字节, size_t 个数);
    void 写(std::string_view 文本) { 写(文本.data(), 文本.size()); }
};

// The raster formats (bmp, png, pbm, pgm, pam, xpm, xbm, and datauri's PNG) are pictures in
// pixels; svg, eps and pdf are drawn in modules at a scale; the text formats in characters.
bool 是像素格式(输出格式 格式);
bool 是矢量格式(输出格式 格式);
qr::写出格式 库格式(输出格式 格式);
// The colours by kind of module that --dark, --light and --kind-color ask for.
qr::配色 取配色(const 选项& 选);
// The --logo file's bytes, empty without one. Throws 文件错误.
std::vector<uint8_t> 读标志(const 选项& 选);
// True when colours, a shape or a logo other than black square modules on white are asked.
bool 有颜色要求(const 选项& 选);
// The library writer's options for the format from the command line's.
qr::写出选项 取写出选项(const qr::二维码符号& 符号, const 选项& 选, 输出格式 格式, std::vector<uint8_t> 标志 = {});
// The picture size -s asks for, as the module reads it: absent or <= 0 means 100.
int32_t 请求宽(const 选项& 选);
int32_t 请求高(const 选项& 选);
// Where the symbol lands in a bmp or png: for -s the module's centring, with the -m
// margin instead of the module's when -m is given (the caller checks that it fits),
// else --scale pixels per module with --margin modules of quiet zone. Throws 模块异常.
qr::画面布局 取画面布局(const qr::二维码符号& 符号, const 选项& 选);

// The quiet zone an SVG draws, in modules: the module's with -s and no -m, else --margin.
int32_t SVG边距(const 选项& 选);
// --dpi as PNG and BMP keep it, rounded.
uint32_t 每米像素(int32_t dpi);

// Writes the whole file of the format through the library's writers. Throws 文件错误, and
// 模块异常 as the writers do.
void 写出格式(输出端& 端, const qr::二维码符号& 符号, const 选项& 选, 输出格式 格式);

// The "key: value" lines of --info, each ending in a newline: version, mask, mode, level,
// modules, data codewords, ec codewords, blocks, then segments and eci.
std::string 符号信息(const qr::二维码符号& 符号);

}  // namespace cli
