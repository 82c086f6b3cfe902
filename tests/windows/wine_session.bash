# Shared by the Windows tests: Wine in a prefix of its own under a virtual X
# server of its own. Sourced, not run; `win PROGRAM.exe ARGS...` runs a
# Windows program, `fail` ends the test. The prefix is kept in
# ~/.cache/tarnu/wine (TARNU_WINE_PREFIX moves it): made once, it saves
# Wine's first start (half a minute) on the next runs.

# Every Windows test is run as TEST.sh WINDOWS_FOLDER LINUX_RUNTIME (the
# unpacked release, the Linux build's runtime folder) and sources this file
# with those arguments: $windows, $linux and the clone's $root follow.
usage="usage: $(basename "$0") WINDOWS_FOLDER LINUX_RUNTIME"
windows=$(cd "${1:?$usage}" && pwd) || exit 1
linux=$(cd "${2:?$usage}" && pwd) || exit 1
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

for tool in wine Xvfb xdotool import convert python3; do
  command -v "$tool" >/dev/null 2>&1 || { echo "FAIL: $tool is missing (scripts/test-windows.sh installs it)"; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  [ -n "${game_pid:-}" ] && kill "$game_pid" 2>/dev/null
  wineserver -k 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  for log in "$work"/*.log; do
    [ -s "$log" ] && sed "s|^|  $(basename "$log" .log): |" "$log" | tail -n 30
  done
  exit 1
}

export WINEPREFIX=${TARNU_WINE_PREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/tarnu/wine}
export WINEARCH=win64
export WINEDEBUG=-all
# No offer to install Wine's .NET and HTML engines: the game needs neither.
export WINEDLLOVERRIDES="mscoree,mshtml="
# File names with accents: Wine reads the system's file names as UTF-8.
export LC_ALL=C.UTF-8
export SDL_AUDIODRIVER=dummy

# A display of our own: Xvfb picks a free number and writes it to fd 3.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"

# The prefix, made on the first run, and one Wine server for every program
# of the test.
mkdir -p "$WINEPREFIX"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  wineboot -i >"$work/wineboot.log" 2>&1 || fail "wineboot failed"
fi
wineserver -p 2>/dev/null

win() { wine "$@"; }

# A double click on "SALIR" (Label4, at 538,394, 44x16 in the menu, which
# stands at 200,112); the game started as $game_pid must end within 30 s.
# Its exit code is left in $code: "quit_by_salir WHERE".
quit_by_salir() {
  xdotool mousemove $((200 + 538 + 22)) $((112 + 394 + 8)) click --repeat 2 --delay 80 1
  for _ in $(seq 300); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$game_pid" 2>/dev/null && fail "$1: the game still runs 30 s after the double click on SALIR"
  wait "$game_pid"
  code=$?
  game_pid=""
}
