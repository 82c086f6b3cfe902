#!/usr/bin/env bash
# Builds the Windows release (scripts/build-windows.sh), unpacks its zip in a
# folder whose name has accents, and tests it under Wine against the Linux
# build (build/, made by scripts/setup.sh when it is not there):
#
#   tests/windows/release_contents.sh  the zip holds the whole game
#   tests/windows/replay_traces.sh     every replay trace equals Linux's
#   tests/windows/real_window.sh       tarnu.exe's menu in a real window;
#                                      SALIR; --record plays back alike
#   tests/windows/records_save.sh      saving the record, and its failures
#   tests/windows/gamepad.sh           a start without a pad, with a controller
#                                      list; the training flight by a pad
#   tests/windows/closed_game_ends.sh  closing a flight with About or the
#                                      records window left open ends the game
#
# Installs Wine and the X tools it needs from Debian.
#
#   scripts/test-windows.sh [ZIP]   with ZIP (a release's
#   tarnu-VERSION-windows-x86_64.zip), that zip is tested instead of
#   building one.
set -euo pipefail
zip=${1:+$(realpath "$1")}
cd "$(dirname "$0")/.."
root=$PWD
started=$SECONDS

if [ -z "$zip" ]; then
  bash scripts/build-windows.sh
  zip=$(echo "${TARNU_WINDOWS_BUILD_DIR:-build-windows}"/dist/tarnu-*-windows-x86_64.zip)
fi
[ -f "$zip" ] || { echo "test-windows: no zip $zip" >&2; exit 1; }

PACKAGES=(wine wine64 xvfb xauth xdotool x11-utils imagemagick python3 unzip)
source scripts/lib/debian_packages.bash
ensure_packages "${PACKAGES[@]}"

linux_build=${TARNU_BUILD_DIR:-build}
[ -x "$linux_build/runtime/tarnu-replay" ] || bash scripts/setup.sh
linux_runtime=$(cd "$linux_build/runtime" && pwd)

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
folder="$unpacked/Juegos de Ñandú y Łódź"
mkdir "$folder"
unzip -q "$zip" -d "$folder"
game="$folder/$(basename "$zip" .zip)"

failed=0
for test in release_contents replay_traces real_window records_save gamepad closed_game_ends; do
  bash "$root/tests/windows/$test.sh" "$game" "$linux_runtime" || failed=1
done
echo "Windows tests: $((SECONDS - started)) s in all"
exit "$failed"
