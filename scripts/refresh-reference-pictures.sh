#!/usr/bin/env bash
# Writes anew the reference pictures that the screenshot tests compare with (tests/reference-
# pictures/), from what the build draws now. Run it when the art changes on purpose, look at the
# pictures it wrote (build/screenshots/ has them at full size), and commit them.
#   --full DIR   writes them at full size into DIR instead; then
#                COOKING_REFERENCE_PICTURES=DIR build/tests/test_shell --gtest_filter='DishGallery*'
#                (and test_promo --gtest_filter='PanelGallery*:GateGallery*', and test_export's
#                ExportScreens*) checks a later build against them pixel for pixel.
set -euo pipefail
cd "$(dirname "$0")/.."
env=(COOKING_REFRESH_REFERENCE_PICTURES=1)
if [ "${1:-}" = "--full" ]; then
  [ -n "${2:-}" ] || { echo "usage: $0 [--full DIR]" >&2; exit 2; }
  mkdir -p "$2"
  env+=(COOKING_REFERENCE_SCALE=1 "COOKING_REFERENCE_PICTURES=$(cd "$2" && pwd)")
fi
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target test_shell test_promo test_export
# The dish gallery, the home screens and the gallery question on the 16:9 phone; every screen on the
# 20:9 phone.
env "${env[@]}" SDL_VIDEODRIVER=dummy build/tests/test_shell \
  --gtest_filter='DishGallery*:PermissionQuestionGallery*:Shapes/ScreenLayout.*/android_phone_20_9' --gtest_brief=1
env "${env[@]}" SDL_VIDEODRIVER=dummy build/tests/test_promo --gtest_filter='PanelGallery*:GateGallery*' --gtest_brief=1
env "${env[@]}" SDL_VIDEODRIVER=dummy build/tests/test_export --gtest_filter='ExportScreens*' --gtest_brief=1
