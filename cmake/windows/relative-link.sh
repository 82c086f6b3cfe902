#!/usr/bin/env bash
# Runs a link command (the compiler driver and its arguments) with every file
# under the SDL library folder (the first argument) named by its path relative
# to the folder the link runs in, and that path begun with "." ("./" or
# "../").
#
# Why: GNU ld's script for Windows programs orders the imported DLLs by the
# paths of the import libraries they come from, so a library folder whose
# path sorted before /usr (a cache under /home or /root) listed SDL's DLLs
# before Windows' own, and one that sorted after (/work, /var) after them:
# the same sources gave other bytes in another place. A path begun with "."
# sorts before every absolute one, wherever the folder is.
set -euo pipefail
prefix=$(realpath -m "$1")
shift
args=()
for arg in "$@"; do
  if [[ $arg == /* && $(realpath -m "$arg") == "$prefix"/* ]]; then
    arg=$(realpath -m --relative-to=. "$arg")
    [[ $arg == ../* ]] || arg=./$arg
  fi
  args+=("$arg")
done
exec "${args[@]}"
