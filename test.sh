#!/usr/bin/env bash
# Installs what is missing, builds the test configuration (ASan + UBSan) and runs every test; on the way the
# concurrency tests run under ThreadSanitizer and every fuzz target runs briefly.
set -euo pipefail
cd "$(dirname "$0")"
scripts/check-layers.sh # includes follow the direction of the layers
source scripts/deps.sh
vk_install_deps

build=build/test
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVK_SANITIZE=ON -DVK_BENCH=OFF
cmake --build "$build" --parallel "$(vk_jobs)"

# The concurrency tests under ThreadSanitizer, which also reports locks taken in inconsistent order.
# Only the framework and data tests are built there, to keep the run short.
tsan=build/tsan
cmake -S . -B "$tsan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVK_TSAN=ON -DVK_SANITIZE=OFF -DVK_BENCH=OFF
cmake --build "$tsan" --parallel "$(vk_jobs)" --target tests_framework tests_data
export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1
"$tsan/tests/tests_framework" --gtest_brief=1 \
  --gtest_filter='*Concurrency*:TaskManager*:QMUtil*:LazyRequest*:NTPClient*:DataFile*'
"$tsan/tests/tests_data" --gtest_brief=1 --gtest_filter='*Concurrency*:*OnAnotherThread*:*APeriodicSave*'
unset TSAN_OPTIONS

# A short fuzzing run of every libFuzzer target from its seed corpus, all at once; finds go to build/fuzz/.
fuzz=build/fuzz
CXX=clang++ cmake -S . -B "$fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVK_FUZZ=ON -DVK_TESTS=OFF -DVK_BENCH=OFF
cmake --build "$fuzz" --parallel "$(vk_jobs)"
pids=()
for target in "$fuzz"/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  scratch=$(mktemp -d)
  "$target" -max_total_time=20 -rss_limit_mb=2048 -artifact_prefix="$fuzz/$name-" "$scratch" "fuzz/corpus/$name" \
    > "$fuzz/$name.log" 2>&1 &
  pids+=("$!:$name")
done
for entry in "${pids[@]}"; do
  if ! wait "${entry%%:*}"; then
    echo "Fuzz target ${entry#*:} failed:"; tail -n 40 "$fuzz/${entry#*:}.log"; exit 1
  fi
done
echo "Fuzzing: ${#pids[@]} targets ran clean."

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build" --output-on-failure --parallel "$(vk_jobs)" --timeout 300
