#!/usr/bin/env bash
# pairmind.exe under Wine in a real X server, played with real X input: the window, the board
# drawn pixel for pixel as the Linux program draws it, a game started by the button and by
# Alt+S, the abort, quit and play-again questions, a whole game with pairs taken and the
# computer's turn paced at a second a card, the settings dialog's Save and Cancel, the About
# box, a second copy refused, the close box; then a copy killed, Wine's server restarted, and
# the next start taking the lock over. With --english the same on an English Windows (Wine's
# display language English), where the program speaks English: its questions carry their English
# titles, from the translation the program holds.
# Usage, inside an X server:
#   pairmind_wine_play_test.sh [--english] <program folder> <Linux pairmind> <x_table> \
#     <x_close_request> <card sheet>
set -euo pipefail
english=false
if [ "${1:-}" = --english ]; then
  english=true
  shift
fi
# The questions' titles, as the program's language names them (the player's too, for the one
# at the game's end).
if $english; then
  abort_title="Stop Game" quit_title=Quit end_title="Game Over"
else
  abort_title=中止確認 quit_title=終了確認 end_title=終了
fi
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=wine_session.sh
. "$here/wine_session.sh"
# shellcheck source=../support/memory_player.sh
. "$here/../support/memory_player.sh"
check_arguments 5 5 \
  "[--english] <program folder> <Linux pairmind> <x_table> <x_close_request> <card sheet>" "$@"
folder=$1
linux_program=$2
x_table=$3
close_request=$4
sheet=$5

begin_work
# WINE_PLAY_KEEP names a folder that gets the screenshots, to look at.
keep_pictures_in WINE_PLAY_KEEP "import -window root"
wine_output_on_failure() {
  if [ "$status" != 0 ] && [ -s "$work/wine.log" ]; then
    echo "the end of Wine's output:" >&2
    tail -n 20 "$work/wine.log" >&2
  fi
}
at_exit wine_output_on_failure
mkdir -p "$work/app"
cp -r "$folder"/. "$work/app/"
copy_program "$work/linux" "$linux_program"
# Both programs' settings live here, and the Windows program's lock (in its profile); the Linux
# program's lock is the user's own, so no other copy of the game may run as this user meanwhile.
private_folders
private_home
# The Linux program below runs in the same locale, and so in the same language.
if $english; then wine_prefix "$work/prefix" en_US; else wine_prefix "$work/prefix"; fi
start_table_reader "$x_table" "$sheet"

# The middle of each cell, from x_table's places (the board's geometry in the program's terms).
read_cell_places "$x_table"
cell_x() { echo "${cell_middle_x[$1]}"; }
cell_y() { echo "${cell_middle_y[$1]}"; }

# --- The Linux program's table at start-up, the picture the Windows one must match ----------
(cd "$work/linux" && exec ./pairmind) 2>"$work/linux.err" &
linux=$!
pids+=("$linux")
take_table_window 10 || fail "the Linux program's table window did not appear"
sleep 0.5
snap
cp "$work/table.png" "$work/linux.png"
"$close_request" "$window"
wait_for 5 ended "$linux" || fail "the Linux program did not end at the close box"

