#!/usr/bin/env bash
# Builds the game for the browser into build-web/dist/ (index.html, the
# game's .js and .wasm, and its packed data), and the replay driver for Node
# into build-web/tarnu-replay.js.
#
# Everything comes from Debian: its Emscripten, and SDL2, SDL2_ttf (with
# FreeType and HarfBuzz) and SDL2_mixer built from Debian's own sources at the
# versions the Linux build uses. Those libraries are built once into
# ~/.cache/tarnu/web/<versions>/ (TARNU_WEB_CACHE moves it) and kept there.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
APT=($SUDO env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900)

# The source packages come from the suite the machine runs.
ensure_deb_src() {
  if apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Package: libsdl2$'; then return; fi
  local suite
  suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
  $SUDO tee /etc/apt/sources.list.d/tarnu-debian-src.sources >/dev/null <<EOF
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $suite $suite-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  "${APT[@]}" update -qq
}

source scripts/lib/debian_packages.bash

# The version of a package Debian would install here (the Linux build's).
candidate_version() {
  apt-cache policy "$1" | sed -n 's/^  Candidate: //p'
}

ensure_packages emscripten nodejs cmake make dpkg-dev python3 python3-fonttools
ensure_deb_src

# Debian's emcc runs its JavaScript tools with the machine's node, which
# does not look where Debian puts their modules.
export NODE_PATH=/usr/share/nodejs

SDL_VERSION=$(candidate_version libsdl2-dev)
TTF_VERSION=$(candidate_version libsdl2-ttf-dev)
MIXER_VERSION=$(candidate_version libsdl2-mixer-dev)
IMAGE_VERSION=$(candidate_version libsdl2-image-dev)
FREETYPE_VERSION=$(candidate_version libfreetype-dev)
HARFBUZZ_VERSION=$(candidate_version libharfbuzz-dev)
EMSCRIPTEN_VERSION=$(dpkg-query -W -f='${Version}' emscripten)
JOBS="${TARNU_JOBS:-$(nproc)}"

# Configure checks (HAVE_...: one compile and link of a test program each,
# seconds apiece with emcc, and SDL2 alone asks over 300) answer the same on
# every machine with the same Emscripten and library versions. Their answers
# are kept in cmake/web/checks/ and given to CMake up front when the versions
# match; a library configured without them leaves its answers in the cache
# folder (checks/), for copying there.
CHECKS_DIR="$ROOT/cmake/web/checks"
# Files laid over a library's unpacked source (cmake/web/overlays/SOURCE/).
OVERLAYS="$ROOT/cmake/web/overlays"
seed_for() {
  local source=$1 version=$2
  echo "$CHECKS_DIR/${source}_${version}_emscripten-${EMSCRIPTEN_VERSION}.cmake"
}
record_checks() {
  local source=$1 version=$2 cache=$3
  mkdir -p "$CACHE/checks"
  {
    echo "# Emscripten ${EMSCRIPTEN_VERSION}'s answers to the configure checks of $source $version."
    sed -n 's/^\(HAVE_[A-Za-z0-9_]*\|STDC_HEADERS\|LIBC_IS_GLIBC\):INTERNAL=\(.*\)$/set(\1 "\2" CACHE INTERNAL "")/p' "$cache"
  } >"$CACHE/checks/$(basename "$(seed_for "$source" "$version")")"
}

