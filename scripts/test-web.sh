#!/usr/bin/env bash
# The browser build and its tests:
#   1. builds the site (scripts/build-web.sh);
#   2. runs every replay scenario of tests/replay/ through the replay driver
#      under Node (ctest in build-web/): the native traces, byte for byte;
#   3. flies the benchmark flights (bench/scripts/) under Node and natively
#      (the native build the web build took its files from) and compares the
#      whole traces;
#   4. drives the page in headless Chromium (tests/web/).
# Prints how long each part took.
set -euo pipefail
cd "$(dirname "$0")/.."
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
same_flights() {
  local host native work
  host=$(sed -n 's/^TARNU_HOST_BUILD:PATH=//p' build-web/CMakeCache.txt)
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

install_debian() {
  local SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 install -y -qq "$@"
}

browser_tests() {
  dpkg-query -W -f='${Status}' chromium 2>/dev/null | grep -q "install ok installed" || install_debian chromium
  # Debian's nodejs comes without npm (some other Node.js packages bring it).
  command -v npm >/dev/null || install_debian npm
  (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
  (cd tests/web && node --test --test-concurrency=1 ./*.test.mjs)
}

part "build" build
part "replay scenarios under Node" node_replays
part "benchmark flights, Node against native" same_flights
part "browser tests (headless Chromium)" browser_tests
printf 'test-web: %s\n' "${TIMES[@]}"
