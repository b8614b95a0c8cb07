#!/usr/bin/env bash
# Figures of the real program under Xvfb: the time from start to the board's
# first paint (several runs), the memory of the running game, and the CPU the
# idle program uses over 10 s (nobody to move by the computer).
#   measure.sh path/to/kolvar [runs]
set -euo pipefail
if [ "${1:-}" != "--inside" ]; then
  exec timeout 300 xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" --inside "$@"
fi
kolvar=$(realpath "$2")
unset QT_QPA_PLATFORM  # the tests' offscreen setting would hide the window from the X server
runs=${3:-10}

echo "start-up to the first painted board, $runs runs (ms in the program / wall ms):"
for _ in $(seq "$runs"); do
  t0=$(date +%s%N)
  inside=$(KOLVAR_QUIT_AFTER_FIRST_PAINT=1 timeout 20 "$kolvar" 2>/dev/null | sed -n 's/first paint after \([0-9]*\) ms/\1/p')
  t1=$(date +%s%N)
  echo "  $inside / $(((t1 - t0) / 1000000))"
done

"$kolvar" >/dev/null 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
sleep 3
grep -E '^(VmRSS|VmHWM|Threads)' "/proc/$pid/status" | sed 's/^/  /'
ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
hz=$(getconf CLK_TCK)
before=$(ticks)
sleep 10
after=$(ticks)
echo "  idle CPU over 10 s: $((after - before)) ticks of 1/$hz s = $(awk -v t=$((after - before)) -v hz="$hz" 'BEGIN { printf "%.2f", 100 * t / hz / 10 }') % of a core"
