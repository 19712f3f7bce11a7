#!/usr/bin/env bash
# The table window under a window manager (xfwm4): it asks for a fixed size, so the manager
# offers neither resizing nor maximising: the window's border is fixed.
# Usage, inside an X server and a session bus: pairmind_wm_test.sh <pairmind>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../support/x_check.sh
. "$here/../support/x_check.sh"
check_arguments 1 1 "<pairmind>" "$@"
program=$1

begin_work_with "$program"
private_home

xfwm4 --compositor=off >"$work/wm.log" 2>&1 &
pids+=($!)
manager_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_for 10 manager_running || fail "xfwm4 did not start: $(cat "$work/wm.log")"

(cd "$work/app" && exec ./pairmind) 2>"$work/pairmind.err" &
pids+=($!)
window=
# The manager sets the actions it allows once it has taken the window on.
taken_on() {
  window=$(windows_named Pairmind | head -1)
  [ -n "$window" ] && xprop -id "$window" _NET_WM_ALLOWED_ACTIONS | grep -q ACTION_CLOSE
}
wait_for 10 taken_on || [ -n "$window" ] ||
  fail "the table window did not appear: $(cat "$work/pairmind.err")"

hints=$(xprop -id "$window" WM_NORMAL_HINTS)
grep -q 'program specified minimum size: 678 by 527' <<<"$hints" || fail "no minimum size: $hints"
grep -q 'program specified maximum size: 678 by 527' <<<"$hints" || fail "no maximum size: $hints"
actions=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
grep -q '_NET_WM_ACTION_CLOSE' <<<"$actions" || fail "the manager offers no close: $actions"
if grep -qE '_NET_WM_ACTION_(MAXIMIZE_HORZ|MAXIMIZE_VERT|RESIZE)' <<<"$actions"; then
  fail "the manager offers to resize or maximise the table window: $actions"
fi
echo PASS
