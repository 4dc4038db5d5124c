#!/usr/bin/env bash
# The library's many-thread test under ThreadSanitizer: eight threads encode at once through
# the symbol value while the fixed tables initialise themselves. Any report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build-tsan-core
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DXLX_SANITIZE=thread \
  -DXLX_BUILD_APP=OFF -DXLX_BUILD_BENCH=OFF -DXLX_WERROR=ON >/dev/null
cmake --build "$build" -j "${XLX_JOBS:-2}" --target thread_tests
TSAN_OPTIONS=halt_on_error=1:abort_on_error=1 "$build/tests/encode/thread_tests"
