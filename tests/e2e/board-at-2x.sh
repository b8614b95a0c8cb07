#!/usr/bin/env bash
# The whole program under Xvfb as on a screen scaled to 200 % (QT_SCALE_FACTOR=2):
# the window is twice its size in screen pixels, and its board shows, pixel for
# pixel, the canvas that kolvar-view draws at 2x for the same board (textures
# with their @2x masters, the 2x piece set).
#   board-at-2x.sh path/to/kolvar path/to/kolvar-view
set -euo pipefail

source "$(dirname "$0")/common.sh" 1600x1200 "$@"
kolvar=$(realpath "$2")
view=$(realpath "$3")
cd "$(dirname "$0")/../.."
export QT_SCALE_FACTOR=2

start_kolvar "$kolvar"
[ "$WIDTH" = 1326 ] && [ "$HEIGHT" = 1060 ] || fail "window is ${WIDTH}x${HEIGHT}, not 1326x1060"
sleep 0.5
import -window root "$work/screen.png"
# The board stands at (3, 3) of the window: (6, 6) in screen pixels, 960 of them a side.
convert "$work/screen.png" -crop "960x960+$((X + 6))+$((Y + 6))" +repage "$work/board.png"

QT_QPA_PLATFORM=offscreen "$view" >/dev/null 2>&1 <<EOT
size 480 480
squaresize 54
bitmap dark resources/textures/SquareDark.bmp
bitmap light resources/textures/SquareLight.bmp
paint
snapshot $work/canvas.png
EOT
[ "$(identify -format %wx%h "$work/canvas.png")" = 960x960 ] || fail "kolvar-view's snapshot is not 960x960"
differing=$(compare -metric AE "$work/board.png" "$work/canvas.png" null: 2>&1 || true)
[ "$differing" = 0 ] || fail "$differing screen pixels of the board differ from the 2x canvas"
echo "PASS"
