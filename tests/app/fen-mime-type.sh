#!/usr/bin/env bash
# The shared-mime-info file the install puts in share/mime/packages: the
# desktop's database tool takes it without a complaint and maps *.fen to
# application/x-chess-fen.
#   fen-mime-type.sh path/to/update-mime-database path/to/kolvar-mime.xml
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/mime/packages"
cp "$2" "$work/mime/packages/kolvar.xml"
report=$(XDG_DATA_DIRS="$work" "$1" "$work/mime" 2>&1)
[ -z "$report" ] || { echo "FAIL: update-mime-database says: $report" >&2; exit 1; }
grep -qx '50:application/x-chess-fen:\*\.fen' "$work/mime/globs2" ||
  { echo "FAIL: *.fen is not application/x-chess-fen:" >&2; cat "$work/mime/globs2" >&2; exit 1; }
echo PASS
