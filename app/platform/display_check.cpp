/*
 * Decides, before QApplication exists, whether an X connection will be needed and whether it can
 * be made. It checks the platform from the arguments or environment, then DISPLAY, then tries an
 * xcb connection.
 */
#include "app/platform/display_check.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <string_view>

namespace app {

namespace {

std::string 环境变量(const char* 名) {
    const char* 值 = std::getenv(名);
    return 值 ? 值 : "";
}

// The platform list may name fallbacks ("wayland;xcb") and options ("xcb:opt=1"); only a list
// of X platforms alone is ours to check.
bool 只用X(std::string_view 平台) {
    // "wayland;xcb" stops at "wayland" and returns false; "xcb:opt=1" drops the option and passes;
    // an empty list also passes.
    while (!平台.empty()) {
        const size_t 分号 = 平台.find(';');
        std::string_view 项 = 平台.substr(0, 分号);
        项 = 项.substr(0, 项.find(':'));
        if (!项.empty() && 项 != "xcb") return false;
        if (分号 == std::string_view::npos) break;
        平台.remove_prefix(分号 + 1);
    }
    return true;
}

constexpr std::string_view 提示 = "; ./run.sh runs the window on a virtual display";

}  // namespace

显示环境 读取显示环境(int argc, char** argv) {
    显示环境 环境{环境变量("QT_QPA_PLATFORM"), 环境变量("DISPLAY"), 环境变量("WAYLAND_DISPLAY")};
    // The i + 1 < argc test skips a trailing flag that has no value; the last -platform given
    // wins.
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string_view 参数 = argv[i];
        if (参数 == "-platform" || 参数 == "--platform") 环境.平台 = argv[i + 1];
    }
    return 环境;
}

bool 能连接X显示器(const std::string& 显示器) {
    xcb_connection_t* 连接 = xcb_connect(显示器.c_str(), nullptr);
    const bool 成功 = xcb_connection_has_error(连接) == 0;
    xcb_disconnect(连接);  // also frees a connection that failed
    return 成功;
}

std::string 显示器问题(const 显示环境& 环境, const std::function<bool(const std::string&)>& 能连接) {
    if (!只用X(环境.平台)) return {};
    if (环境.平台.empty() && !环境.韦兰显示器.empty()) return {};
    if (环境.显示器.empty()) return "xilaixia: no display to open (DISPLAY is not set)" + std::string(提示);
    if (!能连接(环境.显示器)) return "xilaixia: cannot open the display " + 环境.显示器 + std::string(提示);
    return {};
}

}  // namespace app
