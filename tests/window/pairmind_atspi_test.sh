#!/usr/bin/env bash
# The program as a screen reader sees it, over a private accessibility bus in a virtual X
# server: atspi_client.py finds the 52 cells and presses one, then presses behind the abort
# question, which refuses them.
# Usage, inside an X server and a private D-Bus session: pairmind_atspi_test.sh <pairmind>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../support/x_check.sh
. "$here/../support/x_check.sh"
check_arguments 1 1 "<pairmind>" "$@"
program=$1

begin_work_with "$program"
# The accessibility bus, started on demand by the session bus, takes its display and runtime
# folder from it: without these it would share its socket with any other session's.
dbus-update-activation-environment DISPLAY XAUTHORITY XDG_RUNTIME_DIR
# Qt's bridge otherwise waits for the desktop to say that a screen reader runs.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
cd "$work/app"

./pairmind 2>"$work/program.err" &
pids+=($!)
take_table_window 10 || fail "the table window did not appear"
# No window manager gives the window the keyboard; the real key of the client needs it.
xdotool windowfocus --sync "$window"
/usr/bin/python3 "$here/atspi_client.py"
