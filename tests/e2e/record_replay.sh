#!/usr/bin/env bash
# A real game recorded and played again: the enemy-lines flight at engine 6,
# flown with xdotool (climbs and dives) until a missile hits, the score
# notice closed with Return. `tarnu --record --trace` writes the script of
# what the player did and prints what happened; `tarnu-replay` plays the
# script on the virtual clock and must print the same, line for line. The
# script, both traces and their difference stay in the working directory.
# Usage: record_replay.sh RUNTIME_FOLDER. Exit 77: no Xvfb.
set -u
runtime=${1:?usage: record_replay.sh RUNTIME_FOLDER}

# shellcheck source=xvfb_session.bash
source "$(dirname "$0")/xvfb_session.bash"

[ -x "$runtime/tarnu-replay" ] || fail "no tarnu-replay in $runtime"
for folder in played replayed; do game_folder "$work/$folder"; done
cd "$work/played" || fail "no scratch folder"

"$runtime/tarnu" --record "$out_dir/played.replay" --trace >"$out_dir/played.trace" 2>"$work/game.log" &
game_pid=$!

# Every state is waited for (wait_until), up to a generous deadline: a line
# of the trace (the game has done it) or a mapped window (it can be clicked).
trace_file=$out_dir/played.trace
click_at() { xdotool mousemove $(at "$1" "$2") click 1; }

show_screen Form1
xdotool mousemove $(at 200 281) click --repeat 2 --delay 80 1   # "MISIÓN DE COMBATE"
show_screen mision
click_at 560 160                                                # the enemy-lines option
click_at 308 404                                                # "ADELANTE"
show_screen misionlineas
click_at 300 116                                                # the F-18
click_at 452 168                                                # "VOLAR"
show_screen misionlineas1

# Engine 6, a climb and a dive at once (the first missiles are still far),
# then climbs and dives until one meets the plane.
xdotool type --delay 40 6aza
for _ in $(seq 40); do
  traced 'load misionlineas1.avion bmp/bom.bmp' && break
  xdotool type --delay 40 aaaa
  traced 'load misionlineas1.avion bmp/bom.bmp' && break
  xdotool type --delay 40 zzzzzz
  xdotool type --delay 40 aa
done
wait_until "no hit" traced 'load misionlineas1.avion bmp/bom.bmp'
wait_until "no score notice" traced 'notice "Tienes  [0-9]+   puntos"'
# Return on the notice (under the pointer: no window manager gives focus).
box() {
  box_window=$(for w in $(xdotool search --onlyvisible --name '^Tarnu$' 2>/dev/null); do
    xdotool getwindowgeometry "$w" | grep -q 'Geometry: 632x' || echo "$w"
  done | head -n1)
  [ -n "$box_window" ]
}
wait_until "no window for the notice" box
eval "$(xdotool getwindowgeometry --shell "$box_window")"
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) key Return
wait_for_end "after Return on the score notice"
[ "$code" = 0 ] || fail "the game ended with $code"
traced 'quit 0' || fail "the trace does not end with the quit: $(tail -n2 "$out_dir/played.trace")"

grep -Eq '^mousedown misionlineas\.Image10 -?[0-9]+ -?[0-9]+$' "$out_dir/played.replay" &&
  grep -Eq '^mouseup misionlineas\.Image10 -?[0-9]+ -?[0-9]+$' "$out_dir/played.replay" || fail "no click on VOLAR in the script"
grep -Eq '^key 6$' "$out_dir/played.replay" || fail "no engine 6 in the script"
grep -Eq '^key a$' "$out_dir/played.replay" && grep -Eq '^key z$' "$out_dir/played.replay" ||
  fail "no climbs and dives in the script"
grep -Eq '^ok$' "$out_dir/played.replay" || fail "no ok in the script"

cd "$work/replayed" || fail "no scratch folder"
"$runtime/tarnu-replay" "$out_dir/played.replay" >"$out_dir/replayed.trace" 2>"$work/replay.log"
code=$?
[ "$code" = 0 ] || fail "tarnu-replay ended with $code: $(cat "$work/replay.log")"
diff "$out_dir/played.trace" "$out_dir/replayed.trace" >"$out_dir/record_replay.diff" ||
  fail "the replay parts from the real game: $(head -n 20 "$out_dir/record_replay.diff")"
echo "ok: $(wc -l <"$out_dir/played.replay") lines of script, $(wc -l <"$out_dir/played.trace") lines of trace alike;" \
  "hit at $(grep -m1 'avion bmp/bom.bmp' "$out_dir/played.trace" | cut -d' ' -f1) ms"
exit 0
