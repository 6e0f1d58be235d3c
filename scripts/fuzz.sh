#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in their own build folder and runs each for a while
# over a scratch copy of its corpus (fuzz/corpus/NAME for fuzz_NAME), so the repository stays
# clean: scripts/fuzz.sh [SECONDS per target, default 20]. A crash, a sanitizer report, a
# time-out or running out of memory stops it with a failure and prints the input.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-20}"
dir="$root/build-fuzz"

cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DPLANKORA_BUILD_FUZZ=ON \
    -DPLANKORA_BUILD_UI=OFF -DPLANKORA_BUILD_BENCH=OFF >/dev/null
cmake --build "$dir" --target fuzzers -j "$(nproc)"

export ASAN_OPTIONS="detect_leaks=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

for bin in "$dir"/fuzz/fuzz_*; do
    [ -f "$bin" ] && [ -x "$bin" ] || continue
    name="${bin##*/fuzz_}"
    mkdir -p "$scratch/$name" "$scratch/found-$name"
    if [ -d "$root/fuzz/corpus/$name" ]; then
        cp -r "$root/fuzz/corpus/$name"/. "$scratch/$name/"
    fi
    echo "fuzz_$name: $seconds s"
    if ! "$bin" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
        -artifact_prefix="$scratch/found-$name/" "$scratch/$name" >"$scratch/$name.log" 2>&1; then
        tail -n 60 "$scratch/$name.log"
        for found in "$scratch/found-$name"/*; do
            [ -f "$found" ] || continue
            echo "Input ${found##*/} (base64):"
            base64 "$found"
        done
        echo "fuzz_$name failed."
        exit 1
    fi
    grep -E '^#[0-9]+[[:space:]]+DONE' "$scratch/$name.log" || true
done
