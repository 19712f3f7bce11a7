# The table reader (x_table on X, picture_table on a screenshot) as a co-process that the real
# window checks ask for one look at a time. Sourced after check_steps.sh.
# shellcheck shell=bash
# What it sets (BUTTONS, CELLS) is read by the check that sources it.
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
