#!/usr/bin/env bash
# The program in a real X server: the first run's settings file, the table on the screen, a
# start and a card turned with real clicks, No to the abort question by Tab and Return after a
# click on its text, a second copy refused, and the close box ending it; no image plugin loaded.
# Usage, inside an X server: pairmind_xvfb_test.sh <pairmind> <x_close_request>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../support/x_check.sh
. "$here/../support/x_check.sh"
check_arguments 2 2 "<pairmind> <x_close_request>" "$@"
program=$1
close_request=$2

begin_work_with "$program"
cd "$work/app"

rgb_at() {
  convert "$work/table.png" -format \
    "%[fx:round(255*p{$1,$2}.r)],%[fx:round(255*p{$1,$2}.g)],%[fx:round(255*p{$1,$2}.b)]" info:
}
expect_rgb() {
  local got
  got=$(rgb_at "$1" "$2")
  [ "$got" = "$3" ] || fail "$4 at ($1,$2) is $got, not $3"
}
# Pixels of pure green within a block of the window.
green_in() {
  convert "$work/table.png" -crop "$1" +repage -format %c histogram:info:- |
    sed -n 's/^ *\([0-9]*\):.*#00FF00.*/\1/p' | head -1
}
cell_digest() { convert "$work/table.png" -crop "51x76+$((4 + $1))+$((36 + $2))" +repage rgb:- | md5sum; }

# First copy: its window and the first run's settings file.
./pairmind 2>"$work/first.err" &
first=$!
pids+=("$first")
take_table_window 10 || fail "the table window did not appear"
[ -f pmd.ini ] || fail "no pmd.ini beside the program"
tr -d '\r' <pmd.ini | grep -qx 'LEVEL=3' || fail "pmd.ini lacks LEVEL=3: $(cat pmd.ini)"
tr -d '\r' <pmd.ini | grep -qx 'KOUSYU=0' || fail "pmd.ini lacks KOUSYU=0: $(cat pmd.ini)"
# The pictures are read with their format named: none of Qt's image plugins is loaded.
plugins=$(grep -o '[^ ]*/imageformats/[^ ]*' "/proc/$first/maps" | sort -u || true)
[ -z "$plugins" ] || fail "image plugins loaded at start-up: $plugins"

# The table: 52 backs and no green on the board, the ground, the panel, the piles.
backs_painted() {
  snap
  [ -z "$(green_in 663x304+4+36)" ]
}
wait_for 5 backs_painted || fail "the board shows green: $(green_in 663x304+4+36) pixels"
expect_rgb 1 1 255,255,192 "the ground"
expect_rgb 676 200 255,255,192 "the ground right of the shadow"
expect_rgb 670 200 0,0,0 "the board's shadow"
expect_rgb 126 420 0,0,255 "the panel"
expect_rgb 300 519 0,0,0 "the panel's shadow"
expect_rgb 300 390 0,255,0 "the player's pile"
expect_rgb 300 470 0,255,0 "the computer's pile"

# Start, then turn the top-left card with real clicks: its cell changes from the back.
back=$(cell_digest 0 0)
prompt_digest() { convert "$work/table.png" -crop 353x29+4+4 +repage rgb:- | md5sum; }
waiting_prompt=$(prompt_digest)
click_at 404 16
prompt_changed() {
  snap
  [ "$(prompt_digest)" != "$waiting_prompt" ]
}
wait_for 5 prompt_changed || fail "the start button did not start a game"
click_at 29 74
face_shown() {
  snap
  [ "$(cell_digest 0 0)" != "$back" ]
}
wait_for 5 face_shown || fail "the card did not turn after start and a click"

# The abort question with its text clicked before Tab and Return, as a press on the table lands
# there when the question opens under the pointer: Tab still goes from Yes to No, and the game
# goes on with its card face up.
xdotool windowfocus --sync "$window" key alt+s
wait_for 5 has_question 中止確認 || fail "Alt+S opened no abort question"
question=$(windows_named 中止確認)
eval "$(xdotool getwindowgeometry --shell "$question" | sed 's/^/Q/')"
# The text runs across the middle of the box, above its buttons.
xdotool mousemove --sync $((QX + QWIDTH / 2)) $((QY + 17)) click 1
xdotool windowfocus --sync "$question" key Tab Return
wait_for 5 none_named 中止確認 || fail "Tab then Return left the abort question open"
snap
[ "$(cell_digest 0 0)" != "$back" ] ||
  fail "a click on the abort question's text, then Tab and Return, ended the game"

# A second copy shows its message and ends, never showing a table window.
./pairmind 2>"$work/second.err" &
second=$!
pids+=("$second")
message_box() { windows_named Pairmind | grep -vx "$window" || true; }
has_message_box() { [ -n "$(message_box)" ]; }
wait_for 10 has_message_box || fail "the second copy showed no message"
box=$(message_box)
[ "$(size_of "$box")" != "678x527" ] || fail "the second copy showed a table window"
[ "$(table_windows)" = "$window" ] || fail "a second table window is on the screen"
xdotool windowfocus --sync "$box" key Return
wait_for 5 ended "$second" || fail "the second copy did not end after OK"
wait "$second" || fail "the second copy ended with status $?"
kill -0 "$first" 2>/dev/null || fail "the first copy ended with the second"

# The close box ends the first copy at once.
"$close_request" "$window"
wait_for 5 ended "$first" || fail "the close box did not end the program"
wait "$first" || fail "the program ended with status $?"
echo "PASS"
