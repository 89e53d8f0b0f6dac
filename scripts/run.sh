#!/usr/bin/env bash
# Builds the app and runs it: in a window when a display is present, otherwise a short headless demo.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target cooking
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/cooking "$@"
fi
out=out/demo
bash scripts/demo.sh "$out" build/cooking "$@"
echo "No display found: ran the headless demo session on a fresh device; its output is in $out/"
