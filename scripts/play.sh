#!/usr/bin/env bash
# Installs what is missing, builds the release preset and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh release
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Kolvar is built (build/release/app/kolvar) but needs a graphical desktop: no display found (DISPLAY and WAYLAND_DISPLAY are not set)." >&2
  exit 1
fi
exec build/release/app/kolvar "$@"
