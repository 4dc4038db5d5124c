#!/usr/bin/env bash
# Installs, with apt-get, the Debian packages the build and the tests need that are missing.
# Idempotent: runs `apt-get update` only when something has to be installed.
set -euo pipefail

packages=(
  # build
  build-essential cmake ninja-build pkg-config
  # module tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # independent decoder for round trips
  libzbar-dev zbar-tools
  # command-line tool
  libpng-dev
  # command-line tool: SVG rendered to pixels for the tests, the peer and /usr/bin/time for scripts/measure-memory.sh
  librsvg2-bin qrencode time
  # symbol options held to an independent encoder of Hanzi (tests/encode/segno_modules.py)
  python3-segno
  # the library's writers read back (tests/write): the tools that turn each format into pixels,
  # the formats' own checkers, and zlib to inflate the PDF writer's streams
  imagemagick ghostscript poppler-utils pngcheck libxml2-utils qpdf zlib1g-dev
  # window
  qt6-base-dev qt6-base-dev-tools libgl-dev
  fonts-wqy-microhei fonts-arphic-ukai
  xvfb xauth xclip x11-utils xdotool
  libxcb1-dev desktop-file-utils
  # peers for the benchmarks and the symbol-option tests
  libqrencode-dev libqrcodegencpp-dev
  # sanitizers, fuzzing, memcheck
  clang libclang-rt-14-dev valgrind
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$' || missing+=("$p")
done

# node runs jsQR, the tests' second decoder; most machines have it already.
command -v npm >/dev/null || missing+=(nodejs npm)

sudo=""
[[ $(id -u) -eq 0 ]] || sudo="sudo"
if ((${#missing[@]} > 0)); then
  echo "install-deps: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# jsQR from the npm registry, beside the script that runs it (tests/support/jsqr).
jsqr_dir="$(cd "$(dirname "$0")/.." && pwd)/tests/support/jsqr"
if [[ ! -f $jsqr_dir/node_modules/jsqr/package.json ]]; then
  echo "install-deps: installing jsqr (npm)"
  (cd "$jsqr_dir" && npm install --no-audit --no-fund --silent >/dev/null)
fi
