#!/usr/bin/env bash
# The player's ways through the real game under a virtual X server, driven
# with xdotool: the menu and the About window; menu -> training briefing ->
# free flight -> "s"; menu -> mission selection -> enemy-lines briefing ->
# flight -> "s". Every step waits for what the player would see before the
# next. Screenshots stay in the working directory (menu.png, about.png,
# training.png, lines.png) to be looked at.
# Usage: play_paths.sh RUNTIME_FOLDER. Exit 77: no Xvfb.
set -u
runtime=${1:?usage: play_paths.sh RUNTIME_FOLDER}
source "$(dirname "$0")/xvfb_session.bash"

click_at() { clicks_apart; xdotool mousemove $(at "$1" "$2") click 1; }
dblclick_at() { clicks_apart; xdotool mousemove $(at "$1" "$2") click --repeat 2 --delay 40 1; }
# A click on an option button, then the wait until it shows marked: the
# square around the point changes colour.
click_and_see() {
  clicks_apart
  xdotool mousemove $(at "$2" "$3")
  local square=($(at $(($2 - 10)) $(($3 - 10))) 21 21)
  read_colour "${square[@]}"
  xdotool click 1
  wait_for_change "$1" "${square[@]}"
}
shot() { import -window root "$out_dir/$1" || fail "no screenshot $1"; }
alive() { kill -0 "$game_pid" 2>/dev/null || fail "the game ended: $1"; }
# The flight screens are white above the instrument strip.
sky=($(at 200 38) 300 150)
white='r > 200 && g > 200 && b > 200'

# --- The menu, then the About window over it.
start_game
menu=$window
wait_for_painted "$menu"
shot menu.png
dblclick_at 140 392        # "ABOUT"
wait_for_window About
about=$window
wait_for_painted "$about"
shot about.png
x11 close "$about"
wait_for_unmapped "$about"
alive "after closing About"
window=$menu

# --- Training: briefing, the F-4, free flight, a few keys, then "s".
dblclick_at 240 225        # "ENTRENAMIENTO DE PILOTOS"
wait_for_next_window Tarnu # the briefing in the menu's place
wait_for_painted "$window"
click_and_see "the F-4's option button was not marked" 288 125
click_at 524 396           # "VUELO LIBRE"
wait_for_next_window Tarnu
wait_for_colour "the training sky is not white" "${sky[@]}" "$white"
xdotool type --delay 40 "5aaaaaaaaaa"
shot training.png
alive "during the training flight"
xdotool type s
wait_for_end "after s in flight"
[ "$code" = 0 ] || fail "\"s\" ended the training flight with code $code"
echo "ok: menu -> training briefing -> free flight -> s, exit 0"

# --- Enemy lines: selection, briefing, flight.
start_game
wait_for_painted "$window"
dblclick_at 200 281        # "MISIÓN DE COMBATE"
wait_for_next_window Tarnu # the mission selection
wait_for_painted "$window"
click_and_see "the enemy-lines option button was not marked" 560 160
click_at 308 404           # "ADELANTE"
wait_for_next_window Tarnu # the enemy-lines briefing
wait_for_painted "$window"
click_and_see "the F-18's option button was not marked" 300 116
click_at 452 168           # "VOLAR"
wait_for_next_window Tarnu # the flight
wait_for_colour "the enemy-lines sky is not white" "${sky[@]}" "$white"
shot lines.png
alive "during the enemy-lines flight"
xdotool type s
wait_for_end "after s in the enemy-lines flight"
[ "$code" = 0 ] || fail "\"s\" ended the enemy-lines flight with code $code"
echo "ok: menu -> selection -> enemy-lines briefing -> flight -> s, exit 0"
exit 0
