// A program outside the project that uses the installed library: one symbol, one picture.
#include <qr/encode/qrcode.h>

#include <cstdio>

// Built at a chosen language level, the program checks the package's flags kept it.
#ifdef XLX_CONSUMER_CPLUSPLUS
static_assert(__cplusplus == XLX_CONSUMER_CPLUSPLUS, "the package's flags changed the language level");
#endif

int main() {
    const qr::二维码符号 符号 = qr::生成符号("https://example.com/", qr::纠错等级::M);
    const std::vector<uint8_t> bmp = qr::生成BMP(符号, qr::按倍数布局(符号.取边长(), 4, 4));
    std::printf("version %d, %d modules, %zu bytes of BMP\n", 符号.取版本号(), 符号.取边长(), bmp.size());
    try {
        qr::生成符号("   ");
    } catch (const qr::模块异常& e) {
        return e.取类别() == qr::异常类别::空白内容 && 符号.取版本号() == 2 ? 0 : 1;
    }
    return 1;
}
