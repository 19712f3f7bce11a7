# A player who remembers every card seen, his own and the computer's, playing a whole game from
# a table read off the screen. Sourced by the checks of a real window, which define first:
#   look_at_table   sets BUTTONS and CELLS (x_table's reading: "." a back, "-" bare table, a
#                   face's rank), failing when the table cannot be read;
#   press_cell I    presses cell I as the check's player does (a click, or the keys);
#   has_question T  whether the question titled T is on the screen.
# play_whole_game plays from the first card to the play-again question and leaves in
# player_pairs the pairs the player took and in computer_gaps the milliseconds from each
# computer try's first card to its second, as far as the readings caught them (a build with
# short pauses may leave none).
# shellcheck shell=bash
# What this sets is read by the checks, and CELLS and BUTTONS come from them.
# shellcheck disable=SC2034,SC2154

declare -A seen # cell -> rank of each face-down card seen
# The title of the play-again question: the Japanese one unless the check sets another first.
end_title=${end_title:-終了}
computer_gaps=()
player_pairs=0
faces() { count_cells '^[0-9]+$'; }
face_up_cells() {
  local i
  for i in "${!CELLS[@]}"; do [[ ${CELLS[$i]} =~ ^[0-9]+$ ]] && echo "$i"; done
  return 0
}
forget_taken() {
  local i
  for i in "${!seen[@]}"; do [ "${CELLS[$i]}" = - ] && unset "seen[$i]"; done
  return 0
}
# The cell to turn: a card seen whose rank is $1 (a pair's partner), else one never seen.
pick() {
  local i
  if [ -n "$1" ]; then
    for i in "${!seen[@]}"; do
      [ "${seen[$i]}" = "$1" ] && [ "$i" != "$2" ] && [ "${CELLS[$i]}" = . ] && { echo "$i"; return; }
    done
  fi
  for i in "${!CELLS[@]}"; do
    [ "${CELLS[$i]}" = . ] && [ -z "${seen[$i]:-}" ] && [ "$i" != "$2" ] && { echo "$i"; return; }
  done
  for i in "${!CELLS[@]}"; do [ "${CELLS[$i]}" = . ] && [ "$i" != "$2" ] && { echo "$i"; return; }; done
  return 0
}
known_pair_rank() {
  local i j
  for i in "${!seen[@]}"; do
    for j in "${!seen[@]}"; do
      if [ "$i" != "$j" ] && [ "${seen[$i]}" = "${seen[$j]}" ] && [ "${CELLS[$i]}" = . ] &&
        [ "${CELLS[$j]}" = . ]; then
        echo "${seen[$i]}"
        return
      fi
    done
  done
  return 0
}
face_at() {
  look_at_table
  [[ ${CELLS[$1]} =~ ^[0-9]+$ ]]
}
# A second card that makes a pair may be taken, its partner $2 with it, before a look catches
# its face (on a build with short pauses): it was of its partner's rank.
# The last pair's play-again question may come up over the board first.
face_or_pair_taken() {
  face_at "$1" ||
    { [ -n "${2:-}" ] && [ "${CELLS[$1]}" = - ] && [ "${CELLS[$2]}" = - ]; } ||
    { [ -n "${2:-}" ] && has_question "$end_title"; }
}
turn() {  # <cell> [the face-up first card, when this is the second]
  press_cell "$1"
  wait_for 5 face_or_pair_taken "$1" "${2:-}" || fail "cell $1 did not turn (it shows ${CELLS[$1]})"
  if [ "${CELLS[$1]}" = - ] || ! [[ ${CELLS[$1]} =~ ^[0-9]+$ ]]; then
    seen[$1]=${seen[$2]}
  else
    seen[$1]=${CELLS[$1]}
  fi
}
taken() {
  look_at_table
  { [ "${CELLS[$1]}" = - ] && [ "${CELLS[$2]}" = - ]; } || has_question "$end_title"
}
# The play-again question covers part of the board, so the end is known by it.
game_over() { [ "$(count_cells '^-$')" = 52 ] || has_question "$end_title"; }
# The computer's turn, watched until it ends on a miss: two faces of different ranks left up.
# Each card's time is taken when it shows; the gap from a try's first card to its second is
# the pause the computer makes.
watch_computer() {
  local start last_count=0 first_at=0 now ups limit
  start=${EPOCHREALTIME/./}
  limit=$((start + 120000000))
  while :; do
    look_at_table
    now=${EPOCHREALTIME/./}
    ((now < limit)) || fail "the computer's turn did not end within 120 s"
    mapfile -t ups < <(face_up_cells)
    local n=${#ups[@]}
    if ((n == 1 && last_count == 0)); then first_at=$now; fi
    if ((n == 2 && last_count == 1 && first_at > 0)); then
      computer_gaps+=($(((now - first_at) / 1000)))
      first_at=0
    fi
    for i in "${ups[@]}"; do seen[$i]=${CELLS[$i]}; done
    forget_taken
    if ((n == 2)) && [ "${CELLS[${ups[0]}]}" != "${CELLS[${ups[1]}]}" ]; then return 0; fi
    if game_over; then return 0; fi
    last_count=$n
    sleep 0.03
  done
}
handed_over() {
  look_at_table
  [ "${CELLS[$1]}" != "${seen[$1]}" ] || [ "${CELLS[$2]}" != "${seen[$2]}" ] || game_over
}
no_faces() {
  look_at_table
  [ "$(faces)" = 0 ]
}
play_whole_game() {
  local rank first second ups
  seen=()
  computer_gaps=()
  player_pairs=0
  while :; do
    look_at_table
    forget_taken
    game_over && break
    rank=$(known_pair_rank)
    first=$(pick "$rank" -1)
    turn "$first"
    second=$(pick "${seen[$first]}" "$first")
    turn "$second" "$first"
    if [ "${seen[$first]}" = "${seen[$second]}" ]; then
      wait_for 5 taken "$first" "$second" ||
        fail "the pair at $first and $second was not taken: ${CELLS[*]} (buttons $BUTTONS)"
      player_pairs=$((player_pairs + 1))
      continue
    fi
    # A miss: the press that turns them back hands the turn to the computer. Its turn is
    # watched once the player's two faces are no longer both up.
    press_cell "$first"
    wait_for 5 handed_over "$first" "$second" || fail "the press after a miss left both cards up"
    watch_computer
    look_at_table
    game_over && break
    mapfile -t ups < <(face_up_cells)
    press_cell "${ups[0]}"
    wait_for 5 no_faces || fail "the press after the computer's turn did not turn its cards back"
  done
  ((player_pairs > 0)) || fail "the player took no pair"
}
