#!/usr/bin/env bash
# The program in a real X server: the first run's settings file, the table on the screen, a
# start and a card turned with real clicks, a second copy refused, and the close box ending it;
# no image plugin loaded.
# Usage, inside an X server: pairmind_xvfb_test.sh <pairmind> <x_close_request>
set -euo pipefail
program=$1
close_request=$2
here=$(cd "$(dirname "$0")" && pwd)

work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
mkdir "$work/app" "$work/tmp"
cp "$program" "$work/app/pairmind"
# Qt's runtime files live here. The single-instance lock is the running user's own (CTest runs
# the checks that start the program one at a time).
chmod 700 "$work/tmp"
export TMPDIR="$work/tmp" XDG_RUNTIME_DIR="$work/tmp"
# A settings file of the player's own would be taken before one beside this copy.
export XDG_CONFIG_HOME="$work/config"
cd "$work/app"

# shellcheck source=../support/check_steps.sh
. "$here/../support/check_steps.sh"

visible_pairmind_windows() { xdotool search --onlyvisible --name '^Pairmind$' 2>/dev/null || true; }
size_of() { xdotool getwindowgeometry "$1" | sed -n 's/.*Geometry: //p'; }
table_windows() {
  for w in $(visible_pairmind_windows); do
    if [ "$(size_of "$w")" = "678x527" ]; then echo "$w"; fi
  done
}

# The table window's client area as an image, table.png, in window pixels.
snap() {
  import -window root "$work/root.png"
  convert "$work/root.png" -crop "678x527+$X+$Y" +repage "$work/table.png"
}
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
click_at() { xdotool mousemove --sync $((X + $1)) $((Y + $2)) click 1; }

# First copy: its window and the first run's settings file.
./pairmind 2>"$work/first.err" &
first=$!
pids+=("$first")
has_table_window() { [ -n "$(table_windows)" ]; }
wait_for 10 has_table_window || fail "the table window did not appear"
window=$(table_windows)
eval "$(xdotool getwindowgeometry --shell "$window")"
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

# A second copy shows its message and ends, never showing a table window.
./pairmind 2>"$work/second.err" &
second=$!
pids+=("$second")
message_box() {
  for w in $(visible_pairmind_windows); do
    if [ "$w" != "$window" ]; then echo "$w"; fi
  done
}
has_message_box() { [ -n "$(message_box)" ]; }
wait_for 10 has_message_box || fail "the second copy showed no message"
box=$(message_box)
[ "$(size_of "$box")" != "678x527" ] || fail "the second copy showed a table window"
[ "$(table_windows)" = "$window" ] || fail "a second table window is on the screen"
xdotool windowfocus --sync "$box" key Return
wait_for 5 bash -c "! kill -0 $second 2>/dev/null" || fail "the second copy did not end after OK"
wait "$second" || fail "the second copy ended with status $?"
kill -0 "$first" 2>/dev/null || fail "the first copy ended with the second"

# The close box ends the first copy at once.
"$close_request" "$window"
wait_for 5 bash -c "! kill -0 $first 2>/dev/null" || fail "the close box did not end the program"
wait "$first" || fail "the program ended with status $?"
echo "PASS"
