#!/usr/bin/env bash
# Gamepads in real windows, through SDL's virtual pad (tarnu-replay
# --realtime plays a script's `pad` lines on it, so they reach the game as
# SDL events, as a real pad's do; the hint lets a window without the focus
# take them under Xvfb):
# - the training flight by pad alone, from the menu to Back: the keys and
#   clicks it became (tarnu-replay --record) are those a player with a mouse
#   and a keyboard makes, and they replay headless to the same trace;
# - a pad plugged in during a flight, then pulled out while it holds "up":
#   the climb stops with it, and a pad plugged in again quits with Back.
# Usage: gamepad.sh RUNTIME_FOLDER. Exit 77: no Xvfb.
set -u
runtime=${1:?usage: gamepad.sh RUNTIME_FOLDER}

# shellcheck source=xvfb_session.bash
source "$(dirname "$0")/xvfb_session.bash"

[ -x "$runtime/tarnu-replay" ] || fail "no tarnu-replay in $runtime"
game_folder "$work/game"
cd "$work/game" || fail "no scratch folder"
export SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS=1

# The flight by pad (the moves timed to land on the controls: the pointer
# starts in the middle of the menu, 0.15 pixels a millisecond, 0.45 once held
# for 500 ms), shared with the Windows test.
cp "$e2e_dir/training_by_pad.replay" pad.replay || fail "no pad script"
# The mouse's pointer, where the pad's goes on from, in the middle of the menu.
xdotool mousemove $((200 + 316)) $((112 + 224))
"$runtime/tarnu-replay" --realtime --record played.replay pad.replay >played.trace 2>summary.txt ||
  fail "the pad flight ended with $?: $(cat summary.txt) $(tail -5 played.trace)"
grep -q 'note' played.trace && fail "the pad did not reach the game: $(grep note played.trace)"
tail -n1 played.trace | grep -Eq '^[0-9]+ quit 0$' || fail "Back did not quit: $(tail -n3 played.trace)"
grep -Eq '^[0-9]+ activate Form3$' played.trace || fail "no flight: $(cat played.trace)"

# What the pad became: the controls a mouse clicked, in order, then keys.
grep -q 'pad' <(grep -v '^#' played.replay) && fail "the recording holds pad lines: $(cat played.replay)"
clicked=$(grep -v -e '^#' -e '^key ' played.replay | grep -o 'Form[0-9]\.[A-Za-z0-9]*' | uniq | tr '\n' ',')
[ "$clicked" = "Form1.Label1,Form2.Image4,Form2.Label4," ] || fail "the pad clicked: $clicked"
keys=$(grep '^key ' played.replay | uniq -c | sed -E 's/^ *//' | tr '\n' ',')
[[ "$keys" =~ ^([0-9]+)\ key\ a,1\ key\ 2,1\ key\ 3,1\ key\ 2,1\ key\ z,1\ key\ b,1\ key\ s,$ ]] ||
  fail "the pad typed: $keys"
repeats=${BASH_REMATCH[1]}
# Held for a second: at once, after 500 ms, then every 33 ms.
((repeats >= 15 && repeats <= 18)) || fail "a held for a second typed $repeats times"

"$runtime/tarnu-replay" played.replay >replayed.trace 2>replay.err || fail "the recording replays with $?: $(cat replay.err)"
diff played.trace replayed.trace >trace.diff || fail "the recording replays differently: $(head -20 trace.diff)"

# Hot-plug: the flight started with the mouse, the pad comes and goes.
cat >hotplug.replay <<'SCRIPT'
wait 100
dblclick Form1.Label1
click Form2.Image4
click Form2.Label4
wait 500
pad plug
wait 200
pad down dpup
wait 800
pad unplug
wait 50
print TrainingPlaneTop
wait 700
print TrainingPlaneTop
pad plug
wait 200
pad press back
wait 100
SCRIPT
"$runtime/tarnu-replay" --realtime hotplug.replay >hotplug.trace 2>summary.txt ||
  fail "the hot-plug flight ended with $?: $(cat summary.txt) $(tail -5 hotplug.trace)"
grep -q 'note' hotplug.trace && fail "the pad did not reach the game: $(grep note hotplug.trace)"
mapfile -t tops < <(sed -nE 's/^[0-9]+ TrainingPlaneTop=([0-9-]+)$/\1/p' hotplug.trace)
[ "${#tops[@]}" = 2 ] || fail "no plane positions: $(cat hotplug.trace)"
((tops[0] < 200)) || fail "the plugged-in pad did not climb: ${tops[0]}"
[ "${tops[0]}" = "${tops[1]}" ] || fail "the climb went on after the pad was pulled out: ${tops[*]}"
tail -n1 hotplug.trace | grep -Eq '^[0-9]+ quit 0$' || fail "Back of the pad plugged in again did not quit: $(tail -n3 hotplug.trace)"
echo "ok: pad flight of ${repeats} climbs recorded as keys and clicks, replayed alike; hot-plug in flight"
