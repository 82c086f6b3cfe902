#!/usr/bin/env bash
# The installed game: `cmake --install` of a finished build, staged with
# DESTDIR under the prefix /usr as a package would be, puts every file in its
# place; the launcher starts the game in the player's data folder, creates it
# with links to the installed asset folders (refreshing them at each start)
# and never writes under the prefix; it hands its options to the game, a
# relative --record file named from where it was started; the installed
# replay driver, run in that folder, finds the pictures through the links and
# the record kept there.
# Usage: installed_game.sh BUILD_FOLDER
set -u
build=$(cd "${1:?usage: installed_game.sh BUILD_FOLDER}" && pwd) || exit 1

work=$(mktemp -d)
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill -KILL "$game_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  [ -s "$work/game.log" ] && sed 's/^/  game: /' "$work/game.log"
  exit 1
}

cd "$work" || fail "no scratch folder"
stage=$work/stage
DESTDIR=$stage cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1 ||
  fail "cmake --install failed: $(cat "$work/install.log")"
usr=$stage/usr

# --- 1. The files, each in its place.
for f in bin/tarnu bin/tarnu-replay libexec/tarnu/tarnu; do
  [ -x "$usr/$f" ] || fail "$f is missing or not executable"
done
for folder in bmp viones sfx fonts; do
  [ -n "$(ls "$usr/share/tarnu/$folder" 2>/dev/null)" ] || fail "share/tarnu/$folder is missing or empty"
done
for f in bmp/fondo.bmp bmp/boton.bmp viones/mig.bmp sfx/pic.wav fonts/DejaVuSansCondensed.ttf \
  fonts/LICENSE-DejaVu.txt; do
  cmp -s "$usr/share/tarnu/$f" "$build/runtime/$f" || fail "share/tarnu/$f differs from the build's"
done
unexpected=$(find "$usr/share/tarnu" -type f ! -name '*.bmp' ! -name '*.wav' ! -path '*/fonts/*.ttf' \
  ! -path '*/fonts/LICENSE-*.txt')
[ -z "$unexpected" ] || fail "stray files among the assets: $unexpected"

desktop=$usr/share/applications/tarnu.desktop
[ -f "$desktop" ] || fail "no desktop entry"
for line in "Type=Application" "Name=Tarnu" "Exec=tarnu" "Icon=tarnu" "Categories=Game;ArcadeGame;"; do
  grep -qxF "$line" "$desktop" || fail "the desktop entry lacks $line"
done
grep -q '^Comment=.*esquiva' "$desktop" || fail "the desktop entry has no Spanish comment"
if command -v desktop-file-validate >/dev/null 2>&1; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the entry"
fi

icon=$usr/share/icons/hicolor/64x64/apps/tarnu.png
size=$(python3 - "$icon" <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read()
if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
    sys.exit("not a PNG")
print("%dx%d" % struct.unpack(">II", data[16:24]))
PY
) || fail "the icon is not a PNG"
[ "$size" = 64x64 ] || fail "the icon is $size, not 64x64"
for f in share/metainfo/example.tarnu.Tarnu.metainfo.xml share/man/man6/tarnu.6 share/man/man6/tarnu-replay.6; do
  [ -s "$usr/$f" ] || fail "$f is missing"
done
version=$("$build/runtime/tarnu" --version | cut -d' ' -f2)
grep -q "<release version=\"$version\" date=\"[0-9]\{4\}-[0-9][0-9]-[0-9][0-9]\"/>" \
  "$usr/share/metainfo/example.tarnu.Tarnu.metainfo.xml" || fail "the metainfo does not name the release $version"
if command -v appstreamcli >/dev/null 2>&1; then
  appstreamcli validate --no-net "$usr/share/metainfo/example.tarnu.Tarnu.metainfo.xml" >"$work/appstream.log" 2>&1 ||
    fail "appstreamcli rejects the metainfo: $(cat "$work/appstream.log")"
fi
echo "ok: launcher, game, replay driver, assets, desktop entry, 64x64 icon, metainfo and manual pages installed"

# Everything under the prefix, to compare after the game has run.
snapshot() { (cd "$stage" && find . -printf '%p %y %s %m %T@ %l\n' | sort); }
snapshot >"$work/before"

