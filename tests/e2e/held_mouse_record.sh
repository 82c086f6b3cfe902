#!/usr/bin/env bash
# The mouse held down in real windows while other things happen, recorded
# with `tarnu --record --trace` and played again by `tarnu-replay`: both
# must print the same trace, line for line, and leave the same RECORD.TXT.
# Each case runs on the bare X server and again under openbox:
#   Return while "Cerrar" of the records window is held (it closes);
#   Tab, the record line held, Return (the window stays);
#   "Cerrar" dragged out and back before the release (a click);
#   "Cerrar" let go over the record line, then Return (closes by the key);
#   "Cerrar" let go over no window of the game (no click);
#   and a flight the system ends (kill -TERM) while it flies.
# Every game is ended by the system -- kill -TERM or -INT, as Ctrl+C in a
# terminal sends it -- and its trace and its replay end "T quit 0".
# Usage: held_mouse_record.sh RUNTIME_FOLDER. Exit 77: no Xvfb.
set -u
runtime=${1:?usage: held_mouse_record.sh RUNTIME_FOLDER}
source "$(dirname "$0")/xvfb_session.bash"
source "$e2e_dir/window_manager.bash"
[ -x "$runtime/tarnu-replay" ] || fail "no tarnu-replay in $runtime"

# The trace says the game did it; the recording says the game took the input.
wait_traced() { wait_until "no \"$1\" in the trace" traced "$1"; }

open_records() {
  show_screen Form1 Tarnu 632
  menu=$window
  double_click_in "$menu" 155 337  # RECORDS
  wait_traced "activate Records"
  wait_for_window Records
  records=$window
  wait_for_painted "$records"
}
# "Cerrar" and the record line, on the records window's client area.
cerrar=(101 332) record_line=(60 160)
press_in() { xdotool mousemove --window "$1" "$2" "$3" mousedown 1; }

case_return_while_cerrar_is_held() {
  open_records
  press_in "$records" "${cerrar[@]}"
  wait_recorded "mousedown Records.Button1 [0-9]+ [0-9]+"
  xdotool key Return
  wait_traced "hide Records"
  xdotool mouseup 1
  wait_for_unmapped "$records"
}
case_tab_then_the_record_line_held_and_return() {
  open_records
  xdotool mousemove --window "$records" 100 100 key Tab
  wait_recorded "press Tab"
  press_in "$records" "${record_line[@]}"
  wait_recorded "mousedown Records.Edit2 [0-9]+ [0-9]+"
  xdotool key Return
  wait_recorded "press Enter"
  xdotool mouseup 1
  wait_recorded "mouseup Records.Edit2 [0-9]+ [0-9]+"
  traced "hide Records" && fail "Return on the record line closed the window"
}
case_cerrar_dragged_out_and_back() {
  open_records
  press_in "$records" "${cerrar[@]}"
  wait_recorded "mousedown Records.Button1 [0-9]+ [0-9]+"
  xdotool mousemove --window "$records" 20 200 mousemove --window "$records" 150 380 \
    mousemove --window "$records" 104 334 mouseup 1
  wait_traced "hide Records"
}
case_cerrar_let_go_over_the_record_line() {
  open_records
  press_in "$records" "${cerrar[@]}"
  wait_recorded "mousedown Records.Button1 [0-9]+ [0-9]+"
  xdotool mousemove --window "$records" "${record_line[@]}" mouseup 1
  wait_recorded "mouseup Records.Button1 -?[0-9]+ -[0-9]+"
  traced "hide Records" && fail "a release over the record line clicked Cerrar"
  xdotool mousemove --window "$records" 100 100 key Return  # Cerrar has the focus
  wait_traced "hide Records"
}
case_cerrar_let_go_over_no_window() {
  open_records
  press_in "$records" "${cerrar[@]}"
  wait_recorded "mousedown Records.Button1 [0-9]+ [0-9]+"
  xdotool mousemove 1010 750 mouseup 1  # the desktop's corner: none of the game's windows
  wait_recorded "mouseup Records.Button1 -?[0-9]+ -?[0-9]+"
  traced "hide Records" && fail "a release over no window clicked Cerrar"
}
case_the_system_ends_a_flight() {
  show_screen Form1 Tarnu 632
  double_click_in "$window" 200 281  # MISIÓN DE COMBATE
  show_screen mision Tarnu 632
  click_in "$window" 560 160 && click_in "$window" 308 404  # enemy lines, ADELANTE
  show_screen misionlineas Tarnu 632
  click_in "$window" 300 116 && click_in "$window" 452 168  # the F-18, VOLAR
  show_screen misionlineas1 Tarnu 632
  xdotool mousemove --window "$window" 300 200 type --delay 60 6aza
  wait_recorded "key a"
}

