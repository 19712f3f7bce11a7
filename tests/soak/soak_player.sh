# The soak's player with a memory: it looks at the table, remembers the rank of every card it
# has seen face up in this deal, and plays as a careful player would, so that games reach
# their end. Sourced by pairmind_soak.sh, which sets main, X and Y and the band to keep out of.
# shellcheck shell=bash
# The soak's state (the band, CELLS from soak_screen.sh, the counters) is shared with
# pairmind_soak.sh.
# shellcheck disable=SC2034,SC2153,SC2154

# Rank of each card seen face up since the deal, by cell index 0..51 (reading order), and the
# cells seen bare since the deal.
declare -A MEMORY=() TAKEN=()
# The player's share of the events in a game, in per cent; the rest are random.
player_percent=90
player_presses=0 player_waits=0
# The player's looks that found a cell the table reader could not read (a box over the board, a
# drawing caught half done); the step goes to a random event then.
player_unread=0

forget_deal() { MEMORY=() TAKEN=(); }

# Learns from CELLS, and checks what a deal never does: a card changes its rank, a bare cell
# shows a card again, more than four cards share a rank.
remember() {
  local i t
  local -A count=()
  for ((i = 0; i < 52; i++)); do
    t=${CELLS[i]}
    case $t in
      -) TAKEN[$i]=1 ;;
      [0-9]*)
        [ -z "${MEMORY[$i]:-}" ] || [ "${MEMORY[$i]}" = "$t" ] ||
          fail "cell $i showed rank ${MEMORY[$i]} and now shows rank $t in the same deal"
        MEMORY[$i]=$t
        ;;
    esac
    if [ -n "${TAKEN[$i]:-}" ] && [ "$t" != - ] && [ "$t" != '?' ]; then
      fail "cell $i was bare and now shows \"$t\" in the same deal"
    fi
  done
  for i in "${MEMORY[@]}"; do
    count[$i]=$((${count[$i]:-0} + 1))
    ((count[$i] <= 4)) || fail "more than four cards of rank $i in one deal"
  done
}

# A press of the left button at a random point of cell $1 that keeps out of the band where a
# question box that opens at that moment has its buttons.
press_cell() {
  local try bx by cell_x cell_y
  place "cell_$1"
  cell_x=$PX cell_y=$PY
  for ((try = 0; try < 20; try++)); do
    somewhere_in cell
    bx=$((cell_x + PX)) by=$((cell_y + PY))
    ((bx < band_x1 || bx > band_x2 || by < band_y1 || by > band_y2)) && break
  done
  ((try < 20)) || return 1
  press_client "$bx" "$by" 1
  ((events++, player_presses++)) || true
  last_event="the player's press on cell $1 (from 0, in reading order)"
}

# PICKED becomes a random element of the cells given, or nothing when none is given.
pick_cell() {
  local cells=("$@")
  PICKED=
  (($# > 0)) && PICKED=${cells[RANDOM % $#]}
  return 0
}

# One step of the player's: the first card of a remembered pair, the partner of a face-up card,
# an unseen card to learn it, or the click that turns a miss back. While the computer plays,
# or a pair is being taken, it only watches (and the main loop pings). False when the table
# could not be read, no press fits, or the random events are to go on during the computer's
# turn; the caller then makes a random event instead.
player_step() {
  read_table || return 1
  remember
  local i up=() unseen=() seen=() target=''
  for ((i = 0; i < 52; i++)); do
    case ${CELLS[i]} in
      [0-9]*) up+=("$i") ;;
      .) if [ -n "${MEMORY[$i]:-}" ]; then seen+=("$i"); else unseen+=("$i"); fi ;;
      \?)
        ((player_unread++)) || true
        return 1
        ;;
    esac
  done
  case ${#up[@]} in
    0 | 1)
      if [ "$BUTTONS" = 000 ]; then
        # Half the time the random events go on meanwhile: input during the computer's pauses
        # is what the input hold is for.
        ((RANDOM % 2)) || return 1
        ((player_waits++)) || true
        last_event="a look at the computer's turn"
        return 0
      fi
      local want='' j
      ((${#up[@]} == 1)) && want=${CELLS[up[0]]}
      for i in "${seen[@]}"; do
        if [ -n "$want" ]; then
          [ "${MEMORY[$i]}" = "$want" ] && target=$i && break
        else
          for j in "${seen[@]}"; do
            ((j != i)) && [ "${MEMORY[$j]}" = "${MEMORY[$i]}" ] && target=$i && break 2
          done
        fi
      done
      if [ -z "$target" ]; then
        pick_cell "${unseen[@]}"
        target=$PICKED
      fi
      if [ -z "$target" ]; then
        pick_cell "${seen[@]}"
        target=$PICKED
      fi
      [ -n "$target" ] || return 1
      ;;
    2)
      if [ "${CELLS[up[0]]}" = "${CELLS[up[1]]}" ]; then
        ((player_waits++)) || true
        last_event="a look at a pair being taken"
        return 0
      fi
      # The look after a miss, the player's or the computer's: any cell turns both back.
      target=$((RANDOM % 52))
      ;;
    *) return 1 ;;
  esac
  press_cell "$target"
}
