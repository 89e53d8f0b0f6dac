#!/usr/bin/env bash
# Builds and runs every benchmark (bench/) twice, on the machine's cores and again on two of them
# (taskset -c 0,1, as a two-core phone has it), then prints one table of the figures the goals are
# about, each pass's row next to the other's: measure, cores, figure, the memcpy of one 1080 x 1920
# frame timed beside it in the same run, ratio, goal, holds.
#   scripts/bench.sh [FILTER]   only the benchmark programs whose name contains FILTER
# BENCH_TWO_CORES=LIST names the two cores of the second pass instead (default 0,1).
# Results: build/bench-results/{all,2cores}/<program>.json (and .log). The window benchmarks need
# Xvfb and xdotool (scripts/setup.sh installs them).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
started=$(date +%s)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(( $(nproc) < 6 ? $(nproc) : 6 ))" >&2
all_cores=$(nproc)

# run_pass LABEL [PREFIX...]: every benchmark program, each started through PREFIX.
run_pass() {
  local out=build/bench-results/$1
  shift
  mkdir -p "$out"
  for program in build/bench/bench_*; do
    local name
    name=$(basename "$program")
    [[ -x "$program" && "$name" == *"${FILTER:-}"* ]] || continue
    local start
    start=$(date +%s)
    "$@" env SDL_VIDEODRIVER=dummy "$program" --benchmark_format=json --benchmark_out="$out/$name.json" \
      --benchmark_out_format=json >/dev/null 2>"$out/$name.log" ||
      echo "bench: $name failed (see $out/$name.log)" >&2
    echo "bench: $name ($(basename "$out")): $(( $(date +%s) - start )) s" >&2
  done
}

FILTER=${1:-}
run_pass all
run_pass 2cores taskset -c "${BENCH_TWO_CORES:-0,1}"
python3 scripts/bench_table.py "$all_cores=build/bench-results/all" "2=build/bench-results/2cores"
echo "bench: $(( $(date +%s) - started )) s in all" >&2
