#!/usr/bin/env bash
# The keys reach the game again once a box over it is closed: the records
# window opened with no record saved shows "File not found."; OK clicked,
# the keyboard focus comes back to the records window beneath, and Tab and
# Return reach it (Tab takes the focus to "Cerrar", Return presses it, and
# the window closes). Without
# a window manager, where nobody but the game gives the focus back, and
# under openbox.
# Usage: keyboard_focus.sh RUNTIME_FOLDER. Exit 77: no Xvfb.
set -u
runtime=${1:?usage: keyboard_focus.sh RUNTIME_FOLDER}
source "$(dirname "$0")/xvfb_session.bash"
source "$e2e_dir/window_manager.bash"

game_folder "$work/game"
cd "$work/game" || fail "no scratch folder"

# A box's OK: centred, 24 px above its foot.
press_ok() { origin "$1" && click_in "$1" $((width / 2)) $((height - 24)); }

focused() { seen="the focus on $(xdotool getwindowfocus 2>/dev/null)"; [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }

keys_after_box() {
  local where=$1 records box
  clicks_apart
  double_click_in "$menu" 155 337  # "RECORDS"
  wait_for_window Records
  records=$window
  wait_until "$where: no box over the records window" find_other_window Tarnu "$menu"
  box=$window
  wait_for_painted "$box"
  press_ok "$box"
  wait_for_unmapped "$box"
  wait_until "$where: the keyboard focus did not come back to the records window after the box closed" \
    focused "$records"
  xdotool key Tab Return
  wait_until "$where: Tab and Return typed after the box closed did not reach the records window" \
    unmapped "$records"
  echo "ok: $where: the keys reach the records window once its box is closed"
}

# keys_after_box_in_a_game WHERE: a game of its own, ended with SALIR.
keys_after_box_in_a_game() {
  start_game
  menu=$window
  wait_for_painted "$menu"
  keys_after_box "$1"
  clicks_apart
  double_click_in "$menu" 560 402  # "SALIR"
  wait_for_end "$1: SALIR"
  [ "$code" = 0 ] || fail "$1: SALIR ended the game with $code"
}

keys_after_box_in_a_game "no window manager"
start_manager
wait_for_manager
keys_after_box_in_a_game "openbox"
stop_manager TERM
exit 0