cases=(return_while_cerrar_is_held tab_then_the_record_line_held_and_return cerrar_dragged_out_and_back
  cerrar_let_go_over_the_record_line cerrar_let_go_over_no_window the_system_ends_a_flight)
signals=(TERM INT)
with_interrupt='import os, signal, sys; signal.signal(signal.SIGINT, signal.SIG_DFL); os.execv(sys.argv[1], sys.argv[1:])'
run=0
for manager in none openbox; do
  [ "$manager" = openbox ] && start_manager
  for name in "${cases[@]}"; do
    case_dir="$work/$manager-$name"
    recording_file=$case_dir/played.replay
    mkdir -p "$case_dir/played" "$case_dir/replayed" || fail "no scratch folder"
    trace_file=$case_dir/played.trace
    for folder in played replayed; do
      game_folder "$case_dir/$folder"
      printf 'Ana Estrella P\372rpura\r\n' >"$case_dir/$folder/RECORD.TXT"  # the records window opens without a box
    done
    # A job of a script starts with SIGINT ignored: the game gets it back, as from a terminal.
    (cd "$case_dir/played" && exec python3 -c "$with_interrupt" "$runtime/tarnu" --record "$case_dir/played.replay" \
      --trace) >"$case_dir/played.trace" 2>"$work/game.log" &
    game_pid=$!
    window=""
    "case_$name"
    signal=${signals[run++ % 2]}
    kill "-$signal" "$game_pid"
    wait_for_end "$name ($manager): after SIG$signal"
    [ "$code" = 0 ] || fail "$name ($manager): SIG$signal ended the game with $code"
    tail -n1 "$case_dir/played.trace" | grep -Eq '^[0-9]+ quit 0$' ||
      fail "$name ($manager): the trace does not end with the quit: $(tail -n1 "$case_dir/played.trace")"
    recorded quit || fail "$name ($manager): the script does not say the system ended the game"

    (cd "$case_dir/replayed" && exec "$runtime/tarnu-replay" "$case_dir/played.replay") \
      >"$case_dir/replayed.trace" 2>"$work/replay.log" || fail "$name ($manager): tarnu-replay: $(cat "$work/replay.log")"
    diff "$case_dir/played.trace" "$case_dir/replayed.trace" >"$case_dir/diff" ||
      fail "$name ($manager): the replay parts from the game: $(head -n 20 "$case_dir/diff")
script: $(tr '\n' ';' <"$case_dir/played.replay")"
    if [ -e "$case_dir/played/RECORD.TXT" ] || [ -e "$case_dir/replayed/RECORD.TXT" ]; then
      cmp -s "$case_dir/played/RECORD.TXT" "$case_dir/replayed/RECORD.TXT" ||
        fail "$name ($manager): the replay leaves another RECORD.TXT"
    fi
    echo "ok: $name ($manager, SIG$signal): $(wc -l <"$case_dir/played.replay") lines of script," \
      "$(wc -l <"$case_dir/played.trace") of trace alike"
  done
  [ "$manager" = openbox ] && stop_manager TERM
done
exit 0
