#!/usr/bin/env bash
# A window manager (openbox) starting and being killed (TERM, then KILL)
# under the award screen, its name box holding the focus -- after Escape,
# as a player may press it. The winning enemy-lines flight is the bench's
# (bench/scripts/lines_engine6.replay), flown in real windows on the real
# clock by `tarnu-replay --realtime`, whose last wait hands the game to the
# real loop for the rest of the test. The game lives on, its window is
# back on the desktop, the name typed in and GUARDAR clicked save the
# record, and closing the window then ends the game with 0.
# Usage: window_manager_award.sh RUNTIME_FOLDER. Exit 77: no Xvfb.
set -u
runtime=${1:?usage: window_manager_award.sh RUNTIME_FOLDER}
source "$(dirname "$0")/xvfb_session.bash"
source "$e2e_dir/window_manager.bash"
[ -x "$runtime/tarnu-replay" ] || fail "no tarnu-replay in $runtime"

game_folder "$work/game"
cd "$work/game" || fail "no scratch folder"
{ cat "$e2e_dir/../../bench/scripts/lines_engine6.replay" && echo "wait 3600000"; } >award.replay ||
  fail "no winning flight in bench/scripts"

"$runtime/tarnu-replay" --realtime award.replay >"$out_dir/award.trace" 2>"$work/game.log" &
game_pid=$!

# The flight: the one screen with a white sky above the instrument strip.
flight_showing() {
  find_window Tarnu && origin "$window" && ((width == 632)) &&
    colour_is $((left + 200)) $((top + 38)) 300 150 'r > 200 && g > 200 && b > 200'
}
wait_until "the enemy-lines flight did not start" flight_showing
flight=$window
# The award screen: a window that did not exist during the flight, which
# lasts a minute and a half of game time.
known=$(xdotool search --name '^Tarnu$' 2>/dev/null)
deadline=$((deadline + 300))
wait_until "no award screen after the flight" find_other_window Tarnu $known
deadline=$((deadline - 300))
award=$window
wait_for_unmapped "$flight"
wait_for_painted "$award"

xdotool mousemove --window "$award" 100 100 key Escape
manager_comes_and_goes "the award screen, its name box holding the focus" "$award"

click_in "$award" 488 394  # the name box
xdotool type --delay 40 ACE
origin "$award"
wait_for_colour "the name typed after openbox came and went did not show" \
  $((left + 428)) $((top + 388)) 50 13 'spread > 30'  # an empty box is plain white
clicks_apart
click_in "$award" 493 420  # "GUARDAR"
saved() { grep -q '^ACE' RECORD.TXT 2>/dev/null; }
wait_until "the name was not saved after openbox came and went" saved
# The screen has no way out of its own once a control has the focus: its
# window is closed, the last one showing.
x11 close "$award"
wait_for_end "closing the award screen"
[ "$code" = 0 ] || fail "closing the award screen ended the game with $code"
tail -n1 "$out_dir/award.trace" | grep -Eq '^[0-9]+ quit 0$' ||
  fail "the trace does not end with the quit: $(tail -n2 "$out_dir/award.trace")"
grep -q "X Error" "$work/game.log" && fail "the game met an X error it did not survive"
echo "ok: the record saved, and closing the award screen ends the game with 0 after all that"
exit 0
