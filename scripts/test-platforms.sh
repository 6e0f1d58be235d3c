#!/usr/bin/env bash
# Builds the core (text, model, io, design, report), its tests and plankora-cli for Windows
# with MinGW-w64 and runs them under wine64, then the core and its tests for WebAssembly with
# emscripten and runs them in node; prints each platform's count of passed tests. Then
# plankora-cli for Windows is compared with the native one, the WebAssembly core solves beams
# in a page in headless Chromium, and the sample dump of every platform is compared byte for
# byte with the native one. Every stage prints its time.
#   scripts/test-platforms.sh [NATIVE_BUILD_DIR]   (default build/)
# Everything goes to build-cross/; the libraries built from Debian's sources stay there, so a
# second run only rebuilds what changed.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
native="$(cd "${1:-$root/build}" && pwd)"
cross="$root/build-cross"
mkdir -p "$cross"
core_programs=(test_text test_model test_deflection test_simplescheme test_io test_simplefile
               test_readmemory test_schemekind test_design test_report)
seconds() { date +%s; }
started=$(seconds)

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

# Runs every test program of `programs` with RUNNER... and prints the sum of passed tests;
# fails on any failure.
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
start=$(seconds)
wineserver -p </dev/null >/dev/null 2>&1 &
trap 'wineserver -k 2>/dev/null || true' EXIT
wineboot -i </dev/null >/dev/null 2>&1
echo "mingw: wine started in $(($(seconds) - start)) s"
programs=("${core_programs[@]}" test_cli_arguments test_cli_json)
run_tests mingw .exe wine

# The promises of textfile.h hold for its Windows implementation: its tests of reading and
# saving passed under wine, not skipped (the one of a folder without write access is: wine
# lets every user write into every folder).
windows_textfile_tests() {
  local expected=(SavingReplacesTheTargetWholeAndLeavesNoTemporary AFailedSaveLeavesTheTargetAlone
                  AReadOnlyFileIsRefusedAndKept SavingKeepsTheAttributesOfTheFileItReplaces
                  LongNamesSaveAndTooLongOnesAreNamed SavingWithoutReplaceRefusesAnExistingFile
                  NewNamesCountUpFromOneAndNeverReplace ReadingIsBounded) log="$cross/mingw-test_io.log" t
  for t in "${expected[@]}"; do
    if ! tr -d '\r' <"$log" | grep -q "^\[       OK \] TextFile\.$t "; then
      echo "mingw: TextFile.$t did not pass under wine (whole output in $log)"
      return 1
    fi
  done
  echo "mingw: saving keeps its promises under wine (${#expected[@]} text file tests)"
}
windows_textfile_tests

# plankora-cli for Windows under wine: a scheme file with a Cyrillic name gives the native
# program's JSON byte for byte; the report commands are refused with a failed status.
windows_cli() {
  local start name="Балка 1.txt" cli="$cross/mingw/src/cli/plankora-cli.exe"
  start=$(seconds)
  cp "$root/resources/examples/balka.txt" "$cross/$name"
  (cd "$cross" && "$native/src/cli/plankora-cli" solve "$name" --decimal ,) >"$cross/cli-native.json"
  (cd "$cross" && wine "$cli" solve "$name" --decimal ,) >"$cross/cli-mingw.json"
  if ! cmp -s "$cross/cli-native.json" "$cross/cli-mingw.json"; then
    diff "$cross/cli-native.json" "$cross/cli-mingw.json" | head -n 20
    echo "mingw: plankora-cli solve \"$name\" differs from the native answer"
    return 1
  fi
  local command
  for command in report report-selection; do
    if (cd "$cross" && wine "$cli" "$command" "$name" --out "Отчет.docx") \
         >"$cross/cli-mingw-$command.out" 2>"$cross/cli-mingw-$command.err" ||
       ! grep -q "^Команда \"$command\" недоступна в Windows" "$cross/cli-mingw-$command.err" ||
       [ -s "$cross/cli-mingw-$command.out" ] || [ -e "$cross/Отчет.docx" ]; then
      cat "$cross/cli-mingw-$command.err"
      echo "mingw: plankora-cli $command was not refused as it should be"
      return 1
    fi
  done
  echo "mingw: plankora-cli solve \"$name\" prints the native JSON, the report commands" \
       "are refused ($(($(seconds) - start)) s)"
}
windows_cli

# WebAssembly: programs for node with the real file system.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
build_core wasm emcmake cmake -DPLANKORA_BUILD_CLI=OFF \
  -DCMAKE_CXX_STANDARD_LIBRARIES="$cross/deps-wasm/lib/libz.a" \
  -DCMAKE_EXE_LINKER_FLAGS="-sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1"
programs=("${core_programs[@]}")
run_tests wasm .js node --no-experimental-fetch

# The WebAssembly core in a page in headless Chromium (playwright-core from
# tests/platforms/browser/package-lock.json, installed by scripts/install-deps.sh).
start=$(seconds)
if ! node "$root/tests/platforms/browser/smoke.mjs" "$cross/wasm/tests/platforms/browser" \
     >"$cross/browser.log" 2>&1; then
  tail -n 40 "$cross/browser.log"
  echo "browser: the smoke test failed (whole output in $cross/browser.log)"
  exit 1
fi
echo "$(tail -n 1 "$cross/browser.log") in $(($(seconds) - start)) s"

# The same beams through every build: the dumps must be identical to the native one.
start=$(seconds)
samples=("$root/resources/examples/balka.txt" "$root/tests/io/data/example.txt")
"$native/tests/plankora-sampledump" "$cross/dump-native.txt" "${samples[@]}"
(cd "$cross/mingw" && wine tests/plankora-sampledump.exe "$cross/dump-mingw.txt" "${samples[@]}")
(cd "$cross/wasm" && node --no-experimental-fetch tests/plankora-sampledump.js "$cross/dump-wasm.txt" \
   "${samples[@]}")
for name in mingw wasm; do
  if ! cmp -s "$cross/dump-native.txt" "$cross/dump-$name.txt"; then
    diff "$cross/dump-native.txt" "$cross/dump-$name.txt" | head -n 20
    echo "$name: the sample dump differs from the native one"
    exit 1
  fi
done
echo "sample dump ($(wc -c <"$cross/dump-native.txt") bytes) identical on Linux, Windows and" \
     "WebAssembly ($(($(seconds) - start)) s)"
echo "other platforms: all stages in $(($(seconds) - started)) s"
