/*
 * Sends a greyscale picture to jsQR under node as a binary PGM (P5 header, then raw bytes); a
 * nonzero exit gives nullopt.
 */
#include "tests/support/jsqr_decode.h"

#include "tests/support/process.h"

namespace testsupport {

std::optional<std::string> jsQR解码(const 灰度图& 图) {
    进程请求 请求;
    请求.命令 = {"/usr/bin/node", XLX_JSQR_DIR "/decode.js"};
    请求.标准输入 = "P5\n" + std::to_string(图.宽) + " " + std::to_string(图.高) + "\n255\n";
    请求.标准输入.append(图.像素.begin(), 图.像素.end());
    const 进程结果 结果 = 运行进程(请求);
    if (结果.状态 != 0) return std::nullopt;
    return 结果.输出;
}

}  // namespace testsupport
