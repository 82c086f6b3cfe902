#!/usr/bin/env bash
# tarnu.exe under Wine (no window manager): closing the game's last screen
# ends the game, whatever side window is left open. With About left open
# over the menu, the player flies the enemy-lines mission and closes the
# flight's window (the window system's close request, as a close box
# sends it); with the records window left open, the canyon flight, closed
# by Alt+F4. Each time the game ends with 0 at once, instead of flying on
# unseen behind the side window, and its trace ends with the quit. Before
# that, closing About over the menu only hides it, and it opens again.
#
# Wine without a window manager holds the game for up to two seconds each
# time it hides a window (it waits for the manager's word that the window
# is withdrawn): a screen change is done when the old window is off the
# desktop, and each step waits for that before it looks at the new screen.
# Usage: closed_game_ends.sh WINDOWS_FOLDER LINUX_RUNTIME
set -u

# shellcheck source=wine_session.bash
source "$(dirname "$0")/wine_session.bash" "$@"
[ -f "$windows/tarnu.exe" ] || fail "no tarnu.exe in $windows"

# The game in a folder of its own, with a record for the records window
# to show (without one it opens a box first).
mkdir "$work/game" || fail "no scratch folder"
for item in "$windows"/*; do ln -s "$item" "$work/game/"; done
printf 'ACE\r\n' >"$work/game/RECORD.TXT"

# until WHAT COMMAND...: runs COMMAND every tenth of a second until it
# succeeds, for a minute at most, as long as the game runs.
until_ok() {
  local what=$1 end=$((SECONDS + 60))
  shift
  until "$@"; do
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended: $what"
    ((SECONDS < end)) || fail "$what after 60 s"
    sleep 0.1
  done
}
# The visible windows titled $1, one id a line.
windows_titled() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null; }
# A visible window titled $1 that is none of the others given; its id in $window.
new_window() {
  local title=$1
  shift
  window=$(windows_titled "$title" | grep -vxF "$(printf '%s\n' none "$@")" | head -n1)
  [ -n "$window" ]
}
# Window $1 is off the desktop (unmapped, or destroyed).
gone() { ! xdotool search --onlyvisible --name . 2>/dev/null | grep -qx "$1"; }
# next_screen WHAT OLD...: the game's next screen, a window titled Tarnu
# that is none of OLD, is on the desktop and the first of OLD is off it;
# its id in $window.
next_screen() {
  local what=$1
  shift
  until_ok "no $what" new_window Tarnu "$@"
  local next=$window
  until_ok "the window before the $what stays on the desktop" gone "$1"
  window=$next
}
# The window system's close request for window $1.
close_window() { echo "close $1" | python3 "$root/tests/e2e/x11_helper.py" | grep -q '^ok' || fail "no close request"; }
# Points of the game's screens (all at 200,112 on the desktop). Two clicks
# meant apart are sent further apart than a double click's 500 ms (the one
# wait on the clock: it is about input, not state).
click_at() { xdotool mousemove $((200 + $1)) $((112 + $2)) click 1; }
double_click_at() { xdotool mousemove $((200 + $1)) $((112 + $2)) click --repeat 2 --delay 80 1; }
clicks_apart() { sleep 0.7; }
# A test on the mean colour of a rectangle W H X Y of the game's screens
# (r, g, b and spread 0..255): "looks 300 150 200 38 'r > 200'".
looks() {
  local r g b spread
  read -r r g b spread <<<"$(import -window root -crop "$1x$2+$((200 + $3))+$((112 + $4))" +repage \
    -format '%[fx:int(255*mean.r)] %[fx:int(255*mean.g)] %[fx:int(255*mean.b)] %[fx:int(255*standard_deviation)]' \
    info: 2>/dev/null)"
  [ -n "$spread" ] && (($5))
}
painted() { looks 632 449 0 0 'spread > 5'; }
# An option button (49 x 49 at X Y) marked: green.
lit() { looks 49 49 "$1" "$2" 'g > r + 30'; }
# The flight's sky, white above the instrument strip.
flying() { looks 300 150 200 38 'r > 200 && g > 200 && b > 200'; }

start_game() {
  (cd "$work/game" && exec wine tarnu.exe --trace) >"$work/played.trace" 2>"$work/game.log" &
  game_pid=$!
  window=""
  until_ok "no window titled \"Tarnu\" appeared" new_window Tarnu
  menu=$window
  until_ok "the menu shows nothing" painted
}

# open_side SIDE: a double click on the menu's ABOUT or RECORDS; the side
# window's id in $side_window.
open_side() {
  if [ "$1" = About ]; then double_click_at 140 392; else double_click_at 155 337; fi
  until_ok "$1 did not open over the menu" new_window "$1"
  side_window=$window
}

# fly_and_close SIDE MISSION CLOSE: with SIDE open over the menu, flies
# MISSION ("lines" or "canyon") and closes its window by CLOSE ("box": the
# window system's close request; "alt-f4": the keys).
fly_and_close() {
  local side=$1 mission=$2 close=$3 selection briefing flight
  clicks_apart
  double_click_at 150 281  # "MISIÓN DE COMBATE", left of the side window
  next_screen "mission selection" "$menu"
  selection=$window
  if [ "$mission" = lines ]; then
    click_at 560 160
    until_ok "the enemy-lines option was not marked" lit 536 136
    clicks_apart
    click_at 308 404  # "ADELANTE"
    next_screen "enemy-lines briefing" "$selection" "$menu"
    briefing=$window
    until_ok "the briefing shows nothing" painted
    click_at 300 116  # the F-18
    clicks_apart
    click_at 452 168  # "VOLAR"
  else
    click_at 560 304
    until_ok "the canyon option was not marked" lit 536 280
    clicks_apart
    click_at 308 404  # "ADELANTE"
    next_screen "canyon briefing" "$selection" "$menu"
    briefing=$window
    until_ok "the briefing shows nothing" painted
    click_at 324 112  # the IAI Dagger
    clicks_apart
    click_at 300 352  # "ADELANTE"
  fi
  next_screen "$mission flight" "$briefing" "$selection" "$menu"
  flight=$window
  until_ok "the $mission flight's sky is not white" flying
  windows_titled "$side" | grep -qx "$side_window" || fail "$side closed when the $mission flight began"

  if [ "$close" = box ]; then
    close_window "$flight"
  else
    xdotool mousemove --window "$flight" 300 100 key alt+F4
  fi
  local end=$((SECONDS + 10))
  while kill -0 "$game_pid" 2>/dev/null && ((SECONDS < end)); do sleep 0.1; done
  kill -0 "$game_pid" 2>/dev/null &&
    fail "the game still runs 10 s after its $mission flight's window was closed ($close), $side open"
  wait "$game_pid"
  local code=$?
  game_pid=""
  [ "$code" = 0 ] || fail "closing the $mission flight ($close) ended the game with $code"
  sed 's/\r$//' "$work/played.trace" | tail -n1 | grep -Eqx '[0-9]+ quit 0' ||
    fail "the trace does not end with the quit: $(tail -n2 "$work/played.trace")"
  echo "ok: under Wine, closing the $mission flight ($close) with $side left open ends tarnu.exe with 0"
}

start_game
open_side About
close_window "$side_window"
until_ok "About closed over the menu did not go" gone "$side_window"
kill -0 "$game_pid" 2>/dev/null || fail "closing About over the menu ended the game"
echo "ok: closing About over the menu hides it, the game goes on"
clicks_apart
# Hidden, not destroyed: the same window comes back.
open_side About
fly_and_close About lines box

start_game
open_side Records
fly_and_close Records canyon alt-f4
