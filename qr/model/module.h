// The module's globals, made at start-up and released at shut-down.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "qr/ecc/gf256.h"
#include "qr/model/qr_code.h"
#include "qr/model/tables.h"

namespace qr {

struct 容错级别组类 {
    容错级别类 L, M, Q, H;
    std::vector<容错级别类> 列表;  // L, M, Q, H: position 序号 - 1
};

struct 模式组类 {
    模式类 数字, 字母数字, 字节;
};

// The fixed tables every encode reads. Made once, on the first call from whichever thread
// comes first, and never written afterwards, so encodes on any number of threads share
// them without locks and need no start-up; the globals below are copies made at start-up.
struct 固定表集 {
    模式组类 模式;
    容错级别组类 级别;
    std::vector<版本类> 版本;  // version v at index v - 1
    GF256 域;                  // primitive polynomial 0x011D
};
const 固定表集& 取固定表集();

// The builders behind both: the three modes, the four levels, the 40 versions. Each version
// of the module's table keeps a copy of the version information codes; the encoder reads
// them from the standard table, so the fixed tables go without (载入版本信息 false).
模式组类 制作模式组();
容错级别组类 制作容错级别组();
std::vector<版本类> 制作版本表(bool 载入版本信息 = true);

extern std::string 模块名;
extern std::unique_ptr<二维码类> 当前二维码;
extern std::unique_ptr<容错级别组类> 容错级别组;
extern std::unique_ptr<模式组类> 模式组;
extern std::unique_ptr<std::vector<版本类>> 版本表;
extern std::unique_ptr<GF256> 二维码域;

// Makes the globals, names the module and fills every fixed table. Call once before
// the first encode.
void 初始化模块();
// Releases the globals; safe to call when the module was never started.
void 销毁模块();

// Starts the module for the life of a scope and shuts it down however the scope ends,
// so a program that stops on a report still runs the shut-down.
class 模块守护 {
public:
    模块守护() { 初始化模块(); }
    ~模块守护() { 销毁模块(); }
    模块守护(const 模块守护&) = delete;
    模块守护& operator=(const 模块守护&) = delete;
};

}  // namespace qr
