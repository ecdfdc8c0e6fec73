#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time.
# Usage: scripts/fuzz.sh [seconds-per-target]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
build=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUOVIX_FUZZ=ON \
  -DQUOVIX_BUILD_TESTS=OFF -DQUOVIX_BUILD_BENCH=OFF -DQUOVIX_BUILD_TOOLS=OFF \
  "-DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link,address,undefined" \
  "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined" >/dev/null
cmake --build "$build" --target fuzz_ini fuzz_value_forms
for target in fuzz_ini fuzz_value_forms; do
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  cp -n fuzz/seeds/"$target"/* "$corpus"/ 2>/dev/null || true
  echo "fuzzing $target for ${seconds}s"
  ASAN_OPTIONS=detect_leaks=0 "$build/bin/$target" -max_total_time="$seconds" -max_len=65536 -artifact_prefix="$build/" \
    -print_final_stats=1 "$corpus" 2>&1 | tail -n 12
done
