#!/usr/bin/env bash
# Runs several builds of the artwork generator (other compilers, other processors) and fails unless
# every one writes the same files, byte for byte, as the first. The test suite runs it on the build's
# own generator and the one the other compiler makes (tools/CMakeLists.txt).
#   scripts/check-artwork-determinism.sh GENERATOR [[--emulator 'COMMAND ARGS'] GENERATOR]...
# --emulator runs the generator after it through COMMAND, e.g. a build for another processor:
#   --emulator 'qemu-aarch64-static -L /usr/aarch64-linux-gnu' build-arm64/tools/artgen
set -euo pipefail

generators=()
emulators=()
emulator=""
while [ $# -gt 0 ]; do
  case "$1" in
    --emulator)
      [ $# -ge 2 ] || { echo "check-artwork-determinism: --emulator needs a command" >&2; exit 2; }
      emulator=$2
      shift 2
      ;;
    *)
      generators+=("$1")
      emulators+=("$emulator")
      emulator=""
      shift
      ;;
  esac
done
if [ ${#generators[@]} -lt 2 ]; then
  echo "usage: check-artwork-determinism.sh GENERATOR [[--emulator 'COMMAND ARGS'] GENERATOR]..." >&2
  exit 2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One line per file: its sha256 and its path inside the assets folder, in a fixed order.
hashes() {
  (cd "$1" && find . -type f -print0 | LC_ALL=C sort -z | xargs -0 -r sha256sum)
}

label() {
  local i=$1
  if [ -n "${emulators[$i]}" ]; then echo "${emulators[$i]} ${generators[$i]}"; else echo "${generators[$i]}"; fi
}

status=0
for i in "${!generators[@]}"; do
  read -r -a run <<<"${emulators[$i]}"
  if ! "${run[@]}" "${generators[$i]}" "$work/$i" >"$work/$i.log" 2>&1; then
    echo "artwork: $(label "$i") failed: $(head -c 300 "$work/$i.log" | tr '\n' ' ')" >&2
    status=1
    continue
  fi
  hashes "$work/$i" >"$work/$i.sha256"
done
[ "$status" -eq 0 ] || exit 1

files=$(wc -l <"$work/0.sha256")
[ "$files" -gt 0 ] || { echo "artwork: $(label 0) wrote nothing" >&2; exit 1; }
echo "artwork: $(label 0): $files files"
for i in "${!generators[@]}"; do
  [ "$i" -eq 0 ] && continue
  # Paths whose bytes differ, that only the reference wrote, or only this one.
  differing=$(awk 'NR == FNR { want[substr($0, 69)] = substr($0, 1, 64); next }
                   { name = substr($0, 69)
                     if (!(name in want)) print name " (not in the first)"
                     else if (want[name] != substr($0, 1, 64)) print name
                     delete want[name] }
                   END { for (name in want) print name " (missing)" }' "$work/0.sha256" "$work/$i.sha256")
  if [ -z "$differing" ]; then
    echo "artwork: $(label "$i"): the same bytes"
  else
    echo "artwork: $(label "$i") differs from $(label 0) in: $(echo "$differing" | LC_ALL=C sort | paste -sd, | sed 's/,/, /g')" >&2
    status=1
  fi
done
exit "$status"
