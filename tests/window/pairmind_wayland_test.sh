#!/usr/bin/env bash
# The program on a Wayland desktop (sway, headless), natively through qt6-wayland, with input from
# a virtual pointer and keyboard: the table window's size, app id and pixels equal to the X
# program's; at scale 1 also a game started by pointer and by keyboard, the abort, quit and
# play-again questions and the settings dialog and About box, each over the table window and
# answered, a whole game by keyboard and one by pointer, a second copy's message and the close;
# at scale 2 the window's logical size and a board drawn from the 2x sheet. sway will not run as
# root: for a check started by root only sway runs as nobody, everything else as root.
# Usage: pairmind_wayland_test.sh <scale 1|2> <pairmind> <pairmind_fast> <picture_table>
#        <x_close_request> <card sheet>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=wayland_session.sh
. "$here/wayland_session.sh"
# shellcheck source=../support/memory_player.sh
. "$here/../support/memory_player.sh"
check_arguments 6 6 \
  "<scale 1|2> <pairmind> <pairmind_fast> <picture_table> <x_close_request> <card sheet>" "$@"
scale=$1
program=$2
fast_program=$3
picture_table=$4
close_request=$5
sheet=$6

begin_work
# WAYLAND_KEEP names a folder that gets the screenshots, to look at.
keep_pictures_in WAYLAND_KEEP grim
logs_on_failure() {
  [ "$status" = 0 ] || tail -n 5 "$work"/*.err "$work/sway.log" "$work/actions" >&2 2>/dev/null
}
at_exit logs_on_failure
copy_program "$work/app" "$program"
copy_program "$work/fast" "$fast_program"
private_folders
private_home

# --- The X program's table, the picture to match ---------------------------------------------
"$here/../support/with_xvfb.sh" -s "-screen 0 1600x1200x24" "$here/x_table_picture.sh" \
  "$program" "$close_request" "$work/x.png" "$scale" || fail "no picture of the X program's table"

start_sway "$scale"
start_table_reader "$picture_table" "$sheet"
read_cell_places "$picture_table"

start() {  # <folder>: the program there, natively on Wayland
  (cd "$1" && QT_QPA_PLATFORM=wayland exec ./pairmind) 2>>"$work/pairmind.err" &
  running=$!
  pids+=("$running")
}
has_table() { find_window Pairmind 678x527; }
# sway may place a new window once more after it first shows it: the place must hold.
placed_still() {
  local before="$WINDOW_X $WINDOW_Y"
  sleep 0.2
  has_table && [ "$WINDOW_X $WINDOW_Y" = "$before" ]
}
take_table() {
  wait_for 10 has_table || fail "no 678x527 window titled Pairmind: $(windows)"
  wait_for 5 placed_still || fail "the table window does not hold its place"
  table_id=$WINDOW_ID table_pid=$WINDOW_PID X=$WINDOW_X Y=$WINDOW_Y
  table_box=("$WINDOW_X" "$WINDOW_Y" "$WINDOW_W" "$WINDOW_H")
}
# Whether the window found last lies wholly over the table window.
over_table() {
  ((WINDOW_X >= table_box[0] && WINDOW_Y >= table_box[1] &&
    WINDOW_X + WINDOW_W <= table_box[0] + table_box[2] &&
    WINDOW_Y + WINDOW_H <= table_box[1] + table_box[3]))
}
# A window of the table's program other than the table: the frameless dialogs have no title.
find_dialog() {
  local id pid
  while read -r id pid _; do
    if [ "$id" != "$table_id" ] && [ "$pid" = "$table_pid" ]; then find_window_by_id "$id" && return 0; fi
  done < <(windows)
  return 1
}
shown_over_table() {  # <title, or "" for a dialog> <what>
  if [ -n "$1" ]; then
    wait_for 5 find_window "$1" || fail "no $2 (a window titled $1): $(windows)"
  else
    wait_for 5 find_dialog || fail "no $2: $(windows)"
  fi
  # A dialog can be listed before Qt has settled its size (a busy machine shows it), and a click
  # aimed at its buttons must wait for the place they end up in.
  wait_for 5 settled "$1" || fail "the $2 kept moving or resizing: $(windows)"
  over_table || fail "the $2 at ${WINDOW_W}x$WINDOW_H+$WINDOW_X+$WINDOW_Y is not over the table" \
    "window at ${table_box[2]}x${table_box[3]}+${table_box[0]}+${table_box[1]}"
}
# True when the window found last stands where and as large as it did a moment ago.
settled() {
  local before="$WINDOW_X $WINDOW_Y $WINDOW_W $WINDOW_H"
  sleep 0.2
  if [ -n "$1" ]; then find_window "$1"; else find_dialog; fi || return 1
  [ "$before" = "$WINDOW_X $WINDOW_Y $WINDOW_W $WINDOW_H" ]
}
closed() {
  if [ -n "$1" ]; then find_window "$1" && return 1; else find_dialog && return 1; fi
  return 0
}
differing() { compare -metric AE -crop "$1" "$work/x.png" "$work/table.png" null: 2>&1 || true; }
at_scale() {  # <block at 1x>: the same block in device pixels
  local size=${1%%+*} place=${1#*+}
  echo "$((${size%x*} * scale))x$((${size#*x} * scale))+$((${place%+*} * scale))+$((${place#*+} * scale))"
}

# --- The window, its app id, its pixels ------------------------------------------------------
start "$work/app"
first=$running
take_table
[ "$WINDOW_APP" = org.pairmind.Pairmind ] || fail "the app id is $WINDOW_APP"
[ "$WINDOW_FLOATING" = floating ] || fail "sway tiles the table window: it is not of a fixed size"
echo "window: ${WINDOW_W}x$WINDOW_H logical at scale $scale, app id $WINDOW_APP, $WINDOW_FLOATING"
[ -s "$work/app/pmd.ini" ] || fail "no pmd.ini beside the program"
# The board's green is gone once the backs are drawn (at 1x each is read against the sheet).
backs_drawn() {
  snap
  [ "$(convert "$work/table.png" -crop 1x1+0+0 -depth 8 -format '%[hex:p{0,0}]' info:)" = FFFFC0 ] &&
    [ "$(convert "$work/table.png" -crop "$(at_scale 663x304+4+36)" +repage -fill black \
    +opaque '#00FF00' -format '%[fx:mean]' info:)" = 0 ]
}
wait_for 5 backs_drawn || fail "the board still shows the table's green"
if [ "$scale" = 1 ]; then
  all_backs || fail "the board is not 52 backs equal to the sheet's: ${CELLS[*]}"
fi
[ "$(identify -format %wx%h "$work/table.png")" = "$((678 * scale))x$((527 * scale))" ] ||
  fail "the window's picture is not $((678 * scale))x$((527 * scale)) pixels"
cp "$work/table.png" "$work/wayland-$scale.png"
for block in 663x304+4+36:board 529x76+132+356:player-pile 529x76+132+436:computer-pile \
  4x527+0+0:left-ground 665x4+4+340:between-board-and-panel 678x527+0+0:window; do
  at=$(at_scale "${block%%:*}")
  [ "$(differing "$at")" = 0 ] ||
    fail "the ${block#*:} differs from the X program's in $(differing "$at") pixels"
done
echo "the whole window equals the X program's, pixel for pixel"

if [ "$scale" = 2 ]; then
  # Every back is the 2x sheet's back shrunk to its cell, which the 1x back enlarged is not.
  sheet_2x=${sheet%.bmp}@2x.bmp
  convert "$sheet_2x" -crop 142x192+1846+0 +repage -sample '102x152!' "$work/back-2x.png"
  convert "$sheet" -crop 71x96+923+0 +repage -sample '51x76!' -sample 200% "$work/back-enlarged.png"
  enlarged=$(compare -metric AE "$work/back-2x.png" "$work/back-enlarged.png" null: 2>&1 || true)
  ((enlarged > 1000)) || fail "the 2x sheet's back is the 1x one enlarged ($enlarged pixels differ)"
  for ((i = 0; i < 52; i++)); do
    convert "$work/table.png" -crop "102x152+$(((cell_middle_x[i] - 25) * 2))+$(((cell_middle_y[i] - 38) * 2))" \
      +repage "$work/cell.png"
    [ "$(compare -metric AE "$work/back-2x.png" "$work/cell.png" null: 2>&1 || true)" = 0 ] ||
      fail "cell $i is not the 2x sheet's back"
  done
  echo "every back is the 2x sheet's, which differs from the 1x back enlarged in $enlarged pixels"
  swaymsg "[con_id=$table_id] kill" >/dev/null
  wait_for 5 ended "$first" || fail "closing the window did not end the program"
  wait "$first" || fail "the program ended with status $?"
  echo PASS
  exit 0
fi

# --- A start by pointer; the abort question by keys and by pointer; a start by Alt+S ---------
click_at 404 16
wait_for 5 buttons_are 101 || fail "the start button did not start a game (buttons $BUTTONS)"
keys alt+s
shown_over_table 中止確認 "abort question"
snap
convert "$work/screen.ppm" "$work/abort.png"
keys alt+n
wait_for 5 closed 中止確認 || fail "Alt+N left the abort question open"
buttons_are 101 || fail "No to the abort question ended the game"
keys alt+s
shown_over_table 中止確認 "abort question"
# はい, the left button of the two under the text, by pointer.
click_screen $((WINDOW_X + WINDOW_W / 2 - 45)) $((WINDOW_Y + WINDOW_H - 25))
wait_for 5 closed 中止確認 || fail "a click on はい left the abort question open"
wait_for 5 buttons_are 111 || fail "Yes to the abort question did not end the game"
keys alt+s
wait_for 5 buttons_are 101 || fail "Alt+S did not start a game"
keys alt+s
shown_over_table 中止確認 "abort question"
keys Return
wait_for 5 buttons_are 111 || fail "Return on the abort question did not end the game"
echo "games started by pointer and by Alt+S; the abort question over the table, No and Yes"

# --- The settings dialog, Save and Cancel ----------------------------------------------------
saved_level() { tr -d '\r' <"$work/app/pmd.ini" | grep -qx "LEVEL=$1"; }
keys alt+o
shown_over_table "" "settings dialog"
snap
convert "$work/screen.ppm" "$work/settings.png"
click_screen $((WINDOW_X + 31)) $((WINDOW_Y + 173)) # level 5
click_screen $((WINDOW_X + 101)) $((WINDOW_Y + 277)) # Save
wait_for 5 closed "" || fail "Save did not close the settings dialog"
wait_for 5 saved_level 5 || fail "Save did not store LEVEL=5: $(cat "$work/app/pmd.ini")"
keys alt+o
shown_over_table "" "settings dialog"
click_screen $((WINDOW_X + 31)) $((WINDOW_Y + 93)) # level 1
click_screen $((WINDOW_X + 177)) $((WINDOW_Y + 277)) # Cancel
wait_for 5 closed "" || fail "Cancel did not close the settings dialog"
saved_level 5 || fail "Cancel changed the level saved"
echo "the settings dialog over the table: Save stored level 5, Cancel kept it"

# --- The About box ---------------------------------------------------------------------------
click_at 654 16
shown_over_table "" "About box"
[ "${WINDOW_W}x$WINDOW_H" = 345x165 ] || fail "the About box is ${WINDOW_W}x$WINDOW_H, not 345x165"
snap
convert "$work/screen.ppm" "$work/about.png"
keys space
wait_for 5 closed "" || fail "the About box did not close from its button"
echo "the About box over the table, closed by its button"

# --- The quit question's No; a second copy refused ------------------------------------------
keys alt+q
shown_over_table 終了確認 "quit question"
keys alt+n
wait_for 5 closed 終了確認 || fail "Alt+N left the quit question open"
kill -0 "$first" 2>/dev/null || fail "No to the quit question ended the program"
start "$work/app"
second=$running
message() { windows | awk -v p="$second" '$2 == p' | grep -q .; }
wait_for 10 message || fail "the second copy showed no message"
read -r _ _ _ _ _ w h _ title < <(windows | awk -v p="$second" '$2 == p')
[ "${w}x$h" != 678x527 ] || fail "the second copy showed a table window"
[ "$title" = Pairmind ] || fail "the second copy's message is titled $title"
snap
convert "$work/screen.ppm" "$work/second.png"
keys Return
wait_for 10 ended "$second" || fail "the second copy did not end after OK"
wait "$second" || fail "the second copy ended with status $?"
kill -0 "$first" 2>/dev/null || fail "the first copy ended with the second"
echo "a second copy showed its message (${w}x$h) and ended at Return"

# --- The close box ---------------------------------------------------------------------------
swaymsg "[con_id=$table_id] kill" >/dev/null
wait_for 5 ended "$first" || fail "closing the window did not end the program"
wait "$first" || fail "the program ended with status $?"
echo "closing the window ended the program"

# --- Without qt6-wayland: Qt's platform plugins but the Wayland one -------------------------
# Qt on a Wayland session looks for its Wayland plugin first; without it, it takes the X one
# and the game shows through XWayland.
mkdir -p "$work/bare/plugins/platforms"
cp "$program" "$work/bare/pairmind"
plugins=$(dirname "$(find /usr/lib -path '*/qt6/plugins/platforms/libqxcb.so' -print -quit 2>/dev/null)")
ln -s "$plugins/libqxcb.so" "$work/bare/plugins/platforms/"
printf '[Paths]\nPlugins=%s\nTranslations=%s\n' "$work/bare/plugins" \
  "$(dirname "$(find /usr/share/qt6 -name qtbase_ja.qm -print -quit 2>/dev/null)")" >"$work/bare/qt.conf"
# XWayland takes X clients of sway's own user only.
[ ${#sway_user[@]} = 0 ] || chown -R nobody:nogroup "$work/bare"
(cd "$work/bare" && exec "${sway_user[@]}" env XDG_RUNTIME_DIR="$work/sway/run" \
  XDG_SESSION_TYPE=wayland DISPLAY="$xwayland_display" ./pairmind) 2>"$work/bare.err" &
bare=$!
pids+=("$bare")
take_table
[ "$WINDOW_APP" = xwayland ] || fail "without the Wayland plugin the window is not XWayland's"
grep -q 'Could not find the Qt platform plugin "wayland"' "$work/bare.err" ||
  fail "Qt did not look for its Wayland plugin first: $(cat "$work/bare.err")"
wait_for 5 backs_drawn || fail "through XWayland the board still shows the table's green"
[ "$(differing 678x527+0+0)" = 0 ] ||
  fail "through XWayland the window differs from the X program's in $(differing 678x527+0+0) pixels"
swaymsg "[con_id=$table_id] kill" >/dev/null
wait_for 5 ended "$bare" || fail "closing the XWayland window did not end the program"
wait "$bare" || fail "the program under XWayland ended with status $?"
echo "without the Wayland plugin: Qt says so and the game shows through XWayland, the same pixels"

# --- Two whole games, by keyboard and by pointer, on the build with short pauses --------------
start "$work/fast"
fast=$running
take_table
wait_for 5 all_backs || fail "the board is not 52 backs: ${CELLS[*]}"
cursor=0
# The focus cursor's yellow ring runs a pixel inside the cell it frames.
board_focused() {
  snap
  local x=$((cell_middle_x[cursor] * scale)) y=$(((cell_middle_y[cursor] - 37) * scale))
  convert "$work/table.png" -crop "1x1+$x+$y" -depth 8 txt:- |
    awk -F'[(),]' 'NR == 2 { exit !($3 > 191 && $4 > 191 && $5 < 64) }'
}
# Moves the board's cursor to cell $1 by the arrow keys (they wrap round a row and a column),
# then Space.
press_by_keys() {
  local dx=$((${1} % 13 - cursor % 13)) dy=$((${1} / 13 - cursor / 13)) k
  wait_for 5 board_focused || fail "the board did not have the keyboard's focus"
  if ((dx > 6)); then dx=$((dx - 13)); elif ((dx < -6)); then dx=$((dx + 13)); fi
  k=()
  while ((dx > 0)); do k+=(Right); dx=$((dx - 1)); done
  while ((dx < 0)); do k+=(Left); dx=$((dx + 1)); done
  while ((dy > 0)); do k+=(Down); dy=$((dy - 1)); done
  while ((dy < 0)); do k+=(Up); dy=$((dy + 1)); done
  echo "cursor $cursor to $1: ${k[*]} space; cells ${CELLS[*]}" >>"$work/actions"
  keys "${k[@]}" space
  cursor=$1
}
keys alt+s
wait_for 5 buttons_are 101 || fail "Alt+S did not start a game"
# Tab past the buttons to the board.
for ((i = 0; i < 6; i++)); do
  board_focused && break
  keys Tab
done
board_focused || fail "Tab did not reach the board"
press_cell() { press_by_keys "$1"; }
game_start=$SECONDS
play_whole_game
echo "a whole game by keyboard in $((SECONDS - game_start)) s: the player took $player_pairs pairs"
shown_over_table 終了 "play-again question"
snap
convert "$work/screen.ppm" "$work/play-again.png"
keys Return
wait_for 5 all_backs || fail "Yes to playing again did not deal afresh"
wait_for 5 buttons_are 111 || fail "after Yes to playing again the buttons read $BUTTONS"
click_at 404 16
wait_for 5 buttons_are 101 || fail "the start button did not start the second game"
press_cell() { click_at "${cell_middle_x[$1]}" "${cell_middle_y[$1]}"; }
game_start=$SECONDS
play_whole_game
echo "a whole game by pointer in $((SECONDS - game_start)) s: the player took $player_pairs pairs"
shown_over_table 終了 "play-again question"
# いいえ, the right button of the two.
click_screen $((WINDOW_X + WINDOW_W / 2 + 45)) $((WINDOW_Y + WINDOW_H - 25))
wait_for 5 ended "$fast" || fail "No to playing again did not end the program"
wait "$fast" || fail "the program ended with status $?"
echo "the play-again question's Yes dealt afresh and its No ended the program"
echo PASS
