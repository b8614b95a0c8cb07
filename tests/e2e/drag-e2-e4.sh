#!/usr/bin/env bash
# The whole program under Xvfb: Black set to "Komputer" by a click, the white
# pawn dragged from E2 to E4 with the real mouse, then the computer's reply
# waited for and checked on the screen: on the board exactly E2 and E4 changed
# in White's half and one piece moved in Black's half, and the move list
# changed; "Koniec" then ends the program.
#   drag-e2-e4.sh path/to/kolvar
set -euo pipefail

source "$(dirname "$0")/common.sh" 1024x768 "$@"
kolvar=$(realpath "$2")

start_kolvar "$kolvar"
[ "$WIDTH" = 663 ] && [ "$HEIGHT" = 530 ] || fail "window is ${WIDTH}x${HEIGHT}, not 663x530"
echo "window at $X,$Y"

# The board's squares: the board at (3, 3) in its panel, a 24-pixel border, squares of 54.
board_x=$((X + 3 + 24)) board_y=$((Y + 3 + 24))
centre() {  # file 1..8, rank 1..8 -> screen x y
  echo $((board_x + ($1 - 1) * 54 + 27)) $((board_y + (8 - $2) * 54 + 27))
}

# One mean colour per square, rank 8 first, one line each.
squares() {
  import -window root "$1"
  convert "$1" -crop "432x432+$board_x+$board_y" +repage -scale '8x8!' -depth 8 txt:- |
    tail -n +2 | sed -E 's/^[0-9]+,[0-9]+: \(([0-9]+),([0-9]+),([0-9]+).*/\1 \2 \3/'
}
list_sum() {  # the move list's picture, as a signature
  convert "$1" -crop "162x185+$((X + 485 + 8))+$((Y + 224))" +repage -format '%#' info:
}
changed_squares() {  # the squares whose mean colour moved by more than a trace
  paste -d' ' "$1" "$2" | awk '{
      d = 0; for (i = 1; i <= 3; i++) { x = $i - $(i + 3); if (x < 0) x = -x; if (x > d) d = x }
      if (d > 6) printf "%c%d\n", 65 + (NR - 1) % 8, 8 - int((NR - 1) / 8) }'
}

# Black to the computer: the second item of the top group on the right.
xdotool mousemove $((X + 485 + 8 + 30)) $((Y + 8 + 40 + 11)) click 1
sleep 0.5
squares "$work/before.png" >"$work/before.txt"
before_list=$(list_sum "$work/before.png")

read -r ex ey < <(centre 5 2)
read -r tx ty < <(centre 5 4)
xdotool mousemove "$ex" "$ey" mousedown 1
for step in 1 2 3 4 5 6 7 8 9 10; do
  xdotool mousemove "$ex" $((ey + (ty - ey) * step / 10))
  sleep 0.05
done
xdotool mouseup 1

# The reply: wait until Black's half has changed and the picture stands still.
deadline=$((SECONDS + 30)) previous=""
while :; do
  [ $SECONDS -lt $deadline ] || fail "no reply from the computer within 30 s"
  squares "$work/after.png" >"$work/after.txt"
  now=$(changed_squares "$work/before.txt" "$work/after.txt" | tr '\n' ' ')
  black=$(echo "$now" | tr ' ' '\n' | grep -cE '^[A-H][5-8]$' || true)
  if [ "$black" -ge 2 ] && [ "$now" = "$previous" ]; then break; fi
  previous=$now
  sleep 0.5
done
echo "changed squares: $now"

white=$(echo "$now" | tr ' ' '\n' | grep -E '^[A-H][1-4]$' | sort | tr '\n' ' ')
[ "$white" = "E2 E4 " ] || fail "White's half changed on: $white (expected E2 E4)"
from=$(echo "$now" | tr ' ' '\n' | grep -cE '^[A-H][78]$' || true)
to=$(echo "$now" | tr ' ' '\n' | grep -cE '^[A-H][56]$' || true)
[ "$black" -eq 2 ] && [ "$from" -eq 1 ] && [ "$to" -eq 1 ] ||
  fail "Black's reply should move one piece from rank 7 or 8 to rank 5 or 6: $now"
[ "$(list_sum "$work/after.png")" != "$before_list" ] || fail "the move list did not change"

# "Koniec" ends the program.
end_with_koniec
echo "PASS"