# Starts the launcher with the given environment (and the game's options
# after --) and waits until the game (not the launcher any more) runs; its
# pid in $game_pid, folder in $cwd.
start_launcher() {
  local environment=()
  while (($#)) && [ "$1" != -- ]; do environment+=("$1"); shift; done
  [ "${1:-}" = -- ] && shift
  env -i PATH="$PATH" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "${environment[@]}" \
    "$usr/bin/tarnu" "$@" >"$work/game.log" 2>&1 &
  game_pid=$!
  exe=""
  for _ in $(seq 300); do
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended at start"
    exe=$(readlink "/proc/$game_pid/exe" 2>/dev/null)
    [ "$exe" = "$(readlink -f "$usr/libexec/tarnu/tarnu")" ] && break
    sleep 0.1
  done
  [ "$exe" = "$(readlink -f "$usr/libexec/tarnu/tarnu")" ] || fail "the launcher did not start the game (runs $exe)"
  cwd=$(readlink "/proc/$game_pid/cwd")
  # A missing sound file would end the game at once: still running means
  # its files were found from where it runs.
  sleep 1
  kill -0 "$game_pid" 2>/dev/null || fail "the game ended soon after start"
  # SIGKILL: SDL turns SIGTERM into a quit event, which the menu ignores.
  kill -KILL "$game_pid"
  wait "$game_pid" 2>/dev/null
  game_pid=""
}

check_data_folder() {
  local data=$1
  [ "$cwd" = "$data" ] || fail "the game ran in $cwd, not in $data"
  for folder in bmp viones sfx fonts; do
    [ -L "$data/$folder" ] || fail "$data/$folder is not a link"
    [ "$(readlink -f "$data/$folder")" = "$(readlink -f "$usr/share/tarnu/$folder")" ] ||
      fail "$data/$folder leads to $(readlink -f "$data/$folder"), not to the installed folder"
  done
}

# --- 2. First start, XDG_DATA_HOME unset: ~/.local/share/tarnu is made.
home=$work/home
mkdir -p "$home"
start_launcher HOME="$home"
check_data_folder "$home/.local/share/tarnu"
echo "ok: with XDG_DATA_HOME unset the game runs in ~/.local/share/tarnu, created with links to the assets"

# --- 3. A stale link is made again; a relative XDG_DATA_HOME counts as unset.
ln -sfn /nonexistent/bmp "$home/.local/share/tarnu/bmp"
start_launcher HOME="$home" XDG_DATA_HOME=relative/path
check_data_folder "$home/.local/share/tarnu"
[ ! -e relative ] || fail "a relative XDG_DATA_HOME was used"
echo "ok: a stale link is refreshed at start; a relative XDG_DATA_HOME is ignored"

# --- 4. XDG_DATA_HOME set: the game runs in $XDG_DATA_HOME/tarnu.
xdg=$work/xdg
start_launcher HOME="$home" XDG_DATA_HOME="$xdg"
check_data_folder "$xdg/tarnu"
echo "ok: with XDG_DATA_HOME set the game runs in \$XDG_DATA_HOME/tarnu"

# --- 5. The options reach the game: --version, and --record with a file
# named from the folder the launcher was started in, not the data folder.
said=$(env -i PATH="$PATH" HOME="$home" "$usr/bin/tarnu" --version)
[ "$said" = "tarnu $version" ] || fail "tarnu --version through the launcher says \"$said\""
mkdir -p "$work/caller"
(cd "$work/caller" && start_launcher HOME="$home" -- --record "vuelo de prueba.replay") || exit 1
[ -f "$work/caller/vuelo de prueba.replay" ] || fail "--record wrote no file in the folder the game was started from"
[ ! -e "$home/.local/share/tarnu/vuelo de prueba.replay" ] || fail "--record wrote into the data folder"
echo "ok: the launcher hands its options to the game; --record's file is named from where it was started"

# --- 6. Nothing under the prefix changed.
snapshot >"$work/after"
diff "$work/before" "$work/after" >"$work/diff" || fail "the prefix changed: $(cat "$work/diff")"
echo "ok: nothing under the prefix was written"

# --- 7. The record is kept in the data folder: the installed replay driver
# run there loads the pictures through the links and shows the saved line.
printf 'Marta Estrella P\xfarpura\r\n' >"$xdg/tarnu/RECORD.TXT"
printf 'wait 100\ndblclick Form1.Label3\nprint Records.Edit2\n' >"$work/records.replay"
out=$(cd "$xdg/tarnu" && "$usr/bin/tarnu-replay" "$work/records.replay" 2>&1) || fail "the replay driver failed: $out"
grep -qx '0 load Form1.Image1 bmp/fondo.bmp' <<<"$out" || fail "the menu background did not load: $out"
grep -q 'text="Marta Estrella Púrpura"' <<<"$out" || fail "the records window does not show the saved record: $out"
echo "ok: run in the data folder, the game finds its pictures and its record"
exit 0
