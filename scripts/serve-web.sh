#!/usr/bin/env bash
# Serves the browser build (build-web/dist/, made by scripts/build-web.sh) on
# this machine only, for trying it by hand: open the address it prints. It
# serves the files as a host should (scripts/lib/serve_site.py): compressed,
# with their proper types. TARNU_WEB_PORT picks the port (8000 by default).
set -euo pipefail
cd "$(dirname "$0")/.."
DIST=build-web/dist
[ -f "$DIST/index.html" ] || { echo "serve-web: no $DIST/index.html; run scripts/build-web.sh first" >&2; exit 1; }
PORT="${TARNU_WEB_PORT:-8000}"
echo "serve-web: http://127.0.0.1:$PORT/ (Ctrl+C ends it)"
exec python3 scripts/lib/serve_site.py "$DIST" "$PORT"
