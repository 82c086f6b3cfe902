#!/usr/bin/env bash
# Closing the game's last screen ends the game, whatever side windows are
# left open: with About (or the records window) open over the menu, the
# player flies the enemy-lines mission (or the canyon) and closes the
# flight's window; the game ends with 0 at once instead of flying on
# unseen behind About. Without a window manager, then under openbox.
# (Closing About or the records window over the menu only hides it:
# window_manager.sh.)
# Usage: closed_game_ends.sh RUNTIME_FOLDER. Exit 77: no Xvfb.
set -u
runtime=${1:?usage: closed_game_ends.sh RUNTIME_FOLDER}
source "$(dirname "$0")/xvfb_session.bash"
source "$e2e_dir/window_manager.bash"

game_folder "$work/game"
cd "$work/game" || fail "no scratch folder"
printf 'ACE\r\n' >RECORD.TXT

# The flight screens are white above the instrument strip.
sky() { origin "$flight" && colour_is $((left + 200)) $((top + 38)) 300 150 'r > 200 && g > 200 && b > 200'; }

# fly_and_close WHERE SIDE MISSION: opens SIDE ("About" or "Records") over
# the menu, flies MISSION ("lines" or "canyon") and closes the flight.
fly_and_close() {
  local where=$1 side=$2 mission=$3 side_window
  start_game
  menu=$window
  wait_for_painted "$menu"
  if [ "$side" = About ]; then double_click_in "$menu" 140 392; else double_click_in "$menu" 155 337; fi
  wait_for_window "$side"
  side_window=$window
  wait_for_painted "$side_window"
  window=$menu
  clicks_apart
  # "MISIÓN DE COMBATE" is double-clicked at x 150, left of the side window.
  if [ "$mission" = lines ]; then
    open_briefing 150 560 160
    click_in "$briefing" 300 116  # the F-18
    click_in "$briefing" 452 168  # "VOLAR"
  else
    open_briefing 150 560 304
    click_in "$briefing" 324 112   # the IAI Dagger
    click_in "$briefing" 300 352   # "ADELANTE"
  fi
  wait_for_next_window Tarnu
  flight=$window
  wait_until "$where: the $mission flight's sky is not white" sky
  visible "$side_window" || fail "$where: $side closed when the flight began"
  x11 close "$flight"
  wait_for_end "$where: closing the $mission flight with $side open"
  [ "$code" = 0 ] || fail "$where: closing the $mission flight with $side open ended the game with $code"
  grep -q "X Error" "$work/game.log" && fail "$where: the game met an X error"
  echo "ok: $where: closing the $mission flight with $side left open ends the game with 0"
}

fly_and_close "no window manager" About lines
fly_and_close "no window manager" Records canyon
start_manager
wait_for_manager
fly_and_close "openbox" About canyon
fly_and_close "openbox" Records lines
stop_manager TERM
exit 0
