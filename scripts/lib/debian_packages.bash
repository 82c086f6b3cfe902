# Sourced by the set-up and build scripts. ensure_packages PKG... installs
# those of the Debian packages not installed yet (as root, or through sudo),
# waiting for another apt run to let go of its lock.
# ensure_packages --no-install-recommends PKG...: without what they only
# recommend (diffoscope recommends hundreds of packages, R among them).
ensure_packages() {
  local missing=() p sudo=() options=()
  if [ "${1:-}" = --no-install-recommends ]; then
    options=(--no-install-recommends)
    shift
  fi
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  ((${#missing[@]})) || return 0
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=900 update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 install -y -qq "${options[@]}" "${missing[@]}"
}
