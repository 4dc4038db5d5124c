// Before the toolkit starts: can the window open its display? Qt's X platform ends the process
// with an abort when it cannot connect; we say which display failed and end with 1 instead.
#pragma once

#include <functional>
#include <string>

namespace app {

struct 显示环境 {
    std::string 平台;      // -platform argument, else QT_QPA_PLATFORM ("" = the toolkit's default)
    std::string 显示器;    // DISPLAY
    std::string 韦兰显示器;  // WAYLAND_DISPLAY
};

显示环境 读取显示环境(int argc, char** argv);

// Opens and closes a connection to the X display (with its authorisation, as the toolkit does).
bool 能连接X显示器(const std::string& 显示器);

// Empty when the window can start, or when it will not use X (another platform named, or a
// Wayland session without an X platform asked for): those the toolkit reports itself.
// Otherwise the one line to print.
std::string 显示器问题(const 显示环境& 环境,
                       const std::function<bool(const std::string&)>& 能连接 = 能连接X显示器);

}  // namespace app
