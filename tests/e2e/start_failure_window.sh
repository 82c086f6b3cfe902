#!/usr/bin/env bash
# A sound file that cannot be opened stops the real game before the menu:
# a box titled "Application Error" with the reason, no main window, and once
# its OK is pressed the program ends with code 1. A screenshot stays in the
# working directory as start_failure_window.png.
# Usage: start_failure_window.sh RUNTIME_FOLDER. Exit 77: no Xvfb.
set -u
runtime=${1:?usage: start_failure_window.sh RUNTIME_FOLDER}

# shellcheck source=xvfb_session.bash
source "$(dirname "$0")/xvfb_session.bash"

[ -x "$runtime/tarnu" ] || fail "no tarnu in $runtime"
mkdir "$work/game"
cp -r "$runtime/tarnu" "$runtime/bmp" "$runtime/viones" "$runtime/sfx" "$runtime/fonts" "$work/game/" || fail "cannot copy the game"
rm "$work/game/sfx/misil.wav"
cd "$work/game" || fail "no scratch folder"

start_game "Application Error"
[ -z "$(xdotool search --onlyvisible --name '^Tarnu$' 2>/dev/null)" ] || fail "the main window opened"
wait_for_painted "$window"
import -window root "$out_dir/start_failure_window.png" || fail "no screenshot"

# OK lies centred near the bottom of the box.
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT - 24)) click 1
wait_for_end "after OK"
[ "$code" = 1 ] || fail "the program ended with code $code, not 1"
grep -q "misil.wav" "$work/game.log" || fail "stderr does not name the sound file"
echo "ok: \"Application Error\" names the missing sound; OK ends the program with code 1"
exit 0
