# Sourced by the real-window tests that run a window manager (openbox)
# under the game, after xvfb_session.bash: starting and killing it, and
# finding and clicking windows wherever it left them.
command -v openbox >/dev/null 2>&1 || fail "openbox is missing (scripts/setup.sh installs it)"

wm_pid=""
trap '[ -n "$wm_pid" ] && kill -KILL "$wm_pid" 2>/dev/null; cleanup' EXIT

# --- Where things are: points and rectangles of a window's client area,
# wherever the window is now (a manager may have moved it).
origin() {
  local WINDOW X Y WIDTH HEIGHT SCREEN
  eval "$(xdotool getwindowgeometry --shell "$1")"
  left=$X top=$Y width=$WIDTH height=$HEIGHT
}
click_in() { xdotool mousemove --window "$1" "$2" "$3" click 1; }
double_click_in() { xdotool mousemove --window "$1" "$2" "$3" click --repeat 2 --delay 80 1; }
# Waits until the option button at X Y (49 x 49) of the window is marked: green.
option_lit() { origin "$1" && colour_is $((left + $2)) $((top + $3)) 49 49 'g > r + 30'; }
wait_for_lit() { wait_until "$1" option_lit "${@:2}"; }
# From the menu in $menu: "MISIÓN DE COMBATE" double-clicked at MENU_X, 281,
# the mission's option at X Y chosen (its button's corner 24 px up and left)
# and "ADELANTE" clicked: "open_briefing MENU_X X Y". The selection is in
# $selection, the briefing, painted, in $briefing.
open_briefing() {
  double_click_in "$menu" "$1" 281  # "MISIÓN DE COMBATE"
  wait_for_next_window Tarnu
  selection=$window
  wait_for_painted "$selection"
  click_in "$selection" "$2" "$3"
  wait_for_lit "${where:+$where: }the mission's option was not marked" "$selection" $(($2 - 24)) $(($3 - 24))
  click_in "$selection" 308 404  # "ADELANTE"
  wait_for_next_window Tarnu
  briefing=$window
  wait_for_painted "$briefing"
}
# The game answers the window system's ping: its loop is running.
answers() { x11 ping "$1" 2; }
visible() { xdotool search --onlyvisible --name . 2>/dev/null | grep -qx "$1"; }
unframed_and_visible() { ! x11 framed "$1" && visible "$1"; }
# A visible window titled $1 that is none of the others given; its id in $window.
find_other_window() {
  local title=$1
  shift
  window=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | grep -vxF "$(printf '%s\n' "$@")" | head -n1)
  [ -n "$window" ]
}

start_manager() {
  openbox --sm-disable >>"$work/openbox.log" 2>&1 &
  wm_pid=$!
}
# The manager has announced itself on the root window: windows shown from
# now on are its to place and focus.
manager_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_for_manager() { wait_until "openbox did not start" manager_running; }
stop_manager() {
  kill "-$1" "$wm_pid"
  wait "$wm_pid" 2>/dev/null
  wm_pid=""
}
# Stops the manager (SIGSTOP) at a moment it holds no grab of the X server:
# a manager stopped inside a grab would freeze every other client, the game
# and this test's own tools with it. A new client that gets no answer in a
# few seconds means a grab: the manager runs on until the server answers,
# and is stopped again.
server_answers() { timeout 5 xprop -root _NET_SUPPORTING_WM_CHECK >/dev/null 2>&1; }
freeze_manager() {
  local attempt
  for attempt in 1 2 3 4 5 6 7 8 9 10; do
    kill -STOP "$wm_pid"
    server_answers && return 0
    kill -CONT "$wm_pid"
    wait_until "the X server does not answer with openbox running" server_answers
  done
  fail "openbox held a grab of the X server each of the 10 times it was stopped"
}
# manager_comes_and_goes WHAT WINDOW...: openbox starts, frames each window,
# and is killed; once with TERM, once with KILL. After each, every window is
# back on the desktop, out of the frame, and the game answers.
manager_comes_and_goes() {
  local what=$1 signal w
  shift
  for signal in TERM KILL; do
    start_manager
    for w in "$@"; do wait_until "$what: openbox did not frame window $w" x11 framed "$w"; done
    stop_manager "$signal"
    for w in "$@"; do
      wait_until "$what: window $w is not back on the desktop after openbox's SIG$signal" unframed_and_visible "$w"
    done
    wait_until "$what: the game does not answer after openbox's SIG$signal" answers "$1"
  done
  echo "ok: $what: openbox started and was killed (TERM, KILL) beneath it"
}

# The game ends after ACTION with 0, having met no X error it did not
# survive: "ends_well ACTION".
ends_well() {
  wait_for_end "$1 after openbox came and went"
  [ "$code" = 0 ] || fail "$1 ended the game with $code"
  grep -q "X Error" "$work/game.log" && fail "the game met an X error it did not survive"
  echo "ok: $1 ends the game with 0 after all that"
}
