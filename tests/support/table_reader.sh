# The table reader (x_table on X, picture_table on a screenshot) as a co-process that the real
# window checks ask for one look at a time, where it tells the cells lie, and what a look
# shows. Sourced after check_steps.sh; the check defines look_at_table, one look into BUTTONS
# and CELLS.
# shellcheck shell=bash
# What it sets (BUTTONS, CELLS, cell_middle_x, cell_middle_y) is read by the check.
# shellcheck disable=SC2034

# Starts the reader ($1) on the card sheet ($2) in exact mode: every face equal to its card.
start_table_reader() {
  coproc TABLE { "$1" "$2" exact; }
}
# Asks the reader for one look ($1: what it reads, the window or a screenshot and a place) and
# reads its answer into BUTTONS (three digits: start / abort, settings, quit enabled) and CELLS
# (52 cells: "." a back, "-" bare table, 1..13 a face's rank, "?" anything else).
ask_table_reader() {
  local line
  echo "$1" >&"${TABLE[1]}"
  read -r -t 5 line <&"${TABLE[0]}" || fail "the table reader did not answer"
  [ "$line" != gone ] || fail "the table window is not on the screen"
  read -r BUTTONS line <<<"$line"
  read -r -a CELLS <<<"$line"
  ((${#CELLS[@]} == 52)) || fail "the table reader read ${#CELLS[@]} cells"
}

# The middle of each cell in the window's client pixels at 1x, into cell_middle_x and
# cell_middle_y by the cell's index in reading order, from the places the reader $1 tells.
read_cell_places() {
  local name left top width height
  cell_middle_x=() cell_middle_y=()
  while read -r name left top width height; do
    [[ $name == cell_* ]] || continue
    cell_middle_x[${name#cell_}]=$((left + width / 2))
    cell_middle_y[${name#cell_}]=$((top + height / 2))
  done < <("$1" --places)
  ((${#cell_middle_x[@]} == 52)) || fail "$1 --places gave ${#cell_middle_x[@]} cells"
}
# How many of the cells last read match the pattern $1.
count_cells() {
  local c n=0
  for c in "${CELLS[@]}"; do [[ $c =~ $1 ]] && n=$((n + 1)); done
  echo "$n"
}
# At a new look: whether the buttons read $1; whether the board shows 52 backs.
buttons_are() {
  look_at_table
  [ "$BUTTONS" = "$1" ]
}
all_backs() {
  look_at_table
  [ "$(count_cells '^\.$')" = 52 ]
}
