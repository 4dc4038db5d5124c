#!/usr/bin/env bash
# Builds the encoding benchmark in a Release tree of its own (build-bench) and runs it once:
# five repetitions of every benchmark, interleaved, medians of thread CPU time, then one
# table of ours against the two peers; then bench/process.sh: one picture per process and
# batches on tmpfs and the work disk beside qrencode. Extra arguments go to the benchmark program.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DXLX_BUILD_APP=OFF -DXLX_BUILD_BENCH=ON >/dev/null
if ! cmake --build build-bench -j 2 --target encode_bench xilaixia-qr; then
  echo "bench/run.sh: the benchmark did not build (see above; it needs libbenchmark-dev," \
       "libqrencode-dev and libqrcodegencpp-dev)" >&2
  exit 1
fi
./build-bench/bench/encode_bench \
  --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true \
  --benchmark_enable_random_interleaving=true \
  --benchmark_min_time=0.2 \
  "$@"
# Then whole processes and batches beside qrencode.
./bench/process.sh build-bench/cli/xilaixia-qr
