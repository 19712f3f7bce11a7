# The soak's view of the X screen: the program's windows, real input at client coordinates, and
# digests of what the table shows. Sourced by pairmind_soak.sh, which sets pid, main, X and Y.
# shellcheck shell=bash
# What these set (NOW, WNAME, BUTTONS, CELLS, ...) is read by pairmind_soak.sh, which sets what
# they read.
# shellcheck disable=SC2034,SC2154

# NOW becomes the time in milliseconds, without starting a process.
clock() {
  local t=${EPOCHREALTIME//[.,]/}
  NOW=$((10#$t / 1000))
}

# The program's visible top-level windows other than the table window, one id a line.
other_windows() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
    [ "$w" = "$main" ] || echo "$w"
  done
}

# WNAME, WX, WY, WW and WH become the title, screen position and size of window $1.
describe_window() {
  local WINDOW X Y WIDTH HEIGHT SCREEN
  WNAME=$(xdotool getwindowname "$1" 2>/dev/null) || WNAME=
  eval "$(xdotool getwindowgeometry --shell "$1" 2>/dev/null)"
  WX=${X:-0} WY=${Y:-0} WW=${WIDTH:-0} WH=${HEIGHT:-0}
}

# A press of mouse button $3 (1 left, 2 middle, 3 right) at client pixel ($1, $2) of the table
# window, with modifier $4 held when given. No --sync: it waits for ever when the pointer is
# already there, and the server takes the move and the press in order anyway. mousedown and
# mouseup, since xdotool's click adds a pause of its own.
press_client() {
  if [ -n "${4:-}" ]; then
    xdotool keydown "$4" mousemove $((X + $1)) $((Y + $2)) mousedown "$3" mouseup "$3" keyup "$4"
  else
    xdotool mousemove $((X + $1)) $((Y + $2)) mousedown "$3" mouseup "$3"
  fi
}

# A left click at screen pixel ($1, $2).
click_screen() { xdotool mousemove "$1" "$2" mousedown 1 mouseup 1; }

# Gives window $1 the keyboard focus, as a window manager would; true once it has it.
# Without a window manager nobody hands the focus back to the table when a box closes.
focus_window() {
  local i
  [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ] && return 0
  xdotool windowfocus "$1" 2>/dev/null || return 1
  for ((i = 0; i < 20; i++)); do
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ] && return 0
    sleep 0.05
  done
  return 1
}

# Keys, as xdotool names them, to whichever window has the focus.
keys() { xdotool key "$@"; }

# The digest of a block of the screen, $3 x $4 at client pixel ($1, $2) of the table window.
# Captures leave out the pointer, so where it stands does not matter.
client_digest() {
  import -window root -crop "$3x$4+$((X + $1))+$((Y + $2))" rgb:- 2>/dev/null | md5sum | cut -c1-32
}
prompt_digest() {
  place prompt
  client_digest "$PX" "$PY" "$PW" "$PH"
}
board_digest() {
  place board
  client_digest "$PX" "$PY" "$PW" "$PH"
}

# Pixels of pure green on the board: the table colour of a cell that shows no card.
board_green() {
  place board
  import -window root -crop "${PW}x$PH+$((X + PX))+$((Y + PY))" +repage png:- 2>/dev/null |
    convert png:- -format %c histogram:info:- | sed -n 's/^ *\([0-9]*\):.*#00FF00.*/\1/p' | head -1
}

# BUTTON_LEFT and BUTTON_RIGHT become the screen x of the middle of the leftmost and rightmost
# push buttons of message box $1 (described by describe_window), BUTTON_Y their screen y. The
# buttons stand in a row 23 pixels above the bottom edge; anything there not of the box's own
# ground colour belongs to a button.
locate_box_buttons() {
  local row=$((WH - 23))
  local runs
  runs=$(import -window root -crop "${WW}x1+${WX}+$((WY + row))" +repage -depth 8 txt:- 2>/dev/null |
    awk 'NR == 2 { ground = $3 }
         NR > 1 { split($1, at, ","); x = at[1] + 0
                  if ($3 != ground) { if (!on) { from = x; on = 1 } to = x }
                  else if (on) { if (to - from > 30) print from, to; on = 0 } }
         END { if (on && to - from > 30) print from, to }')
  [ -n "$runs" ] || return 1
  local first last
  first=$(head -1 <<<"$runs")
  last=$(tail -1 <<<"$runs")
  BUTTON_LEFT=$((WX + (${first% *} + ${first#* }) / 2))
  BUTTON_RIGHT=$((WX + (${last% *} + ${last#* }) / 2))
  BUTTON_Y=$((WY + row))
}

# The table reader, x_table, runs beside the soak for its whole length and answers each window
# id written to it with one line.
start_table_reader() {
  coproc TABLE_READER { exec "$table_tool" "$card_sheet"; }
}

# BUTTONS becomes three digits for Cmd_Restart, Cmd_Setup and Cmd_Quit, 1 where the button is
# enabled (an enabled caption is drawn in black, a disabled one in grey); CELLS becomes the 52
# cells in reading order as x_table reads them: "." a back, "-" bare table, 1..13 the rank of a
# face, "?" unreadable. False when the window could not be read.
read_table() {
  local line=''
  { echo "$main" >&"${TABLE_READER[1]}" && read -r -t 5 line <&"${TABLE_READER[0]}"; } 2>/dev/null ||
    fail "the table reader x_table stopped answering"
  if [ "$line" = gone ]; then
    BUTTONS='???' CELLS=()
    return 1
  fi
  read -r BUTTONS line <<<"$line"
  read -r -a CELLS <<<"$line"
  ((${#CELLS[@]} == 52)) || fail "x_table read ${#CELLS[@]} cells, not 52"
}
read_buttons() { read_table || true; }
