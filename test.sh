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

# The concurrency tests once more under ThreadSanitizer, which also reports locks taken in inconsistent order.
# Only the framework tests are built there, to keep the run short.
tsan=build/tsan
cmake -S . -B "$tsan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVK_TSAN=ON -DVK_SANITIZE=OFF -DVK_BENCH=OFF
cmake --build "$tsan" --parallel "$(vk_jobs)" --target tests_framework
TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 \
  "$tsan/tests/tests_framework" --gtest_filter='*Concurrency*:TaskManager*:QMUtil*'
