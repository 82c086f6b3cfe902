#!/usr/bin/env bash
# tarnu.exe under Wine in a real window: the main window opens at 200,112,
# 632x449, titled "Tarnu", and shows the main menu as the Linux build draws
# it (the replay driver's picture of the menu): the same colours at known
# points, and next to no pixel apart. A double click on "SALIR" ends the
# game with 0. The game runs with --record, into a file whose name is
# outside the Western code page, and --trace: the script it writes plays
# the same game in tarnu-replay.exe and in the Linux tarnu-replay. The
# screenshot stays in the working directory as windows_menu.png.
# Usage: real_window.sh WINDOWS_FOLDER LINUX_RUNTIME
set -u
out_dir=$PWD

# shellcheck source=wine_session.bash
source "$(dirname "$0")/wine_session.bash" "$@"
[ -f "$windows/tarnu.exe" ] || fail "no tarnu.exe in $windows"

# The menu as the Linux build draws it: the replay driver's desktop picture,
# the window cut out of it.
mkdir "$work/linux"
cp -r "$linux/bmp" "$linux/viones" "$linux/sfx" "$work/linux/"
[ -d "$linux/fonts" ] && cp -r "$linux/fonts" "$work/linux/"
printf 'wait 300\nshot menu.png\n' >"$work/linux/menu.replay"
(cd "$work/linux" && "$linux/tarnu-replay" menu.replay >"$work/linux-replay.log" 2>&1) || fail "the Linux replay failed"
convert "$work/linux/menu.png" -crop 632x449+200+112 +repage "$work/linux_menu.png" || fail "no Linux picture"

# Colours of the window's points, one "x,y r,g,b" a line.
points="20,20 316,60 316,150 80,225 80,280 140,337 560,424 600,200 300,430 10,440"
colours() {
  local picture=$1 p
  for p in $points; do
    echo "$p $(convert "$picture" -format "%[fx:int(255*u.p{$p}.r)],%[fx:int(255*u.p{$p}.g)],%[fx:int(255*u.p{$p}.b)]" info:)"
  done
}
colours "$work/linux_menu.png" >"$work/linux.colours"

recording="$work/vuelo Łódź.replay"
game_pid=""
(cd "$windows" && exec wine tarnu.exe --record "$(winepath -w "$recording")" --trace) \
  >"$work/played.trace" 2>"$work/game.log" &
game_pid=$!

# The window, within a minute (Wine's first start in a fresh prefix is slow).
window=""
for _ in $(seq 600); do
  window=$(xdotool search --onlyvisible --name '^Tarnu$' 2>/dev/null | head -n1)
  [ -n "$window" ] && break
  kill -0 "$game_pid" 2>/dev/null || fail "the game ended at start"
  sleep 0.1
done
[ -n "$window" ] || fail "no window titled \"Tarnu\" appeared"
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "${WIDTH}x$HEIGHT" = "632x449" ] || fail "the main window is ${WIDTH}x$HEIGHT, not 632x449"
[ "$X,$Y" = "200,112" ] || fail "the main window is at $X,$Y, not 200,112"

# The menu painted: the known points show the Linux colours (up to 30 s).
painted=0
for _ in $(seq 150); do
  import -window root "$work/desktop.png" 2>/dev/null &&
    convert "$work/desktop.png" -crop 632x449+200+112 +repage "$out_dir/windows_menu.png" &&
    colours "$out_dir/windows_menu.png" >"$work/windows.colours" &&
    cmp -s "$work/linux.colours" "$work/windows.colours" && { painted=1; break; }
  kill -0 "$game_pid" 2>/dev/null || fail "the game ended before the menu showed"
  sleep 0.2
done
((painted)) || fail "the menu's colours differ from Linux's: $(diff "$work/linux.colours" "$work/windows.colours" | tr '\n' ' ')"
differing=$(compare -metric AE -fuzz 10% "$work/linux_menu.png" "$out_dir/windows_menu.png" null: 2>&1)
python3 -c "import sys; sys.exit(0 if float('$differing') <= 632 * 449 * 0.005 else 1)" ||
  fail "$differing pixels of the menu differ from Linux's"
echo "ok: the main window under Wine at 200,112, 632x449, titled Tarnu, shows the menu as on Linux ($differing pixels apart)"

quit_by_salir "the menu"
[ "$code" = 0 ] || fail "the double click on SALIR ended the game with code $code"
echo "ok: a double click on SALIR ends tarnu.exe with 0"

# The recording: written as the game went, it plays the same game again.
[ -s "$recording" ] || fail "tarnu.exe --record wrote no script"
grep -qx 'dblpress Form1.Label4' "$recording" || fail "no double click on SALIR in the script: $(tr '\n' ';' <"$recording")"
sed 's/\r$//' "$work/played.trace" >"$work/played.lf"
grep -Eqx '[0-9]+ quit 0' "$work/played.lf" || fail "tarnu.exe --trace printed no quit: $(tail -n2 "$work/played.lf")"
for system in windows linux; do
  mkdir "$work/replay-$system"
  runtime=$windows
  [ "$system" = linux ] && runtime=$linux
  cp -r "$runtime/bmp" "$runtime/viones" "$runtime/sfx" "$runtime/fonts" "$work/replay-$system/"
  if [ "$system" = windows ]; then
    (cd "$work/replay-$system" && win "$windows/tarnu-replay.exe" "$recording") >"$work/replayed.out" 2>"$work/replay.log"
  else
    (cd "$work/replay-$system" && "$linux/tarnu-replay" "$recording") >"$work/replayed.out" 2>"$work/replay.log"
  fi
  code=$?
  [ "$code" = 0 ] || fail "the $system replay of the recording ended with $code"
  sed 's/\r$//' "$work/replayed.out" >"$work/replayed-$system.lf"
  diff "$work/played.lf" "$work/replayed-$system.lf" >"$work/replayed-$system.diff" ||
    fail "the $system replay of the recording parts from the game: $(head -n 10 "$work/replayed-$system.diff")"
done
echo "ok: tarnu.exe --record wrote $(wc -l <"$recording") lines of script; replayed on Windows and Linux, the" \
  "$(wc -l <"$work/played.lf") lines of trace are the game's"
