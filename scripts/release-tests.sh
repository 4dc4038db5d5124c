#!/usr/bin/env bash
# The library's suites and the command line's, built as a consumer builds the library: in
# Release (-O3). The main build is RelWithDebInfo (-O2), and the optimiser vectorizes more
# at -O3, which is where a wrong-code fault in the row drawer once showed. Warnings are not
# errors here: GCC 12 at -O3 gives false -Wrestrict warnings inside std::string, and the
# main build holds the code to warnings.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build-release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DXLX_BUILD_APP=OFF -DXLX_BUILD_BENCH=OFF \
  -DXLX_WERROR=OFF >/dev/null
suites=(model/model_tests ecc/ecc_tests encode/encode_tests cli/cli_tests)
cmake --build "$build" -j "${XLX_JOBS:-2}" --target "${suites[@]##*/}" >"$build/build.log" 2>&1 || {
  cat "$build/build.log"
  exit 1
}
for suite in "${suites[@]}"; do
  "$build/tests/$suite" --gtest_brief=1
done
