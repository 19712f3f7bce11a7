#!/usr/bin/env bash
# The table window under a window manager (xfwm4): it asks for a fixed size, so the manager
# offers neither resizing nor maximising: the window's border is fixed.
# Usage, inside an X server and a session bus: pairmind_wm_test.sh <pairmind>
set -euo pipefail
program=$1

work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
mkdir -p "$work/app" "$work/tmp" "$work/home"
cp "$program" "$work/app/pairmind"
# Qt's runtime files live here. The single-instance lock is the running user's own (CTest runs
# the checks that start the program one at a time).
chmod 700 "$work/tmp"
export TMPDIR=$work/tmp HOME=$work/home XDG_CONFIG_HOME=$work/home XDG_RUNTIME_DIR=$work/tmp

xfwm4 --compositor=off >"$work/wm.log" 2>&1 &
pids+=($!)
manager_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
for ((i = 0; i < 100; i++)); do
  manager_running && break
  sleep 0.1
done
manager_running || fail "xfwm4 did not start: $(cat "$work/wm.log")"

(cd "$work/app" && exec ./pairmind) 2>"$work/pairmind.err" &
pids+=($!)
window=
# The manager sets the actions it allows once it has taken the window on.
for ((i = 0; i < 100; i++)); do
  window=$(xdotool search --onlyvisible --name '^Pairmind$' 2>/dev/null | head -1 || true)
  if [ -n "$window" ] && xprop -id "$window" _NET_WM_ALLOWED_ACTIONS | grep -q ACTION_CLOSE; then
    break
  fi
  sleep 0.1
done
[ -n "$window" ] || fail "the table window did not appear: $(cat "$work/pairmind.err")"

hints=$(xprop -id "$window" WM_NORMAL_HINTS)
grep -q 'program specified minimum size: 678 by 527' <<<"$hints" || fail "no minimum size: $hints"
grep -q 'program specified maximum size: 678 by 527' <<<"$hints" || fail "no maximum size: $hints"
actions=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
grep -q '_NET_WM_ACTION_CLOSE' <<<"$actions" || fail "the manager offers no close: $actions"
if grep -qE '_NET_WM_ACTION_(MAXIMIZE_HORZ|MAXIMIZE_VERT|RESIZE)' <<<"$actions"; then
  fail "the manager offers to resize or maximise the table window: $actions"
fi
echo PASS
