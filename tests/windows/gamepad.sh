#!/usr/bin/env bash
# Gamepads under Wine: tarnu.exe starts with SDL's game controllers and a
# gamecontrollerdb.txt beside it (one good line, one damaged) and no pad,
# and plays on; then the training flight by a pad alone (SDL's virtual pad,
# tarnu-replay.exe --realtime, the script of tests/e2e/gamepad.sh) becomes
# keys and clicks that the Linux tarnu-replay plays to the same trace.
# Usage: gamepad.sh WINDOWS_FOLDER LINUX_RUNTIME
set -u

# shellcheck source=wine_session.bash
source "$(dirname "$0")/wine_session.bash" "$@"
[ -f "$windows/tarnu.exe" ] || fail "no tarnu.exe in $windows"

cp -r "$windows" "$work/game" || fail "cannot copy the game"
cd "$work/game" || fail "no scratch folder"
cat >gamecontrollerdb.txt <<'LIST'
# A pad SDL does not know by itself, and a damaged line.
03000000aaaa00000100000000000000,Tarnu Test Pad,a:b0,b:b1,back:b6,dpup:h0.1,dpdown:h0.4,leftshoulder:b4,rightshoulder:b5,leftx:a0,lefty:a1,platform:Windows,
this line is no mapping
LIST
export SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS=1

# No pad: the menu comes, and a double click on SALIR ends the game with 0.
win tarnu.exe --trace >"$work/padless.out" 2>"$work/padless.log" &
game_pid=$!
window=""
for _ in $(seq 600); do
  window=$(xdotool search --onlyvisible --name '^Tarnu$' 2>/dev/null | head -n1)
  [ -n "$window" ] && break
  kill -0 "$game_pid" 2>/dev/null || fail "the game ended at start without a pad"
  sleep 0.1
done
[ -n "$window" ] || fail "no window without a pad"
quit_by_salir "without a pad"
[ "$code" = 0 ] || fail "without a pad the game ended with $code"
echo "ok: tarnu.exe without a pad, with a gamecontrollerdb.txt, starts and ends with 0"

# The pad flight.
cp "$root/tests/e2e/training_by_pad.replay" pad.replay
# The mouse's pointer, where the pad's goes on from, in the middle of the menu.
xdotool mousemove $((200 + 316)) $((112 + 224))
win tarnu-replay.exe --realtime --record played.replay pad.replay >"$work/played.out" 2>"$work/played.log" ||
  fail "the pad flight under Wine ended with $?: $(tail -n5 "$work/played.out")"
sed 's/\r$//' "$work/played.out" >"$work/played.trace"
grep -q ' note ' "$work/played.trace" && fail "the pad did not reach the game: $(grep ' note ' "$work/played.trace")"
grep -Eqx '[0-9]+ activate Form3' "$work/played.trace" || fail "no flight by pad: $(tr '\n' ';' <"$work/played.trace")"
grep -Eqx '[0-9]+ quit 0' "$work/played.trace" || fail "Back did not quit: $(tail -n3 "$work/played.trace")"
grep -qx 'key s' <(sed 's/\r$//' played.replay) || fail "no s in the recording: $(tr '\n' ';' <played.replay)"
mkdir "$work/linux"
cp -r "$linux/bmp" "$linux/viones" "$linux/sfx" "$linux/fonts" "$work/linux/"
sed 's/\r$//' played.replay >"$work/linux/played.replay"
(cd "$work/linux" && "$linux/tarnu-replay" played.replay) >"$work/replayed.trace" 2>"$work/replay.log" ||
  fail "the Linux replay of the recording ended with $?"
diff "$work/played.trace" "$work/replayed.trace" >"$work/replayed.diff" ||
  fail "the Linux replay parts from the pad flight under Wine: $(head -n 10 "$work/replayed.diff")"
echo "ok: the training flight by SDL's virtual pad under Wine, $(grep -c . "$work/linux/played.replay") lines of" \
  "keys and clicks, plays alike on Linux"
