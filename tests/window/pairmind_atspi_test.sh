#!/usr/bin/env bash
# The program as a screen reader sees it, over a private accessibility bus in a virtual X
# server: atspi_client.py finds the 52 cells and presses one, then presses behind the abort
# question, which refuses them.
# Usage, inside an X server and a private D-Bus session: pairmind_atspi_test.sh <pairmind>
set -euo pipefail
program=$1
client="$(cd "$(dirname "$0")" && pwd)/atspi_client.py"

work=$(mktemp -d)
pid=
cleanup() {
  [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
mkdir "$work/app" "$work/tmp"
cp "$program" "$work/app/pairmind"
export TMPDIR="$work/tmp"
# Qt's bridge otherwise waits for the desktop to say that a screen reader runs.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
cd "$work/app"

./pairmind 2>"$work/program.err" &
pid=$!
for ((i = 0; i < 100; i++)); do
  window=$(xdotool search --onlyvisible --name '^Pairmind$' 2>/dev/null | head -1 || true)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "FAIL: the table window did not appear" >&2; exit 1; }
# No window manager gives the window the keyboard; the real key of the client needs it.
xdotool windowfocus --sync "$window"
/usr/bin/python3 "$client"
