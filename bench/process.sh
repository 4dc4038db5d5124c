#!/usr/bin/env bash
# Per process and per batch, beside qrencode: what a user waits for when the program runs
# once for one picture, and how fast a batch fills a folder on tmpfs and on the work disk.
#   bench/process.sh [PROGRAM [TIMER]]
#   (defaults: build-bench/cli/xilaixia-qr and build-bench/bench/process_time)
# Per process: 1,000 rounds, each starting /bin/true, ours and qrencode once in turn; the
# medians of each start's wall time and minor page faults, less those of /bin/true.
set -euo pipefail
cd "$(dirname "$0")/.."
ours=${1:-build-bench/cli/xilaixia-qr}
timer=${2:-build-bench/bench/process_time}
peer=$(command -v qrencode || true)
url='https://qr.alipay.com/p/c/17yq18lq3slc?source=alipay'
work=$(mktemp -d "${PWD}/.bench-XXXXXX")
shm=$(mktemp -d /dev/shm/xlx-bench-XXXXXX)
trap 'rm -rf "$work" "$shm"' EXIT

# Into one folder: ours writes a temporary file, syncs it and renames it over the target (a
# crash leaves the old picture or the whole new one); qrencode truncates the target and
# writes it in place, without a sync. The start-up alone (--version, -V) is the last row.
per_process() {
  local dir=$1 where=$2
  local commands=(-- /bin/true -- "$ours" -o "$dir/a.png" "$url")
  [[ -n $peer ]] && commands+=(-- "$peer" -o "$dir/b.png" "$url")
  "$timer" 1000 "${commands[@]}" | awk -v w="$where" -v peer="$peer" '
    {name[NR] = NR == 1 ? "xilaixia-qr" : "qrencode"; ms[NR] = $2; pf[NR] = $3
     printf "%-18s %-12s %10.2f %14d\n", w, name[NR], $2, $3}
    END {if (NR == 2) printf "%-18s ours / qrencode: %.2f in time, %.2f in faults\n", w, ms[1] / ms[2], pf[1] / pf[2]}'
}

echo "== one URL to PNG, per process (medians of 1,000 starts each, less /bin/true's)"
printf '%-18s %-12s %10s %14s\n' folder program "ms/process" "faults/process"
per_process "$shm" tmpfs
per_process "$work" "work disk ($(df --output=fstype "$work" | tail -1 | tr -d ' '))"
start=(-- /bin/true -- "$ours" --version)
[[ -n $peer ]] && start+=(-- "$peer" -V)
"$timer" 1000 "${start[@]}" | awk '{printf "%-18s %-12s %10.2f %14d\n", "start-up only", NR == 1 ? "xilaixia-qr" : "qrencode", $2, $3}'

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
