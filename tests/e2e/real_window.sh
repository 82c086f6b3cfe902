#!/usr/bin/env bash
# The real game in real windows under a virtual X server, with no sound
# device: the main window opens borderless at 200,112 with a 632x449 client
# area and the title "Tarnu"; the window system's close request ends the
# game with code 0, and so does a double click on "SALIR" (a single click
# does not). A screenshot of the desktop stays in the working directory as
# real_window.png. Usage: real_window.sh RUNTIME_FOLDER. Exit 77: no Xvfb.
set -u
runtime=${1:?usage: real_window.sh RUNTIME_FOLDER}

command -v Xvfb >/dev/null 2>&1 || { echo "Xvfb is not installed: skipped"; exit 77; }
for tool in xdotool xprop import convert python3; do
  command -v "$tool" >/dev/null 2>&1 || { echo "FAIL: $tool is missing (scripts/setup.sh installs it)"; exit 1; }
done

out_dir=$PWD
work=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  [ -s "$work/game.log" ] && sed 's/^/  game: /' "$work/game.log"
  exit 1
}

# What a window manager would do, in a few lines of Xlib: make the atom for
# the "no decorations" hint exist (SDL only sets the hint when it does), and
# send a window the close request (WM_DELETE_WINDOW).
x11() {
  python3 - "$@" <<'PY'
import ctypes, sys
x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XFlush.argtypes = [ctypes.c_void_p]
x.XCloseDisplay.argtypes = [ctypes.c_void_p]

class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

class Event(ctypes.Union):
    _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]

x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.POINTER(Event)]
d = x.XOpenDisplay(None)
if not d:
    sys.exit("cannot open the display")
if sys.argv[1] == "intern-motif-hints":
    x.XInternAtom(d, b"_MOTIF_WM_HINTS", 0)
elif sys.argv[1] == "close":
    window = int(sys.argv[2], 0)
    e = Event()
    e.xclient.type = 33  # ClientMessage
    e.xclient.window = window
    e.xclient.message_type = x.XInternAtom(d, b"WM_PROTOCOLS", 0)
    e.xclient.format = 32
    e.xclient.data[0] = x.XInternAtom(d, b"WM_DELETE_WINDOW", 0)
    e.xclient.data[1] = 0  # CurrentTime
    x.XSendEvent(d, window, 0, 0, ctypes.byref(e))
x.XFlush(d)
x.XCloseDisplay(d)
PY
}

# A display of our own: Xvfb picks a free number and writes it to fd 3;
# -noreset keeps the atoms when the last client goes.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(cat "$work/display")"
export SDL_AUDIODRIVER=dummy
x11 intern-motif-hints || fail "cannot talk to the X server"

cd "$runtime" || fail "no runtime folder $runtime"
[ -x ./tarnu ] || fail "no tarnu in $runtime"

# Starts the game and waits for its main window; its id in $window.
start_game() {
  ./tarnu >"$work/game.log" 2>&1 &
  game_pid=$!
  window=""
  for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --name '^Tarnu$' 2>/dev/null | head -n1)
    [ -n "$window" ] && break
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended at start"
    sleep 0.1
  done
  [ -n "$window" ] || fail "no window named \"Tarnu\" appeared"
}

# Waits up to 10 s for the game to end; its exit code in $code.
wait_for_end() {
  for _ in $(seq 100); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$game_pid" 2>/dev/null && fail "$1: the game is still running"
  wait "$game_pid"
  code=$?
  game_pid=""
}

# --- 1. The main window, then the window system's close request.
start_game
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$X,$Y" = "200,112" ] || fail "the main window is at $X,$Y, not 200,112"
[ "${WIDTH}x$HEIGHT" = "632x449" ] || fail "the main window is ${WIDTH}x$HEIGHT, not 632x449"
xprop -id "$window" WM_NAME | grep -q '= "Tarnu"$' || fail "the main window is not titled Tarnu"
# Decorations off: flags 0x2 (decorations given), decorations 0.
xprop -id "$window" _MOTIF_WM_HINTS | grep -q '= 0x2, 0x0, 0x0' || fail "the main window has a border: $(xprop -id "$window" _MOTIF_WM_HINTS)"
xprop -id "$window" WM_PROTOCOLS | grep -q WM_DELETE_WINDOW || fail "the main window takes no close request"

sleep 0.5  # let the menu paint before the picture is taken
import -window root "$out_dir/real_window.png" || fail "no screenshot"
spread=$(convert "$out_dir/real_window.png" -crop 632x449+200+112 -format '%[fx:standard_deviation]' info:)
python3 -c "import sys; sys.exit(0 if float('$spread') > 0.02 else 1)" || fail "the main window shows nothing (spread $spread)"

x11 close "$window" || fail "cannot send the close request"
wait_for_end "after the close request"
[ "$code" = 0 ] || fail "closing the main window ended the game with code $code"
echo "ok: the main window at 200,112, 632x449, titled Tarnu, borderless; closing it ends the game with 0"

# --- 2. "SALIR" (Label4 at 538,394, 44x16 in the window): one click marks it,
# a double click ends the game.
start_game
salir_x=$((200 + 538 + 22))
salir_y=$((112 + 394 + 8))
xdotool mousemove "$salir_x" "$salir_y" click 1
sleep 1
kill -0 "$game_pid" 2>/dev/null || fail "a single click on SALIR ended the game"
sleep 0.6  # well apart from the next press, so that it starts a new double click
xdotool click --repeat 2 --delay 80 1
wait_for_end "after the double click on SALIR"
[ "$code" = 0 ] || fail "the double click on SALIR ended the game with code $code"
echo "ok: a double click on SALIR ends the game with 0"
exit 0
