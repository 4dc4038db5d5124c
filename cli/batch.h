// --batch: one content per line of a file, each into its own numbered file, the lines
// encoded on several threads at once.
#pragma once

#include <cstddef>
#include <string>

#include "cli/options.h"

namespace cli {

// DIR/NNNN.EXT: the line number from 1, at least four digits.
std::string 批量文件名(const std::string& 目录, size_t 行号, 输出格式 格式);

// Runs the batch; returns the exit status (1 if any line failed or the list could not be
// read to its end). Failures are reported in line order whatever order the lines finish
// in. Throws 文件错误 when the list cannot be opened or the directory cannot be made.
int 运行批量(const 选项& 选, 输出格式 格式);

}  // namespace cli
