#!/usr/bin/env bash
# Builds everything and runs the whole suite, then again under AddressSanitizer and
# UndefinedBehaviorSanitizer (every unit test, every room played through walkthrough.all_rooms; see
# README.md); then builds the parser fuzzers (clang) and runs each for a few seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh

jobs=$(nproc 2>/dev/null || echo 2)
run_suite() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs" -LE review   # the contact sheet: ctest -L review
}

echo "== build and test =="
run_suite build -DCMAKE_BUILD_TYPE=Release
echo "== build and test with AddressSanitizer and UndefinedBehaviorSanitizer =="
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
run_suite build-asan -DCMAKE_BUILD_TYPE=Debug -DROOMLOCK_SANITIZE=ON -DROOMLOCK_BENCH=OFF
echo "== parser fuzzers (clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer) =="
run_suite build-fuzz -DROOMLOCK_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++
