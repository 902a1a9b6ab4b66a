#!/usr/bin/env bash
# Installs what is missing, builds the test configuration (ASan + UBSan) and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
vk_install_deps

build=build/test
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVK_SANITIZE=ON -DVK_BENCH=OFF
cmake --build "$build" --parallel "$(vk_jobs)"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build" --output-on-failure --parallel "$(vk_jobs)" --timeout 300

# A short fuzzing run of every libFuzzer target from its seed corpus; finds go to a scratch folder.
fuzz=build/fuzz
CXX=clang++ cmake -S . -B "$fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVK_FUZZ=ON -DVK_TESTS=OFF -DVK_BENCH=OFF
cmake --build "$fuzz" --parallel "$(vk_jobs)"
for target in "$fuzz"/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  found=$(mktemp -d)
  "$target" -max_total_time=20 -rss_limit_mb=2048 -artifact_prefix="$fuzz/" "$found" "fuzz/corpus/$name"
  rm -rf "$found"
done
