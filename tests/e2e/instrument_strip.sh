#!/usr/bin/env bash
# The instrument strip fits the space its flight screen gives it: in the
# training, enemy-lines and canyon flights, at every engine setting, both
# read-out displays are whole -- below the dark glass their light rim, and
# beneath the rim the panel again, all inside the window. Without a window
# manager, then (training and enemy lines) under openbox. Screenshots of
# the strip at every engine setting stay in the working directory
# (strip_FLIGHT_ENGINE.png, strip_FLIGHT_ENGINE_openbox.png) to be looked at.
# Usage: instrument_strip.sh RUNTIME_FOLDER. Exit 77: no Xvfb.
set -u
runtime=${1:?usage: instrument_strip.sh RUNTIME_FOLDER}
source "$(dirname "$0")/xvfb_session.bash"
source "$e2e_dir/window_manager.bash"

# displays_whole PICTURE X...: in PICTURE (a shot of the window's last 60
# rows), each display whose glass begins at one of the X shows, going down
# its last rows, dark glass, a light rim, and the panel beneath the rim.
# What was found goes to $seen.
displays_whole() {
  seen=$(python3 - "$@" <<'PY'
import sys
path, xs = sys.argv[1], [int(v) for v in sys.argv[2:]]
with open(path, "rb") as f:
    header = f.read().split(b"\n", 1)
    _, width, height, _ = header[0].split()
    width, height, data = int(width), int(height), header[1]
def grey(x, y):
    rows = [data[3 * (y * width + x + i):3 * (y * width + x + i) + 3] for i in range(5)]
    return sum(sum(p) for p in rows) // 15
for x in xs:
    state = "start"
    for y in range(height - 14, height):
        g = grey(x, y)
        if state == "start" and g < 60: state = "glass"
        elif state == "glass" and g > 110: state = "rim"
        elif state == "rim" and g <= 110: state = "whole"; break
    if state != "whole":
        print(f"the display at x {x} ends in state {state} at the window's foot")
        sys.exit(1)
print("whole")
PY
)
}

# The speed read-out's pixels (a caption moved by a blank keeps its mean
# colour: the pixels themselves are compared).
readout() { x11 digest $((left + 70)) $((top + 424)) 135 20; }
readout_changed() { [ "$(readout)" != "$1" ]; }

# engine_taken READOUT: waits until the speed read-out differs from
# READOUT (true), or the flight is over -- a notice over it, or the game
# gone (false).
engine_taken() {
  local end=$((SECONDS + deadline))
  until readout_changed "$1"; do
    { game_gone || find_other_window Tarnu "$flight"; } && return 1
    ((SECONDS < end)) || fail "$where: the $name flight's speed read-out did not change at engine $key"
    sleep 0.1
  done
}
# Ends the game: "s"; where a missile has met the plane, its score notice
# takes the keys, and Return on it ends the game.
end_game() {
  game_gone || { xdotool type s && xdotool key Return; }
  wait_for_end "the end of the $name flight"
  [ "$code" = 0 ] || fail "$where: the $name flight ended with $code"
}

# strip FLIGHT ENGINES... : flies FLIGHT (fly_FLIGHT), and at each engine
# key the speed read-out changes and the strip is shot. The enemy-lines
# flight is flown straight and a missile may meet the plane within
# seconds: each step waits only for the read-out, the shots are looked at
# later (strip_whole), and a flight over before its last engine is flown
# again for the engines left.
strip() {
  local name=$1 key was flights=1
  shift
  "fly_$name"
  origin "$flight"
  for key in "$@"; do
    was=$(readout)
    xdotool type "$key"
    until engine_taken "$was"; do
      ((flights++ < 3)) || fail "$where: the $name flight was over before engine $key three times"
      end_game
      "fly_$name"
      origin "$flight"
      was=$(readout)
      xdotool type "$key"
    done
    x11 shot "$left" $((top + height - 60)) "$width" 60 "$work/strip_${name}_$key$suffix.ppm" || fail "no screenshot"
  done
  end_game
}
# strip_whole FLIGHT ENGINES...: in each shot both displays (their glass
# beginning at the x of $glass) are whole; the shots are kept as PNG.
strip_whole() {
  local name=$1 key shot
  shift
  for key in "$@"; do
    shot=$work/strip_${name}_$key$suffix.ppm
    convert "$shot" "$out_dir/strip_${name}_$key$suffix.png" || fail "no picture of $shot"
    # shellcheck disable=SC2086
    displays_whole "$shot" $glass || fail "$where: the $name flight at engine $key: $seen"
  done
  echo "ok: $where: the $name flight's displays are whole at engines $*"
}

sky() { origin "$flight" && colour_is $((left + 200)) $((top + 38)) 300 150 'r > 200 && g > 200 && b > 200'; }
to_flight() {
  wait_for_next_window Tarnu
  flight=$window
  wait_until "$where: the flight's sky is not white" sky
  xdotool mousemove --window "$flight" 300 100
}

fly_training() {
  start_game
  menu=$window
  wait_for_painted "$menu"
  double_click_in "$menu" 240 225  # "ENTRENAMIENTO DE PILOTOS"
  wait_for_next_window Tarnu
  briefing=$window
  wait_for_painted "$briefing"
  click_in "$briefing" 288 125  # the F-4
  wait_for_lit "$where: the F-4 was not marked" "$briefing" 264 104
  click_in "$briefing" 524 396  # "VUELO LIBRE"
  to_flight
}
# The mission selection, its option at X Y chosen: the briefing in $briefing.
to_briefing() {
  start_game
  menu=$window
  wait_for_painted "$menu"
  open_briefing 200 "$1" "$2"
}
fly_lines() {
  to_briefing 560 160
  click_in "$briefing" 300 116  # the F-18
  click_in "$briefing" 452 168  # "VOLAR"
  to_flight
}
fly_canyon() {
  to_briefing 560 304
  click_in "$briefing" 324 112  # the IAI Dagger
  click_in "$briefing" 300 352  # "ADELANTE"
  to_flight
}

flights() {
  strip training 1 2 3 4 5
  glass="64 422" strip_whole training 1 2 3 4 5
  strip lines 1 2 3 4 5 6
  glass="64 422" strip_whole lines 1 2 3 4 5 6
  strip canyon 1 2 3 4 5 6
  glass="57 415" strip_whole canyon 1 2 3 4 5 6
}

where="no window manager" suffix="" flights
start_manager
wait_for_manager
# Under openbox, the flights that show bmp/cuadro.bmp (the canyon's strip
# is another picture, whole since it was drawn).
where="openbox" suffix="_openbox" strip training 1 2 3 4 5
where="openbox" suffix="_openbox" glass="64 422" strip_whole training 1 2 3 4 5
where="openbox" suffix="_openbox" strip lines 1 2 3 4 5 6
where="openbox" suffix="_openbox" glass="64 422" strip_whole lines 1 2 3 4 5 6
stop_manager TERM
exit 0
