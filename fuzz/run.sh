#!/usr/bin/env bash
# Fuzzes the QR module with libFuzzer (clang, build-fuzz), one target after the other:
#   fuzz_qrcode   the module's entry (content, level, picture size)
#   fuzz_public   the public classes called directly (bit vectors, byte matrix, field,
#                 polynomials, Reed-Solomon encoder, the encoder's steps, the symbol
#                 calls with options and segments, the renderer)
# Usage:
#   fuzz/run.sh [--target NAME] [SECONDS]   run each target for that long (default 60)
#   fuzz/run.sh [--target NAME] --runs N    run each target on N inputs
# --target picks one of the two; without it both run. Each target's checked-in corpus
# (fuzz/corpus, fuzz/corpus-public) is read, never written: new inputs go to
# build-fuzz/fuzz/found/TARGET, crashes to build-fuzz/fuzz/artifacts/TARGET. A crash ends the
# run with a non-zero status; copy its input into the target's corpus once the bug is fixed.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() { echo "usage: fuzz/run.sh [--target fuzz_qrcode|fuzz_public] [SECONDS | --runs N]" >&2; exit 2; }
targets=(fuzz_qrcode fuzz_public)
if [[ ${1:-} == --target ]]; then
  [[ $# -ge 2 && ( $2 == fuzz_qrcode || $2 == fuzz_public ) ]] || usage
  targets=("$2")
  shift 2
fi
limit=(-max_total_time=60)
case $# in
  0) ;;
  1) [[ $1 =~ ^[0-9]+$ ]] || usage; limit=(-max_total_time="$1") ;;
  2) [[ $1 == --runs && $2 =~ ^[0-9]+$ ]] || usage; limit=(-runs="$2") ;;
  *) usage ;;
esac

build=build-fuzz
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DXLX_BUILD_FUZZ=ON -DXLX_BUILD_APP=OFF -DXLX_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "${XLX_JOBS:-2}" --target "${targets[@]}"

export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:print_stacktrace=1
for target in "${targets[@]}"; do
  found=$build/fuzz/found/$target
  artifacts=$build/fuzz/artifacts/$target
  mkdir -p "$found" "$artifacts"
  case $target in
    # 8192 bytes reach past every level's version-40 capacity, numeric mode included.
    fuzz_qrcode) options=(-max_len=8192 -dict=fuzz/qrcode.dict) corpus=fuzz/corpus ;;
    # A program of the target's longest length (96 steps) fits well within 4096 bytes.
    fuzz_public) options=(-max_len=4096) corpus=fuzz/corpus-public ;;
  esac
  echo "== $target"
  "$build/fuzz/$target" "${options[@]}" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$artifacts/" "${limit[@]}" "$found" "$corpus"
done
