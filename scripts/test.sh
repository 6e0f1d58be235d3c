#!/usr/bin/env bash
# Installs what is missing, checks that every tracked source follows .clang-format, then
# builds and runs every test: first a normal build, then the same tests under
# AddressSanitizer and UndefinedBehaviorSanitizer, then each fuzz target for 20 seconds over
# its corpus. The screenshots for review (label "review") are taken once, in the normal build.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"

# Formatting first: a source off the house style fails in a second, before any build.
git -C "$root" ls-files -z '*.cpp' '*.h' | (cd "$root" && xargs -0 clang-format --dry-run -Werror)

export QT_QPA_PLATFORM=offscreen
jobs="$(nproc)"

"$root/scripts/build.sh" "$root/build"
ctest --test-dir "$root/build" --output-on-failure -j "$jobs" -LE review
ctest --test-dir "$root/build" --output-on-failure -L review

export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
"$root/scripts/build.sh" "$root/build-sanitize" -DPLANKORA_SANITIZE=ON -DPLANKORA_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
ctest --test-dir "$root/build-sanitize" --output-on-failure -j "$jobs" -LE review

# The benchmarks must at least run: one quick pass over each.
for b in "$root"/build/bench/bench_*; do
  [ -x "$b" ] && "$b" --benchmark_min_time=0.01 >/dev/null
done
"$root/scripts/fuzz.sh" 20
echo "All tests passed."
