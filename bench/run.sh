#!/usr/bin/env bash
# Builds the encoding benchmark twice and runs each once: as a plain configure builds it (the
# default build, Release -O3) in build-bench, and as ./test.sh and ./run.sh build it
# (RelWithDebInfo -O2) in build-bench-o2. Each run: five repetitions of every benchmark,
# interleaved, medians of thread CPU time, then a table of ours against the two peers and the
# steps of W1 and W5. Extra arguments go to both benchmark programs. Then bench/process.sh:
# one picture per process and batches on tmpfs and the work disk beside qrencode.
set -euo pipefail
cd "$(dirname "$0")/.."
extra=("$@")

run() {
  local build=$1
  shift
  cmake -S . -B "$build" -G Ninja "$@" -DXLX_BUILD_APP=OFF -DXLX_BUILD_BENCH=ON >/dev/null
  if ! cmake --build "$build" -j 2 --target encode_bench process_time xilaixia-qr; then
    echo "bench/run.sh: the benchmark did not build (see above; it needs libbenchmark-dev," \
         "libqrencode-dev and libqrcodegencpp-dev)" >&2
    exit 1
  fi
}
run build-bench
run build-bench-o2 -DCMAKE_BUILD_TYPE=RelWithDebInfo

for build in build-bench build-bench-o2; do
  echo "== $build"
  "./$build/bench/encode_bench" \
    --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true \
    --benchmark_enable_random_interleaving=true \
    --benchmark_min_time=0.2 \
    "${extra[@]+"${extra[@]}"}"
done
# Then whole processes and batches beside qrencode, with the default build's program.
./bench/process.sh build-bench/cli/xilaixia-qr
