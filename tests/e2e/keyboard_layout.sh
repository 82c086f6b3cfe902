#!/usr/bin/env bash
# The engine keys on a French (AZERTY) keyboard, whose top row types
# & é " ' ( - without shift: xdotool sends those keys' codes under the
# layout `setxkbmap fr` gives the X server, and the training flight takes
# them as 1 to 6. The recording says what reached the game (digits), and
# played headless it shows the engine where the keys left it.
# Usage: keyboard_layout.sh RUNTIME_FOLDER. Exit 77: no Xvfb.
set -u
runtime=${1:?usage: keyboard_layout.sh RUNTIME_FOLDER}

# shellcheck source=xvfb_session.bash
source "$(dirname "$0")/xvfb_session.bash"

command -v setxkbmap >/dev/null 2>&1 || fail "setxkbmap is missing (scripts/setup.sh installs it)"
[ -x "$runtime/tarnu-replay" ] || fail "no tarnu-replay in $runtime"
game_folder "$work/game"
cd "$work/game" || fail "no scratch folder"
setxkbmap fr || fail "setxkbmap fr failed"
setxkbmap -query | grep -Eq '^layout: +fr$' || fail "the X server did not take the French layout"

"$runtime/tarnu" --record played.replay --trace >played.trace 2>"$work/game.log" &
game_pid=$!
trace_file=$PWD/played.trace
show_screen Form1
xdotool mousemove $(at 248 225) click --repeat 2 --delay 80 1   # ENTRENAMIENTO DE PILOTOS
show_screen Form2
xdotool mousemove $(at 288 125) click 1                          # the F-4
clicks_apart
xdotool mousemove $(at 527 424) click 1                          # VUELO LIBRE
show_screen Form3

# "é" (the 2 key), "(" (the 5 key), then "&" (the 1 key) and "(" again.
xdotool key --delay 60 eacute parenleft ampersand parenleft
wait_until "the keys did not reach the recording" grep -q '^key 5$' played.replay
xdotool key s
wait_for_end "after s"
[ "$code" = 0 ] || fail "the game ended with $code"

keys=$(grep '^key ' played.replay | tr '\n' ',')
[ "$keys" = "key 2,key 5,key 1,key 5,key s," ] || fail "the top row reached the game as: $keys"
# Played headless up to before the "s": the engine at 5.
grep -v '^key s$' played.replay >engine.replay
echo "print Form3.velocidad" >>engine.replay
"$runtime/tarnu-replay" engine.replay >engine.trace 2>"$work/replay.log" || fail "replay: $(cat "$work/replay.log")"
grep -q 'Form3.velocidad .*caption="Match 3 Vel Máxima"' engine.trace ||
  fail "the engine is not at 5: $(grep velocidad engine.trace)"
echo "ok: the AZERTY top row reached the flight as $keys"
