#!/usr/bin/env bash
# tarnu.exe under Wine: with the About window left open over the menu, the
# player flies the enemy-lines mission and closes the flight's window (the
# window system's close request, as Alt+F4 or a close box sends it). The
# game ends with 0 at once, instead of flying on unseen behind About; the
# trace ends with the quit. Closing About over the menu before that only
# hides it.
# Not yet among scripts/test-windows.sh's tests: it has not been run (no
# Windows build was at hand when it was written).
# Usage: closed_game_ends.sh WINDOWS_FOLDER LINUX_RUNTIME
set -u

# shellcheck source=wine_session.bash
source "$(dirname "$0")/wine_session.bash" "$@"
[ -f "$windows/tarnu.exe" ] || fail "no tarnu.exe in $windows"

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
# A window titled $1 that is none of the others given; its id in $window.
new_window() {
  local title=$1
  shift
  window=$(windows_titled "$title" | grep -vxF "$(printf '%s\n' none "$@")" | head -n1)
  [ -n "$window" ]
}
gone() { ! windows_titled . | grep -qx "$1"; }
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

(cd "$windows" && exec wine tarnu.exe --trace) >"$work/played.trace" 2>"$work/game.log" &
game_pid=$!
window=""
until_ok "no window titled \"Tarnu\" appeared" new_window Tarnu
menu=$window
until_ok "the menu shows nothing" painted

double_click_at 140 392  # "ABOUT"
until_ok "About did not open" new_window About
about=$window
close_window "$about"
until_ok "About closed over the menu did not go" gone "$about"
kill -0 "$game_pid" 2>/dev/null || fail "closing About over the menu ended the game"
echo "ok: closing About over the menu hides it, the game goes on"

clicks_apart
double_click_at 140 392
until_ok "About did not open again" new_window About "$about"
about=$window
clicks_apart
double_click_at 150 281  # "MISIÓN DE COMBATE", left of About
until_ok "no mission selection" new_window Tarnu "$menu"
selection=$window
until_ok "the mission selection shows nothing" painted
click_at 560 160  # the enemy-lines option
until_ok "the enemy-lines option was not marked" lit 536 136
clicks_apart
click_at 308 404  # "ADELANTE"
until_ok "no enemy-lines briefing" new_window Tarnu "$menu" "$selection"
briefing=$window
until_ok "the briefing shows nothing" painted
click_at 300 116  # the F-18
clicks_apart
click_at 452 168  # "VOLAR"
until_ok "the enemy-lines flight did not start" flying
new_window Tarnu "$menu" "$selection" "$briefing" || fail "no flight window"
flight=$window
windows_titled About | grep -qx "$about" || fail "About closed when the flight began"

close_window "$flight"
for _ in $(seq 100); do
  kill -0 "$game_pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$game_pid" 2>/dev/null && fail "the game still runs 10 s after its flight's window was closed, About open"
wait "$game_pid"
code=$?
game_pid=""
[ "$code" = 0 ] || fail "closing the flight ended the game with $code"
sed 's/\r$//' "$work/played.trace" | tail -n1 | grep -Eqx '[0-9]+ quit 0' ||
  fail "the trace does not end with the quit: $(tail -n2 "$work/played.trace")"
echo "ok: under Wine, closing the enemy-lines flight with About left open ends tarnu.exe with 0"
