# Builds the Windows SDL libraries from Debian's source packages, the same
# versions as the Linux build's -dev packages, into a cache folder keyed by
# those versions. Sourced by scripts/build-windows.sh; changing this file,
# the toolchain file or its link wrapper starts a new cache entry.
#
#   SDL2        the window, input, audio and timer layer
#   FreeType    glyph outlines (static, inside SDL2_ttf.dll)
#   HarfBuzz    text shaping (static, inside SDL2_ttf.dll), as Debian's own
#               SDL2_ttf uses it: captions then measure alike on both systems
#   SDL2_ttf    fonts
#   SDL2_mixer  sound, WAV only
#   SDL2_image  PNG writing for the replay driver's screenshots
#
# Every other format, codec and sample program is left out.

# Debian source package of each library, found through its -dev package.
TARNU_WINDOWS_LIBRARIES=(
  "sdl2 libsdl2-dev"
  "freetype libfreetype-dev"
  "harfbuzz libharfbuzz-dev"
  "ttf libsdl2-ttf-dev"
  "mixer libsdl2-mixer-dev"
  "image libsdl2-image-dev"
)

# "SOURCE VERSION" of the source package behind a binary package: the
# installed one, or the one apt would install.
source_package_of() {
  local binary=$1 line
  line=$(dpkg-query -W -f='${db:Status-Status} ${source:Package} ${source:Version}\n' "$binary" 2>/dev/null || true)
  if [[ $line == installed\ * ]]; then
    echo "${line#installed }"
    return
  fi
  local source version
  source=$(apt-cache show --no-all-versions "$binary" | sed -n 's/^Source: \([^ ]*\).*/\1/p')
  version=$(apt-cache show --no-all-versions "$binary" | sed -n 's/^Version: //p')
  # A Source field may carry its own version in brackets.
  local source_version
  source_version=$(apt-cache show --no-all-versions "$binary" | sed -n 's/^Source: [^ ]* (\(.*\))$/\1/p')
  echo "${source:-$binary} ${source_version:-$version}"
}

# Prints the cache key: every source version, the compiler's, and the recipe's hash.
windows_libraries_key() {
  local here=$1 key="" entry short binary
  for entry in "${TARNU_WINDOWS_LIBRARIES[@]}"; do
    read -r short binary <<<"$entry"
    key+="${short}-$(source_package_of "$binary" | cut -d' ' -f2)_"
  done
  key+="gcc-$(dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix)_"
  key+=$(cat "$here/scripts/windows/sdl-libraries.bash" "$here/cmake/mingw-w64-x86_64.cmake" \
    "$here/cmake/windows/relative-link.sh" | sha256sum | cut -c1-8)
  echo "$key"
}

# Configures, builds and installs one CMake source tree into PREFIX. The
# work folder's name (it holds the user's home) is left out of what the
# compiler writes into the DLLs, so that another machine builds the same bytes.
cmake_into_prefix() {
  local source=$1 build=$2 prefix=$3
  shift 3
  local work
  work=$(dirname "$source")
  CFLAGS="-ffile-prefix-map=$work=/build" CXXFLAGS="-ffile-prefix-map=$work=/build" cmake -S "$source" -B "$build" -G Ninja -Wno-dev \
    -DCMAKE_TOOLCHAIN_FILE="$TARNU_ROOT/cmake/mingw-w64-x86_64.cmake" \
    -DTARNU_WINDOWS_PREFIX="$prefix" -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_BUILD_TYPE=Release "$@" >"$build.log" 2>&1 \
    || { tail -n 40 "$build.log"; return 1; }
  cmake --build "$build" -j"$TARNU_JOBS" >>"$build.log" 2>&1 || { tail -n 40 "$build.log"; return 1; }
  cmake --install "$build" >>"$build.log" 2>&1 || { tail -n 40 "$build.log"; return 1; }
}

# Fetches the sources with apt-get source into WORK and builds them into PREFIX.
build_windows_libraries() {
  local prefix=$1 work=$2 entry short binary source version
  rm -rf "$work" "$prefix"
  mkdir -p "$work" "$prefix"
  declare -A tree
  for entry in "${TARNU_WINDOWS_LIBRARIES[@]}"; do
    read -r short binary <<<"$entry"
    read -r source version <<<"$(source_package_of "$binary")"
    echo "  $source $version"
    echo "$source $version" >>"$prefix/versions.txt"
    # apt-get source unpacks the Debian tree, its patches applied.
    (cd "$work" && apt-get source -qq "$source=$version" >/dev/null 2>&1) \
      || { echo "apt-get source $source=$version failed (is there a deb-src entry?)" >&2; return 1; }
    tree[$short]=$(find "$work" -maxdepth 1 -mindepth 1 -type d -name "${source}-*" | head -n1)
  done

  echo "  building SDL2"
  cmake_into_prefix "${tree[sdl2]}" "$work/build-sdl2" "$prefix" \
    -DSDL_SHARED=ON -DSDL_STATIC=OFF -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=OFF
  # Each program picks its own subsystem (the game a window, the replay
  # driver a console), and each file that defines main includes SDL_main.h,
  # which renames it for SDL2main (the command line as UTF-8): sdl2.pc's
  # -mwindows and -Dmain=SDL_main would force both on everything.
  sed -i -e 's/ -mwindows//g' -e 's/ -Dmain=SDL_main//g' "$prefix/lib/pkgconfig/sdl2.pc"

  echo "  building FreeType"
  # As Debian builds it: no HarfBuzz, no bzip2. Compressed and bitmap-only
  # font formats (zlib, PNG, Brotli) are left out: the game's fonts are
  # plain TrueType.
  cmake_into_prefix "${tree[freetype]}" "$work/build-freetype" "$prefix" \
    -DBUILD_SHARED_LIBS=OFF -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON

  echo "  building HarfBuzz"
  cmake_into_prefix "${tree[harfbuzz]}" "$work/build-harfbuzz" "$prefix" \
    -DBUILD_SHARED_LIBS=OFF -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF \
    -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF -DHB_HAVE_INTROSPECTION=OFF

  echo "  building SDL2_ttf"
  cmake_into_prefix "${tree[ttf]}" "$work/build-ttf" "$prefix" \
    -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF

  echo "  building SDL2_mixer"
  cmake_into_prefix "${tree[mixer]}" "$work/build-mixer" "$prefix" \
    -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF \
    -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON

  echo "  building SDL2_image"
  cmake_into_prefix "${tree[image]}" "$work/build-image" "$prefix" \
    -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_BACKEND_WIC=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SAVE=ON \
    -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF \
    -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF \
    -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF \
    -DSDL2IMAGE_XV=OFF

  rm -rf "$work"
}
