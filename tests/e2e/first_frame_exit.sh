#!/usr/bin/env bash
# The start-up benchmark's hook: with TARNU_EXIT_AFTER_FIRST_FRAME=1 the real
# game presents the main menu once, writes the moment (and the processor
# time used by then) on stderr and ends
# with code 0. Usage: first_frame_exit.sh RUNTIME_FOLDER. Exit 77: no Xvfb.
set -u
runtime=${1:?usage: first_frame_exit.sh RUNTIME_FOLDER}

# shellcheck source=xvfb_session.bash
source "$(dirname "$0")/xvfb_session.bash"

cd "$runtime" || fail "no runtime folder $runtime"
[ -x ./tarnu ] || fail "no tarnu in $runtime"
TARNU_EXIT_AFTER_FIRST_FRAME=1 timeout "$deadline" ./tarnu 2>"$work/game.log"
code=$?
[ "$code" = 0 ] || fail "the game ended with $code"
grep -Eq '^tarnu: first frame at [0-9]+ us, processor [0-9]+\.[0-9] ms$' "$work/game.log" || fail "no first-frame line on stderr"
echo "ok: the game presented its first frame and ended with 0"
