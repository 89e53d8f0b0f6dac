#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ (clang, with the address and undefined-behaviour sanitizers)
# in build-fuzz/ and runs every target for SECONDS (default 60), at most JOBS at a time (default:
# the processors, at most 6). Corpora grow in build-fuzz/corpus/<target>/, seeded from fuzz/seeds/,
# the generated artwork (its packages and some of their drawings), the text resource and the
# example session; crashes land in build-fuzz/crashes/<target>/. Prints the executions of each
# target; fails if any target crashed.
#   scripts/fuzz.sh [SECONDS] [JOBS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
jobs=${2:-$(( $(nproc) < 6 ? $(nproc) : 6 ))}
bash scripts/setup.sh
build=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCOOKING_FUZZ=ON \
  -DCOOKING_BUILD_TESTS=OFF -DCOOKING_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target fuzz_targets cooking_artwork cooking_text_assets

targets=(package_reader svg_check app_document session_script key_value_store label_resource)
declare -A dicts=([package_reader]=json [svg_check]=xml [app_document]=json [key_value_store]=json
                  [label_resource]=json [session_script]=session)
for t in "${targets[@]}"; do
  mkdir -p "$build/corpus/$t" "$build/crashes/$t"
  cp -n fuzz/seeds/"$t"/* "$build/corpus/$t/" 2>/dev/null || true
done
cp -n "$build"/assets/DATA/*.pkg.json "$build/corpus/package_reader/"
cp -n "$build/assets/document.pkg.json" "$build/corpus/app_document/"
# A few of the generated drawings, each a file of its own, for the SVG check.
python3 - "$build/assets/DATA" "$build/corpus/svg_check" <<'EOF'
import json, pathlib, sys
for package in sorted(pathlib.Path(sys.argv[1]).glob("*.pkg.json")):
    for name, drawing in list(json.loads(package.read_text())["drawings"].items())[:3]:
        seed = pathlib.Path(sys.argv[2]) / (name + ".svg")
        if not seed.exists():
            seed.write_text(drawing["svg"])
EOF
cp -n assets/text/category_labels.json "$build/corpus/label_resource/"
cp -n scripts/*.session "$build/corpus/session_script/"

# The package reader's raster check hands damaged drawings to SDL_image, which loses some of them (see
# tests/sanitizer/lsan_suppressions.txt); matching that needs whole allocation stacks, which slow a
# fuzzer sevenfold, so that target looks for memory errors only (neither per input nor at exit;
# SDL's per-thread error text of the check's helper threads is lost at exit too). The test suite
# checks its leaks.
declare -A leaks=([package_reader]=0)
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
run() {
  local t=$1
  ASAN_OPTIONS="detect_leaks=${leaks[$t]:-1}" "$build/fuzz/fuzz_$t" "$build/corpus/$t" -dict="fuzz/${dicts[$t]}.dict" -max_total_time="$seconds" \
    -max_len=1048576 -timeout=30 -rss_limit_mb=4096 -close_fd_mask=3 -print_final_stats=1 \
    -artifact_prefix="$build/crashes/$t/" >"$build/fuzz-$t.log" 2>&1
}
pids=()
status=0
for t in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || status=1; done
  run "$t" &
  pids+=($!)
done
for p in "${pids[@]}"; do wait "$p" || status=1; done

for t in "${targets[@]}"; do
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/fuzz-$t.log" | tail -1)
  crashes=$(find "$build/crashes/$t" -type f | wc -l)
  echo "fuzz: $t: ${execs:-?} executions in ${seconds} s, $crashes crash inputs"
  [ "$crashes" -eq 0 ] || status=1
done
[ "$status" -eq 0 ] || echo "fuzz: a target failed; see $build/fuzz-<target>.log and $build/crashes/" >&2
exit "$status"
