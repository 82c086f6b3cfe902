#!/usr/bin/env bash
# tarnu-replay --realtime: the same script in real windows on the real
# clock. The trace keeps its format (the times are real milliseconds), the
# game ends through its own quit path, and the summary of the timer ticks
# goes to stderr only: how late they fired, and none doubled or early.
# Usage: realtime_replay.sh RUNTIME_FOLDER. Exit 77: no Xvfb.
set -u
runtime=${1:?usage: realtime_replay.sh RUNTIME_FOLDER}

# shellcheck source=xvfb_session.bash
source "$(dirname "$0")/xvfb_session.bash"

[ -x "$runtime/tarnu-replay" ] || fail "no tarnu-replay in $runtime"
game_folder "$work/game"
cd "$work/game" || fail "no scratch folder"

# Menu -> mission selection -> enemy lines -> F-18 -> flight at engine 6 -> "s".
cat >flight.replay <<'SCRIPT'
wait 100
dblclick Form1.Label2
click mision.Image2
click mision.Image4
click misionlineas.Image6
click misionlineas.Image10
key 6
wait 1500
print misionlineas1
key s
SCRIPT
"$runtime/tarnu-replay" --realtime flight.replay >trace.txt 2>summary.txt
code=$?
[ "$code" = 0 ] || fail "tarnu-replay --realtime ended with $code: $(cat summary.txt)"
grep -Eq '^[0-9]+ activate misionlineas1$' trace.txt || fail "no flight in the trace: $(head -30 trace.txt)"
grep -Eq '^[0-9]+ misionlineas1 visible=1 active=1 left=200 top=113 width=632 height=448$' trace.txt ||
  fail "print went wrong: $(grep 'misionlineas1 visible' trace.txt)"
tail -n1 trace.txt | grep -Eq '^[0-9]+ quit 0$' || fail "the trace does not end with the quit: $(tail -n3 trace.txt)"
bad=$(grep -Ev '^[0-9]+ [a-z]' trace.txt | head -n3)
[ -z "$bad" ] || fail "lines out of the trace format: $bad"
grep -q 'tarnu-replay --realtime' trace.txt && fail "the summary went to stdout"
summary=$(grep 'tarnu-replay --realtime:' summary.txt) || fail "no summary on stderr: $(cat summary.txt)"
ticks=$(sed -E 's/.*: ([0-9]+) ticks.*/\1/' <<<"$summary")
[ "$ticks" -gt 100 ] || fail "too few ticks counted: $summary"
grep -q 'doubled 0, early 0' <<<"$summary" || fail "ticks doubled or early: $summary"
echo "ok: $summary"
