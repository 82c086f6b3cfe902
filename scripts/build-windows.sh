#!/usr/bin/env bash
# Cross-builds the game for 64-bit Windows and writes
# build-windows/dist/tarnu-VERSION-windows-x86_64.zip.
#
# Installs what it needs from Debian (the MinGW-w64 compiler, CMake, the
# native build's packages for the asset builder), adds a deb-src entry for
# the system's own suite if there is none, and builds SDL2, SDL2_ttf,
# SDL2_mixer and SDL2_image from Debian's source packages into
# ~/.cache/tarnu/windows/<versions>/ (XDG_CACHE_HOME is honoured); once that
# is there, a build takes seconds.
#
#   TARNU_WINDOWS_BUILD_DIR  the Windows build folder (build-windows)
#   TARNU_WINDOWS_CACHE      the library cache's folder (~/.cache/tarnu/windows)
#   TARNU_WINDOWS_PREFIX     a finished library folder of an earlier build, used as it is
#   TARNU_HOST_BUILD         a native build folder of this project whose tools to use
#   TARNU_JOBS               parallel compile jobs (all processors)
#   TARNU_VERSION_SUFFIX     text after the version ("+dirty": scripts/release.sh --dirty)
#
# The zip's entries are in name order, each with the time SOURCE_DATE_EPOCH
# (or of the last commit) and no owner: strip-nondeterminism makes them so.
# The programs carry that time too (the strip of `cpack` writes it into them).
set -euo pipefail
cd "$(dirname "$0")/.."
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null || echo 0)}
export SOURCE_DATE_EPOCH
TARNU_ROOT=$PWD
TARNU_JOBS=${TARNU_JOBS:-$(nproc)}
BUILD_DIR=${TARNU_WINDOWS_BUILD_DIR:-build-windows}
source scripts/windows/sdl-libraries.bash

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"

# --- Debian packages ------------------------------------------------------
PACKAGES=(
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
  cmake ninja-build pkg-config dpkg-dev zip strip-nondeterminism
  # The asset builder and the icon writer run on the build machine.
  build-essential libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libfontconfig-dev
  imagemagick
)
source scripts/lib/debian_packages.bash
ensure_packages "${PACKAGES[@]}"

# --- deb-src entry --------------------------------------------------------
# apt-get source needs one for the suites the binary packages come from
# (a library may be at a version of the security archive).
if ! grep -rqsE '^(deb-src |Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  echo "Adding deb-src entries for Debian $codename"
  printf 'Types: deb-src\nURIs: %s\nSuites: %s\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n\n' \
    http://deb.debian.org/debian "$codename $codename-updates" \
    http://deb.debian.org/debian-security "$codename-security" |
    $SUDO tee /etc/apt/sources.list.d/tarnu-debian-src.sources >/dev/null
  $SUDO apt-get -o DPkg::Lock::Timeout=900 update -qq
fi

# --- SDL libraries --------------------------------------------------------
CACHE_ROOT=${TARNU_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tarnu/windows}
KEY=$(windows_libraries_key "$TARNU_ROOT")
PREFIX=${TARNU_WINDOWS_PREFIX:-$CACHE_ROOT/$KEY}
if [ -n "${TARNU_WINDOWS_PREFIX:-}" ] && [ ! -f "$PREFIX/.complete" ]; then
  echo "No finished library build in TARNU_WINDOWS_PREFIX=$PREFIX" >&2
  exit 1
fi
# Two builds at once wait for each other instead of filling one cache folder.
mkdir -p "$CACHE_ROOT"
exec 9>"$CACHE_ROOT/.lock"
flock 9
if [ ! -f "$PREFIX/.complete" ]; then
  echo "Building the SDL libraries for Windows into $PREFIX"
  build_windows_libraries "$PREFIX" "$CACHE_ROOT/work-$KEY"
  touch "$PREFIX/.complete"
else
  echo "SDL libraries for Windows: $PREFIX"
fi
flock -u 9

# --- The build machine's tools --------------------------------------------
# The asset builder and the icon writer run here: a native build of just
# those two, whose exported targets the cross build imports; or those of a
# native build folder made before (TARNU_HOST_BUILD: scripts/release.sh
# gives the Debian package's).
if [ -n "${TARNU_HOST_BUILD:-}" ]; then
  HOST_BUILD=$(realpath "$TARNU_HOST_BUILD")
else
  HOST_BUILD=$(realpath -m "$BUILD_DIR/host")
  cmake -S . -B "$HOST_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DTARNU_BENCH=OFF >/dev/null
fi
cmake --build "$HOST_BUILD" --target tarnu-asset-builder tarnu-icon-png -j"$TARNU_JOBS"

# --- The game -------------------------------------------------------------
# The folders' names stay out of the programs' debugging information: a
# clone anywhere builds the same bytes.
prefix_maps="-ffile-prefix-map=$TARNU_ROOT=/tarnu"
build_abs=$(realpath -m "$BUILD_DIR")
[[ $build_abs == "$TARNU_ROOT"/* ]] || prefix_maps+=" -ffile-prefix-map=$build_abs=/tarnu-build"
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$TARNU_ROOT/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_CXX_FLAGS="$prefix_maps" \
  -DTARNU_WINDOWS_PREFIX="$PREFIX" -DTARNU_HOST_BUILD="$HOST_BUILD" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DTARNU_BENCH=OFF \
  -DTARNU_VERSION_SUFFIX="${TARNU_VERSION_SUFFIX:-}" >/dev/null
cmake --build "$BUILD_DIR" -j"$TARNU_JOBS"
rm -rf "$BUILD_DIR/dist"
(cd "$BUILD_DIR" && cpack -G ZIP >/dev/null)
zip=$(echo "$BUILD_DIR"/dist/tarnu-*-windows-x86_64.zip)
[ -f "$zip" ] || { echo "cpack wrote no $BUILD_DIR/dist/tarnu-VERSION-windows-x86_64.zip" >&2; exit 1; }
strip-nondeterminism --type zip --timestamp "$SOURCE_DATE_EPOCH" "$zip" >/dev/null
echo "Windows release: $zip ($(du -k "$zip" | cut -f1) KiB)"