# One library: its Debian source, configured with emcmake, installed into
# the prefix, built for size. A stamp file marks it done.
build_library() {
  local source=$1 version=$2
  shift 2
  local stamp="$CACHE/$source.done"
  [ -f "$stamp" ] && return
  echo "build-web: building $source $version for the browser (once, kept in $CACHE)"
  mkdir -p "$CACHE/src"
  # dpkg-source unpacks into SOURCE-UPSTREAMVERSION (no epoch, no Debian revision).
  local upstream=${version#*:}
  upstream=${upstream%-*}
  local src="$CACHE/src/$source-$upstream"
  rm -rf "$src"
  (cd "$CACHE/src" && apt-get source -qq "$source=$version" >/dev/null) ||
    { echo "build-web: apt-get source $source=$version failed" >&2; exit 1; }
  [ -d "$OVERLAYS/$source" ] && cp -R "$OVERLAYS/$source/." "$src/"
  rm -rf "$CACHE/build/$source"
  local seed
  seed=$(seed_for "$source" "$version")
  local seed_args=()
  [ -f "$seed" ] && seed_args=(-C "$seed")
  local started=$SECONDS
  emcmake cmake "${seed_args[@]}" -S "$src" -B "$CACHE/build/$source" -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$CACHE/$source.configure.log"
  [ -f "$seed" ] || record_checks "$source" "$version" "$CACHE/build/$source/CMakeCache.txt"
  local configured=$SECONDS
  cmake --build "$CACHE/build/$source" -j"$JOBS" >"$CACHE/$source.build.log"
  cmake --install "$CACHE/build/$source" >/dev/null
  echo "build-web: $source configured in $((configured - started)) s, built in $((SECONDS - configured)) s"
  touch "$stamp"
}

build_libraries() {
  # Only what the game uses: video (the window's own surface, no renderer,
  # no OpenGL), events, audio, timers, files and gamepads (the browser's
  # Gamepad API, through SDL's joystick and game controller layers); the dummy drivers stay for
  # the replay driver under Node. Of the blitters, the ones the game's
  # surfaces need (plain copies, colour keys, alpha, 8-bit sources); the
  # generated per-format ones, RLE, YUV and RGB565 tables would only be more
  # code for the page to take in (whatever else comes up falls back to SDL's
  # general blitter).
  build_library libsdl2 "$SDL_VERSION" \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON -DSDL_THREADS=OFF \
    -DSDL_RENDER=OFF -DSDL_OPENGL=OFF -DSDL_OPENGLES=OFF -DSDL_JOYSTICK=ON -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF \
    -DSDL_SENSOR=OFF -DSDL_POWER=OFF -DSDL_LOCALE=OFF -DSDL_MISC=OFF -DSDL_FILESYSTEM=OFF -DSDL_LOADSO=OFF \
    -DSDL_DISKAUDIO=OFF \
    "-DCMAKE_C_FLAGS=-DSDL_HAVE_BLIT_AUTO=0 -DSDL_HAVE_RLE=0 -DSDL_HAVE_YUV=0 -DSDL_HAVE_BLIT_N_RGB565=0"
  # FreeType with the TrueType driver only (overlays/freetype: its module list).
  build_library freetype "$FREETYPE_VERSION" \
    -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  # HarfBuzz lays the text out, as Debian's SDL2_ttf does on the desktop:
  # without it SDL2_ttf adds up FreeType's rounded advances and a caption
  # comes out a few pixels wider. With FreeType's font functions, nothing
  # else; one thread (HB_NO_MT: no locks, no pthread in its CMake package).
  # HB_LEAN and the rest leave out what Latin captions never reach (colour
  # and bitmap glyphs, CFF, variations, Apple's tables, the API for
  # inspecting fonts): 265 kB less WebAssembly. Not HB_TINY: its HB_MINI
  # drops the old `kern` table, which the game's fonts kern by.
  build_library harfbuzz "$HARFBUZZ_VERSION" \
    -DHB_HAVE_FREETYPE=ON -DHB_HAVE_GLIB=OFF -DHB_HAVE_GOBJECT=OFF -DHB_HAVE_ICU=OFF -DHB_HAVE_GRAPHITE2=OFF \
    -DHB_HAVE_INTROSPECTION=OFF -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF \
    -DCMAKE_DISABLE_FIND_PACKAGE_Threads=ON "-DCMAKE_CXX_FLAGS=-DHB_NO_MT -DHB_LEAN -DHB_NO_AAT -DHB_NO_BORING_EXPANSION -DHB_NO_UCD_UNASSIGNED -DNDEBUG -D__OPTIMIZE_SIZE__"
  build_library libsdl2-ttf "$TTF_VERSION" \
    -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_INSTALL=ON
  # SDL2_mixer: WAV only (SDL2MIXER_VORBIS empty leaves the Ogg decoder out).
  build_library libsdl2-mixer "$MIXER_VERSION" \
    -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_WAVE=ON \
    -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF \
    -DSDL2MIXER_VORBIS= -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_INSTALL=ON
  # Only for the replay driver's desktop pictures: PNG written with the
  # library's own small deflate, no other format.
  build_library libsdl2-image "$IMAGE_VERSION" \
    -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON \
    -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SAVE=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JPG_SAVE=OFF -DSDL2IMAGE_AVIF=OFF \
    -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_INSTALL=ON
}

# The cache is keyed by the versions and by how the libraries are built
# (the functions above and the files laid over their sources): a change to
# either builds them anew.
RECIPE=$({ declare -f build_library build_libraries; find "$OVERLAYS" -type f | sort | xargs cat; } |
  sha256sum | cut -c1-12)
KEY="emscripten-${EMSCRIPTEN_VERSION}_sdl2-${SDL_VERSION}_ttf-${TTF_VERSION}_mixer-${MIXER_VERSION}_image-${IMAGE_VERSION}_freetype-${FREETYPE_VERSION}_harfbuzz-${HARFBUZZ_VERSION}_recipe-${RECIPE}"
KEY=${KEY//[:~+]/_}
CACHE="${TARNU_WEB_CACHE:-$HOME/.cache/tarnu/web}/$KEY"
PREFIX="$CACHE/prefix"

# Two builds at once (parallel work trees, a release beside CI) wait for each
# other here instead of writing the same cache folder together.
mkdir -p "$(dirname "$CACHE")"
exec 9>"$(dirname "$CACHE")/.lock"
flock 9
build_libraries
flock -u 9

# The asset builder runs on this machine: the pictures, sounds and fonts come
# from a native build of the project (build/, as scripts/setup.sh makes it,
# or one of its own here, without tests).
HOST="${TARNU_HOST_BUILD:-}"
if [ -z "$HOST" ]; then
  if [ -f build/CMakeCache.txt ]; then
    HOST=$ROOT/build
  else
    HOST=$ROOT/build-web/host
    TARNU_BUILD_DIR="$HOST" TARNU_BUILD_TYPE=Release \
      TARNU_CMAKE_ARGS="-DBUILD_TESTING=OFF -DTARNU_BENCH=OFF" bash scripts/setup.sh
  fi
fi
cmake --build "$HOST" -j"$JOBS" --target tarnu_assets tarnu-icon-png

WEB_BUILD=build-web
# Only the libraries built here, never the machine's own.
export PKG_CONFIG_LIBDIR="$PREFIX/lib/pkgconfig"
# Libraries built another way are in another folder: the packages found
# there before (SDL2_DIR ...) are in CMake's cache too, so it starts afresh.
if [ -f "$WEB_BUILD/CMakeCache.txt" ] && ! grep -q "^TARNU_WEB_LIBRARIES:PATH=$PREFIX\$" "$WEB_BUILD/CMakeCache.txt"; then
  rm -f "$WEB_BUILD/CMakeCache.txt"
fi
# TARNU_VERSION_SUFFIX: text after the version ("+dirty": scripts/release.sh --dirty).
if [ ! -f "$WEB_BUILD/CMakeCache.txt" ]; then
  emcmake cmake -S . -B "$WEB_BUILD" -DCMAKE_BUILD_TYPE=MinSizeRel -DTARNU_HOST_BUILD="$HOST" \
    -DTARNU_WEB_LIBRARIES="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX" \
    -DTARNU_VERSION_SUFFIX="${TARNU_VERSION_SUFFIX:-}"
elif ! grep -qxF "TARNU_VERSION_SUFFIX:STRING=${TARNU_VERSION_SUFFIX:-}" "$WEB_BUILD/CMakeCache.txt"; then
  cmake -B "$WEB_BUILD" -DTARNU_VERSION_SUFFIX="${TARNU_VERSION_SUFFIX:-}" >/dev/null
fi
cmake --build "$WEB_BUILD" -j"$JOBS"
echo "build-web: the site is in $WEB_BUILD/dist/ (bash scripts/serve-web.sh serves it)"
