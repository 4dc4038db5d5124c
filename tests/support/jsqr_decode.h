// Decodes QR symbols with jsQR (npm), a second independent decoder beside zbar.
#pragma once

#include <optional>
#include <string>

#include "tests/support/bmp_reader.h"

namespace testsupport {

// The bytes of the symbol jsQR finds in the picture, or nullopt when it finds none (or
// node cannot run it).
std::optional<std::string> jsQR解码(const 灰度图& 图);

}  // namespace testsupport
