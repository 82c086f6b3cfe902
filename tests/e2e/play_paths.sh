#!/usr/bin/env bash
# The player's ways through the real game under a virtual X server, driven
# with xdotool: the menu and the About window; menu -> training briefing ->
# free flight -> "s"; menu -> mission selection -> enemy-lines briefing ->
# flight with a missile in the air. Screenshots stay in the working
# directory (menu.png, about.png, training.png, lines.png) to be looked at.
# Usage: play_paths.sh RUNTIME_FOLDER. Exit 77: no Xvfb.
set -u
runtime=${1:?usage: play_paths.sh RUNTIME_FOLDER}
source "$(dirname "$0")/xvfb_session.bash"

# Screen position of a point of a game screen's client area (all at 200,112).
at() { echo "$((200 + $1)) $((112 + $2))"; }
click_at() { xdotool mousemove $(at "$1" "$2") click 1; sleep 0.7; }
# Well apart from any earlier press, so that the two presses make one double click.
dblclick_at() { sleep 0.8; xdotool mousemove $(at "$1" "$2") click --repeat 2 --delay 80 1; sleep 0.8; }
shot() { sleep 0.4; import -window root "$out_dir/$1" || fail "no screenshot $1"; }
alive() { kill -0 "$game_pid" 2>/dev/null || fail "the game ended: $1"; }
# The mean colour of a rectangle of the desktop in a screenshot, as "r g b" 0..255.
mean_rgb() {
  convert "$out_dir/$1" -crop "$2" -resize 1x1\! -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:
}

# --- The menu, then the About window over it.
start_game
shot menu.png
dblclick_at 140 392        # "ABOUT"
about=""
for _ in $(seq 50); do  # a loaded machine may take a moment to map it
  about=$(xdotool search --onlyvisible --name '^About$' 2>/dev/null | head -n1)
  [ -n "$about" ] && break
  sleep 0.1
done
[ -n "$about" ] || fail "no About window"
shot about.png
x11 close "$about"
sleep 0.5
alive "after closing About"

# --- Training: briefing, the F-4, free flight, a few keys, then "s".
dblclick_at 240 225        # "ENTRENAMIENTO DE PILOTOS"
click_at 288 125           # the F-4's option button
click_at 524 396           # "VUELO LIBRE"
xdotool type --delay 40 "5aaaaaaaaaa"
sleep 1.2
shot training.png
alive "during the training flight"
# The flight screen is white with the instrument strip at the bottom.
read -r r g b <<<"$(mean_rgb training.png 300x150+400+150)"
[ "$r" -gt 200 ] && [ "$g" -gt 200 ] && [ "$b" -gt 200 ] || fail "the training sky is not white ($r $g $b)"
xdotool type s
wait_for_end "after s in flight"
[ "$code" = 0 ] || fail "\"s\" ended the training flight with code $code"
echo "ok: menu -> training briefing -> free flight -> s, exit 0"

# --- Enemy lines: selection, briefing, flight with a missile in the air.
start_game
dblclick_at 200 281        # "MISIÓN DE COMBATE"
click_at 560 160           # the enemy-lines option button
click_at 308 404           # "ADELANTE"
click_at 300 116           # the F-18's option button
click_at 452 168           # "VOLAR"
sleep 1.0
shot lines.png
alive "during the enemy-lines flight"
xdotool type s
wait_for_end "after s in the enemy-lines flight"
[ "$code" = 0 ] || fail "\"s\" ended the enemy-lines flight with code $code"
echo "ok: menu -> selection -> enemy-lines briefing -> flight -> s, exit 0"
exit 0
