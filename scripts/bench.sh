#!/usr/bin/env bash
# Builds and runs every benchmark (bench/), then prints one table of the figures the goals are
# about: measure, figure, reference (measured in the same run), ratio, goal, holds.
#   scripts/bench.sh [FILTER]   only the benchmark programs whose name contains FILTER
# Results: build/bench-results/<program>.json. The window benchmark needs Xvfb and xdotool.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" >&2
out=build/bench-results
mkdir -p "$out"
for program in build/bench/bench_*; do
  name=$(basename "$program")
  [[ -x "$program" && "$name" == *"${1:-}"* ]] || continue
  echo "bench: running $name" >&2
  SDL_VIDEODRIVER=dummy "$program" --benchmark_format=json --benchmark_out="$out/$name.json" \
    --benchmark_out_format=json >/dev/null 2>"$out/$name.log" || echo "bench: $name failed (see $out/$name.log)" >&2
done
python3 scripts/bench_table.py "$out"
