// --verify: the picture a run is about to write, read back with zbar before it is written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cli/options.h"
#include "qr/encode/symbol.h"

namespace cli {

// False when the tool was built without zbar: --verify then has nothing to decode with.
bool 能校验();

// Draws the picture the format writes into grey pixels (pixel formats and svg as they are
// drawn, with their colours over white; txt and the terminal drawings at 4 pixels a module
// with their margin, dark on light) and decodes it in binary mode, or as text where the
// symbol holds Kanji or text in another ECI character set. True when zbar finds exactly
// one symbol and its bytes are exactly 内容 (UTF-8, or the bytes of -8). Throws 模块异常 as the
// layouts do. Safe to call from any number of threads at once.
bool 读回一致(const qr::二维码符号& 符号, std::string_view 内容, const 选项& 选, 输出格式 格式);

// -S's symbols drawn side by side in one picture, each as 读回一致 draws it, read as a
// reader joins a structured-append set: true when zbar gives back exactly 内容.
bool 链接读回一致(const std::vector<qr::二维码符号>& 符号, std::string_view 内容, const 选项& 选, 输出格式 格式);

}  // namespace cli
