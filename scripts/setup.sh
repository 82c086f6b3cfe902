#!/usr/bin/env bash
# Installs what the game and its tests need from Debian, then builds
# everything into build/ (the game and its asset folders end up in
# build/runtime).
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
  fonts-dejavu-core fonts-dejavu-extra fonts-liberation2
  libgtest-dev
  clang libclang-rt-14-dev
  libx11-dev
  xvfb xauth xdotool x11-utils x11-xkb-utils imagemagick python3 desktop-file-utils openbox
)
source scripts/lib/debian_packages.bash
ensure_packages "${PACKAGES[@]}"

BUILD_DIR="${TARNU_BUILD_DIR:-build}"
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE="${TARNU_BUILD_TYPE:-RelWithDebInfo}" ${TARNU_CMAKE_ARGS:-}
cmake --build "$BUILD_DIR" -j"$(nproc)"
