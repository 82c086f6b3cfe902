#!/usr/bin/env bash
# Makes the README's pictures again from the code: the replay driver plays
# each docs/screenshots/NAME.replay, whose `shot` line writes NAME.png (a
# 1024x768 desktop), and the window named by the script's "# crop" line is
# cut out of it into docs/NAME.png.
# Usage: bash docs/make-screenshots.sh [BUILD_FOLDER]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${1:-${TARNU_BUILD_DIR:-build}}
command -v convert >/dev/null || { echo "ImageMagick's convert is missing (scripts/setup.sh installs it)" >&2; exit 1; }

[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build"
cmake --build "$build" --target tarnu-replay tarnu_assets -j"$(nproc)"
runtime=$(cd "$build/runtime" && pwd)

# A scratch folder with the assets, so no record of the player's is touched.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$runtime/bmp" "$runtime/viones" "$runtime/sfx" "$runtime/fonts" "$work/"

for script in docs/screenshots/*.replay; do
  name=$(basename "$script" .replay)
  crop=$(sed -n 's/^# crop \([0-9x+]*\)$/\1/p' "$script")
  [ -n "$crop" ] || { echo "$script: no \"# crop WxH+X+Y\" line" >&2; exit 1; }
  (cd "$work" && "$runtime/tarnu-replay" "$root/$script" >"$name.log") ||
    { echo "$script: the replay failed" >&2; cat "$work/$name.log" >&2; exit 1; }
  [ -s "$work/$name.png" ] || { echo "$script: no $name.png was shot" >&2; cat "$work/$name.log" >&2; exit 1; }
  convert "$work/$name.png" -crop "$crop" +repage -strip "docs/$name.png"
  echo "docs/$name.png"
done
