#!/usr/bin/env bash
# The whole program under Xvfb, started with a PGN file on its command line:
# the board stands at the game's last position (against the start, reached
# with the back button, exactly the squares of its six half-moves changed),
# the move list shows six lines, Black's indented; then "Zapis" opens the real
# save dialog, a name ending in .pgn is typed, and the file written is the
# game in PGN with the tags it was opened with.
#   open-and-save-pgn.sh path/to/kolvar
set -euo pipefail

source "$(dirname "$0")/common.sh" 1024x768 "$@"
kolvar=$(realpath "$2")

cat >"$work/partia.pgn" <<'EOF'
[Event "Mistrzostwa klubu"]
[Site "Kraków"]
[Date "2024.03.02"]
[Round "3"]
[White "Nowak, Anna"]
[Black "Wiśniewski, Piotr"]
[Result "*"]
[ECO "C70"]

1. e4 e5 2. Nf3 Nc6 3. Bb5 {hiszpańska} a6 *
EOF
cat >"$work/expected.pgn" <<'EOF'
[Event "Mistrzostwa klubu"]
[Site "Kraków"]
[Date "2024.03.02"]
[Round "3"]
[White "Nowak, Anna"]
[Black "Wiśniewski, Piotr"]
[Result "*"]
[ECO "C70"]
[PlyCount "6"]

1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 *

EOF

start_kolvar "$kolvar" "$work/partia.pgn"
echo "window at $X,$Y"
panel_y=$((Y + 489))  # the bottom panel with the buttons
click() { xdotool mousemove "$1" "$2" click 1; }

# The board's squares: the board at (3, 3) in its panel, a 24-pixel border, squares of 54.
board_x=$((X + 3 + 24)) board_y=$((Y + 3 + 24))
squares() {  # one mean colour per square, rank 8 first, one line each
  convert "$1" -crop "432x432+$board_x+$board_y" +repage -scale '8x8!' -depth 8 txt:- |
    tail -n +2 | sed -E 's/^[0-9]+,[0-9]+: \(([0-9]+),([0-9]+),([0-9]+).*/\1 \2 \3/'
}
# A black pawn on a dark square moves its square's mean colour by a few levels
# only; the screen is drawn the same every time, so any change counts.
changed_squares() {
  paste -d' ' "$1" "$2" | awk '{
      d = 0; for (i = 1; i <= 3; i++) { x = $i - $(i + 3); if (x < 0) x = -x; if (x > d) d = x }
      if (d > 1) printf "%c%d\n", 65 + (NR - 1) % 8, 8 - int((NR - 1) / 8) }' | sort | tr '\n' ' '
}
# The move list's text lines: for each band of rows with dark pixels, its
# first row and the leftmost dark column, inside the list's frame.
list_lines() {
  convert "$1" -crop "150x179+$((X + 485 + 8 + 3))+$((Y + 224 + 3))" +repage -colorspace gray \
    -threshold 50% txt:- | tail -n +2 |
    awk -F'[,: ]+' '/#000000/ { if (!($2 in left) || $1 < left[$2]) left[$2] = $1 }
      END { last = -2; for (y = 0; y < 179; y++) if (y in left) {
              if (y != last + 1) { n++; first[n] = y; min[n] = left[y] }
              else if (left[y] < min[n]) min[n] = left[y]
              last = y }
            for (i = 1; i <= n; i++) print first[i], min[i] }'
}

# The file is opened once the window is up: wait for the list to fill.
for _ in $(seq 50); do
  import -window root "$work/loaded.png"
  lines=$(list_lines "$work/loaded.png")
  [ "$(echo "$lines" | wc -l)" -ge 6 ] && break
  sleep 0.2
done
echo "list lines (top, left):" $lines
[ "$(echo "$lines" | wc -l)" -eq 6 ] || fail "the move list shows not six lines: $lines"
echo "$lines" | awk 'NR % 2 == 1 { w = $2 } NR % 2 == 0 && $2 < w + 30 { bad = 1 }
  END { exit bad }' || fail "Black's lines are not indented: $lines"

# Back to the start: the game's six half-moves changed exactly these squares.
for _ in 1 2 3 4 5 6; do click $((X + 16 + 17)) $((panel_y + 4 + 16)); done
sleep 0.5
import -window root "$work/start.png"
squares "$work/loaded.png" >"$work/loaded.txt"
squares "$work/start.png" >"$work/start.txt"
moved=$(changed_squares "$work/start.txt" "$work/loaded.txt")
[ "$moved" = "A6 A7 B5 B8 C6 E2 E4 E5 E7 F1 F3 G1 " ] ||
  fail "the loaded game's last position differs from the start on: $moved"

# "Zapis": the real save dialog, a name typed with .pgn, Enter.
click $((X + 360 + 40)) $((panel_y + 4 + 16))
timeout 20 xdotool search --sync --onlyvisible --name '^Zachowaj jako$' >/dev/null ||
  fail "the save dialog did not appear"
sleep 0.5
xdotool type --delay 20 "$work/zapis.pgn"
xdotool key Return
for _ in $(seq 50); do
  [ -s "$work/zapis.pgn" ] && break
  sleep 0.2
done
[ -s "$work/zapis.pgn" ] || fail "nothing was saved"
diff -u "$work/expected.pgn" "$work/zapis.pgn" || fail "the saved PGN differs"

# "Koniec" ends the program.
end_with_koniec
echo "PASS"
