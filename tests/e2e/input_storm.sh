#!/usr/bin/env bash
# Input storm: a seeded random stream of keys, clicks and double clicks
# through xdotool into the real game under a virtual X server, anywhere on
# its windows and boxes. The game may only ever end through its own ways
# out, with exit code 0 ("s", a double click on SALIR, the end of a
# flight); each time it does, it is started again and the storm goes on.
# At the end it must still be running. CI sends 250 events; the long run is
#   bash tests/e2e/input_storm.sh build/runtime 10000
# Usage: input_storm.sh RUNTIME_FOLDER [EVENTS] [SEED]. Exit 77: no Xvfb.
set -u
runtime=${1:?usage: input_storm.sh RUNTIME_FOLDER [EVENTS] [SEED]}
events=${2:-250}
seed=${3:-1}
runtime=$(cd "$runtime" && pwd) || { echo "FAIL: no runtime folder"; exit 1; }

# shellcheck source=xvfb_session.bash
source "$(dirname "$0")/xvfb_session.bash"

[ -x "$runtime/tarnu" ] || fail "no tarnu in $runtime"
mkdir "$work/game"
cp -r "$runtime/tarnu" "$runtime/bmp" "$runtime/viones" "$runtime/sfx" "$runtime/fonts" "$work/game/" || fail "cannot copy the game"
cd "$work/game" || fail "no scratch folder"

RANDOM=$seed
# The flight keys above all, their capitals, "s" now and then, keys that
# press a box's OK, and a few that mean nothing to the game.
keys=(a a a a z z z z 1 2 3 4 5 6 b b s A Z B S space Return Escape Tab BackSpace x q 0 7 ntilde)

# A point on the main window most of the time, anywhere on the desktop
# (the About and records windows, the boxes) otherwise.
point() {
  if ((RANDOM % 4)); then
    echo "$((200 + RANDOM % 632)) $((112 + RANDOM % 449))"
  else
    echo "$((RANDOM % 1024)) $((RANDOM % 768))"
  fi
}

start_game
sent=0
ends=0
while ((sent < events)); do
  # A batch of events in one xdotool run, then a look at the game.
  batch=()
  for ((i = 0; i < 20 && sent < events; i++, sent++)); do
    roll=$((RANDOM % 100))
    if ((roll < 55)); then
      batch+=(key --delay 5 "${keys[RANDOM % ${#keys[@]}]}")
    elif ((roll < 90)); then
      batch+=(mousemove $(point) click 1)
    else
      batch+=(mousemove $(point) click --repeat 2 --delay 60 1)
    fi
    batch+=(sleep 0.01)
  done
  xdotool "${batch[@]}" 2>/dev/null
  if ! kill -0 "$game_pid" 2>/dev/null; then
    wait "$game_pid"
    code=$?
    game_pid=""
    [ "$code" = 0 ] || fail "the game ended with code $code after $sent events"
    ends=$((ends + 1))
    start_game
  fi
done
# Once the game has answered after the last event, it has handled them all.
if x11 ping "$window" "$deadline"; then
  :
elif kill -0 "$game_pid" 2>/dev/null; then
  fail "the game did not answer within $deadline s after the storm"
else
  wait "$game_pid"
  code=$?
  [ "$code" = 0 ] || fail "the game ended with code $code at the end"
fi
echo "ok: $events random keys and clicks; the game ended $ends times through its own ways out (code 0) and was started again"
exit 0
