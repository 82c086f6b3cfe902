#!/usr/bin/env bash
# The Debian package installed and removed for real. It changes the system
# (as root, or through sudo): scripts/check-reproducible.sh runs it, never
# ctest.
#
#   1. `apt-get install ./tarnu_VERSION_amd64.deb` installs it with what it
#      depends on; every file is in Debian's place for games, the programs
#      stripped, and both programs name the package's version.
#   2. The desktop entry's command, run as a player's session runs it (a
#      home of its own, the usual PATH with /usr/games), under Xvfb: the
#      menu appears, the game runs in the player's data folder
#      ~/.local/share/tarnu, and a double click on SALIR ends it with 0.
#   3. A record saved lands in the data folder: the installed replay driver,
#      run there as its manual page says, wins the enemy-lines flight and
#      saves a name on the award screen. Nothing under /usr changed.
#   4. `apt-get remove`, then `apt-get purge`: nothing of the package is left
#      on the system; the player's data folder and record stay.
#
# Usage: installed_package.sh PACKAGE.deb
set -u
deb=$(realpath "${1:?usage: installed_package.sh PACKAGE.deb}")
[ -f "$deb" ] || { echo "FAIL: no $deb"; exit 1; }
source_root=$(cd "$(dirname "$0")/../.." && pwd)
sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 -y -qq)

installed() { dpkg-query -W -f='${db:Status-Status}' tarnu 2>/dev/null | grep -qx installed; }
if dpkg-query -W -f='${db:Status-Status}' tarnu 2>/dev/null | grep -qvx not-installed; then
  echo "FAIL: a tarnu package is on this system already; this test installs and purges its own: remove it first"
  exit 1
fi

runtime=$(mktemp -d)
# shellcheck source=../e2e/xvfb_session.bash
source "$source_root/tests/e2e/xvfb_session.bash"
# Whatever happens, the package does not stay behind.
trap 'cleanup; installed && "${apt[@]}" purge tarnu >/dev/null 2>&1; rm -rf "$runtime"' EXIT

version=$(dpkg-deb -f "$deb" Version)
home=$work/home
data=$home/.local/share/tarnu
mkdir -p "$home"
player_path=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games

# Everything on the system a package may leave behind, by path. The package
# database and apt's and the logs' own folders change with any install.
snapshot() {
  find /usr /etc /opt /srv /var -xdev \( -path /var/lib/dpkg -o -path /var/lib/apt -o -path /var/cache -o \
    -path /var/log -o -path /var/tmp -o -path /var/backups -o -path /var/lib/systemd \) -prune -o -print 2>/dev/null |
    LC_ALL=C sort
}
snapshot >"$work/before"

# --- 1. Installed, with what it depends on.
"${apt[@]}" install "$deb" >"$work/apt.log" 2>&1 || fail "apt-get install failed: $(tail -n 20 "$work/apt.log")"
installed || fail "apt-get install left tarnu not installed"
dpkg -L tarnu | LC_ALL=C sort >"$work/files"
for path in /usr/games/tarnu /usr/games/tarnu-replay /usr/lib/games/tarnu/tarnu \
  /usr/share/games/tarnu/bmp/fondo.bmp /usr/share/games/tarnu/viones/mig.bmp /usr/share/games/tarnu/sfx/pic.wav \
  /usr/share/games/tarnu/fonts/DejaVuSans.ttf /usr/share/games/tarnu/fonts/LiberationSerif-Regular.ttf \
  /usr/share/applications/tarnu.desktop /usr/share/icons/hicolor/64x64/apps/tarnu.png \
  /usr/share/metainfo/example.tarnu.Tarnu.metainfo.xml /usr/share/man/man6/tarnu.6.gz \
  /usr/share/man/man6/tarnu-replay.6.gz /usr/share/doc/tarnu/copyright /usr/share/doc/tarnu/changelog.gz; do
  grep -qxF "$path" "$work/files" && [ -e "$path" ] || fail "the package did not install $path"
done
for program in /usr/games/tarnu-replay /usr/lib/games/tarnu/tarnu; do
  sections=$(readelf -S --wide "$program" | grep -oE '\.(symtab|debug_[a-z]+)' | sort -u | tr '\n' ' ')
  [ -z "$sections" ] || fail "$program is not stripped: $sections"
done
for program in tarnu tarnu-replay; do
  said=$(cd "$work" && env -i HOME="$home" PATH="$player_path" "$program" --version 2>&1)
  [ "$said" = "$program $version" ] || fail "$program --version says \"$said\", not \"$program $version\""
done
echo "ok: apt-get install put the package's $(wc -l <"$work/files") paths in place, stripped programs, version $version"

