#!/usr/bin/env bash
# The windows at twice their size on a desktop that asks for it (Xft.dpi
# 192), and forced back to their own size with TARNU_SCALE=1: positions and
# sizes doubled, every pixel of the game a crisp 2x2 square, and the mouse
# still hits what the player sees (a double click on "ABOUT" at its doubled
# place opens About, itself doubled). Screenshots stay in the working
# directory (scaled_menu_1.png, scaled_menu_2.png, scaled_about_2.png).
# Usage: scaled_window.sh RUNTIME_FOLDER. Exit 77: no Xvfb.
set -u
runtime=${1:?usage: scaled_window.sh RUNTIME_FOLDER}
xvfb_screen=2048x1536x24
source "$(dirname "$0")/xvfb_session.bash"

seen=""
showing() { found=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1); [ -n "$found" ]; }
geometry_is() {
  local WINDOW X Y WIDTH HEIGHT SCREEN
  eval "$(xdotool getwindowgeometry --shell "$1")"
  seen="$X,$Y ${WIDTH}x$HEIGHT"
  [ "$seen" = "$2" ]
}
# The window shows a picture, not one flat colour.
painted() {
  local spread
  spread=$(import -window root -crop "$1" +repage -format '%[fx:int(1000*standard_deviation)]' info: 2>/dev/null)
  [ -n "$spread" ] && ((spread > 20))
}

xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	192" || fail "cannot set the desktop's dpi"

# --- Forced to its own size: as ever.
TARNU_SCALE=1 start_game
wait_until "TARNU_SCALE=1: the menu is not at 200,112 632x449" geometry_is "$window" "200,112 632x449"
wait_until "TARNU_SCALE=1: the menu shows nothing" painted 632x449+200+112
import -window root -crop 632x449+200+112 +repage "$out_dir/scaled_menu_1.png" || fail "no screenshot"
x11 close "$window"
wait_for_end "TARNU_SCALE=1: closing the menu"
echo "ok: TARNU_SCALE=1 keeps the windows at their own size"

# --- The desktop's scale: twice the size, crisp.
start_game
wait_until "Xft.dpi 192: the menu is not at 400,224 1264x898" geometry_is "$window" "400,224 1264x898"
wait_until "Xft.dpi 192: the menu shows nothing" painted 1264x898+400+224
import -window root -crop 1264x898+400+224 +repage "$out_dir/scaled_menu_2.png" || fail "no screenshot"
# Every 2x2 square one colour: halving and doubling again gives the same picture.
differing=$(convert "$out_dir/scaled_menu_2.png" -sample 50% -sample 200% "$out_dir/scaled_menu_2.png" \
  -metric AE -compare -format '%[distortion]' info: 2>/dev/null)
[ "$differing" = 0 ] || fail "Xft.dpi 192: the doubled menu is not made of 2x2 squares ($differing pixels differ)"
# And it is the factor-1 picture, doubled.
differing=$(convert "$out_dir/scaled_menu_1.png" -sample 200% "$out_dir/scaled_menu_2.png" \
  -metric AE -compare -format '%[distortion]' info: 2>/dev/null)
[ "$differing" = 0 ] || fail "Xft.dpi 192: the doubled menu is not the menu doubled ($differing pixels differ)"
xdotool mousemove $((400 + 2 * 140)) $((224 + 2 * 392)) click --repeat 2 --delay 80 1  # "ABOUT"
wait_until "Xft.dpi 192: a double click on ABOUT at its doubled place opened nothing" showing About
about=$found
wait_until "Xft.dpi 192: About is not at 796,302 384x738" geometry_is "$about" "796,302 384x738"
wait_until "Xft.dpi 192: About shows nothing" painted 384x738+796+302
import -window root -crop 384x738+796+302 +repage "$out_dir/scaled_about_2.png" || fail "no screenshot"
x11 close "$about"
x11 close "$window"
wait_for_end "Xft.dpi 192: closing the menu"
[ "$code" = 0 ] || fail "Xft.dpi 192: closing the menu ended the game with $code"
echo "ok: at Xft.dpi 192 the windows are doubled, crisp, and the mouse hits what is shown"
exit 0
