#!/usr/bin/env bash
# The program in English in a real X server, started on an English desktop (LANG=en_US.UTF-8):
# the table, the settings dialog with its language row and the About box, the quit question
# titled in English and answered No, a whole game played by mouse to the play-again question
# titled in English and answered Yes, then the quit question answered Yes; the first run's
# settings file stays as a Japanese start writes it. ENGLISH_KEEP names a folder that gets the
# screenshots, to look at.
# Usage, inside an X server: pairmind_english_xvfb_test.sh <pairmind_fast> <x_table> <card sheet>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../support/x_check.sh
. "$here/../support/x_check.sh"
# shellcheck source=../support/table_reader.sh
. "$here/../support/table_reader.sh"
# The play-again question's English title, for the player's end of a game.
end_title="Game Over"
# shellcheck source=../support/memory_player.sh
. "$here/../support/memory_player.sh"
check_arguments 3 3 "<pairmind_fast> <x_table> <card sheet>" "$@"
program=$1
table_tool=$2
sheet=$3

begin_work_with "$program"
keep_pictures_in ENGLISH_KEEP "import -window root"
unset LC_ALL LC_MESSAGES LANGUAGE
export LANG=en_US.UTF-8
cd "$work/app"

# Whether a visible window of the program of the given size other than the table is on the
# screen; its place goes to WX and WY.
window_sized() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true); do
    if [ "$w" != "$window" ] && [ "$(size_of "$w")" = "$1" ]; then
      eval "$(xdotool getwindowgeometry --shell "$w" | sed 's/^/W/')"
      return 0
    fi
  done
  return 1
}
shot() { import -window root -crop "$2+$3+$4" +repage "$work/$1.png"; }
keys() { xdotool windowfocus --sync "$window" key "$@"; }

./pairmind 2>"$work/pairmind.err" &
pid=$!
pids+=("$pid")
take_table_window 10 || fail "no table window of 678x527 appeared"
first_run=$(cat pmd.ini)

start_table_reader "$table_tool" "$sheet"
look_at_table() { ask_table_reader "$window"; }
read_cell_places "$table_tool"
press_cell() { click_at "${cell_middle_x[$1]}" "${cell_middle_y[$1]}"; }
wait_for 5 all_backs || fail "the board is not 52 backs: ${CELLS[*]}"
shot table 678x527 "$X" "$Y"

# The settings dialog, grown by its strip, and the About box; both closed by their buttons.
keys alt+o
wait_for 5 window_sized 221x378 || fail "no settings dialog of 221x378"
shot settings 221x378 "$WX" "$WY"
xdotool mousemove --sync $((WX + 177)) $((WY + 277)) click 1
closed() { ! window_sized "$1"; }
wait_for 5 closed 221x378 || fail "Cancel did not close the settings dialog"
click_at 654 16
wait_for 5 window_sized 345x165 || fail "no About box"
shot about 345x165 "$WX" "$WY"
xdotool mousemove --sync $((WX + 312)) $((WY + 140)) click 1
wait_for 5 closed 345x165 || fail "Close did not close the About box"

# The quit question in English, answered No with its English access key.
keys alt+q
wait_for 5 has_question Quit || fail "no question titled Quit"
quit_box=$(windows_named Quit)
eval "$(xdotool getwindowgeometry --shell "$quit_box" | sed 's/^/Q/')"
shot quit "${QWIDTH}x$QHEIGHT" "$QX" "$QY"
xdotool windowfocus --sync "$quit_box" key alt+n
wait_for 5 none_named Quit || fail "Alt+N left the quit question open"

# A whole game by mouse; its end asks in English.
click_at 404 16
started() {
  look_at_table
  [ "$BUTTONS" = 101 ] || [ "$BUTTONS" = 000 ]
}
wait_for 5 started || fail "the start button did not start a game (buttons $BUTTONS)"
shot playing 678x527 "$X" "$Y"
play_whole_game
wait_for 30 has_question "Game Over" || fail "no play-again question titled Game Over"
shot board_at_end 678x527 "$X" "$Y"
end_box=$(windows_named "Game Over")
eval "$(xdotool getwindowgeometry --shell "$end_box" | sed 's/^/E/')"
shot game_over "${EWIDTH}x$EHEIGHT" "$EX" "$EY"
xdotool windowfocus --sync "$end_box" key Return
dealt_afresh() { ! has_question "Game Over" && all_backs; }
wait_for 5 dealt_afresh || fail "Yes to play again did not deal afresh"
shot waiting_again 678x527 "$X" "$Y"
# shellcheck disable=SC2154 # set by play_whole_game
echo "a whole game in English: the player took $player_pairs pairs"

keys alt+q
wait_for 5 has_question Quit || fail "no question titled Quit"
xdotool windowfocus --sync "$(windows_named Quit)" key Return
wait_for 5 ended "$pid" || fail "Yes to the quit question did not end it"
[ "$(cat pmd.ini)" = "$first_run" ] || fail "the settings file changed: $(cat pmd.ini)"
grep -q LANGUAGE pmd.ini && fail "the first run wrote a language"
echo PASS
