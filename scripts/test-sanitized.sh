#!/usr/bin/env bash
# Builds the game and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-sanitize/ and runs the test suite
# there (all but the whole flights in real time, see below). Any memory
# error, leak or undefined behaviour ends the program that has it, and so
# fails its test. Run scripts/setup.sh first
# (scripts/test.sh does).
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD_DIR="${TARNU_SANITIZE_BUILD_DIR:-build-sanitize}"
# -O1 with line tables only: the usual level for the sanitizers, and a build
# about three times faster than -O2 -g; assertions stay on.
cmake -S . -B "$BUILD_DIR" -DTARNU_SANITIZE=ON -DTARNU_BENCH=OFF -DCMAKE_BUILD_TYPE=Sanitize \
  -DCMAKE_CXX_FLAGS="-O1 -g1" >/dev/null
cmake --build "$BUILD_DIR" -j"$(nproc)"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizer/lsan.supp:print_suppressions=0"
# Real windows draw through SDL's own framebuffer, not through Mesa's GL
# driver: Mesa, loaded and unloaded by SDL, leaves allocations behind that
# the leak checker can no longer name.
export SDL_FRAMEBUFFER_ACCELERATION=0
export SDL_AUDIODRIVER=dummy
# The whole flights flown in real time (label realtime_flight, five minutes
# of the clock) are left to the unsanitized run: the sanitizers would look at
# the same code, which the replay scenarios here run through to the award.
ctest --test-dir "$BUILD_DIR" --output-on-failure -j"$(nproc)" -LE realtime_flight