# --- 2. The desktop entry's command, as the player's session runs it.
command=$(sed -n 's/^Exec=//p' /usr/share/applications/tarnu.desktop | sed 's/ %[fFuUdDnNickvm]//g')
[ -n "$command" ] || fail "the desktop entry has no Exec line"
env -i DISPLAY="$DISPLAY" HOME="$home" PATH="$player_path" SDL_AUDIODRIVER=dummy sh -c "exec $command" \
  >"$work/game.log" 2>&1 &
game_pid=$!
wait_for_window Tarnu
wait_for_painted "$window"
[ "$(readlink "/proc/$game_pid/exe")" = /usr/lib/games/tarnu/tarnu ] ||
  fail "the desktop entry's command runs $(readlink "/proc/$game_pid/exe"), not the installed game"
[ "$(readlink "/proc/$game_pid/cwd")" = "$data" ] ||
  fail "the game runs in $(readlink "/proc/$game_pid/cwd"), not in the player's data folder $data"
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove $((X + 538 + 22)) $((Y + 394 + 8)) click 1  # SALIR marked
clicks_apart
xdotool click --repeat 2 --delay 40 1
wait_for_end "after the double click on SALIR"
[ "$code" = 0 ] || fail "SALIR ended the installed game with $code"
echo "ok: \"$command\" from the desktop entry shows the menu in a real window, in $data; SALIR ends it with 0"

# --- 3. A record saved lands in the data folder.
{ cat "$source_root/bench/scripts/lines_engine6.replay" && printf 'wait 4000\ntype Instalada\nclick bomba.Button1\n'; } \
  >"$work/award.replay"
(cd "$data" && env -i HOME="$home" PATH="$player_path" tarnu-replay "$work/award.replay" >"$work/award.trace" 2>&1) ||
  fail "the installed replay driver failed: $(tail -n 5 "$work/award.trace")"
grep -q '^[0-9]* show bomba$' "$work/award.trace" || fail "the flight did not reach the award screen"
# The award screen saves the name with the star's: "Instalada Estrella Púrpura".
grep -q '^Instalada Estrella P' "$data/RECORD.TXT" 2>/dev/null ||
  fail "no record of \"Instalada\" in $data/RECORD.TXT: $(cat "$data/RECORD.TXT" 2>&1)"
"${sudo[@]}" dpkg --verify tarnu >"$work/verify" 2>&1 || fail "the installed files changed: $(cat "$work/verify")"
[ -z "$(find /usr/share/games/tarnu /usr/lib/games/tarnu -newer "$work/files")" ] ||
  fail "files were written under the installed folders"
echo "ok: the record saved by the installed game is $data/RECORD.TXT; the installed files are unchanged"

# --- 4. Removed, then purged: nothing of it stays but the player's data.
"${apt[@]}" remove tarnu >>"$work/apt.log" 2>&1 || fail "apt-get remove failed: $(tail -n 20 "$work/apt.log")"
while IFS= read -r path; do
  [ "$path" = /. ] && continue
  [ -d "$path" ] && [ ! -L "$path" ] && dpkg -S "$path" >/dev/null 2>&1 && continue  # another package's folder
  [ ! -e "$path" ] && [ ! -L "$path" ] || fail "apt-get remove left $path"
done <"$work/files"
# A package without configuration files is gone with the removal already;
# apt-get then knows no tarnu to purge.
if dpkg-query -W -f='${db:Status-Status}' tarnu 2>/dev/null | grep -qx config-files; then
  "${apt[@]}" purge tarnu >>"$work/apt.log" 2>&1 || fail "apt-get purge failed: $(tail -n 20 "$work/apt.log")"
fi
dpkg-query -W -f='${db:Status-Status}' tarnu 2>/dev/null | grep -qvx not-installed && fail "dpkg still knows tarnu"
snapshot >"$work/after"
LC_ALL=C comm -23 "$work/before" "$work/after" >"$work/gone"
LC_ALL=C comm -13 "$work/before" "$work/after" >"$work/new"
[ -s "$work/gone" ] && fail "removing the package took away what was there before: $(head "$work/gone")"
# What is new belongs to the packages installed with it, or is a cache the
# system's triggers rebuild for every package with a menu entry or icon.
while IFS= read -r path; do
  case $path in */mimeinfo.cache | */icon-theme.cache) continue ;; esac
  owner=$(dpkg -S "$path" 2>/dev/null | cut -d: -f1)
  [ -n "$owner" ] && [ "$owner" != tarnu ] || fail "the purged package left $path"
done <"$work/new"
[ -f "$data/RECORD.TXT" ] || fail "removing the package took the player's record"
echo "ok: apt-get remove and purge leave nothing of the package; the player's $data/RECORD.TXT stays"
exit 0
