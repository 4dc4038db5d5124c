// A program outside the project that uses the installed library: one symbol, one picture, and
// the writers (PNG through the optional qrmodule::png part, SVG and PDF through the core).
#include <qr/encode/qrcode.h>
#include <qr/write/png.h>
#include <qr/write/vector.h>

#include <cstdio>
#include <fstream>
#include <string>

// Built at a chosen language level, the program checks the package's flags kept it.
#ifdef XLX_CONSUMER_CPLUSPLUS
static_assert(__cplusplus == XLX_CONSUMER_CPLUSPLUS, "the package's flags changed the language level");
#endif

namespace {

// Writes the file into the folder given (when one is) and says whether it starts as it must.
bool 写文件(const qr::二维码符号& 符号, qr::写出格式 格式, const char* 目录, const std::string& 开头) {
    std::vector<uint8_t> 字节;
    qr::写出含PNG(符号, 格式, qr::写出选项{}, qr::输出汇(字节));
    if (目录) {
        std::ofstream 文件(std::string(目录) + "/consumer." + qr::取格式名(格式), std::ios::binary);
        文件.write(reinterpret_cast<const char*>(字节.data()), static_cast<std::streamsize>(字节.size()));
    }
    std::printf("%s: %zu bytes\n", qr::取格式名(格式), 字节.size());
    return 字节.size() > 开头.size() && std::string(字节.begin(), 字节.begin() + static_cast<ptrdiff_t>(开头.size())) == 开头;
}

}  // namespace

int main(int argc, char** argv) {
    const char* 目录 = argc > 1 ? argv[1] : nullptr;
    const qr::二维码符号 符号 = qr::生成符号("https://example.com/", qr::纠错等级::M);
    const std::vector<uint8_t> bmp = qr::生成BMP(符号, qr::按倍数布局(符号.取边长(), 4, 4));
    std::printf("version %d, %d modules, %zu bytes of BMP\n", 符号.取版本号(), 符号.取边长(), bmp.size());
    if (!写文件(符号, qr::写出格式::PNG, 目录, "\x89PNG\r\n\x1a\n") || !写文件(符号, qr::写出格式::SVG, 目录, "<?xml") ||
        !写文件(符号, qr::写出格式::PDF, 目录, "%PDF-1.4"))
        return 1;
    try {
        qr::生成符号("   ");
    } catch (const qr::模块异常& e) {
        return e.取类别() == qr::异常类别::空白内容 && 符号.取版本号() == 2 ? 0 : 1;
    }
    return 1;
}
