#!/bin/sh
# Feeds kolvar-view random view commands with random arguments, good and bad
# (sizes, pens and fonts out of range, mouse events anywhere, moves), with a
# fixed seed, and checks that it reads to the end and answers the last command.
# Usage: robustness.sh KOLVAR_VIEW
set -u
view=$1
work=$(mktemp -d) || exit 2
trap 'rm -rf "$work"' EXIT

awk '
function pick(list,   parts, n) { n = split(list, parts, " "); return parts[1 + int(rand() * n)] }
function num(lo, hi) { return lo + int(rand() * (hi - lo + 1)) }
BEGIN {
    srand(20261212)
    for (i = 0; i < 4000; i++) {
        c = pick("size squaresize bordersize lines coords whiteontop colors pen font animate resizable paint pixel at topleft mouse mouse mouse mouse move user newgame back forward goto")
        if (c == "size") print c " " num(-50, 1200) " " num(-50, 1200)
        else if (c == "squaresize") print c " " num(-10, 140)
        else if (c == "bordersize") print c " " num(-10, 80)
        else if (c == "lines" || c == "whiteontop" || c == "animate" || c == "resizable") print c " " num(-1, 2)
        else if (c == "coords") print c " " pick("- W N E S WNES NS WE X WW")
        else if (c == "colors") print c " " pick("000000 FFFFFF 80FF00 zz") " " pick("808080 123456 GGGGGG") " " pick("C0C0C0 FEDCBA 1")
        else if (c == "pen") print c " " pick("FF0000 000000 bad") " " num(-3, 40)
        else if (c == "font") print c " " pick("Arial DejaVu Nothing") " " num(-20, 60) " " pick("FFFFFF 000000 x")
        else if (c == "pixel" || c == "at") print c " " num(-100, 1300) " " num(-100, 1300)
        else if (c == "topleft") print c " " pick("A8 H1 E4 Z9 0 -")
        else if (c == "mouse") print c " " pick("press move move move release other") " " num(-100, 1300) " " num(-100, 1300)
        else if (c == "move" || c == "user") print c " " sprintf("%c%d", 64 + num(1, 8), num(1, 8)) " " sprintf("%c%d", 64 + num(1, 8), num(1, 8))
        else if (c == "goto") print c " " num(-1, 12) " " pick("w b")
        else print c
    }
    print "state"
}' >"$work/input"

"$view" <"$work/input" >"$work/output" 2>"$work/errors"
status=$?
if [ "$status" -ne 0 ]; then
    echo "kolvar-view ended with status $status"
    tail -n 20 "$work/errors"
    exit 1
fi
if ! tail -n 1 "$work/output" | grep -q '^pos '; then
    echo "kolvar-view did not answer the last command:"
    tail -n 5 "$work/output"
    exit 1
fi
