#!/usr/bin/env bash
# Per process and per batch, beside qrencode: what a user waits for when the program runs
# once for one picture, and how fast a batch fills a folder on tmpfs and on the work disk.
#   bench/process.sh [PROGRAM]   (default: build-bench/cli/xilaixia-qr)
# Runs are interleaved, 200 processes each, less the cost of starting /bin/true as often;
# the figures are medians of 5 rounds.
set -euo pipefail
cd "$(dirname "$0")/.."
ours=${1:-build-bench/cli/xilaixia-qr}
peer=$(command -v qrencode || true)
url='https://qr.alipay.com/p/c/17yq18lq3slc?source=alipay'
work=$(mktemp -d "${PWD}/.bench-XXXXXX")
shm=$(mktemp -d /dev/shm/xlx-bench-XXXXXX)
trap 'rm -rf "$work" "$shm"' EXIT

# Wall seconds and minor page faults of N runs of one command line, through /usr/bin/time.
runs() {
  local n=$1; shift
  /usr/bin/time -f '%e %R' -o "$work/t" bash -c 'for ((i = 0; i < '"$n"'; i++)); do "$@" >/dev/null; done' _ "$@"
  cat "$work/t"
}
median() { sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }

# Per process, into one folder: ours writes a temporary file, syncs it and renames it over
# the target (a crash leaves the old picture or the whole new one); qrencode truncates the
# target and writes it in place, without a sync.
per_process() {
  local dir=$1
  : >"$work/ours" && : >"$work/peer" && : >"$work/shell"
  for round in 1 2 3 4 5; do
    runs 200 /bin/true >>"$work/shell"
    runs 200 "$ours" -o "$dir/a.png" "$url" >>"$work/ours"
    [[ -n $peer ]] && runs 200 "$peer" -o "$dir/b.png" "$url" >>"$work/peer"
  done
  local shell_s shell_f ours_s ours_f peer_s peer_f
  shell_s=$(cut -d' ' -f1 "$work/shell" | median); shell_f=$(cut -d' ' -f2 "$work/shell" | median)
  ours_s=$(cut -d' ' -f1 "$work/ours" | median); ours_f=$(cut -d' ' -f2 "$work/ours" | median)
  per() { awk -v t="$1" -v s="$shell_s" 'BEGIN {printf "%.2f", (t - s) / 200 * 1000}'; }
  faults() { awk -v f="$1" -v s="$shell_f" 'BEGIN {printf "%.0f", (f - s) / 200}'; }
  printf '%-18s %-12s %10s %14s\n' "$2" xilaixia-qr "$(per "$ours_s")" "$(faults "$ours_f")"
  if [[ -n $peer ]]; then
    peer_s=$(cut -d' ' -f1 "$work/peer" | median); peer_f=$(cut -d' ' -f2 "$work/peer" | median)
    printf '%-18s %-12s %10s %14s\n' "$2" qrencode "$(per "$peer_s")" "$(faults "$peer_f")"
    awk -v a="$ours_s" -v b="$peer_s" -v s="$shell_s" -v f="$2" \
      'BEGIN {printf "%-18s ours / qrencode: %.2f\n", f, (a - s) / (b - s)}'
  fi
}

echo "== one URL to PNG, per process (200 processes less as many of /bin/true, median of 5 rounds)"
printf '%-18s %-12s %10s %14s\n' folder program "ms/process" "faults/process"
per_process "$shm" tmpfs
per_process "$work" "work disk ($(df --output=fstype "$work" | tail -1 | tr -d ' '))"

echo "== batch of 10,000 URL lines to PNG (files a second)"
for ((i = 0; i < 10000; i++)); do printf 'https://qr.alipay.com/p/c/17yq18lq3slc?source=partner%05d\n' "$i"; done >"$work/urls"
printf '%-22s %8s %8s\n' folder "-j 1" "-j 2"
for dir in "$shm" "$work"; do
  line=$([[ $dir == "$shm" ]] && echo "tmpfs" || echo "work disk ($(df --output=fstype "$work" | tail -1))")
  for j in 1 2; do
    rm -rf "$dir/out"
    /usr/bin/time -f '%e' -o "$work/t" "$ours" --batch "$work/urls" -o "$dir/out" -t png -j "$j" 2>/dev/null
    rate[$j]=$(awk '{printf "%.0f", 10000 / $1}' "$work/t")
  done
  printf '%-22s %8s %8s\n' "$line" "${rate[1]}" "${rate[2]}"
done
