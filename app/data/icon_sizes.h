// Sides of the window icon's square pictures, smallest first: the sizes desktops ask for, from
// a title bar to a launcher. app/CMakeLists.txt installs the same list.
#pragma once

#include <array>

namespace app::data {

inline constexpr std::array<int, 7> 图标边长{16, 24, 32, 48, 64, 128, 256};

}  // namespace app::data
