#!/usr/bin/env bash
# The table window's client area as the program draws it at start-up in an X server, 52 backs
# shown, saved as a picture in device pixels: what the other displays' checks hold their pixels to.
# Usage, inside an X server: x_table_picture.sh <pairmind> <x_close_request> <picture> [scale]
# (scale: QT_SCALE_FACTOR, default 1)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../support/x_check.sh
. "$here/../support/x_check.sh"
check_arguments 3 4 "<pairmind> <x_close_request> <picture> [scale]" "$@"
program=$1
close_request=$2
picture=$3
scale=${4:-1}

begin_work_with "$program"
width=$((678 * scale))
height=$((527 * scale))
(cd "$work/app" && QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale exec ./pairmind) 2>"$work/err" &
pid=$!
pids+=("$pid")
take_table_window 10 "${width}x$height" ||
  fail "no ${width}x$height table window in X: $(cat "$work/err")"
# The backs are drawn once the window is shown: the board holds no table green then.
backs_drawn() {
  import -window root "$work/root.png"
  convert "$work/root.png" -crop "${width}x$height+$X+$Y" +repage "$picture"
  [ "$(convert "$picture" -crop "$((663 * scale))x$((304 * scale))+$((4 * scale))+$((36 * scale))" \
    +repage -fill black +opaque '#00FF00' -format '%[fx:mean]' info:)" = 0 ]
}
wait_for 5 backs_drawn || fail "the X program's board still shows the table's green"
"$close_request" "$window"
wait_for 5 ended "$pid" || fail "the X program did not end at the close box"
