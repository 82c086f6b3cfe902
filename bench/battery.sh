#!/usr/bin/env bash
# The battery: processor time of the game on the idle main menu and in the
# enemy-lines flight at engine 6, the desktop game (real windows under a
# display of our own) and the page (headless Chromium), in one run, one after
# the other, so both figures see the same machine. bench/README.md (h) says
# what each measures and the goals.
#
#   bash bench/battery.sh [BUILD_FOLDER]      (default: build; the page: build-web)
#
# TARNU_BENCH_CPU_SECONDS (default 20) is how long each is measured.
# TARNU_SCALE=2 measures the desktop game at that factor (a HiDPI screen), on
# a display as many times larger.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runtime=$build/runtime
seconds=${TARNU_BENCH_CPU_SECONDS:-20}
export TARNU_BENCH_CPU_SECONDS=$seconds
for program in "$runtime/tarnu" "$runtime/tarnu-replay"; do
  [ -x "$program" ] || { echo "no $program: build first (cmake --build $build)"; exit 1; }
done
[ -f "$root/build-web/dist/tarnu.wasm" ] || { echo "no page: build it first (bash scripts/build-web.sh)"; exit 1; }
[ -d "$root/tests/web/node_modules/puppeteer-core" ] || { echo "no puppeteer-core: npm ci in tests/web first"; exit 1; }

scale=${TARNU_SCALE:-1}
xvfb_screen=$((1024 * scale))x$((768 * scale))x24
# shellcheck source=../tests/e2e/xvfb_session.bash
source "$root/tests/e2e/xvfb_session.bash"
mkdir "$work/game"
for dir in bmp viones sfx fonts; do ln -s "$runtime/$dir" "$work/game/$dir"; done
cd "$work/game"
ticks_per_second=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
percent() { python3 -c "print(f'{100 * $1 / $ticks_per_second / $2:.2f}')"; }

echo "== $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"

echo "== the desktop game"
"$runtime/tarnu" 2>"$work/menu.log" &
game_pid=$!
wait_for_window Tarnu
wait_for_painted "$window"
sleep 2
before=$(cpu_ticks "$game_pid")
x_before=$(cpu_ticks "$xvfb_pid")
sleep "$seconds"
after=$(cpu_ticks "$game_pid")
x_after=$(cpu_ticks "$xvfb_pid")
kill -TERM "$game_pid"
wait "$game_pid" || true
game_pid=""
# The display server draws what the game puts on its windows, as the
# browser's display compositor does for the page: its share beside it.
echo "cpu: idle main menu: $(percent $((after - before)) "$seconds")% of a core over $seconds s" \
  "(the display server $(percent $((x_after - x_before)) "$seconds")%)"

# The autopilot's enemy-lines flight in real time, from its second second on.
"$runtime/tarnu-replay" --realtime "$here/scripts/lines_engine6.replay" >"$work/lines.trace" 2>/dev/null &
flight=$!
sleep 2
replay=$(pgrep -P "$flight" -x tarnu-replay || echo "$flight")
before=$(cpu_ticks "$replay")
x_before=$(cpu_ticks "$xvfb_pid")
sleep "$seconds"
after=$(cpu_ticks "$replay")
x_after=$(cpu_ticks "$xvfb_pid")
echo "cpu: enemy-lines flight at engine 6: $(percent $((after - before)) "$seconds")% of a core over $seconds s" \
  "(the display server $(percent $((x_after - x_before)) "$seconds")%)"
kill -TERM "$flight" 2>/dev/null || true
wait "$flight" 2>/dev/null || true

echo "== the page"
cd "$root"
NODE_PATH=/usr/share/nodejs node bench/web.mjs cpu
