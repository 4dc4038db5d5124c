#!/usr/bin/env bash
# The library as another project meets it. qr/ is built on its own, static and shared,
# configured without a prefix, installed with `cmake --install --prefix` and then moved
# elsewhere; against the moved copy every installed header compiles alone, and the consumer
# program builds and runs through find_package and through pkg-config, the latter at
# -std=c++23. It writes a PNG (qrmodule::png, qrmodule-png.pc), an SVG and a PDF, which zbar
# and the formats' checkers read. The shared libraries are versioned and keep the library's
# internals to themselves.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "consumer: FAIL: $*"
  exit 1
}

# The value of __cplusplus at -std=c++23: the consumer checks that no flag of the package
# lowered it.
cxx23=$(g++ -std=c++23 -dM -E -x c++ /dev/null | sed -n 's/^#define __cplusplus //p')

for kind in static shared; do
  prefix=$work/$kind
  shared=OFF
  [[ $kind == shared ]] && shared=ON
  cmake -S "$root/qr" -B "$work/qr-$kind" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=$shared >/dev/null
  cmake --build "$work/qr-$kind" >/dev/null
  cmake --install "$work/qr-$kind" --prefix "$work/staging" >/dev/null
  mv "$work/staging" "$prefix"

  # A public header that includes a header left out of the install fails here.
  while read -r header; do
    echo "#include <$header>" | g++ -std=c++20 -fsyntax-only -I"$prefix/include/qrmodule" -x c++ - ||
      fail "$kind: <$header> does not compile on its own"
  done < <(cd "$prefix/include/qrmodule" && find qr -name '*.h' | sort)

  cmake -S "$root/tests/consumer" -B "$work/consumer-$kind" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
  cmake --build "$work/consumer-$kind" >/dev/null
  mkdir -p "$work/files-$kind"
  "$work/consumer-$kind/consumer" "$work/files-$kind" || fail "$kind: the find_package build did not run"
  zbarimg -q --raw "$work/files-$kind/consumer.png" 2>/dev/null | grep -qx 'https://example.com/' ||
    fail "$kind: zbar did not read the consumer's PNG"
  xmllint --noout "$work/files-$kind/consumer.svg" || fail "$kind: the consumer's SVG is not well-formed"
  qpdf --check "$work/files-$kind/consumer.pdf" >/dev/null || fail "$kind: qpdf rejects the consumer's PDF"

  pc=$(find "$prefix" -name qrmodule.pc)
  [[ -n $pc ]] || fail "$kind: no qrmodule.pc installed"
  export PKG_CONFIG_PATH=${pc%/*}
  # shellcheck disable=SC2046
  g++ -std=c++23 -DXLX_CONSUMER_CPLUSPLUS="$cxx23" "$root/tests/consumer/main.cpp" -o "$work/consumer-pc-$kind" \
    $(pkg-config --cflags --libs qrmodule-png qrmodule) || fail "$kind: the pkg-config build at -std=c++23 failed"
  libdir=$(pkg-config --variable=libdir qrmodule)
  LD_LIBRARY_PATH=$libdir "$work/consumer-pc-$kind" || fail "$kind: the pkg-config build did not run"

  for program in "$work/consumer-$kind/consumer" "$work/consumer-pc-$kind"; do
    linked=$(LD_LIBRARY_PATH=$libdir ldd "$program")
    if [[ $kind == static ]]; then
      [[ $linked != *libqrmodule* ]] || fail "static: ${program##*/} needs a shared libqrmodule"
    else
      [[ $linked == *"libqrmodule.so.1 => $libdir"* ]] || fail "shared: ${program##*/} does not load $libdir/libqrmodule.so.1"
    fi
  done
  [[ $kind == shared ]] || continue
  soname=$(readelf -d "$libdir/libqrmodule.so" | sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p')
  [[ $soname == libqrmodule.so.1 && -f $libdir/libqrmodule.so.1.0.0 ]] ||
    fail "shared: expected libqrmodule.so.1.0.0 named libqrmodule.so.1, found soname '$soname'"
  [[ $(readelf -d "$libdir/libqrmodule_png.so" | sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p') == libqrmodule_png.so.1 ]] ||
    fail "shared: libqrmodule_png.so is not named libqrmodule_png.so.1"
  # The core needs no libpng; the PNG part does.
  readelf -d "$libdir/libqrmodule.so" | grep -q 'libpng' && fail "shared: libqrmodule.so needs libpng"
  # Internals stay inside: the bit vector, the Reed-Solomon encoder, the mask search.
  exported=$(nm -D --defined-only -C "$libdir/libqrmodule.so")
  for internal in 'qr::位向量类::' 'qr::RS编码器类::' 'qr::位惩罚规则1(' 'qr::写出内部::'; do
    [[ $exported != *"$internal"* ]] || fail "shared: the library exports $internal"
  done
done
echo "consumer: static and shared: installed headers compile alone; find_package and pkg-config (-std=c++23) builds ran and wrote a PNG, an SVG and a PDF"
