#!/usr/bin/env bash
# Installs what is missing, checks that every tracked source follows .clang-format, then
# builds and runs every test: first a normal build (meanwhile, in the background, the
# libraries the cross builds need), then the core for Windows (under wine) and WebAssembly (in
# node) with the browser smoke test and the comparison of their sample dumps
# (scripts/test-platforms.sh), then the same tests under AddressSanitizer and
# UndefinedBehaviorSanitizer (both with GCC),
# then a clang build with the core tests, then clang-tidy over src/ (the checks in
# .clang-tidy), then each fuzz target for 20 seconds over its corpus. Every build treats a
# compiler warning as an error.
# The screenshots for review (label "review") are taken once, in the normal build.
# After every stage it prints the stage's time and at the end the whole run's.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
started=$(date +%s)
stage_started=$started
stage_done() {
  local now
  now=$(date +%s)
  echo "== $1: $((now - stage_started)) s"
  stage_started=$now
}
"$root/scripts/install-deps.sh"
stage_done "installing what is missing"

# Formatting first: a source off the house style fails in a second, before any build.
git -C "$root" ls-files -z '*.cpp' '*.h' | (cd "$root" && xargs -0 clang-format --dry-run -Werror)
stage_done "formatting"

# The libraries of the Windows and WebAssembly builds, from Debian's sources (about ten
# minutes on a first run, much of it one configure check after another), build in the
# background at the lowest priority while the normal build and its tests run; Ctrl-C stops
# them with the rest. scripts/test-platforms.sh finds them done.
mkdir -p "$root/build-cross"
deps_log="$root/build-cross/deps.log"
(nice -n 19 "$root/scripts/build-deps.sh" mingw "$root/build-cross/deps-mingw" &&
   nice -n 19 "$root/scripts/build-deps.sh" wasm "$root/build-cross/deps-wasm") \
  </dev/null >"$deps_log" 2>&1 &
deps_pid=$!

export QT_QPA_PLATFORM=offscreen
jobs="$(nproc)"

"$root/scripts/build.sh" "$root/build" -DPLANKORA_WERROR=ON
stage_done "normal build"
ctest --test-dir "$root/build" --output-on-failure -j "$jobs" -LE review
stage_done "normal build's tests"
ctest --test-dir "$root/build" --output-on-failure -L review
stage_done "screenshots"

# The core and its tests for Windows (under wine) and WebAssembly (in node), plankora-cli
# under wine, the browser smoke test, and the sample dump of every build compared with the
# native one.
if ! wait "$deps_pid"; then
  tail -n 40 "$deps_log"
  echo "The libraries for Windows and WebAssembly did not build (whole output in $deps_log)."
  exit 1
fi
stage_done "waiting for the libraries for Windows and WebAssembly"
"$root/scripts/test-platforms.sh" "$root/build"
stage_done "Windows, WebAssembly and the browser"

export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
"$root/scripts/build.sh" "$root/build-sanitize" -DPLANKORA_SANITIZE=ON -DPLANKORA_BUILD_BENCH=OFF \
    -DCMAKE_BUILD_TYPE=Debug -DPLANKORA_WERROR=ON
stage_done "sanitizer build"
ctest --test-dir "$root/build-sanitize" --output-on-failure -j "$jobs" -LE review
stage_done "sanitizer build's tests"
unset ASAN_OPTIONS UBSAN_OPTIONS

# Everything builds with clang as well; the core tests run there (the window's tests already
# ran twice above).
"$root/scripts/build.sh" "$root/build-clang" -DCMAKE_CXX_COMPILER=clang++ -DPLANKORA_WERROR=ON \
    -DPLANKORA_BUILD_BENCH=OFF
stage_done "clang build"
ctest --test-dir "$root/build-clang" --output-on-failure -j "$jobs" -LE ui
stage_done "clang build's tests"

# clang-tidy over every source of src/, from the clang build's compile_commands.json (which
# also holds the forms' generated headers); only the findings are printed.
tidy_log="$root/build-clang/clang-tidy.log"
if ! run-clang-tidy -p "$root/build-clang" -quiet -j "$jobs" "^$root/src/.*\.cpp\$" >"$tidy_log" 2>&1; then
  grep -v -E '^(clang-tidy|[0-9]+ warnings? generated)' "$tidy_log"
  echo "clang-tidy found the problems above."
  exit 1
fi
stage_done "clang-tidy"

# The benchmarks must at least run: one quick pass over each.
for b in "$root"/build/bench/bench_*; do
  [ -x "$b" ] && "$b" --benchmark_min_time=0.01 >/dev/null
done
stage_done "benchmarks"
"$root/scripts/fuzz.sh" 20
stage_done "fuzzing"
echo "All tests passed in $(($(date +%s) - started)) s."
