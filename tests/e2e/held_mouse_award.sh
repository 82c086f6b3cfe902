#!/usr/bin/env bash
# The award screen's name box under a held mouse, in real windows: what the
# player saves must be what a replay of the recording saves. The winning
# enemy-lines flight is the bench's (bench/scripts/lines_engine6.replay),
# flown by `tarnu-replay --realtime --record`, whose last wait hands the
# game to the real loop; then, by the X server's own mouse and keys:
#   "Q" typed while the button is held at the start of the name box: saved
#   at the start ("QPepe");
#   a selection dragged past the left edge of the scrolled name box, across
#   positions that scroll it, let go inside and typed over: saved as shown.
# The game is then ended by the system (kill -TERM). The recording, played
# by `tarnu-replay` on its virtual clock, prints the same trace and leaves
# the same RECORD.TXT. On the bare X server and under openbox.
# Usage: held_mouse_award.sh RUNTIME_FOLDER. Exit 77: no Xvfb.
set -u
runtime=${1:?usage: held_mouse_award.sh RUNTIME_FOLDER}
source "$(dirname "$0")/xvfb_session.bash"
source "$e2e_dir/window_manager.bash"
[ -x "$runtime/tarnu-replay" ] || fail "no tarnu-replay in $runtime"

saved_as() { [ "$(head -c "${#1}" "$case_dir/played/RECORD.TXT" 2>/dev/null)" = "$1" ]; }

# The name box (424, 384, 129 x 21) and GUARDAR, on the award screen's client area.
box_left=424 box_middle=394 guardar=(493 420)

# The flight, in real windows: the one screen with a white sky above the
# instrument strip; then the award screen, a window the flight did not have.
fly_to_the_award() {
  flight_showing() {
    find_window Tarnu && origin "$window" && ((width == 632)) &&
      colour_is $((left + 200)) $((top + 38)) 300 150 'r > 200 && g > 200 && b > 200'
  }
  wait_until "the enemy-lines flight did not start" flight_showing
  local flight=$window known
  known=$(xdotool search --name '^Tarnu$' 2>/dev/null)
  deadline=$((deadline + 300))  # the flight lasts a minute and a half
  wait_until "no award screen after the flight" find_other_window Tarnu $known
  deadline=$((deadline - 300))
  award=$window
  wait_for_unmapped "$flight"
  wait_for_painted "$award"
}

q_typed_while_the_name_box_is_held_at_its_start() {
  click_in "$award" $((box_left + 60)) "$box_middle"
  xdotool type --delay 40 Pepe
  wait_recorded "key e"
  xdotool mousemove --window "$award" $((box_left + 3)) "$box_middle" mousedown 1
  wait_recorded "mousedown bomba.Edit1 3 10"
  xdotool key Q
  wait_recorded "key Q"
  xdotool mouseup 1
  wait_recorded "mouseup bomba.Edit1 -?[0-9]+ -?[0-9]+"
  clicks_apart
  click_in "$award" "${guardar[@]}"
  wait_until "the name was not saved as \"QPepe\" (RECORD.TXT: $(head -c 40 "$case_dir/played/RECORD.TXT" 2>/dev/null))" \
    saved_as QPepe
}

selection_dragged_past_the_left_edge() {
  clicks_apart
  click_in "$award" $((box_left + 125)) "$box_middle"  # after the name's end
  xdotool type --delay 40 " Aurelio Buendia de Macondo"
  wait_recorded "key o"
  local x
  xdotool mousemove --window "$award" $((box_left + 120)) "$box_middle" mousedown 1
  wait_recorded "mousedown bomba.Edit1 120 10"
  # Past the left edge the text scrolls at each movement: a position only
  # a drag's written positions can give back.
  for x in 100 60 20 -5 -6 -5 -6 -30 -31 -30 8; do
    xdotool mousemove --window "$award" $((box_left + x)) "$box_middle"
  done
  xdotool mouseup 1
  wait_recorded "mouseup bomba.Edit1 8 10"
  recorded "mousedrag bomba.Edit1 -[0-9]+ 10" || fail "no drag position past the box's left edge in the recording"
  xdotool key X
  wait_recorded "key X"
  clicks_apart
  click_in "$award" "${guardar[@]}"
  typed_over() { grep -q X "$case_dir/played/RECORD.TXT" 2>/dev/null; }
  wait_until "the name typed over the selection was not saved" typed_over
}

for manager in none openbox; do
  [ "$manager" = openbox ] && { start_manager && wait_for_manager; }
  case_dir="$work/$manager"
  recording_file=$case_dir/played.replay
  mkdir -p "$case_dir/played" "$case_dir/replayed" || fail "no scratch folder"
  for folder in played replayed; do game_folder "$case_dir/$folder"; done
  { cat "$e2e_dir/../../bench/scripts/lines_engine6.replay" && echo "wait 3600000"; } >"$case_dir/flight.replay" ||
    fail "no winning flight in bench/scripts"

  (cd "$case_dir/played" && exec "$runtime/tarnu-replay" --realtime --record "$case_dir/played.replay" \
    "$case_dir/flight.replay") >"$case_dir/played.trace" 2>"$work/game.log" &
  game_pid=$!
  window=""
  fly_to_the_award
  q_typed_while_the_name_box_is_held_at_its_start
  selection_dragged_past_the_left_edge
  kill -TERM "$game_pid"
  wait_for_end "the award screen ($manager) after SIGTERM"
  [ "$code" = 0 ] || fail "$manager: SIGTERM ended the game with $code"
  tail -n1 "$case_dir/played.trace" | grep -Eq '^[0-9]+ quit 0$' ||
    fail "$manager: the trace does not end with the quit: $(tail -n1 "$case_dir/played.trace")"

  (cd "$case_dir/replayed" && exec "$runtime/tarnu-replay" "$case_dir/played.replay") \
    >"$case_dir/replayed.trace" 2>"$work/replay.log" || fail "$manager: tarnu-replay: $(cat "$work/replay.log")"
  diff "$case_dir/played.trace" "$case_dir/replayed.trace" >"$case_dir/diff" ||
    fail "$manager: the replay parts from the game: $(head -n 20 "$case_dir/diff")"
  cmp -s "$case_dir/played/RECORD.TXT" "$case_dir/replayed/RECORD.TXT" ||
    fail "$manager: the replay saved \"$(head -c 60 "$case_dir/replayed/RECORD.TXT")\"," \
      "the game \"$(head -c 60 "$case_dir/played/RECORD.TXT")\""
  echo "ok: $manager: saved \"$(head -n1 "$case_dir/played/RECORD.TXT" | tr -d '\r')\"," \
    "$(wc -l <"$case_dir/played.trace") lines of trace alike in the replay"
  [ "$manager" = openbox ] && stop_manager TERM
done
exit 0
