#!/usr/bin/env bash
# Builds qr/ on its own, installs it into a temporary prefix, then builds and runs the
# consumer program against the installed copy twice: through find_package and through
# pkg-config.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake -S "$root/qr" -B "$work/qr" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$work/prefix" >/dev/null
cmake --build "$work/qr" >/dev/null
cmake --install "$work/qr" >/dev/null

cmake -S "$root/tests/consumer" -B "$work/consumer" -G Ninja -DCMAKE_PREFIX_PATH="$work/prefix" >/dev/null
cmake --build "$work/consumer" >/dev/null
"$work/consumer/consumer"

export PKG_CONFIG_PATH="$work/prefix/lib/pkgconfig:$work/prefix/lib/$(gcc -print-multiarch)/pkgconfig"
# shellcheck disable=SC2046
g++ "$root/tests/consumer/main.cpp" -o "$work/consumer-pc" $(pkg-config --cflags --libs qrmodule)
"$work/consumer-pc"
echo "consumer: find_package and pkg-config builds ran"
