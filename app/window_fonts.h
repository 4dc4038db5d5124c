// The fonts of the window's layout as Qt fonts.
#pragma once

#include <QFont>

#include "app/window_layout.h"

namespace app {

// Named faces first, then a Chinese face: without one Qt may pick a Japanese face for
// Chinese text.
QFont 布局字体(const 布局::字体& 规格);

}  // namespace app
