#!/usr/bin/env bash
# Tests write only into scratch folders of their own, and remove them: the
# picture tests, run with a temporary folder of their own ($TMPDIR), leave
# it as empty as they found it -- no fixed names that two runs at once on
# one machine would share.
# Usage: scratch_only.sh TEST_PROGRAM (run in the runtime folder).
set -u
program=${1:?usage: scratch_only.sh TEST_PROGRAM}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
TMPDIR=$tmp "$program" --gtest_brief=1 --gtest_filter='ToolkitImage*:PictureSharing*:ToolkitPaint*:*Painted*' \
  >"$tmp.log" 2>&1 || { cat "$tmp.log"; rm -f "$tmp.log"; echo "FAIL: the picture tests failed"; exit 1; }
rm -f "$tmp.log"
left=$(ls -A "$tmp")
[ -z "$left" ] || { echo "FAIL: the tests left in the temporary folder: $left"; exit 1; }
echo "ok: the picture tests wrote into their own scratch folder and removed it"
