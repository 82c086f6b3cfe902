#!/usr/bin/env bash
# Runs every benchmark once and prints its figures; bench/README.md says what
# each one measures and the goal it has. About five minutes: two flights are
# flown in real time. Needs Xvfb, python3 and /usr/bin/time (scripts/setup.sh
# installs them) and a build with the bench programs (TARNU_BENCH, on by
# default).
#
#   bash bench/run.sh [BUILD_FOLDER]      (default: build)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
runtime=$build/runtime
bare=$build/bench/tarnu-bare-window
for program in "$runtime/tarnu" "$runtime/tarnu-replay" "$bare"; do
  [ -x "$program" ] || { echo "no $program: build first (cmake --build $build)"; exit 1; }
done
for tool in python3 /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/setup.sh installs it)"; exit 1; }
done

# A display of our own (the real-window tests' session), no sound device, a
# scratch folder in $work and the game's process in $game_pid.
# shellcheck source=../tests/e2e/xvfb_session.bash
source "$here/../tests/e2e/xvfb_session.bash"

# The game's working folder: its assets, and a RECORD.TXT of its own.
mkdir "$work/game"
for dir in bmp viones sfx fonts; do ln -s "$runtime/$dir" "$work/game/$dir"; done
cd "$work/game"
ticks_per_second=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }  # user + system time of a process
percent() { python3 -c "print(f'{100 * $1 / $ticks_per_second / $2:.2f}')"; }

echo "== $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"

echo "== (a) simulation speed, headless on the virtual clock"
python3 "$here/simulation.py" "$runtime/tarnu-replay" "$here"/scripts/*.replay

echo "== (d) start-up, exec to the first presented frame"
python3 "$here/startup.py" "$runtime/tarnu" "$bare" 15

echo "== (c) processor time of the real game on the main menu"
"$runtime/tarnu" 2>"$work/menu.log" &
game_pid=$!
wait_for_window Tarnu
wait_for_painted "$window"
before=$(cpu_ticks "$game_pid")
sleep 10
after=$(cpu_ticks "$game_pid")
kill -TERM "$game_pid"
wait "$game_pid" || true
game_pid=""
echo "  main menu: $(percent $((after - before)) 10)% of a core over 10 s (goal < 1%)"

# A flight in real time: its tick summary, how it ended and its peak
# resident size; with a window, the processor time from FROM s to FROM+10 s.
realtime_flight() {
  local name=$1 from=${2:-}
  /usr/bin/time -f "%M" -o "$work/$name.rss" "$runtime/tarnu-replay" --realtime "$here/scripts/$name.replay" \
    >"$work/$name.trace" 2>"$work/$name.summary" &
  local pid=$!
  if [ -n "$from" ]; then
    sleep "$from"
    local replay
    replay=$(pgrep -P "$pid" -x tarnu-replay)
    local before after
    before=$(cpu_ticks "$replay")
    sleep 10
    after=$(cpu_ticks "$replay")
    echo "  $name, seconds $from to $((from + 10)) of the run: $(percent $((after - before)) 10)% of a core (goal < 15%)"
  fi
  wait "$pid" || true
  local ending hit
  hit=$(grep -m1 'vion bmp/bom.bmp' "$work/$name.trace" | cut -d' ' -f1 || true)
  if grep -q ' show bomba$' "$work/$name.trace"; then
    ending="reached the award screen"
  elif grep -q 'notice "Debes hacerlo' "$work/$name.trace" && [ -z "$hit" ]; then
    ending="flew to the end notice"
  else
    ending="hit at ${hit:-?} ms, flew on to the script's end"
  fi
  # The same script on the virtual clock: the real flight must be the same game.
  local alike
  "$runtime/tarnu-replay" "$here/scripts/$name.replay" >"$work/$name.virtual" 2>/dev/null || true
  if cmp -s "$work/$name.trace" "$work/$name.virtual"; then
    alike="the same trace as on the virtual clock ($(wc -l <"$work/$name.trace") lines)"
  else
    alike="PARTS from the virtual flight: $(diff "$work/$name.virtual" "$work/$name.trace" | sed -n 2p)"
  fi
  echo "  $name: $(sed 's/^tarnu-replay --realtime: //' "$work/$name.summary" | tail -n1) (goal: p99 <= 2 ms, none lost or doubled)"
  echo "    $ending; $alike; peak resident size $(($(tail -n1 "$work/$name.rss") / 1024)) MB"
}

echo "== (b) timer accuracy in the real loop, (c) processor time in flight, (e) peak resident size"
realtime_flight canyon_engine6
realtime_flight lines_engine6 2

echo "== (e) peak resident size of headless flights to the mission's end"
for name in canyon_engine1 lines_engine1; do
  /usr/bin/time -f "%M" -o "$work/$name.headless.rss" "$runtime/tarnu-replay" "$here/scripts/$name.replay" >/dev/null
  echo "  $name: $(($(tail -n1 "$work/$name.headless.rss") / 1024)) MB (goal < 40 MB)"
done