# --- The Windows program: window, first settings file, 52 backs, pixels ---------------------
start_exe
take_table_window 30 || fail "pairmind.exe showed no 678x527 window named Pairmind"
[ "$(xdotool getwindowname "$window")" = Pairmind ] || fail "the title is not Pairmind"
echo "window: $(size_of "$window"), title $(xdotool getwindowname "$window")"
has_settings_file() { [ -s "$work/app/pmd.ini" ]; }
wait_for 5 has_settings_file || fail "no pmd.ini beside pairmind.exe"
lines=$(wc -l <"$work/app/pmd.ini")
crlf=$(grep -c $'\r$' "$work/app/pmd.ini" || true)
if [ "$lines" = 0 ] || [ "$lines" != "$crlf" ]; then fail "pmd.ini's lines do not all end in CR LF"; fi
tr -d '\r' <"$work/app/pmd.ini" | grep -qx LEVEL=3 || fail "pmd.ini lacks LEVEL=3"
tr -d '\r' <"$work/app/pmd.ini" | grep -qx KOUSYU=0 || fail "pmd.ini lacks KOUSYU=0"
! grep -q LANGUAGE "$work/app/pmd.ini" || fail "the first run wrote a language: $(cat "$work/app/pmd.ini")"
wait_for 5 all_backs || fail "the board is not 52 backs equal to the sheet's: ${CELLS[*]}"
[ "$BUTTONS" = 111 ] || fail "buttons $BUTTONS at start-up"
sleep 0.5
snap
cp "$work/table.png" "$work/wine.png"
differing() { compare -metric AE -crop "$1" "$work/linux.png" "$work/wine.png" null: 2>&1 || true; }
for block in 663x304+4+36:board 529x76+132+356:player-pile 529x76+132+436:computer-pile \
  4x527+0+0:left-ground 665x4+4+340:between-board-and-panel; do
  [ "$(differing "${block%%:*}")" = 0 ] || fail "the ${block#*:} differs from Linux's in $(differing "${block%%:*}") pixels"
done
echo "board, piles and ground: equal to the Linux program's, pixel for pixel"
report=""
for block in 353x29+4+4:prompt 89x25+360+4:start 89x25+452+4:settings 89x25+544+4:quit \
  37x25+636+4:Ver 113x25+8+356:player-name 113x25+8+436:computer-name \
  105x37+12+388:player-count 105x37+12+468:computer-count; do
  report+=" ${block#*:} $(differing "${block%%:*}")/$((${block%%x*} * $(cut -dx -f2 <<<"${block%%+*}")))"
done
echo "captions, pixels that differ from Linux's:$report; whole window $(differing 678x527+0+0)"

# --- Start by the button; the abort question, No then Yes; start by Alt+S ------------------
answer() {  # <title> <key>: waits for the question and answers it
  wait_for 5 has_question "$1" || fail "no question titled $1"
  keys_to "$(windows_named "$1")" "$2"
  wait_for 5 none_named "$1" || fail "the question $1 stayed open"
}
click_at 404 16
wait_for 5 buttons_are 101 || fail "the start button did not start a game (buttons $BUTTONS)"
keys_to "$window" alt+s
answer "$abort_title" alt+n
buttons_are 101 || fail "No to the abort question ended the game"
keys_to "$window" alt+s
answer "$abort_title" Return
wait_for 5 buttons_are 111 || fail "Yes to the abort question did not end the game"
keys_to "$window" alt+s
wait_for 5 buttons_are 101 || fail "Alt+S did not start a game"
echo "games started by the button and by Alt+S; the abort question's No and Yes"

# --- A whole game by a player who remembers every card -------------------------------------
# The keyboard's focus rests on Ver, which is never disabled, as after a player's Tab to it: a
# press there taken off before its release gives it the focus without a click. Otherwise the
# focus goes to the board when the computer's turn disables the start button, and the board's
# focus cursor, drawn over a cell, would keep that cell from matching the sheet.
xdotool mousemove --sync $((X + 654)) $((Y + 16)) mousedown 1 mousemove --sync $((X + 654)) \
  $((Y + 200)) mouseup 1
