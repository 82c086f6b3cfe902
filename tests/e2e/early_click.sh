#!/usr/bin/env bash
# A click on a screen just shown reaches it, however early it comes: the
# mission selection replaces the menu, and the moment its window is mapped
# the enemy-lines option button is clicked; the button must light up. Many
# rounds, without a window manager and under openbox (each focus change
# comes with its own events). Closing the selection, the last window
# showing, then ends each game with 0.
# Usage: early_click.sh RUNTIME_FOLDER. Exit 77: no Xvfb.
set -u
runtime=${1:?usage: early_click.sh RUNTIME_FOLDER}
source "$(dirname "$0")/xvfb_session.bash"
rounds=${TARNU_EARLY_CLICK_ROUNDS:-5}

wm_pid=""
trap '[ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null; cleanup' EXIT

showing() { found=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | grep -vx "${2:-none}" | head -n1); [ -n "$found" ]; }
# The mean colour of a rectangle of the desktop in $r $g $b (0..255).
colour() {
  read -r r g b <<<"$(import -window root -crop "$3x$4+$1+$2" +repage -resize 1x1\! \
    -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info: 2>/dev/null)" && [ -n "$b" ]
}
# The enemy-lines option button (Image2 of the selection, at 536,136) lit green.
option_lit() { colour $(at 536 136) 49 49 && ((g > r + 30)); }

play_rounds() {
  for round in $(seq "$rounds"); do
    start_game
    menu=$window
    xdotool mousemove $(at 200 281) click --repeat 2 --delay 80 1  # "MISIÓN DE COMBATE"
    # As soon as the selection's window is there, before anything else.
    until showing Tarnu "$menu"; do kill -0 "$game_pid" 2>/dev/null || fail "the game ended"; done
    xdotool mousemove $(at 560 160) click 1
    wait_until "$1, round $round: the click on the screen just shown was lost" option_lit
    x11 close "$found"
    wait_for_end "$1, round $round: closing the last window"
    [ "$code" = 0 ] || fail "$1, round $round: closing the last window ended the game with $code"
  done
  echo "ok: $1: $rounds clicks on a screen the moment it was mapped all reached it"
}

play_rounds "no window manager"
if command -v openbox >/dev/null 2>&1; then
  openbox --sm-disable >/dev/null 2>&1 &
  wm_pid=$!
  wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
  wait_until "openbox did not take over the desktop" wm_running
  play_rounds "under openbox"
fi
exit 0
