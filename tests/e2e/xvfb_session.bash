# Shared by the real-window tests: a virtual X server of their own, the game
# started in it, the little Xlib a window manager would do, and the helpers
# that wait for what a step needs (see "Waiting" below: a new real-window
# test uses them instead of sleeping). Sourced, not run; expects $runtime to
# be set, and leaves the caller in that folder.

command -v Xvfb >/dev/null 2>&1 || { echo "Xvfb is not installed: skipped"; exit 77; }
for tool in xdotool xprop import convert python3; do
  command -v "$tool" >/dev/null 2>&1 || { echo "FAIL: $tool is missing (scripts/setup.sh installs it)"; exit 1; }
done

out_dir=$PWD
e2e_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d)
xvfb_pid=""
game_pid=""
seen=""
x11_helper_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  [ -n "$x11_helper_pid" ] && kill "$x11_helper_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 143' TERM INT HUP  # stopped from outside (a test's time-out): clean up all the same
fail() {
  echo "FAIL: $*"
  [ -s "$work/game.log" ] && sed 's/^/  game: /' "$work/game.log"
  [ -s "$work/display" ] || sed 's/^/  Xvfb: /' "$work/xvfb.log" 2>/dev/null
  exit 1
}

# What a window manager would do and what a test looks at, through one
# Xlib helper started with the display (x11_helper.py says what each
# command does): "x11 close WINDOW", "x11 ping WINDOW SECONDS",
# "x11 colour X Y W H" (prints "r g b spread"). Fails when the helper answers no.
x11() {
  local answer
  # A helper blocked (the X server grabbed by a stopped client) fails the
  # test with a message rather than hanging it until its time-out.
  echo "$*" >&"${x11_helper[1]}" || fail "the Xlib helper is gone"
  read -r -t "$deadline" answer <&"${x11_helper[0]}" || fail "the Xlib helper did not answer \"$*\" in $deadline s"
  [ "$answer" != "${answer#ok}" ] || return 1
  answer=${answer#ok}
  [ -z "$answer" ] || echo "${answer# }"
}

# --- Waiting. A step waits for the state it needs -- a window mapped, a
# colour on the screen -- never for a fixed time: a loaded machine may take
# seconds where an idle one takes milliseconds. States are looked at every
# tenth of a second up to a generous deadline (TARNU_E2E_DEADLINE seconds).
deadline=${TARNU_E2E_DEADLINE:-60}

# wait_until WHAT COMMAND...: runs COMMAND until it succeeds; fails with
# WHAT at the deadline, or as soon as the game has ended.
# What the last look saw goes into the message ($seen).
wait_until() {
  local what=$1 end=$((SECONDS + deadline))
  shift
  seen=""
  until "$@"; do
    # The game may end between the look and this check (the end being what
    # was waited for): one more look decides.
    if [ -n "$game_pid" ] && ! kill -0 "$game_pid" 2>/dev/null; then
      "$@" && break
      fail "the game ended while waiting: $what"
    fi
    ((SECONDS < end)) || fail "$what after $deadline s${seen:+ (last seen: $seen)}"
    sleep 0.1
  done
}

# The first visible window titled TITLE other than the one given; its id in $window.
find_window() {
  window=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | grep -vx "${2:-none}" | head -n1)
  [ -n "$window" ]
}
# wait_for_window TITLE: a window of that title is mapped; its id in $window.
wait_for_window() { wait_until "no window titled \"$1\" appeared" find_window "$1"; }
# wait_for_next_window TITLE: another window of that title than $window is
# mapped (a screen that hides itself and shows the next); its id in $window.
wait_for_next_window() {
  local before=$window
  wait_until "no window titled \"$1\" replaced $before" find_window "$1" "$before"
}
# wait_for_unmapped ID: the window is no longer visible.
unmapped() { ! xdotool search --onlyvisible --name . 2>/dev/null | grep -qx "$1"; }
wait_for_unmapped() { wait_until "window $1 is still visible" unmapped "$1"; }

