#!/usr/bin/env bash
# The window without a display: one line on stderr naming the display it tried and that
# ./run.sh runs it on a virtual display, nothing on stdout, status 1 (not Qt's abort).
#   no_display.sh PATH/TO/xilaixia
set -euo pipefail

app=$1

fail() {
  echo "no_display: FAIL: $*"
  exit 1
}

# A display number no X server holds: :99 unless one runs there.
n=99
while [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]]; do n=$((n + 1)); done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cases=(
  "unset|DISPLAY is not set"
  ":$n|the display :$n"
)
for case in "${cases[@]}"; do
  display=${case%%|*} want=${case#*|}
  env_args=(-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
  [[ $display == unset ]] || env_args+=("DISPLAY=$display")
  status=0
  env "${env_args[@]}" timeout 20 "$app" >"$work/out" 2>"$work/err" || status=$?
  [[ $status == 1 ]] || fail "DISPLAY $display: status $status, expected 1"
  [[ ! -s $work/out ]] || fail "DISPLAY $display: wrote to stdout: $(cat "$work/out")"
  lines=$(wc -l <"$work/err")
  said=$(cat "$work/err")
  [[ $lines == 1 ]] || fail "DISPLAY $display: $lines lines on stderr: $said"
  [[ $said == *"$want"* && $said == *"./run.sh runs the window on a virtual display"* ]] ||
    fail "DISPLAY $display: said '$said'"
  echo "DISPLAY $display: $said"
done
echo "no_display: 2 passed, 0 failed"