press_cell() { click_at "$(cell_x "$1")" "$(cell_y "$1")"; }
game_start=$SECONDS
play_whole_game
((${#computer_gaps[@]} > 0)) || fail "the computer's turn was never seen turning two cards"
gaps=$(printf '%s\n' "${computer_gaps[@]}" | sort -n)
low=$(head -1 <<<"$gaps")
high=$(tail -1 <<<"$gaps")
((low >= 900 && high <= 1300)) ||
  fail "the computer's gaps between its two cards run from $low to $high ms, not a second"
echo "a whole game in $((SECONDS - game_start)) s: the player took $player_pairs pairs; the" \
  "computer's ${#computer_gaps[@]} tries took $low to $high ms from first card to second"
answer "$end_title" Return
wait_for 5 all_backs || fail "Yes to playing again did not deal afresh"
wait_for 5 buttons_are 111 || fail "after Yes to playing again the buttons read $BUTTONS"
echo "the play-again question's Yes dealt afresh"

# --- The settings dialog: Save writes pmd.ini beside the exe in CR LF; Cancel keeps it -------
has_new_window() { [ -n "$(new_windows "$1")" ]; }
dialog_of() {  # <windows before> <what>: the window that opened since
  wait_for 5 has_new_window "$1" || fail "no $2 opened"
  new_windows "$1"
}
open_settings() {
  local before
  before=$(visible_windows)
  keys_to "$window" alt+o
  dialog=$(dialog_of "$before" "settings dialog")
  eval "$(xdotool getwindowgeometry --shell "$dialog" | sed 's/^/D/')"
}
click_dialog() { xdotool mousemove --sync $((DX + 1 + $1)) $((DY + 1 + $2)) click 1; }
open_settings
click_dialog 30 172 # Level 5
click_dialog 100 276 # Save
wait_for 5 off_screen "$dialog" || fail "Save did not close the settings dialog"
tr -d '\r' <"$work/app/pmd.ini" | grep -qx LEVEL=5 || fail "Save did not store LEVEL=5: $(cat "$work/app/pmd.ini")"
lines=$(wc -l <"$work/app/pmd.ini")
crlf=$(grep -c $'\r$' "$work/app/pmd.ini" || true)
[ "$lines" = "$crlf" ] || fail "the saved pmd.ini's lines do not all end in CR LF"
saved=$(md5sum <"$work/app/pmd.ini")
open_settings
click_dialog 30 92 # Level 1
click_dialog 176 276 # Cancel
wait_for 5 off_screen "$dialog" || fail "Cancel did not close the settings dialog"
[ "$(md5sum <"$work/app/pmd.ini")" = "$saved" ] || fail "Cancel changed pmd.ini"
echo "settings: Save stored LEVEL=5 in pmd.ini beside pairmind.exe with CR LF; Cancel kept it"

# --- The About box, opened by Ver and closed by its button ----------------------------------
before=$(visible_windows)
click_at 654 16
about=$(dialog_of "$before" "About box")
[ "$(size_of "$about")" = 345x165 ] || fail "the About box is $(size_of "$about"), not 345x165"
import -window root "$work/about.png"
keys_to "$about" space
wait_for 5 off_screen "$about" || fail "the About box did not close from its button"
echo "About box: 345x165, closed by its button"

# --- The quit question's No; a second copy refused ------------------------------------------
keys_to "$window" alt+q
answer "$quit_title" alt+n
kill -0 "$program" 2>/dev/null || fail "No to the quit question ended the program"
first=$program
start_exe
second=$program
has_message_box() { windows_named Pairmind | grep -vqx "$window"; }
wait_for 30 has_message_box || fail "the second copy showed no message"
box=$(windows_named Pairmind | grep -vx "$window")
[ "$(size_of "$box")" != 678x527 ] || fail "the second copy showed a table window"
import -window root "$work/second.png"
keys_to "$box" Return
wait_for 10 ended "$second" || fail "the second copy did not end after OK"
kill -0 "$first" 2>/dev/null || fail "the first copy ended with the second"
echo "a second copy showed its message and ended"

# --- The close box ends it --------------------------------------------------------------------
"$close_request" "$window"
wait_for 10 ended "$first" || fail "the close box did not end pairmind.exe"
echo "the close box ended it"

# --- Killed, Wine's server restarted (as a reboot would), started again: the lock is taken over.
# A fresh server hands out the same process numbers in the same order, as after a reboot: the
# file the killed copy left must be taken over all the same.
wineserver -k
wineserver -w
start_exe
take_table_window 30 || fail "pairmind.exe did not start again"
kill -9 "$program"
wait_for 10 ended "$program" || fail "pairmind.exe did not die"
wineserver -k
wineserver -w
start_exe
take_table_window 30 ||
  fail "after a kill and a restart of Wine's server pairmind.exe showed no table window"
! windows_named Pairmind | grep -vqx "$window" || fail "a message box came with it"
"$close_request" "$window"
wait_for 10 ended "$program" || fail "the close box did not end pairmind.exe"
echo "after a kill and a restart of Wine's server the next start took the lock over"
echo "PASS"
