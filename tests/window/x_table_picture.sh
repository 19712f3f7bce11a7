#!/usr/bin/env bash
# The table window's client area as the program draws it at start-up in an X server, 52 backs
# shown, saved as a picture in device pixels: what the other displays' checks hold their pixels to.
# Usage, inside an X server: x_table_picture.sh <pairmind> <x_close_request> <picture> [scale]
# (scale: QT_SCALE_FACTOR, default 1)
set -euo pipefail
program=$1
close_request=$2
picture=$3
scale=${4:-1}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../support/check_steps.sh
. "$here/../support/check_steps.sh"

work=$(mktemp -d)
pid=
cleanup() {
  if [ -n "$pid" ]; then kill -9 "$pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
mkdir "$work/app" "$work/run"
chmod 700 "$work/run"
cp "$program" "$work/app/pairmind"
width=$((678 * scale))
height=$((527 * scale))
(cd "$work/app" && XDG_RUNTIME_DIR=$work/run XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=xcb \
  QT_SCALE_FACTOR=$scale exec ./pairmind) 2>"$work/err" &
pid=$!
table_window() {
  local w
  for w in $(xdotool search --onlyvisible --name '^Pairmind$' 2>/dev/null); do
    xdotool getwindowgeometry "$w" | grep -q "Geometry: ${width}x$height" && echo "$w"
  done
  return 0
}
has_window() { [ -n "$(table_window)" ]; }
wait_for 10 has_window || fail "no ${width}x$height table window in X: $(cat "$work/err")"
window=$(table_window)
eval "$(xdotool getwindowgeometry --shell "$window")"
# The backs are drawn once the window is shown: the board holds no table green then.
backs_drawn() {
  import -window root "$work/root.png"
  convert "$work/root.png" -crop "${width}x$height+$X+$Y" +repage "$picture"
  [ "$(convert "$picture" -crop "$((663 * scale))x$((304 * scale))+$((4 * scale))+$((36 * scale))" \
    +repage -fill black +opaque '#00FF00' -format '%[fx:mean]' info:)" = 0 ]
}
wait_for 5 backs_drawn || fail "the X program's board still shows the table's green"
"$close_request" "$window"
wait_for 5 bash -c "! kill -0 $pid 2>/dev/null" || fail "the X program did not end at the close box"
pid=
