#!/usr/bin/env bash
# Cross-builds the app and its tests for aarch64 Linux in build-arm64/ and runs the test suite under
# qemu's user-mode emulator. The arm64 libraries come from a private sysroot, build-arm64-sysroot/,
# unpacked from Debian's arm64 packages with an apt of its own: the machine's packages and its dpkg
# architectures are never changed. The sysroot is made once and reused while its package list
# stays the same.
#
#   scripts/test-arm64.sh [--bench]   --bench also builds and runs the compositor benchmark
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
with_bench=0
[ "${1:-}" = "--bench" ] && with_bench=1
jobs=$(($(nproc) < 6 ? $(nproc) : 6))
bash scripts/setup.sh --arm64

# What the build links against, with everything they depend on (apt resolves it for arm64), the
# compositor benchmark's too, so that --bench uses the same sysroot; the C and C++ libraries'
# headers are the cross compiler's.
packages=(
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libfontconfig-dev libpng-dev
  libexpat1-dev nlohmann-json3-dev libvorbis-dev libogg-dev libzip-dev
  libgtest-dev libgmock-dev libbenchmark-dev libpixman-1-dev
)

sysroot_dir=$root/build-arm64-sysroot
sysroot=$sysroot_dir/root
stamp="$sysroot_dir/packages.txt"
if [ ! -f "$stamp" ] || [ "$(cat "$stamp")" != "${packages[*]}" ]; then
  echo "test-arm64: making the arm64 sysroot in $sysroot_dir" >&2
  apt_dir=$sysroot_dir/apt
  rm -rf "$sysroot" "$stamp"
  mkdir -p "$apt_dir"/state/lists/partial "$apt_dir"/cache/archives/partial "$apt_dir"/etc/parts
  touch "$apt_dir/state/status"
  # The machine's sources, an empty package state (nothing counts as installed) and arm64 only.
  cat >"$apt_dir/etc/apt.conf" <<EOF
APT::Architecture "arm64";
APT::Architectures { "arm64"; };
APT::Install-Recommends "false";
Dir::State "$apt_dir/state";
Dir::State::status "$apt_dir/state/status";
Dir::Cache "$apt_dir/cache";
Dir::Etc::SourceParts "/etc/apt/sources.list.d";
Dir::Etc::Preferences "/dev/null";
Dir::Etc::PreferencesParts "$apt_dir/etc/parts";
Debug::NoLocking "true";
EOF
  export APT_CONFIG=$apt_dir/etc/apt.conf
  apt-get update -qq
  apt-get install --download-only -qq -y "${packages[@]}" >/dev/null
  unset APT_CONFIG
  mkdir -p "$sysroot"
  for deb in "$apt_dir"/cache/archives/*.deb; do dpkg-deb -x "$deb" "$sysroot"; done
  # Merged /usr, as a Debian 12 system has it.
  for d in bin sbin lib; do
    if [ -d "$sysroot/$d" ] && [ ! -L "$sysroot/$d" ]; then
      mkdir -p "$sysroot/usr/$d"
      cp -a "$sysroot/$d/." "$sysroot/usr/$d/"
      rm -rf "${sysroot:?}/$d"
    fi
    ln -sfn "usr/$d" "$sysroot/$d"
  done
  # Links that name an absolute path point into the sysroot instead, relatively.
  find "$sysroot" -type l -lname '/*' -print0 | while IFS= read -r -d '' link; do
    target=$(readlink "$link")
    ln -sfn "$(realpath -m --relative-to="$(dirname "$link")" "$sysroot$target")" "$link"
  done
  # The emulated programs see the machine's fonts and font configuration (as the x86_64 build does),
  # not the few fonts the packages above brought: the sysroot's shadow the machine's under qemu.
  rm -rf "$sysroot/usr/share/fonts" "$sysroot/etc/fonts" "$sysroot/var/cache/fontconfig"
  echo "${packages[*]}" >"$stamp"
fi

build=$root/build-arm64
bench_option=OFF
[ $with_bench = 1 ] && bench_option=ON
# The code of the x86_64 build (-O2), without its debug information, which takes a quarter of the
# compile time.
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-aarch64.cmake" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DCOOKING_BUILD_BENCH=$bench_option \
  >/dev/null
# The program and the tests only (the monkey runs in the sanitizer pass).
targets=(cooking)
while read -r t; do targets+=("$t"); done < <(cmake --build "$build" --target help | sed -n 's/^\.\.\. \(test_[a-z_]*\)$/\1/p')
[ $with_bench = 1 ] && targets+=(bench_compositor)
cmake --build "$build" -j"$jobs" --target "${targets[@]}"

# No test is left out for the emulator: the window tests wait for what the window shows, not for
# time to pass, so they hold on a slow machine too. Those the plain pass alone runs are left out.
source scripts/plain-pass-only.sh

# The x86_64 build of scripts/test.sh, when there is one, is what this build is compared with: the
# demo session's screenshots (tests/shell/cross_build_screens_test.cpp) and the generated assets.
native=$root/build
if [ -d "$native/screenshots/session" ]; then
  export COOKING_OTHER_BUILD_SCREENSHOTS=$native/screenshots/session
else
  echo "test-arm64: no x86_64 screenshots in $native (scripts/test.sh makes them): not compared" >&2
fi
ctest --test-dir "$build" --output-on-failure -j"$jobs" --timeout 900 -E "$plain_pass_only_regex"
if [ -f "$native/assets/document.pkg.json" ]; then
  # What the build installs (the assets folder also holds CMake's own files for it).
  installed=(document.pkg.json document.pkg.json.cbor verified-packages.json DATA moreApp fonts text)
  for item in "${installed[@]}"; do
    if ! diff -r "$native/assets/$item" "$build/assets/$item" >/dev/null; then
      echo "test-arm64: the generated assets differ from the x86_64 build's:" >&2
      diff -rq "$native/assets/$item" "$build/assets/$item" >&2 || true
      exit 1
    fi
  done
  echo "test-arm64: the generated assets are the same bytes as the x86_64 build's" \
    "($(cd "$build/assets" && find "${installed[@]}" -type f | wc -l) files)" >&2
else
  echo "test-arm64: no x86_64 assets in $native (scripts/test.sh makes them): not compared" >&2
fi

if [ $with_bench = 1 ]; then
  # Under the emulator only the ratios between ways of drawing the same frame mean anything.
  qemu=$(command -v qemu-aarch64-static || command -v qemu-aarch64)
  SDL_VIDEODRIVER=dummy "$qemu" -L "$sysroot" "$build"/bench/bench_compositor --benchmark_filter=BM_Frame
fi
