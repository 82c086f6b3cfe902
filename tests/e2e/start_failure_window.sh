#!/usr/bin/env bash
# A file the game cannot start without stops the real game before the menu:
# a box titled "Application Error" with the reason, no main window, and once
# it is answered the program ends with code 1 (and says why on stderr).
#   a sound that cannot be opened: our own box, its OK clicked;
#   a damaged caption font: our own box (its font is another), OK clicked;
#   the boxes' own font missing: the system's message box, its OK clicked.
# A screenshot of each stays in the working directory as
# start_failure_window-CASE.png.
# Usage: start_failure_window.sh RUNTIME_FOLDER. Exit 77: no Xvfb.
set -u
runtime=${1:?usage: start_failure_window.sh RUNTIME_FOLDER}

# shellcheck source=xvfb_session.bash
source "$(dirname "$0")/xvfb_session.bash"

[ -x "$runtime/tarnu" ] || fail "no tarnu in $runtime"

# name | what is done to the game's copy | the file stderr names | how the box is answered
cases=(
  "missing_sound|rm sfx/misil.wav|misil.wav|click"
  "damaged_font|echo 'no font' >fonts/DejaVuSans.ttf|DejaVuSans.ttf|click"
  "missing_box_font|rm fonts/DejaVuSansCondensed.ttf|DejaVuSansCondensed.ttf|system"
)
system_box() {
  window=$(xwininfo -root -tree 2>/dev/null | grep -m1 '"Application Error"' | awk '{print $1}')
  [ -n "$window" ] && xwininfo -id "$window" 2>/dev/null | grep -q 'IsViewable'
}
for entry in "${cases[@]}"; do
  IFS='|' read -r name damage named answer <<<"$entry"
  game="$work/$name"
  mkdir "$game" || fail "no scratch folder"
  cp -r "$runtime/tarnu" "$runtime/bmp" "$runtime/viones" "$runtime/sfx" "$runtime/fonts" "$game/" ||
    fail "cannot copy the game"
  (cd "$game" && eval "$damage") || fail "$name: cannot damage the copy"
  cd "$game" || fail "no scratch folder"

  if [ "$answer" = click ]; then
    start_game "Application Error"
  else
    # The system's box, as the X server lists it (no tool's idea of a visible window).
    ./tarnu >"$work/game.log" 2>&1 &
    game_pid=$!
    wait_until "$name: no system box titled \"Application Error\"" system_box
  fi
  [ -z "$(xdotool search --onlyvisible --name '^Tarnu$' 2>/dev/null)" ] || fail "$name: the main window opened"
  wait_for_painted "$window"
  import -window root "$out_dir/start_failure_window-$name.png" || fail "no screenshot"

  eval "$(xdotool getwindowgeometry --shell "$window")" || fail "$name: the box has no place"
  if [ "$answer" = click ]; then
    # OK lies centred near the bottom of our box.
    xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT - 24)) click 1
  else
    # The system's box: OK centred, 28 pixels above its foot.
    xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT - 28)) click 1
  fi
  wait_for_end "$name: after the box was answered"
  [ "$code" = 1 ] || fail "$name: the program ended with code $code, not 1"
  grep -q "$named" "$work/game.log" || fail "$name: stderr does not name $named"
  echo "ok: $name: \"Application Error\" names $named; answering it ends the program with code 1"
done
exit 0
