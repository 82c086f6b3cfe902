#!/usr/bin/env bash
# The browser build and its tests:
#   1. builds the site (scripts/build-web.sh);
#   2. runs every replay scenario of tests/replay/ through the replay driver
#      under Node (ctest in build-web/): the native traces, byte for byte;
#   3. flies the benchmark flights (bench/scripts/) under Node and natively
#      (the native build the web build took its files from) and compares the
#      whole traces;
#   4. draws every screen of tests/web/captions/ under Node with the page's
#      font files (cut down to the glyphs the game can draw) and with the
#      whole ones: the pictures must be the same;
#   5. measures every text the game can show, in every font it draws in
#      (tests/web/caption_catalogue.py), and every pair of characters, under
#      Node with the page's fonts and natively: the sizes must be the same;
#   6. drives the page in headless Chromium (tests/web/), its recordings
#      played by the native tarnu-replay;
#   7. the site, each file gzip -9 as a server would send it, stays under 2 MB.
# Prints how long each part took.
#
#   scripts/test-web.sh [TREE]   with TREE, the unpacked source of a release
#   (build-release/work/tarnu-VERSION, kept by check-reproducible.sh
#   --keep-first): its site and tools, as the release built them, are tested
#   instead of building new ones (step 1 is left out).
set -euo pipefail
tree=${1:-}
cd "${tree:-$(dirname "$0")/..}"
[ -z "$tree" ] || [ -d build-web/dist ] || { echo "test-web: no site built in $tree/build-web" >&2; exit 1; }
source scripts/lib/debian_packages.bash
ROOT=$PWD
export NODE_PATH=/usr/share/nodejs

declare -a TIMES=()
part() {
  local name=$1 started=$SECONDS
  shift
  echo "== test-web: $name"
  "$@"
  TIMES+=("$name: $((SECONDS - started)) s")
}

build() { bash scripts/build-web.sh; }

node_replays() { ctest --test-dir build-web --output-on-failure -j"${TARNU_JOBS:-2}"; }

# The long flights: the same script natively and under Node, whole traces.
# The native build the web build took its files from.
host_build() { sed -n 's/^TARNU_HOST_BUILD:PATH=//p' build-web/CMakeCache.txt; }

same_flights() {
  local host native work
  host=$(host_build)
  cmake --build "$host" -j"${TARNU_JOBS:-$(nproc)}" --target tarnu-replay >/dev/null
  native="$host/runtime"
  work=$(mktemp -d)
  for script in bench/scripts/*.replay; do
    (cd "$native" && ./tarnu-replay "$ROOT/$script" >"$work/native.out" 2>&1) || true
    (cd build-web/runtime && node ../tarnu-replay.js "$ROOT/$script" >"$work/web.out" 2>&1) || true
    if ! cmp -s "$work/native.out" "$work/web.out"; then
      echo "test-web: $script: the trace under Node differs from the native one" >&2
      diff -u "$work/native.out" "$work/web.out" | head -40 >&2
      rm -rf "$work"
      return 1
    fi
    echo "same trace: $script ($(wc -l <"$work/web.out") lines)"
  done
  rm -rf "$work"
}

same_captions() {
  local work copy script shots=0
  work=$(mktemp -d)
  cp -R build-web/runtime "$work/cut"
  cp -R build-web/runtime "$work/whole"
  cp "$(host_build)"/runtime/fonts/*.ttf "$work/whole/fonts/"
  for copy in cut whole; do
    # "Ñandú Ágata €…«»¿¡ ÿþ Estrella Púrpura" in Windows-1252.
    printf '\xd1and\xfa \xc1gata \x80\x85\xab\xbb\xbf\xa1 \xff\xfe Estrella P\xfarpura\r\n' >"$work/$copy/RECORD.TXT"
    for script in tests/web/captions/*.replay; do
      (cd "$work/$copy" && node "$ROOT/build-web/tarnu-replay.js" "$ROOT/$script" >/dev/null)
    done
  done
  for picture in "$work"/whole/*.png; do
    shots=$((shots + 1))
    if ! cmp -s "$picture" "$work/cut/$(basename "$picture")"; then
      echo "test-web: $(basename "$picture") differs with the page's font files" >&2
      rm -rf "$work"
      return 1
    fi
  done
  rm -rf "$work"
  ((shots > 0)) || { echo "test-web: the caption scripts drew no pictures" >&2; return 1; }
  echo "same pictures with the page's fonts: $shots screens"
}

same_sizes() {
  local host work
  host=$(host_build)
  cmake --build "$host" -j"${TARNU_JOBS:-$(nproc)}" --target tarnu-caption-sizes >/dev/null
  work=$(mktemp -d)
  python3 tests/web/caption_catalogue.py src >"$work/catalogue"
  (cd "$host/runtime" && ./tarnu-caption-sizes "$work/catalogue" >"$work/native")
  (cd build-web/runtime && node ../tarnu-caption-sizes.js "$work/catalogue" >"$work/web")
  if ! cmp -s "$work/native" "$work/web"; then
    echo "test-web: text measures differently in the page's build:" >&2
    diff "$work/native" "$work/web" | head -20 >&2
    rm -rf "$work"
    return 1
  fi
  echo "same sizes: $(grep -c '^font ' "$work/web") fonts, $(grep -c '^text ' "$work/catalogue") texts" \
    "and every pair of characters in each"
  rm -rf "$work"
}

browser_tests() {
  ensure_packages chromium
  # Debian's nodejs comes without npm (some other Node.js packages bring it).
  command -v npm >/dev/null || ensure_packages npm
  (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
  # The page's recordings are played by the native replay driver.
  cmake --build "$(host_build)" -j"${TARNU_JOBS:-$(nproc)}" --target tarnu-replay >/dev/null
  (cd tests/web && node --test --test-concurrency=1 ./*.test.mjs)
}

site_size() {
  local total=0 file
  while IFS= read -r -d '' file; do
    total=$((total + $(gzip -9c "$file" | wc -c)))
  done < <(find build-web/dist -type f -print0)
  echo "the site: $total bytes gzip"
  ((total < 2000000)) || { echo "test-web: the site is $total bytes gzip, not under 2 MB" >&2; return 1; }
}

[ -n "$tree" ] || part "build" build
part "replay scenarios under Node" node_replays
part "benchmark flights, Node against native" same_flights
part "the page's fonts against the whole files" same_captions
part "every text's size, Node against native" same_sizes
part "browser tests (headless Chromium)" browser_tests
part "site size" site_size
printf 'test-web: %s\n' "${TIMES[@]}"
