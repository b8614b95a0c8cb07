# Shared by the end-to-end scripts. Sourced first thing with the X screen's
# size and the script's arguments: the script then runs itself again inside
# a fresh Xvfb (within a time limit) and, inside it, has a scratch folder
# ($work), fail, and start_kolvar.
#   source "$(dirname "$0")/common.sh" 1024x768 "$@"
e2e_screen=$1
shift
if [ "${1:-}" != "--inside" ]; then
  exec timeout 100 xvfb-run -a -s "-screen 0 ${e2e_screen}x24" bash "$0" --inside "$@"
fi
unset QT_QPA_PLATFORM  # the tests' offscreen setting would hide the window from the X server
work=$(mktemp -d)
pid=""
trap 'if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi; rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# start_kolvar PROGRAM [ARGUMENT...]: starts the program and waits for its main
# window; sets pid, window and the window's X, Y, WIDTH and HEIGHT.
start_kolvar() {
  "$@" >"$work/out.txt" 2>&1 &
  pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Kolvar wer\.3\.2$' | head -n1) ||
    fail "the main window did not appear"
  eval "$(xdotool getwindowgeometry --shell "$window")"
}

# end_with_koniec: clicks "Koniec" (at the bottom panel's right, in the 1x
# layout) and expects the program to end, with status 0, within ten seconds.
end_with_koniec() {
  xdotool mousemove $((X + 562 + 44)) $((Y + 489 + 4 + 16)) click 1
  for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.2
  done
  if kill -0 "$pid" 2>/dev/null; then fail "the program did not end after Koniec"; fi
  wait "$pid" || fail "the program ended with status $?"
  pid=""
}
