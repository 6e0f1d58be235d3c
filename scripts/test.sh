#!/usr/bin/env bash
# Installs what is missing, checks that every tracked source follows .clang-format, then
# builds and runs every test: first a normal build, then the core for Windows (under wine) and
# WebAssembly (in node) with the comparison of their sample dumps (scripts/test-platforms.sh),
# then the same tests under AddressSanitizer and UndefinedBehaviorSanitizer (both with GCC),
# then a clang build with the core tests, then clang-tidy over src/ (the checks in
# .clang-tidy), then each fuzz target for 20 seconds over its corpus. Every build treats a
# compiler warning as an error.
# The screenshots for review (label "review") are taken once, in the normal build.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"

# Formatting first: a source off the house style fails in a second, before any build.
git -C "$root" ls-files -z '*.cpp' '*.h' | (cd "$root" && xargs -0 clang-format --dry-run -Werror)

export QT_QPA_PLATFORM=offscreen
jobs="$(nproc)"

"$root/scripts/build.sh" "$root/build" -DPLANKORA_WERROR=ON
ctest --test-dir "$root/build" --output-on-failure -j "$jobs" -LE review
ctest --test-dir "$root/build" --output-on-failure -L review

# The core and its tests for Windows (under wine) and WebAssembly (in node), and the sample
# dump of every build compared with the native one.
"$root/scripts/test-platforms.sh" "$root/build"

export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
"$root/scripts/build.sh" "$root/build-sanitize" -DPLANKORA_SANITIZE=ON -DPLANKORA_BUILD_BENCH=OFF \
    -DCMAKE_BUILD_TYPE=Debug -DPLANKORA_WERROR=ON
ctest --test-dir "$root/build-sanitize" --output-on-failure -j "$jobs" -LE review
unset ASAN_OPTIONS UBSAN_OPTIONS

# Everything builds with clang as well; the core tests run there (the window's tests already
# ran twice above).
"$root/scripts/build.sh" "$root/build-clang" -DCMAKE_CXX_COMPILER=clang++ -DPLANKORA_WERROR=ON \
    -DPLANKORA_BUILD_BENCH=OFF
ctest --test-dir "$root/build-clang" --output-on-failure -j "$jobs" -LE ui

# clang-tidy over every source of src/, from the clang build's compile_commands.json (which
# also holds the forms' generated headers); only the findings are printed.
tidy_log="$root/build-clang/clang-tidy.log"
if ! run-clang-tidy -p "$root/build-clang" -quiet -j "$jobs" "^$root/src/.*\.cpp\$" >"$tidy_log" 2>&1; then
  grep -v -E '^(clang-tidy|[0-9]+ warnings? generated)' "$tidy_log"
  echo "clang-tidy found the problems above."
  exit 1
fi

# The benchmarks must at least run: one quick pass over each.
for b in "$root"/build/bench/bench_*; do
  [ -x "$b" ] && "$b" --benchmark_min_time=0.01 >/dev/null
done
"$root/scripts/fuzz.sh" 20
echo "All tests passed."
