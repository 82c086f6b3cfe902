#!/usr/bin/env bash
# Makes a release of the commit checked out, into build-release/:
#
#   tarnu_VERSION_amd64.deb             the Debian package (Debian 12 and its derivatives)
#   tarnu-VERSION-windows-x86_64.zip    the Windows game
#   tarnu-VERSION-web.zip               the web site
#   tarnu-VERSION.tar.gz                the source (git archive)
#   SHA256SUMS                          the four files' sums
#
# All four are built from the source tarball, unpacked in build-release/work/,
# with SOURCE_DATE_EPOCH set to the commit's time: the same commit gives the
# same bytes on any Debian 12 machine (scripts/check-reproducible.sh builds
# twice and compares). The package is checked with lintian, its desktop entry
# with desktop-file-validate and its metainfo with appstreamcli; any
# complaint fails the release.
#
#   --dirty   release the working tree with its uncommitted changes; the
#             version then ends in "+dirty". Without it such a tree is refused.
#
# Installs what it needs from Debian (as root, or through sudo). The files
# appear under their final names only once all of them are made: a release
# stopped half-way leaves none (the work folder holds what was made).
#   TARNU_JOBS   parallel compile jobs (all processors)
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD

fail() {
  echo "release: $*" >&2
  exit 1
}

dirty_allowed=false
for arg in "$@"; do
  case $arg in
    --dirty) dirty_allowed=true ;;
    -h | --help)
      sed -n '2,/^set -euo/p' "$0" | sed -e '$d' -e 's/^# \{0,1\}//'
      exit 0
      ;;
    *) fail "unknown argument \"$arg\" (usage: scripts/release.sh [--dirty])" ;;
  esac
done

# Files made here are everyone's to read, whatever the caller's umask; times
# and sort orders do not depend on the caller's zone and language.
umask 022
export TZ=UTC LC_ALL=C.UTF-8
JOBS=${TARNU_JOBS:-$(nproc)}
export TARNU_JOBS=$JOBS

# --- Tools ------------------------------------------------------------------
source scripts/lib/debian_packages.bash
source scripts/lib/archives.bash
# The package's own build dependencies, as its control file lists them.
build_depends() {
  awk '/^Build-Depends:/ { on = 1; sub(/^Build-Depends:/, "") } on && /^[^ ]/ && !/^Build-Depends:/ { on = 0 } on' \
    packaging/debian/control | tr ',' '\n' | sed -e 's/([^)]*)//' -e 's/ //g' -e 's/^debhelper-compat$/debhelper/' |
    grep -v '^$'
}
mapfile -t deb_build_depends < <(build_depends)
ensure_packages git gzip zip dpkg-dev debhelper lintian appstream desktop-file-utils strip-nondeterminism \
  "${deb_build_depends[@]}"
for tool in git gzip zip dpkg-buildpackage dh lintian appstreamcli desktop-file-validate strip-nondeterminism; do
  command -v "$tool" >/dev/null || fail "$tool is missing and could not be installed"
done

# --- The commit -------------------------------------------------------------
git rev-parse --is-inside-work-tree >/dev/null 2>&1 || fail "$ROOT is not a git clone: a release is built from a commit"
commit=$(git rev-parse --verify HEAD)
suffix=""
if [ -n "$(git status --porcelain)" ]; then
  if ! $dirty_allowed; then
    git status --short >&2
    fail "the tree has uncommitted changes (above): commit them, or release them with --dirty"
  fi
  # The working tree as it is, new files too (not the ignored ones), in a
  # commit of its own that no branch holds, made now.
  index=$(mktemp)
  trap 'rm -f "$index"' EXIT
  GIT_INDEX_FILE=$index git read-tree HEAD
  GIT_INDEX_FILE=$index git add -A
  commit=$(git commit-tree -p HEAD -m "Working tree released with --dirty" "$(GIT_INDEX_FILE=$index git write-tree)")
  rm -f "$index"
  suffix=+dirty
fi
version=$(git show "$commit:CMakeLists.txt" | sed -n 's/^project(tarnu VERSION \([0-9.]*\) .*/\1/p')
[ -n "$version" ] || fail "no version in CMakeLists.txt's project(tarnu VERSION ...)"
version+=$suffix
export SOURCE_DATE_EPOCH
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct "$commit")
echo "release: tarnu $version from $(git rev-parse --short "$commit"), time $(date -d "@$SOURCE_DATE_EPOCH" -R)"

deb=tarnu_${version}_amd64.deb
windows_zip=tarnu-$version-windows-x86_64.zip
web_zip=tarnu-$version-web.zip
tarball=tarnu-$version.tar.gz
ARTIFACTS=("$deb" "$windows_zip" "$web_zip" "$tarball")

