// Writes one large picture (a version-40 symbol at 3000 × 3000 pixels) in the format named
// on the command line into a sink that only counts, and prints the count and its own peak
// resident memory in KB (VmHWM: this program's alone, whoever started it; getrusage's
// ru_maxrss would count the parent's memory from before the exec too). Run by memory_test.cpp.
#include <cstdio>
#include <fstream>
#include <string>

#include "qr/write/png.h"

int main(int argc, char** argv) {
    if (argc != 2 || !qr::解析格式名(argv[1])) return 2;
    const qr::二维码符号 符号 = qr::生成符号(std::string(2900, 'x'), qr::纠错等级::L);
    if (符号.取版本号() != 40) return 3;
    qr::写出选项 选项;
    选项.布局 = qr::按尺寸布局(符号.取边长(), 3000, 3000);
    选项.颜色表.置深色(qr::模块类别::位置探测图形, {120, 0, 0, 255});  // a palette, not only black and white
    const qr::写出格式 格式 = *qr::解析格式名(argv[1]);
    if (!qr::格式有颜色(格式)) 选项.颜色表 = {};
    long long 字节 = 0;
    qr::写出含PNG(符号, 格式, 选项, qr::输出汇([&](const uint8_t*, size_t n) { 字节 += static_cast<long long>(n); }));
    std::ifstream 状态("/proc/self/status");
    std::string 行;
    long 峰值 = -1;
    while (std::getline(状态, 行))
        if (行.rfind("VmHWM:", 0) == 0) 峰值 = std::stol(行.substr(6));
    std::printf("%lld %ld\n", 字节, 峰值);
    return 0;
}
