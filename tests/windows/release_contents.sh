#!/usr/bin/env bash
# The unpacked zip holds the whole game: both programs with their icon and
# version resources (the Linux build's version, which tarnu-replay.exe
# --version prints too), LEEME.txt, every picture, sound and font of the Linux
# build (the same bytes), and every DLL a program or a DLL of the zip
# imports, unless Windows itself has it (it is in Wine's system32).
# Usage: release_contents.sh WINDOWS_FOLDER LINUX_RUNTIME
set -u

# shellcheck source=wine_session.bash
source "$(dirname "$0")/wine_session.bash" "$@"
objdump=x86_64-w64-mingw32-objdump
command -v "$objdump" >/dev/null || fail "$objdump is missing (scripts/build-windows.sh installs it)"
system32="$WINEPREFIX/drive_c/windows/system32"
[ -f "$system32/kernel32.dll" ] || fail "no Wine system folder in $system32"

problems=()
for file in tarnu.exe tarnu-replay.exe LEEME.txt; do
  [ -s "$windows/$file" ] || problems+=("no $file")
done

# The resource types at the top of each program's resource tree: 14 is
# the icon group Explorer shows, 16 the version information.
for program in tarnu.exe tarnu-replay.exe; do
  [ -f "$windows/$program" ] || continue
  types=$("$objdump" -p "$windows/$program" | sed -n 's/^[0-9a-f]*   Entry: ID: 0x0*\([0-9a-f]*\),.*/\1/p')
  grep -qx e <<<"$types" || problems+=("$program has no icon")
  grep -qx 10 <<<"$types" || problems+=("$program has no version information")
done

# The version the Linux build prints, in each program's properties (UTF-16
# strings), and from tarnu-replay.exe itself.
version=$("$linux/tarnu-replay" --version | cut -d' ' -f2)
for program in tarnu.exe tarnu-replay.exe; do
  [ -f "$windows/$program" ] || continue
  strings=$(strings -e l "$windows/$program")
  for key in FileVersion ProductVersion; do
    grep -A1 -x "$key" <<<"$strings" | tail -n1 | grep -qxF "$version" ||
      problems+=("$program's $key is not $version")
  done
done
said=$(cd "$work" && win "$windows/tarnu-replay.exe" --version 2>/dev/null | tr -d '\r')
[ "$said" = "tarnu-replay $version" ] || problems+=("tarnu-replay.exe --version says \"$said\", not $version")

# The game's files, as the Linux build has them.
assets=0
while IFS= read -r -d '' file; do
  relative=${file#"$linux/"}
  assets=$((assets + 1))
  cmp -s "$file" "$windows/$relative" || problems+=("$relative missing or not the Linux build's")
done < <(find "$linux/bmp" "$linux/viones" "$linux/sfx" "$linux/fonts" -type f -print0)
((assets > 0)) || problems+=("no assets in $linux")

# Every imported DLL, followed through the DLLs of the zip.
declare -A seen
pending=(tarnu.exe tarnu-replay.exe)
while ((${#pending[@]})); do
  module=${pending[0]}
  pending=("${pending[@]:1}")
  while IFS= read -r dll; do
    key=${dll,,}
    [ -n "${seen[$key]:-}" ] && continue
    seen[$key]=1
    shipped=$(find "$windows" -maxdepth 1 -iname "$dll" | head -n1)
    if [ -n "$shipped" ]; then
      pending+=("$(basename "$shipped")")
    elif [ -z "$(find "$system32" -maxdepth 1 -iname "$dll" | head -n1)" ]; then
      problems+=("$module needs $dll, which is neither in the zip nor a Windows DLL")
    fi
  done < <("$objdump" -p "$windows/$module" | sed -n 's/^\tDLL Name: //p')
done

if ((${#problems[@]})); then
  printf 'FAIL: %s\n' "${problems[@]}"
  exit 1
fi
echo "ok: the zip holds both programs (icon, version $version), LEEME.txt, the $assets files of bmp, viones, sfx and" \
  "fonts, and the DLLs: $(cd "$windows" && ls ./*.dll | xargs -n1 basename | tr '\n' ' ')"
