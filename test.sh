#!/usr/bin/env bash
# Installs what is missing, builds the test configuration (ASan + UBSan) and runs every test; on the way the tests
# run shuffled in the optimised build, a fresh clone plays ./run.sh, the threaded tests run under ThreadSanitizer and
# every fuzz target runs briefly.
set -euo pipefail
cd "$(dirname "$0")"
scripts/check-layers.sh # includes follow the direction of the layers
source scripts/deps.sh
vk_install_deps

# The sanitizer build (ASan + UBSan); its tests run last.
build=build/test
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVK_SANITIZE=ON -DVK_BENCH=OFF
cmake --build "$build" --parallel "$(vk_jobs)"

# The optimised configuration ./run.sh uses, tests included. Each test executable runs once, whole, in a random
# order, so a test that leans on what another left behind in the process fails here; the seed in its log
# (--gtest_random_seed) repeats the order.
release=build/release-tests
cmake -S . -B "$release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVK_BENCH=OFF
cmake --build "$release" --parallel "$(vk_jobs)"
for tests in "$release"/tests/tests_*; do
  [ -x "$tests" ] || continue
  log="$tests.shuffled.log"
  if ! VK_SOURCE_DIR="$PWD" "$tests" --gtest_shuffle --gtest_brief=1 \
    > "$log" 2>&1; then
    echo "$(basename "$tests") failed in a shuffled run:"; grep -m1 "seed of" "$log"; tail -n 60 "$log"; exit 1
  fi
  echo "Shuffled $(basename "$tests"): $(grep -m1 "PASSED" "$log")"
done

# The README's first command from a fresh clone of the committed tree, built on the cache the build above filled:
# it must build every asset the game reads.
scripts/check-fresh-clone.sh

# The tests labelled "threads" (those of every layer that runs threads, tests/CMakeLists.txt) under
# ThreadSanitizer, which also reports locks taken in inconsistent order.
tsan=build/tsan
cmake -S . -B "$tsan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVK_TSAN=ON -DVK_SANITIZE=OFF -DVK_BENCH=OFF
cmake --build "$tsan" --parallel "$(vk_jobs)" --target tests_threads
mkdir -p "$tsan/package" && cp -r "$build/package/Atlas" "$tsan/package/"
cmake --build "$tsan" --target vk_package_manifest # the copied atlases join the manifest
TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:suppressions="$PWD/scripts/tsan.supp" ctest --test-dir "$tsan" --label-regex '^threads$' \
  --no-tests=error --output-on-failure --parallel "$(vk_jobs)" --timeout 300

# A short fuzzing run of every libFuzzer target from its seed corpus, all at once; finds go to build/fuzz/. An
# input that takes 10 s fails the run rather than holding it.
fuzz=build/fuzz
CXX=clang++ cmake -S . -B "$fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVK_FUZZ=ON -DVK_TESTS=OFF -DVK_BENCH=OFF
cmake --build "$fuzz" --parallel "$(vk_jobs)" --target fuzz_all
pids=()
for target in "$fuzz"/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  scratch=$(mktemp -d)
  # A target whose real inputs are longer than libFuzzer's 4 KB default lists its flags in fuzz/<target>.options.
  options=()
  if [ -f "fuzz/$name.options" ]; then mapfile -t options < "fuzz/$name.options"; fi
  "$target" -max_total_time=20 -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$fuzz/$name-" "${options[@]}" "$scratch" \
    "fuzz/corpus/$name" > "$fuzz/$name.log" 2>&1 &
  pids+=("$!:$name")
done
for entry in "${pids[@]}"; do
  if ! wait "${entry%%:*}"; then
    echo "Fuzz target ${entry#*:} failed:"; tail -n 40 "$fuzz/${entry#*:}.log"; exit 1
  fi
done
echo "Fuzzing: ${#pids[@]} targets ran clean."

# Every test of the sanitizer build, leaks included, each in a process of its own; but the scripted long runs
# (label "long"), which played whole in the shuffled optimised run above.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions="$PWD/scripts/lsan.supp"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build" --output-on-failure --parallel "$(vk_jobs)" --timeout 300 --label-exclude '^long$'
