#!/usr/bin/env bash
# Runs the monkey on the sanitizer build (build-sanitize/, made by scripts/test-sanitize.sh; built
# here when missing) with the sanitizers' settings. Arguments go to the monkey, e.g.
#   scripts/monkey.sh --events 200000 --jobs 6 --seed 1000
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-sanitize
if [ ! -x "$build/tools/monkey" ]; then
  bash scripts/setup.sh
  CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCOOKING_SANITIZE=ON \
    -DCOOKING_BUILD_BENCH=OFF >/dev/null
  cmake --build "$build" -j"$(nproc)" --target monkey
fi
source scripts/sanitizer-env.sh
exec "$build/tools/monkey" --out "$build/monkey" "$@"
