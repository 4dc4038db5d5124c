#!/usr/bin/env bash
# Each install component installs on its own from a build that made only what it needs: a
# fresh build of the whole project, window included, in which only xilaixia-qr (and so the
# library) is built, then `cmake --install --component cli` and `--component library` into
# separate prefixes. Each lands its own files and nothing of the others; the window's own
# component is checked by tests/app/install_check.sh.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "components: FAIL: $*"
  exit 1
}

# Every file and link under a prefix, relative to it, sorted.
installed() {
  (cd "$1" && find . ! -type d | sed 's|^\./||' | sort)
}

cmake -S "$root" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$work/build" --target xilaixia-qr >/dev/null

cmake --install "$work/build" --prefix "$work/cli" --component cli >/dev/null ||
  fail "cli: cmake --install --component cli failed"
files=$(installed "$work/cli")
expected='bin/xilaixia-qr
share/bash-completion/completions/xilaixia-qr
share/man/man1/xilaixia-qr.1'
[[ $files == "$expected" ]] || fail "cli: installed files differ: $files"
matrix=$("$work/cli/bin/xilaixia-qr" -t txt -o - hello) || fail "cli: the installed xilaixia-qr did not run"
[[ $(wc -l <<<"$matrix") == 21 ]] || fail "cli: 'hello' did not come out as 21 rows of a version 1 symbol"

cmake --install "$work/build" --prefix "$work/library" --component library >/dev/null ||
  fail "library: cmake --install --component library failed"
files=$(installed "$work/library")
for file in lib/libqrmodule.a include/qrmodule/qr/encode/qrcode.h lib/cmake/qrmodule/qrmoduleConfig.cmake \
  lib/pkgconfig/qrmodule.pc; do
  grep -qxF "$file" <<<"$files" || fail "library: no $file"
done
others=$(grep -v -e '^include/qrmodule/qr/' -e '^lib/' <<<"$files" || true)
[[ -z $others ]] || fail "library: installed files of another component: $others"
echo "components: cli and library each installed alone after building only xilaixia-qr"
