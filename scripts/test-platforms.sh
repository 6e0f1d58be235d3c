#!/usr/bin/env bash
# Builds the core (text, model, io, design, report) and its tests for Windows with MinGW-w64
# and runs them under wine64, then for WebAssembly with emscripten and runs them in node;
# prints each platform's count of passed tests. Then the sample dump of every platform is
# compared byte for byte with the native one.
#   scripts/test-platforms.sh [NATIVE_BUILD_DIR]   (default build/)
# Everything goes to build-cross/; the libraries built from Debian's sources stay there, so a
# second run only rebuilds what changed.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
native="${1:-$root/build}"
cross="$root/build-cross"
mkdir -p "$cross"
programs=(test_text test_model test_deflection test_simplescheme test_io test_simplefile
          test_readmemory test_schemekind test_design test_report)
seconds() { date +%s; }

# Configures and builds the core for one platform: NAME PREFIX CONFIGURE-COMMAND... -- OPTIONS
build_core() {
  local name="$1" prefix="$cross/deps-$1"
  shift
  local start
  start=$(seconds)
  "$root/scripts/build-deps.sh" "$name" "$prefix"
  echo "$name: libraries from Debian's sources ready in $(($(seconds) - start)) s"
  start=$(seconds)
  PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig" PKG_CONFIG_PATH="" \
    "$@" -S "$root" -B "$cross/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DPLANKORA_CORE_ONLY=ON -DPLANKORA_WERROR=ON -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DGTest_DIR="$prefix/lib/cmake/GTest" >/dev/null
  nice cmake --build "$cross/$name" -j "$(nproc)" >"$cross/$name-build.log" ||
    { tail -n 40 "$cross/$name-build.log"; return 1; }
  echo "$name: core and tests built in $(($(seconds) - start)) s"
}

# Runs every test program with RUNNER... and prints the sum of passed tests; fails on any failure.
run_tests() {
  local name="$1" suffix="$2"
  shift 2
  local start passed=0 p log
  start=$(seconds)
  for p in "${programs[@]}"; do
    log="$cross/$name-$p.log"
    if ! (cd "$cross/$name" && "$@" "$(find . -name "$p$suffix" | head -n 1)" >"$log" 2>&1); then
      grep -E '^\[  FAILED  \]|Failure|error' "$log" | head -n 40 || tail -n 40 "$log"
      echo "$name: $p failed (whole output in $log)"
      return 1
    fi
    passed=$((passed + $(tr -d '\r' <"$log" | sed -n 's/^\[  PASSED  \] \([0-9]*\) tests\?\.$/\1/p')))
  done
  echo "$name: $passed tests passed in $(($(seconds) - start)) s"
}

# Windows: a static MinGW-w64 build run under wine64, in its own wine prefix. The wine server
# is started first and apart: started from inside a pipe it keeps the pipe open and hangs.
export WINEPREFIX="$cross/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
build_core mingw cmake -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" \
  -DCMAKE_CXX_STANDARD_LIBRARIES="/usr/x86_64-w64-mingw32/lib/libz.a -ladvapi32"
wineserver -p </dev/null >/dev/null 2>&1 &
wineboot -i </dev/null >/dev/null 2>&1
run_tests mingw .exe wine

# WebAssembly: programs for node with the real file system.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
build_core wasm emcmake cmake \
  -DCMAKE_CXX_STANDARD_LIBRARIES="$cross/deps-wasm/lib/libz.a" \
  -DCMAKE_EXE_LINKER_FLAGS="-sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1"
run_tests wasm .js node --no-experimental-fetch

# The same beams through every build: the dumps must be identical to the native one.
samples=("$root/resources/examples/balka.txt" "$root/tests/io/data/example.txt")
"$native/tests/plankora-sampledump" "$cross/dump-native.txt" "${samples[@]}"
(cd "$cross/mingw" && wine tests/plankora-sampledump.exe "$cross/dump-mingw.txt" "${samples[@]}")
(cd "$cross/wasm" && node --no-experimental-fetch tests/plankora-sampledump.js "$cross/dump-wasm.txt" \
   "${samples[@]}")
wineserver -k 2>/dev/null || true
for name in mingw wasm; do
  if ! cmp -s "$cross/dump-native.txt" "$cross/dump-$name.txt"; then
    diff "$cross/dump-native.txt" "$cross/dump-$name.txt" | head -n 20
    echo "$name: the sample dump differs from the native one"
    exit 1
  fi
done
echo "sample dump ($(wc -c <"$cross/dump-native.txt") bytes) identical on Linux, Windows and WebAssembly"
