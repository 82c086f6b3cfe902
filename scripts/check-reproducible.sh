#!/usr/bin/env bash
# The release, built twice and compared, then installed and removed (before
# a release is published; as root, or with sudo):
#
#   1. clones the commit checked out into two folders of different names and
#      makes the release in each (scripts/release.sh), the second later, with
#      another umask, locale and time zone, and its Windows libraries from a
#      cache of their own in another place (/var/tmp/tarnu-check-UID/, kept
#      for the next check; its path sorts after /usr where a home's sorts before);
#   2. compares the two build-release/ folders: every file must be the same,
#      byte for byte; where one differs, diffoscope's report of it is printed
#      and the check fails;
#   3. installs the package, plays it and removes it
#      (tests/release/installed_package.sh).
#
# The first build's files are left in build-release/ here.
#
#   --keep-first FOLDER   make the first release's clone in FOLDER (a new
#                         folder) and leave it there: its build folders are
#                         then tested as they are (CI: scripts/test-web.sh
#                         and scripts/test-windows.sh test the released site
#                         and zip instead of building their own).
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD

keep_first=""
case "${1:-}" in
  "") ;;
  --keep-first)
    keep_first=${2:?"usage: scripts/check-reproducible.sh [--keep-first FOLDER]"}
    [ ! -e "$keep_first" ] || { echo "check-reproducible: $keep_first is there already" >&2; exit 1; }
    keep_first=$(realpath -m "$keep_first")
    ;;
  *) echo "usage: scripts/check-reproducible.sh [--keep-first FOLDER]" >&2; exit 1 ;;
esac
source scripts/lib/debian_packages.bash
ensure_packages git
ensure_packages --no-install-recommends diffoscope-minimal

[ -z "$(git status --porcelain)" ] || { echo "check-reproducible: commit the changes first (git status)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# release FOLDER UMASK TZ LANGUAGE [WINDOWS-CACHE]: a clone in FOLDER, released there.
release() {
  local folder=$1 mask=$2 zone=$3 language=$4 windows_cache=${5:-} started=$SECONDS
  local log=$work/release-$((++releases)).log
  (
    umask "$mask"
    mkdir -p "$(dirname "$folder")"
    git clone --quiet --no-hardlinks "$ROOT" "$folder"
    cd "$folder"
    [ -z "$windows_cache" ] || export TARNU_WINDOWS_CACHE=$windows_cache
    TZ=$zone LANG=$language LC_ALL=$language bash scripts/release.sh
  ) >"$log" 2>&1 || { tail -n 80 "$log" >&2; echo "check-reproducible: the release in $folder failed" >&2; exit 1; }
  grep '^release: ' "$log"
  echo "check-reproducible: release in $folder (umask $mask, TZ=$zone, $language): $((SECONDS - started)) s"
}
releases=0
# The second in Spanish where the system has that locale.
language=POSIX
locale -a 2>/dev/null | grep -qix 'es_ES.utf8' && language=es_ES.UTF-8
first_clone=${keep_first:-$work/tarnu}
second_clone=$work/segunda-compilacion/clon
release "$first_clone" 022 UTC C.UTF-8
release "$second_clone" 077 Pacific/Kiritimati "$language" "/var/tmp/tarnu-check-$(id -u)/windows"

first=$first_clone/build-release
second=$second_clone/build-release
different=0
for file in "$first"/tarnu* "$first"/SHA256SUMS; do
  name=$(basename "$file")
  if cmp -s "$file" "$second/$name"; then
    echo "same: $name"
  else
    different=1
    echo "DIFFERENT: $name"
    diffoscope --text - --max-report-size 2000000 "$file" "$second/$name" || true
  fi
done
((different == 0)) || { echo "check-reproducible: the two releases differ (diffoscope above)" >&2; exit 1; }
echo "check-reproducible: the two releases are the same, byte for byte:"
cat "$first/SHA256SUMS"

mkdir -p build-release
rm -f build-release/tarnu_*.deb build-release/tarnu-*.zip build-release/tarnu-*.tar.gz build-release/SHA256SUMS
cp "$first"/tarnu* "$first/SHA256SUMS" build-release/
bash tests/release/installed_package.sh build-release/tarnu_*_amd64.deb
