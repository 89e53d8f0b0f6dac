#!/usr/bin/env bash
# Builds the tests and the monkey with the thread sanitizer (clang) in build-threads/ and runs them:
# the whole test suite, then a short monkey run. Any data race it reports fails the run; the
# reports that belong to libraries are listed, each with its reason, in
# tests/sanitizer/tsan_suppressions.txt. Only what the suite runs is built (no benchmarks, no fuzz
# targets). MONKEY_EVENTS=N changes the monkey's length (default 2400: a session on every device
# profile).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)
build=build-threads
root=$(pwd)
# A race is reported once and stops nothing else, so that one run shows them all; any report fails
# the program (exit code 66). The build runs instrumented programs too (the artwork generator, the
# package check).
export TSAN_OPTIONS="suppressions=$root/tests/sanitizer/tsan_suppressions.txt:print_suppressions=0:exitcode=66:second_deadlock_stack=1"

CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCOOKING_THREAD_SANITIZE=ON \
  -DCOOKING_BUILD_BENCH=OFF >/dev/null
# The test programs (each test_<area> of tests/), the program the window, install and kill tests
# start, and the monkey.
mapfile -t tests < <(cmake --build "$build" --target help | sed -n 's/^\.\.\. \(test_[a-z_]*\)$/\1/p' |
  grep -v '^test_support$')
# Besides them, the archive the install tests install.
cmake --build "$build" -j"$jobs" --target "${tests[@]}" cooking_assets_archive cooking monkey

source scripts/plain-pass-only.sh
ctest --test-dir "$build" --output-on-failure -j"$jobs" --timeout 900 -E "$plain_pass_only_regex"
"$build/tools/monkey" --out "$build/monkey" --events "${MONKEY_EVENTS:-2400}" --seed 1 --jobs "$jobs"
