#!/usr/bin/env bash
# Installs the window of a build into a fresh prefix: the program, its icon at every side and its
# desktop entry land where desktops look for them, the entry validates, and the installed
# program is the window (without a display it says so and ends with 1).
#   install_check.sh BUILD_DIR
set -euo pipefail

build=$1
command -v desktop-file-validate >/dev/null ||
  { echo "install_check: desktop-file-validate is missing (scripts/install-deps.sh)"; exit 1; }

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

fail() {
  echo "install_check: FAIL: $*"
  exit 1
}

cmake --install "$build" --prefix "$prefix" --component app >/dev/null || fail "cmake --install failed"

program=$prefix/bin/xilaixia
[[ -f $program && -x $program ]] || fail "no program at bin/xilaixia"

desktop=$prefix/share/applications/xilaixia.desktop
[[ -f $desktop ]] || fail "no desktop entry at share/applications/xilaixia.desktop"
desktop-file-validate "$desktop" || fail "the desktop entry does not validate"
for line in 'Type=Application' 'Exec=xilaixia' 'Icon=xilaixia' 'Name[zh_CN]=喜来匣'; do
  grep -qxF "$line" "$desktop" || fail "the desktop entry lacks '$line'"
done
grep -qE '^Categories=.+;$' "$desktop" || fail "the desktop entry names no categories"

# Width and height from a PNG's header (big-endian, bytes 16 to 23).
png_size() {
  local b
  read -r -a b < <(od -An -tu1 -j16 -N8 "$1")
  ((${#b[@]} == 8)) || return 0
  echo "$(((b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3])) $(((b[4] << 24) | (b[5] << 16) | (b[6] << 8) | b[7]))"
}

for side in 16 24 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${side}x$side/apps/xilaixia.png
  [[ -f $icon ]] || fail "no icon at share/icons/hicolor/${side}x$side/apps/xilaixia.png"
  [[ $(png_size "$icon") == "$side $side" ]] || fail "the ${side}x$side icon is $(png_size "$icon")"
done

status=0
said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" 2>&1) || status=$?
[[ $status == 1 && $said == *"./run.sh"* ]] || fail "the installed program without a display: status $status, '$said'"

echo "install_check: program, desktop entry and 7 icon sides installed under a fresh prefix; entry valid"
