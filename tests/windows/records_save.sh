#!/usr/bin/env bash
# Saving the record under Wine. The benchmark flight over enemy lines
# (bench/scripts/lines_engine1.replay) reaches the award screen; there the
# pilot types a name and presses GUARDAR, in a game folder whose name has
# accents and a letter outside the Western code page. Each case runs on
# both systems: the traces must be equal (line ends aside), and so must
# RECORD.TXT's bytes afterwards; no temporary file may be left behind.
#
#   first save         RECORD.TXT holds the name, in Windows-1252, CR LF
#   save again         the second name replaces the first
#   read-only record   "File access denied"; the old record is untouched
#   folder RECORD.TXT  "File access denied"; the folder is untouched
#
# Usage: records_save.sh WINDOWS_FOLDER LINUX_RUNTIME
set -u

# shellcheck source=wine_session.bash
source "$(dirname "$0")/wine_session.bash" "$@"
[ -f "$windows/tarnu-replay.exe" ] || fail "no tarnu-replay.exe in $windows"
[ -x "$linux/tarnu-replay" ] || fail "no tarnu-replay in $linux"
flight=$root/bench/scripts/lines_engine1.replay

# Records as printf formats.
old_record='Luis Estrella P\xfarpura\r\n'

# CASE SETUP EXPECTED_RECORD ERROR(0|1) SCRIPT_TAIL
cases=(
  "first-save|none|Ana Estrella P\xfarpura\r\n|0|type Ana;click bomba.Button1"
  "save-again|old|Ana\xd1and\xfa Estrella P\xfarpura\r\n|0|type Ana;click bomba.Button1;click bomba.Edit1;type Ñandú;click bomba.Button1"
  "read-only-record|read-only|$old_record|1|type Ana;click bomba.Button1;ok"
  "folder-record|folder|folder|1|type Ana;click bomba.Button1;ok"
)

# Prepares FOLDER from RUNTIME for SETUP and writes its script.
prepare() {
  local folder=$1 runtime=$2 setup=$3 tail=$4
  rm -rf "$folder"
  mkdir -p "$folder"
  cp -r "$runtime/bmp" "$runtime/viones" "$runtime/sfx" "$folder/"
  [ -d "$runtime/fonts" ] && cp -r "$runtime/fonts" "$folder/"
  case $setup in
    old) printf "$old_record" >"$folder/RECORD.TXT" ;;
    read-only) printf "$old_record" >"$folder/RECORD.TXT" && chmod a-w "$folder/RECORD.TXT" ;;
    folder) mkdir "$folder/RECORD.TXT" && touch "$folder/RECORD.TXT/inside" ;;
  esac
  { cat "$flight"; tr ';' '\n' <<<"$tail"; echo "print bomba.Edit1"; } >"$folder/vuelo.replay"
}

# What became of RECORD.TXT: "folder", "none" or its bytes.
record_state() {
  local folder=$1
  if [ -d "$folder/RECORD.TXT" ]; then
    [ -f "$folder/RECORD.TXT/inside" ] && echo folder || echo "folder emptied"
  elif [ -f "$folder/RECORD.TXT" ]; then
    od -An -c "$folder/RECORD.TXT" | tr -s ' \n' ' '
  else
    echo none
  fi
}

failed=0
for entry in "${cases[@]}"; do
  IFS='|' read -r name setup expected error tail <<<"$entry"
  [ "$expected" = folder ] || expected=$(printf "$expected" | od -An -c | tr -s ' \n' ' ')
  for system in linux windows; do
    folder="$work/$system/Partidas de Ñandú en Łódź/$name"
    if [ "$system" = linux ]; then
      prepare "$folder" "$linux" "$setup" "$tail"
      (cd "$folder" && "$linux/tarnu-replay" "$folder/vuelo.replay" >"$work/$name.linux.out" 2>"$work/$name.linux.err")
    else
      prepare "$folder" "$windows" "$setup" "$tail"
      (cd "$folder" && win "$windows/tarnu-replay.exe" "$folder/vuelo.replay" >"$work/$name.windows.out" 2>"$work/$name.windows.err")
    fi
    code=$?
    sed 's/\r$//' "$work/$name.$system.out" >"$work/$name.$system.lf"
    state=$(record_state "$folder")
    problem=""
    grep -q ' show bomba$' "$work/$name.$system.lf" || problem+=" the flight did not reach the award screen;"
    [ "$code" = 0 ] || problem+=" tarnu-replay ended with $code: $(head -c 300 "$work/$name.$system.err");"
    [ "$state" = "$expected" ] || problem+=" RECORD.TXT is [$state], not [$expected];"
    if ((error)); then
      grep -q '^[0-9]* error "File access denied' "$work/$name.$system.lf" || problem+=" no \"File access denied\";"
    else
      ! grep -q '^[0-9]* error ' "$work/$name.$system.lf" || problem+=" $(grep -m1 ' error ' "$work/$name.$system.lf");"
    fi
    leftovers=$(cd "$folder" && ls | grep -vxE 'bmp|viones|sfx|fonts|RECORD.TXT|vuelo.replay')
    [ -z "$leftovers" ] || problem+=" left behind: $leftovers;"
    if [ -n "$problem" ]; then
      echo "FAIL: $name on $system: $problem"
      failed=1
    fi
  done
  if ! cmp -s "$work/$name.linux.out" "$work/$name.windows.lf"; then
    echo "FAIL: $name: the Windows trace differs from the Linux one"
    diff -u --label linux --label windows "$work/$name.linux.out" "$work/$name.windows.lf" | head -n 20
    failed=1
  fi
done
((failed)) && exit 1
echo "ok: the record saves under Wine as on Linux: first save, save again, read-only record, folder named RECORD.TXT"
