#!/usr/bin/env bash
# Twice the size on a full-HD desktop (1920x1080): the 1264x898 game area
# does not fit at its own place doubled (400,224 would end at 1122), so it
# is centred on the desktop's usable part -- forced with TARNU_SCALE=2, and
# chosen by the game for a desktop at Xft.dpi 192 -- and the other windows
# keep their places relative to it: About opens where the menu's ABOUT
# option sends it, doubled. With a panel along the top (the usable part
# from y 40 down), it is centred below the panel. Without a window manager,
# then under openbox, which keeps the menu's place and puts About's frame
# where it sees fit, on the desktop.
# Usage: scaled_placement.sh RUNTIME_FOLDER. Exit 77: no Xvfb.
set -u
runtime=${1:?usage: scaled_placement.sh RUNTIME_FOLDER}
xvfb_screen=1920x1080x24
source "$(dirname "$0")/xvfb_session.bash"
source "$e2e_dir/window_manager.bash"

geometry_is() {
  origin "$1"
  seen="$left,$top ${width}x$height"
  [ "$seen" = "$2" ]
}

on_desktop() {
  origin "$1"
  seen="$left,$top ${width}x$height"
  ((left >= 0 && top >= 0 && left + width <= 1920 && top + height <= 1080))
}

# placed WHERE MENU_X MENU_Y: the menu at MENU_X,MENU_Y, 1264x898; About
# opened by a double click on "ABOUT" at its doubled place, at the doubled
# place relative to the menu; closing both ends the game with 0.
placed() {
  local where=$1 x=$2 y=$3 about
  start_game
  menu=$window
  wait_until "$where: the menu is not at $x,$y 1264x898" geometry_is "$window" "$x,$y 1264x898"
  wait_for_painted "$window"
  xdotool mousemove $((x + 2 * 140)) $((y + 2 * 392)) click --repeat 2 --delay 80 1  # "ABOUT"
  wait_for_window About
  about=$window
  if [ -n "${wm_pid:-}" ]; then
    # A manager frames About and places the frame as it sees fit: whole on the desktop.
    wait_until "$where: About is not whole on the desktop" on_desktop "$about"
  else
    wait_until "$where: About is not at its doubled place beside the menu" \
      geometry_is "$about" "$((x + 2 * 198)),$((y + 2 * 39)) 384x738"
  fi
  x11 close "$about"
  wait_for_unmapped "$about"
  x11 close "$menu"
  wait_for_end "$where: closing the menu"
  [ "$code" = 0 ] || fail "$where: closing the menu ended the game with $code"
  echo "ok: $where: the game area at $x,$y, About beside it"
}
export TARNU_SCALE=2
placed "TARNU_SCALE=2" 328 91
unset TARNU_SCALE
xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	192" || fail "cannot set the desktop's dpi"
placed "Xft.dpi 192" 328 91
xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA "0, 40, 1920, 1040" || fail "cannot set the work area"
placed "Xft.dpi 192 below a panel" 328 111
xprop -root -remove _NET_WORKAREA

start_manager
wait_for_manager
placed "Xft.dpi 192 under openbox" 328 91
stop_manager TERM
exit 0
