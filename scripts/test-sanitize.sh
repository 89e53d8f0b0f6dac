#!/usr/bin/env bash
# Builds the tests and the monkey with the address and undefined-behaviour sanitizers (clang) in
# build-sanitize/ and runs them: the whole test suite, then a short monkey run. Any sanitizer report
# fails the run. MONKEY_EVENTS=N changes the monkey's length (default 3000).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)
build=build-sanitize
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCOOKING_SANITIZE=ON \
  -DCOOKING_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j"$jobs"

source scripts/sanitizer-env.sh
source scripts/plain-pass-only.sh
ctest --test-dir "$build" --output-on-failure -j"$jobs" --timeout 600 \
  -E "^WindowHost(Sound)?XvfbTest\\.|$plain_pass_only_regex"
# The window tests' program loads the X client libraries and the GL driver, which keep memory to the
# end and are unloaded before the leak check can name them: memory errors are checked, leaks not
# (and without whole stacks, which would slow the GL driver past the tests' waits).
ASAN_OPTIONS="check_initialization_order=1:strict_init_order=1:detect_leaks=0" \
  ctest --test-dir "$build" --output-on-failure --timeout 600 -R '^WindowHost(Sound)?XvfbTest\.'

bash scripts/monkey.sh --events "${MONKEY_EVENTS:-3000}" --seed 1 --jobs "$jobs"