OUT=$ROOT/build-release
WORK=$OUT/work
# What an earlier release left goes first: the folder then never holds a
# mixture of two releases, nor files that SHA256SUMS does not name.
mkdir -p "$OUT"
rm -rf "$WORK"
rm -f "$OUT"/tarnu_*.deb "$OUT"/tarnu-*.zip "$OUT"/tarnu-*.tar.gz "$OUT/SHA256SUMS"
mkdir -p "$WORK/done"
started=$SECONDS
declare -a TIMES=()
timed() {
  local name=$1 from=$SECONDS
  shift
  echo "== release: $name"
  "$@"
  TIMES+=("$name: $((SECONDS - from)) s")
}

# --- The source ------------------------------------------------------------
TREE=$WORK/tarnu-$version
source_tarball() {
  git archive --format=tar --prefix="tarnu-$version/" "$commit" | gzip -9n >"$WORK/done/$tarball"
  tar -xzf "$WORK/done/$tarball" -C "$WORK"
}

# --- The Debian package ----------------------------------------------------
debian_package() {
  cp -R "$TREE/packaging/debian" "$TREE/debian"
  sed -e "s/@TARNU_VERSION@/$version/" -e "s/@TARNU_RELEASE_DATE@/$(date -d "@$SOURCE_DATE_EPOCH" -R)/" \
    "$TREE/debian/changelog.in" >"$TREE/debian/changelog"
  rm "$TREE/debian/changelog.in"
  (cd "$TREE" && TARNU_VERSION_SUFFIX=$suffix DEB_BUILD_OPTIONS="parallel=$JOBS" \
    dpkg-buildpackage --build=binary --no-sign >"$WORK/deb-build.log" 2>&1) ||
    { tail -n 60 "$WORK/deb-build.log" >&2; fail "the Debian package did not build (log: $WORK/deb-build.log)"; }
  mv "$WORK/$deb" "$WORK/done/$deb"
}

# The package as Debian checks one: lintian (no error, no warning: the
# overrides in packaging/debian/tarnu.lintian-overrides say why), its
# desktop entry and its metainfo as software centres read them.
check_package() {
  local unpacked=$WORK/unpacked
  lintian --fail-on error,warning --tag-display-limit 0 "$WORK/done/$deb" ||
    fail "lintian finds fault with $deb"
  dpkg-deb -x "$WORK/done/$deb" "$unpacked"
  desktop-file-validate "$unpacked/usr/share/applications/tarnu.desktop" ||
    fail "desktop-file-validate finds fault with the desktop entry"
  [ -z "$(desktop-file-validate "$unpacked/usr/share/applications/tarnu.desktop")" ] ||
    fail "desktop-file-validate has hints on the desktop entry"
  appstreamcli validate --no-net "$unpacked"/usr/share/metainfo/*.metainfo.xml ||
    fail "appstreamcli finds fault with the metainfo"
  echo "checked: lintian, desktop-file-validate and appstreamcli validate --no-net find no fault"
}

# --- Windows and the web site -----------------------------------------------
# The tools they run on this machine (the asset builder, the icon writer)
# and the pictures, sounds and fonts are the Debian package's build's.
native_build() { echo "$TREE"/obj-*-linux-gnu; }

windows_zip() {
  (cd "$TREE" && TARNU_VERSION_SUFFIX=$suffix TARNU_HOST_BUILD=$(native_build) bash scripts/build-windows.sh)
  mv "$TREE/build-windows/dist/$windows_zip" "$WORK/done/$windows_zip"
}

web_zip() {
  (cd "$TREE" && TARNU_VERSION_SUFFIX=$suffix TARNU_HOST_BUILD=$(native_build) bash scripts/build-web.sh)
  deterministic_zip "$TREE/build-web/dist" "tarnu-$version-web" "$WORK/done/$web_zip"
}

timed "source tarball" source_tarball
timed "Debian package" debian_package
timed "package checks" check_package
timed "Windows zip" windows_zip
timed "web zip" web_zip

# --- Into place ------------------------------------------------------------
(cd "$WORK/done" && sha256sum "${ARTIFACTS[@]}" >SHA256SUMS)
for file in "${ARTIFACTS[@]}" SHA256SUMS; do
  mv -f "$WORK/done/$file" "$OUT/$file"
done
printf 'release: %s\n' "${TIMES[@]}"
echo "release: tarnu $version in $((SECONDS - started)) s, in $OUT:"
(cd "$OUT" && for file in "${ARTIFACTS[@]}"; do printf '  %-40s %6d KiB\n' "$file" $(($(stat -c %s "$file") / 1024)); done)
