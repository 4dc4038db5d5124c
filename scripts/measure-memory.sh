#!/usr/bin/env bash
# Peak memory and CPU time of xilaixia-qr for a version-40 symbol (2,900 bytes at level L)
# drawn at -s SIZE, as BMP and PNG, beside qrencode making a PNG of about the same size.
# Usage: scripts/measure-memory.sh [path/to/xilaixia-qr] [SIZE]   (default build, 3000)
set -euo pipefail

tool=${1:-build/cli/xilaixia-qr}
size=${2:-3000}
for p in /usr/bin/time qrencode "$tool"; do
  command -v "$p" >/dev/null || { echo "measure-memory: $p not found" >&2; exit 1; }
done

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
head -c 2900 /dev/zero | tr '\0' 'a' >"$dir/content.txt"

# qrencode's -s is pixels per module: the same whole-number scale as ours at this size,
# with our quiet zone of 2 modules.
modules=$((17 + 4 * 40))
scale=$((size / (modules + 4)))

# Peak RSS of one run; CPU (user + system) per run over $runs runs, since one run is
# shorter than the clock's 10 ms resolution.
runs=20
measure() {  # label, output file, command...
  local label=$1 out=$2
  shift 2
  /usr/bin/time -v "$@" 2>"$dir/time.txt" >/dev/null
  local rss bytes cpu
  rss=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$dir/time.txt")
  bytes=$(stat -c %s "$out")
  /usr/bin/time -f '%U %S' -o "$dir/cpu.txt" bash -c 'for ((i = 0; i < $0; ++i)); do "$@" >/dev/null; done' "$runs" "$@"
  cpu=$(awk -v n="$runs" '{printf "%.4f", ($1 + $2) / n}' "$dir/cpu.txt")
  printf '%-30s peak RSS %7d KiB  CPU %s s per run  file %d bytes\n' "$label" "$rss" "$cpu" "$bytes"
}

measure "xilaixia-qr -s $size BMP" "$dir/a.bmp" "$tool" -s "$size" -i "$dir/content.txt" -o "$dir/a.bmp"
measure "xilaixia-qr -s $size PNG" "$dir/a.png" "$tool" -s "$size" -i "$dir/content.txt" -o "$dir/a.png"
measure "qrencode -s $scale -m 2 PNG" "$dir/q.png" qrencode -s "$scale" -m 2 -r "$dir/content.txt" -o "$dir/q.png"
