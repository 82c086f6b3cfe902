#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/) with clang into build-fuzz/ and runs
# each on a scratch copy of its seed corpus for a while: 30 seconds by
# default, TARNU_FUZZ_SECONDS to change it (a long run is the same command
# with a larger number). TARNU_FUZZ_JOBS targets run at a time: all four by
# default, enough for a smoke run; 2, one a core, for a long run. Any
# crash, leak, hang (an input taking over 10 s) or allocation over 256 MB
# fails the run, and the input that did it is kept in the artifacts folder
# printed at the end.
# Needs clang and libclang-rt-14-dev (scripts/setup.sh installs them).
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD_DIR="${TARNU_FUZZ_BUILD_DIR:-build-fuzz}"
SECONDS_EACH="${TARNU_FUZZ_SECONDS:-30}"
JOBS="${TARNU_FUZZ_JOBS:-4}"
TARGETS=(picture sound records replay_script)

CC=clang CXX=clang++ cmake -S . -B "$BUILD_DIR" -DTARNU_FUZZ=ON -DBUILD_TESTING=OFF -DTARNU_BENCH=OFF >/dev/null
cmake --build "$BUILD_DIR" --target tarnu_fuzz -j"$(nproc)"

work=$(mktemp -d /tmp/tarnu-fuzz-smoke-XXXXXX)
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizer/lsan.supp:print_suppressions=0"
export SDL_AUDIODRIVER=dummy

run() {
  local target=$1
  mkdir -p "$work/$target/corpus" "$work/$target/artifacts"
  "$BUILD_DIR/fuzz/tarnu-fuzz-$target" -max_total_time="$SECONDS_EACH" -timeout=10 -malloc_limit_mb=256 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$work/$target/artifacts/" \
    "$work/$target/corpus" "fuzz/corpus/$target" >"$work/$target/log" 2>&1
}

pids=()
for target in "${TARGETS[@]}"; do
  run "$target" &
  pids+=($!)
  # No more than JOBS at a time: wait for the oldest before starting another.
  if ((${#pids[@]} >= JOBS)); then wait "${pids[0]}" || true; pids=("${pids[@]:1}"); fi
done
wait || true

failed=0
for target in "${TARGETS[@]}"; do
  log="$work/$target/log"
  done_line=$(grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -n1 || true)
  if [ -z "$done_line" ] || grep -qE 'ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error:|SUMMARY: ' "$log"; then
    echo "FAIL: fuzz target $target"
    tail -n 40 "$log" | sed 's/^/  /'
    failed=1
  else
    echo "ok: fuzz target $target: $done_line"
  fi
done
if ((failed)); then
  echo "artifacts and logs: $work"
  exit 1
fi
rm -rf "$work"
