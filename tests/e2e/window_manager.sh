#!/usr/bin/env bash
# Ordinary desktop life under the running game. A window manager (openbox)
# starts beneath it, frames its windows, and is killed -- with TERM (it
# hands the windows back) and with KILL (the X server does) -- at every kind
# of window the game shows: the main menu, the About window, the records
# window, an error box over it, a briefing, a flight. Each time the game
# lives on (it answers the window system's ping), its windows are back on
# the desktop, a click still reaches it, and it ends with 0 its own way
# (SALIR on the menu, "s" where there is no way back to it). A manager
# killed while it holds the request to map a new window does not leave the
# game waiting for that map. And with no manager, About destroyed by
# another program counts as closed: the game goes on, About opens again.
# Usage: window_manager.sh RUNTIME_FOLDER. Exit 77: no Xvfb.
set -u
runtime=${1:?usage: window_manager.sh RUNTIME_FOLDER}
source "$(dirname "$0")/xvfb_session.bash"
source "$e2e_dir/window_manager.bash"

# A folder of its own: the game, its assets, and a RECORD.TXT the test controls.
game_folder "$work/game"
cd "$work/game" || fail "no scratch folder"

# The main menu's places (client coordinates).
training_label=(240 225) training_button=(56 200)
records_label=(155 337) records_button=(56 312)
about_label=(140 392) about_button=(56 368)
exit_label=(560 402)
# The records window's "Cerrar"; a box's OK (centred, 12 px above its foot).
close_records() { origin "$1" && click_in "$1" 101 332; }
press_ok() { origin "$1" && click_in "$1" $((width / 2)) $((height - 24)); }

# About is destroyed by another program (no manager running): it counts as
# closed, the menu takes over, and About opens again.
about_destroyed() {
  local about
  double_click_in "$menu" "${about_label[@]}"
  wait_for_window About
  about=$window
  wait_for_painted "$about"
  xdotool windowclose "$about"
  wait_for_unmapped "$about"
  wait_until "$1: the game does not answer after About was destroyed" answers "$menu"
  click_in "$menu" "${records_label[@]}"
  wait_for_lit "$1: a click on the menu after About was destroyed did nothing" "$menu" "${records_button[@]}"
  double_click_in "$menu" "${about_label[@]}"
  wait_until "$1: About did not open again after its window was destroyed" find_other_window About "$about"
  about=$window
  x11 close "$about"
  wait_for_unmapped "$about"
  echo "ok: $1: About destroyed from outside counts as closed, and opens again"
}

# --- The menu, About, the records window, an error box; then SALIR.
start_game
menu=$window
wait_for_painted "$menu"
about_destroyed "before any window manager"

manager_comes_and_goes "the main menu" "$menu"
click_in "$menu" "${training_label[@]}"
wait_for_lit "a click on the menu after openbox did nothing" "$menu" "${training_button[@]}"

double_click_in "$menu" "${about_label[@]}"
wait_for_window About
about=$window
wait_for_painted "$about"
manager_comes_and_goes "About over the menu" "$menu" "$about"
x11 close "$about"
wait_for_unmapped "$about"
click_in "$menu" "${about_label[@]}"
wait_for_lit "a click on the menu after openbox came and went under About did nothing" "$menu" "${about_button[@]}"

printf 'ACE\r\n' >RECORD.TXT
double_click_in "$menu" "${records_label[@]}"
wait_for_window Records
records=$window
wait_for_painted "$records"
manager_comes_and_goes "the records window" "$menu" "$records"
close_records "$records"
wait_for_unmapped "$records"

rm RECORD.TXT
double_click_in "$menu" "${records_label[@]}"
wait_for_window Records
records=$window
wait_until "no error box over the records window" find_other_window Tarnu "$menu"
box=$window
wait_for_painted "$box"
manager_comes_and_goes "an error box over the records window" "$menu" "$records" "$box"
press_ok "$box"
wait_for_unmapped "$box"
close_records "$records"
wait_for_unmapped "$records"

about_destroyed "after openbox came and went"

# A manager that stops answering, then is killed, while it holds the
# request to map About. (Its configuration binds nothing to the mouse, so
# that the click reaches the game while the manager is stopped.)
cat >"$work/rc.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc"><mouse></mouse><keyboard></keyboard></openbox_config>
XML
openbox --sm-disable --config-file "$work/rc.xml" >>"$work/openbox.log" 2>&1 &
wm_pid=$!
wait_until "openbox did not frame the menu" x11 framed "$menu"
freeze_manager
double_click_in "$menu" "${about_label[@]}"
about_exists() { window=$(xdotool search --name '^About$' 2>/dev/null | head -n1); [ -n "$window" ]; }
wait_until "no About window was made while openbox was stopped" about_exists
about=$window
wait_until "the game waits for About's map, which the stopped openbox holds" answers "$menu"
visible "$about" && fail "About was mapped while openbox, which holds its map request, was stopped"
stop_manager KILL
wait_for_window About
wait_for_painted "$window"
x11 close "$window"
wait_for_unmapped "$window"
click_in "$menu" "${records_label[@]}"
wait_for_lit "a click on the menu after openbox died holding About's map did nothing" "$menu" "${records_button[@]}"
echo "ok: openbox killed while it held About's map request: About comes all the same"

double_click_in "$menu" "${exit_label[@]}"
ends_well "SALIR"

# --- A briefing and a flight; then "s".
start_game
menu=$window
wait_for_painted "$menu"
double_click_in "$menu" "${training_label[@]}"
wait_for_next_window Tarnu
briefing=$window
wait_for_painted "$briefing"
manager_comes_and_goes "the training briefing" "$briefing"
click_in "$briefing" 288 125  # the F-4
wait_for_lit "a click on the briefing after openbox did nothing" "$briefing" 264 104
click_in "$briefing" 524 396  # "VUELO LIBRE"
wait_for_next_window Tarnu
flight=$window
sky() { origin "$flight" && colour_is $((left + 200)) $((top + 38)) 300 150 'r > 200 && g > 200 && b > 200'; }
wait_until "the training sky is not white" sky
manager_comes_and_goes "the training flight" "$flight"
wait_until "the training sky is not white after openbox" sky
xdotool mousemove --window "$flight" 300 100 type s
ends_well "\"s\" in the training flight"

# --- The score notice over the enemy-lines flight (flown straight at
# engine 1 until a missile meets the plane); then OK.
start_game
menu=$window
wait_for_painted "$menu"
open_briefing 200 560 160  # the enemy-lines option
click_in "$briefing" 300 116  # the F-18
click_in "$briefing" 452 168  # "VOLAR"
wait_for_next_window Tarnu
flight=$window
wait_until "the enemy-lines sky is not white" sky
xdotool mousemove --window "$flight" 300 100 type 1
wait_until "no score notice over the enemy-lines flight" find_other_window Tarnu "$flight"
box=$window
wait_for_painted "$box"
manager_comes_and_goes "a score notice over the enemy-lines flight" "$flight" "$box"
# More notices may have piled up meanwhile: Return closes the topmost, which ends the game.
xdotool mousemove --window "$box" 20 20 key Return
ends_well "Return on the score notice"
exit 0
