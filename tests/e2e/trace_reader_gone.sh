#!/usr/bin/env bash
# `tarnu --trace | head -n N`: once head has its lines and goes, the trace
# stops and the game plays on -- the records window still opens from the
# menu, a double click on SALIR still ends the game with 0 -- with one line
# on stderr saying so. What head got is the start of the game's trace: the
# recording made beside it replays to a trace that starts with the same
# lines. N = 3 (head goes at the menu) and N = 12 (in the middle of a
# click's lines), on the bare X server and under openbox.
# Usage: trace_reader_gone.sh RUNTIME_FOLDER. Exit 77: no Xvfb.
set -u
runtime=${1:?usage: trace_reader_gone.sh RUNTIME_FOLDER}
source "$(dirname "$0")/xvfb_session.bash"
source "$e2e_dir/window_manager.bash"
[ -x "$runtime/tarnu-replay" ] || fail "no tarnu-replay in $runtime"

head_gone() { ! kill -0 "$head_pid" 2>/dev/null; }

for manager in none openbox; do
  [ "$manager" = openbox ] && start_manager
  for lines in 3 12; do
    case_dir="$work/$manager-$lines"
    recording_file=$case_dir/played.replay
    mkdir -p "$case_dir/played" "$case_dir/replayed" || fail "no scratch folder"
    for folder in played replayed; do
      game_folder "$case_dir/$folder"
      printf 'Ana Estrella P\372rpura\r\n' >"$case_dir/$folder/RECORD.TXT"  # the records window opens without a box
    done
    mkfifo "$case_dir/trace" || fail "no pipe"
    head -n "$lines" <"$case_dir/trace" >"$case_dir/head.out" &
    head_pid=$!
    (cd "$case_dir/played" && exec "$runtime/tarnu" --trace --record "$case_dir/played.replay") \
      >"$case_dir/trace" 2>"$work/game.log" &
    game_pid=$!
    window=""
    wait_for_window Tarnu
    menu=$window
    wait_for_painted "$menu"
    # Options clicked until head has its lines and is gone.
    for _ in $(seq 20); do
      head_gone && break
      click_in "$menu" 240 225  # ENTRENAMIENTO
      clicks_apart
    done
    wait_until "head is still reading" head_gone
    double_click_in "$menu" 155 337  # RECORDS
    wait_for_window Records
    wait_until "the records window was not recorded" recorded "dblpress Form1.Label3"
    x11 close "$window"
    wait_for_unmapped "$window"
    clicks_apart
    double_click_in "$menu" 560 402  # SALIR
    wait_for_end "$lines lines ($manager): after the double click on SALIR"
    [ "$code" = 0 ] || fail "$lines lines ($manager): the game ended with $code once the trace's reader went"
    [ "$(grep -c 'trace could not be written' "$work/game.log")" = 1 ] ||
      fail "$lines lines ($manager): not one line on stderr about the trace: $(cat "$work/game.log")"
    [ "$(wc -l <"$case_dir/head.out")" = "$lines" ] || fail "$lines lines ($manager): head got $(wc -l <"$case_dir/head.out")"

    (cd "$case_dir/replayed" && exec "$runtime/tarnu-replay" "$case_dir/played.replay") \
      >"$case_dir/replayed.trace" 2>"$work/replay.log" || fail "$lines lines ($manager): tarnu-replay: $(cat "$work/replay.log")"
    head -n "$lines" "$case_dir/replayed.trace" | cmp -s - "$case_dir/head.out" ||
      fail "$lines lines ($manager): head got other lines than the replay's: $(tr '\n' ';' <"$case_dir/head.out")"
    tail -n1 "$case_dir/replayed.trace" | grep -Eq '^[0-9]+ quit 0$' || fail "$lines lines ($manager): the replay does not quit"
    echo "ok: --trace | head -n $lines ($manager): the game played on and ended with 0; its recording replays alike"
  done
  [ "$manager" = openbox ] && stop_manager TERM
done
exit 0
