#!/usr/bin/env bash
# Plays the headless demo (scripts/demo.session) into OUT on a fresh device: OUT/data, the device's
# folder, is made anew each time, so the first dish asks for the gallery permission on every run.
#   scripts/demo.sh OUT PROGRAM [WORDS...]
# PROGRAM and WORDS are the command that starts the app (an emulator and the program, say) and any
# options for it (--lang, --device, ...); the demo's own options come last and hold.
set -euo pipefail
if [ $# -lt 2 ] || [ -z "$1" ]; then
  echo "usage: scripts/demo.sh OUT PROGRAM [WORDS...]" >&2
  exit 2
fi
out="$1"
shift
session="$(cd "$(dirname "$0")" && pwd)/demo.session"
rm -rf -- "$out/data"
mkdir -p -- "$out"
"$@" --headless --script "$session" --out "$out" --data-dir "$out/data" --gallery-permission prompt
