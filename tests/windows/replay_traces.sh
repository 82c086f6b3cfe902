#!/usr/bin/env bash
# The same game on both systems: every replay script of tests/replay and
# every benchmark flight of bench/scripts is played by the Linux build's
# tarnu-replay and by tarnu-replay.exe under Wine, each in a fresh folder
# prepared alike (assets, the scenario's setup), and the two traces must be
# equal byte for byte once Windows' CR LF line ends are read as LF; so must
# the exit codes.
# Usage: replay_traces.sh WINDOWS_FOLDER LINUX_RUNTIME
set -u

# shellcheck source=wine_session.bash
source "$(dirname "$0")/wine_session.bash" "$@"
[ -f "$windows/tarnu-replay.exe" ] || fail "no tarnu-replay.exe in $windows"
[ -x "$linux/tarnu-replay" ] || fail "no tarnu-replay in $linux"

# Plays SCRIPT with the replay driver PROGRAM... in a folder prepared from
# RUNTIME; the trace in $work/NAME.SYSTEM.out, the exit code in its .code.
play() {
  local system=$1 runtime=$2 script=$3
  shift 3
  local name folder
  name=$(basename "$script" .replay)
  folder="$work/$system/$name"
  cmake -DSCENARIO="$script" -DRUNTIME="$runtime" -DWORK="$folder" -P "$root/tests/replay/prepare_scenario.cmake" \
    >"$work/prepare.log" 2>&1 || fail "$name: cannot prepare the folder"
  (cd "$folder" && "$@" "$script" >"$work/$name.$system.out" 2>"$work/$name.$system.err")
  echo $? >"$work/$name.$system.code"
}

failed=0
count=0
for script in "$root"/tests/replay/*.replay "$root"/bench/scripts/*.replay; do
  name=$(basename "$script" .replay)
  play linux "$linux" "$script" "$linux/tarnu-replay"
  play windows "$windows" "$script" win "$windows/tarnu-replay.exe"
  sed 's/\r$//' "$work/$name.windows.out" >"$work/$name.windows.lf"
  count=$((count + 1))
  if ! cmp -s "$work/$name.linux.out" "$work/$name.windows.lf"; then
    echo "FAIL: $name: the Windows trace differs from the Linux one"
    diff -u --label linux --label windows "$work/$name.linux.out" "$work/$name.windows.lf" | head -n 30
    sed 's/^/  stderr: /' "$work/$name.windows.err" | head -n 10
    failed=1
  elif ! cmp -s "$work/$name.linux.code" "$work/$name.windows.code"; then
    echo "FAIL: $name: exit code $(cat "$work/$name.windows.code") on Windows, $(cat "$work/$name.linux.code") on Linux"
    failed=1
  fi
done
((failed)) && exit 1
echo "ok: $count replay traces equal on Linux and under Wine"
