#!/usr/bin/env bash
# The real game in real windows under a virtual X server, with no sound
# device: the main window opens borderless at 200,112 with a 632x449 client
# area and the title "Tarnu"; the window system's close request ends the
# game with code 0, and so does a double click on "SALIR" (a single click
# does not). A screenshot of the desktop stays in the working directory as
# real_window.png. Usage: real_window.sh RUNTIME_FOLDER. Exit 77: no Xvfb.
set -u
runtime=${1:?usage: real_window.sh RUNTIME_FOLDER}

# shellcheck source=xvfb_session.bash
source "$(dirname "$0")/xvfb_session.bash"

cd "$runtime" || fail "no runtime folder $runtime"
[ -x ./tarnu ] || fail "no tarnu in $runtime"

# --- 1. The main window, then the window system's close request.
start_game
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$X,$Y" = "200,112" ] || fail "the main window is at $X,$Y, not 200,112"
[ "${WIDTH}x$HEIGHT" = "632x449" ] || fail "the main window is ${WIDTH}x$HEIGHT, not 632x449"
xprop -id "$window" WM_NAME | grep -q '= "Tarnu"$' || fail "the main window is not titled Tarnu"
# Decorations off: flags 0x2 (decorations given), decorations 0.
xprop -id "$window" _MOTIF_WM_HINTS | grep -q '= 0x2, 0x0, 0x0' || fail "the main window has a border: $(xprop -id "$window" _MOTIF_WM_HINTS)"
xprop -id "$window" WM_PROTOCOLS | grep -q WM_DELETE_WINDOW || fail "the main window takes no close request"

wait_for_painted "$window"
import -window root "$out_dir/real_window.png" || fail "no screenshot"

x11 close "$window" || fail "cannot send the close request"
wait_for_end "after the close request"
[ "$code" = 0 ] || fail "closing the main window ended the game with code $code"
echo "ok: the main window at 200,112, 632x449, titled Tarnu, borderless; closing it ends the game with 0"

# --- 2. "SALIR" (Label4 at 538,394, 44x16 in the window): one click marks it
# (the button under it, Image5 at 512,412, 97x25, lights up), a double click
# ends the game.
start_game
wait_for_painted "$window"
salir_x=$((200 + 538 + 22))
salir_y=$((112 + 394 + 8))
salir_button=($((200 + 512)) $((112 + 412)) 97 25)
read_colour "${salir_button[@]}"
xdotool mousemove "$salir_x" "$salir_y" click 1
wait_for_change "a single click on SALIR did not mark it" "${salir_button[@]}"
kill -0 "$game_pid" 2>/dev/null || fail "a single click on SALIR ended the game"
clicks_apart
xdotool click --repeat 2 --delay 40 1
wait_for_end "after the double click on SALIR"
[ "$code" = 0 ] || fail "the double click on SALIR ended the game with code $code"
echo "ok: a double click on SALIR ends the game with 0"
exit 0
