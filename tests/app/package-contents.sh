#!/usr/bin/env bash
# The Debian package holds what the install puts in place: the game, the UCI
# engine, the icon, the FEN file type and the desktop entry that opens .pgn
# and .fen files.
#   package-contents.sh path/to/cpack path/to/CPackConfig.cmake
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$1" -G DEB --config "$2" -B "$work" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log" >&2; exit 1; }
deb=$(ls "$work"/*.deb)
contents=$(dpkg-deb -c "$deb")
for path in usr/bin/kolvar usr/bin/kolvar-engine usr/share/applications/kolvar.desktop \
  usr/share/mime/packages/kolvar.xml usr/share/icons/hicolor/48x48/apps/kolvar.png; do
  grep -q " \./$path\$" <<<"$contents" || { echo "FAIL: the package lacks /$path" >&2; exit 1; }
done
dpkg-deb -x "$deb" "$work/root"
grep -qx 'Exec=kolvar %f' "$work/root/usr/share/applications/kolvar.desktop" &&
  grep -qx 'MimeType=application/vnd.chess-pgn;application/x-chess-pgn;application/x-chess-fen;' \
    "$work/root/usr/share/applications/kolvar.desktop" ||
  { echo "FAIL: the desktop entry does not open game files" >&2; exit 1; }
"$work/root/usr/bin/kolvar-engine" <<<"quit" >/dev/null || { echo "FAIL: the engine does not run" >&2; exit 1; }
echo PASS
