#!/usr/bin/env bash
# Installs every Debian package that the build, the tests and the app need. Idempotent.
# --arm64 also installs the cross compiler and the emulator that scripts/test-arm64.sh uses (its
# arm64 libraries come from a sysroot of its own, never from the machine's packages).
set -euo pipefail
packages=(
  build-essential cmake pkg-config git clang-format
  # clang with its sanitizer and libFuzzer runtimes and llvm-symbolizer: the sanitizer and fuzz builds
  clang libclang-rt-14-dev llvm
  # a faster linker for the machine's own builds (cmake/build_weight.cmake)
  lld
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libfontconfig-dev libpng-dev libexpat1-dev nlohmann-json3-dev
  # the installed files as one zip archive, as a phone's package holds them (written and read)
  libzip-dev
  # the sound generator writes Ogg Vorbis; its test reads it back
  libvorbis-dev libogg-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  # the compositor benchmark measures against pixman
  libpixman-1-dev
  fonts-quicksand fonts-noto-cjk fonts-dejavu-core
  xvfb xdotool python3
)
if [ "${1:-}" = "--arm64" ]; then
  packages+=(g++-aarch64-linux-gnu qemu-user-static)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "setup: installing ${missing[*]}" >&2
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get update -qq
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
