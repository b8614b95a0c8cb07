#!/usr/bin/env bash
# Installs what is missing, builds the release preset and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Kolvar needs a graphical desktop: no display found (DISPLAY and WAYLAND_DISPLAY are not set)." >&2
  exit 1
fi
scripts/install-deps.sh
scripts/build.sh release
exec build/release/app/kolvar "$@"