# The mean colour of a rectangle of the desktop in $r $g $b, how much its
# grey levels spread in $spread (0 for a single colour), all 0..255.
read_colour() {
  read -r r g b spread <<<"$(x11 colour "$1" "$2" "$3" "$4")" && [ -n "$spread" ] &&
    seen="r g b $r $g $b, spread $spread"
}
colour_is() { read_colour "$1" "$2" "$3" "$4" && (($5)); }
# wait_for_colour WHAT X Y W H TEST: the rectangle's colour passes TEST, an
# arithmetic expression of r, g, b and spread, e.g. 'r > 200 && g > 200'.
wait_for_colour() { wait_until "$1" colour_is "${@:2}"; }
# wait_for_painted ID: the window shows a picture, not one flat colour.
wait_for_painted() {
  local WINDOW X Y WIDTH HEIGHT SCREEN
  eval "$(xdotool getwindowgeometry --shell "$1")"
  wait_for_colour "window $1 shows nothing" "$X" "$Y" "$WIDTH" "$HEIGHT" 'spread > 5'
}
# wait_for_change WHAT X Y W H: the rectangle's colour differs from what
# read_colour last read there (read it before the step that changes it).
wait_for_change() {
  local was="$r $g $b $spread"
  wait_until "$1" colour_changed "$was" "${@:2}"
}
colour_changed() { read_colour "$2" "$3" "$4" "$5" && [ "$r $g $b $spread" != "$1" ]; }

# The one wait on the clock, and it is about input, not state: two presses
# within the double-click time (500 ms) of each other make a double click.
# A click meant on its own is sent this long after the game has taken the
# previous one (wait for that one's effect first).
clicks_apart() { sleep 0.7; }

# A display of our own ($xvfb_screen, when a test sets it, gives its size):
# Xvfb picks a free number and writes it to fd 3;
# -noreset keeps the atoms when the last client goes.
Xvfb -displayfd 3 -screen 0 "${xvfb_screen:-1024x768x24}" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
wait_until "Xvfb did not start" test -s "$work/display"
export DISPLAY=":$(cat "$work/display")"
export SDL_AUDIODRIVER=dummy
coproc x11_helper { exec python3 -u "$e2e_dir/x11_helper.py"; }
x11_helper_pid=$x11_helper_PID
x11 intern-motif-hints || fail "cannot talk to the X server"
cd "$runtime" || fail "no runtime folder $runtime"

# Starts the game in the current folder and waits for a visible window
# titled $1 ("Tarnu" when not given); its id in $window.
start_game() {
  ./tarnu >"$work/game.log" 2>&1 &
  game_pid=$!
  window=""
  wait_for_window "${1:-Tarnu}"
}

# --- The game's own folders, points and screens, for the tests that play it.
# game_folder DIR: DIR made, with the game and its assets linked from
# $runtime in it: the test owns the RECORD.TXT there.
game_folder() {
  mkdir -p "$1" || fail "no scratch folder $1"
  local item
  for item in tarnu bmp viones sfx fonts; do ln -s "$runtime/$item" "$1/$item"; done
}
# The desktop point of a point of a game screen's client area (all at 200,112).
at() { echo "$((200 + $1)) $((112 + $2))"; }
# traced PATTERN: the game's trace ($trace_file) has a line "TIME PATTERN".
traced() { grep -Eq "^[0-9]+ $1\$" "$trace_file"; }
# recorded PATTERN: the game's recording ($recording_file, from --record)
# has the line PATTERN; wait_recorded waits for it.
recorded() { grep -Eq "^$1\$" "$recording_file"; }
wait_recorded() { wait_until "no \"$1\" in the recording" recorded "$1"; }
# screen_window TITLE WIDTH [NOT]: a visible window of that title and width,
# other than NOT; its id in $window.
screen_window() {
  window=$(for w in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
    xdotool getwindowgeometry "$w" | grep -q "Geometry: $2x" && echo "$w"
  done | grep -vxF "${3:-none}" | head -n1)
  [ -n "$window" ]
}
# show_screen NAME [TITLE [WIDTH]]: the trace says screen NAME came to the
# front, and a new window of TITLE ("Tarnu") and WIDTH (632) is mapped and
# painted; its id in $window.
show_screen() {
  local before=${window:-none}
  wait_until "no \"activate $1\" in the trace" traced "activate $1"
  wait_until "no window of $1" screen_window "${2:-Tarnu}" "${3:-632}" "$before"
  wait_for_painted "$window"
}

# Waits for the game to end; its exit code in $code.
game_gone() { ! kill -0 "$game_pid" 2>/dev/null; }
wait_for_end() {
  wait_until "$1: the game is still running" game_gone
  wait "$game_pid"
  code=$?
  game_pid=""
}
