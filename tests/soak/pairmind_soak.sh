#!/usr/bin/env bash
# A soak of the whole program in a virtual X server: real input for a set time, most of it a
# player with a memory who plays games to their end, the rest random presses, clicks and keys;
# every question answered, every dialog worked and closed, and after every event a ping round
# trip that the program must answer within 2 s.
# Usage: pairmind_soak.sh fast|real <program> <x_ping> <x_close_request> <x_table> <card sheet>
#   fast: the build whose pauses are cut short; SOAK_SECONDS long (default 120); it must finish
#         SOAK_MIN_GAMES whole games (default 10 every two minutes) and see every question
#         answered both ways.
#   real: the program itself, at the real pace; REAL_PACE_SOAK_SECONDS long (default 60).
# Environment: SOAK_SEED (default: random), SOAK_KEEP=1 keeps the temporary folder after a pass.
# The script starts its own X server (tests/support/with_xvfb.sh), and stops itself when it
# overruns.
set -uo pipefail

# Every place the soak clicks or reads, in pixels, as "x y width height": the table window's in
# its client area, the settings dialog's in its client area (inside its 1-pixel border), the
# About box's from its top left. A place to click takes a random point inside it. The board
# (Pic_DispCards) and its cells cell_0 .. cell_51 in reading order come from x_table below.
declare -A PLACES=(
  [cell]="3 3 45 70"              # where a press on a cell lands, from the cell's top left
  [prompt]="6 6 349 25"           # Lbl_Msg inside its frame
  [restart]="362 6 85 21"         # Cmd_Restart, 2 pixels inside its edge
  [setup]="454 6 85 21"           # Cmd_Setup
  [quit]="546 6 85 21"            # Cmd_Quit
  [ver]="638 6 33 21"             # Cmd_Ver
  [box_row]="150 210 381 66"      # where a question box centred on the table has its buttons
  [wind_down_press]="30 60 1 1"   # a board press that hands the turn on
  [level_1]="30 92 1 1"           # Opt_Commlevel(1); each next level one spacing lower
  [side_0]="30 224 1 1"           # Opt_Sente(0); Opt_Sente(1) one spacing lower
  [option_spacing]="0 20 0 0"     # from one option button of a group to the next
  [name_box]="40 42 1 1"          # Txt_PlayerName
  [save]="100 276 1 1"            # Cmd_Save
  [cancel]="176 276 1 1"          # Cmd_Cancel
  [about_close]="312 140 1 1"     # the About box's cmd_Close
)
# PX, PY, PW and PH become the place called $1.
place() { read -r PX PY PW PH <<<"${PLACES[$1]}"; }
# PX and PY become a random point of the place called $1.
somewhere_in() {
  place "$1"
  PX=$((PX + RANDOM % PW)) PY=$((PY + RANDOM % PH))
}

here=$(dirname "$(realpath "$0")")
# shellcheck source=../support/check_steps.sh
source "$here/../support/check_steps.sh"
# shellcheck source=../support/check_work.sh
source "$here/../support/check_work.sh"
usage="fast|real <program> <x_ping> <x_close_request> <x_table> <card sheet>"
check_arguments 6 6 "$usage" "$@"
[ "$1" = fast ] || [ "$1" = real ] || wrong_usage "$usage"
pace=$1
if [ "$pace" = fast ]; then
  soak_seconds=${SOAK_SECONDS:-120}
  min_games=${SOAK_MIN_GAMES:-$((soak_seconds / 12))}
else
  soak_seconds=${REAL_PACE_SOAK_SECONDS:-60} min_games=0
fi
if ! [[ $soak_seconds =~ ^[0-9]+$ ]] || ((soak_seconds < 20 || soak_seconds > 7200)); then
  echo "the soak's length must be a whole number of seconds from 20 to 7200" >&2
  exit 2
fi
[[ $min_games =~ ^[0-9]+$ ]] || { echo "SOAK_MIN_GAMES must be a whole number" >&2; exit 2; }

if [ -z "${PAIRMIND_SOAK_STARTED_MS:-}" ]; then
  t=${EPOCHREALTIME//[.,]/}
  export PAIRMIND_SOAK_STARTED_MS=$((10#$t / 1000))
  # timeout signals its whole process group: this script, the X server and the program.
  # The X server picks its own free display, so soaks started side by side never race for one.
  exec timeout -k 15 $((soak_seconds + 90)) \
    "$here/../support/with_xvfb.sh" -s "-screen 0 1024x768x24" "$0" "$@"
fi

program=$(realpath "$2")
ping_tool=$(realpath "$3")
close_tool=$(realpath "$4")
table_tool=$(realpath "$5")
card_sheet=$(realpath "$6")
while read -r name x y width height; do
  PLACES[$name]="$x $y $width $height"
done < <("$table_tool" --places)
[ -n "${PLACES[cell_51]:-}" ] || { echo "x_table --places told no board" >&2; exit 2; }
readonly PLACES
seed=${SOAK_SEED:-$((RANDOM * 32768 + RANDOM))}
RANDOM=$seed

# shellcheck source=soak_screen.sh
source "$here/soak_screen.sh"
# shellcheck source=soak_answers.sh
source "$here/soak_answers.sh"
# shellcheck source=soak_player.sh
source "$here/soak_player.sh"

started=$PAIRMIND_SOAK_STARTED_MS
# The play stops a little before the time is up; the wind-down that quits through the quit
# button may have to sit out one turn of the computer's, which at the real pace takes seconds.
# Between games the fast pace, which is there to finish games, adds starts (per cent of the
# other events); dwell is how long an Esc or an open dialog is given before the next look.
extra_starts=0 dwell=0.3
if [ "$pace" = fast ]; then
  soak_end=$((started + soak_seconds * 1000 - 3000))
  hard_end=$((started + soak_seconds * 1000 + 8000))
  extra_starts=15 dwell=0.1
else
  soak_end=$((started + soak_seconds * 1000 - 5000))
  hard_end=$((started + soak_seconds * 1000 + 18000))
fi
trap 'fail "the soak overran its time limit"' TERM

work_name=pairmind-soak
begin_work_with "$program"
keep_work=${SOAK_KEEP:-0}
pid=
main=
X=0
Y=0
# The program of the moment (the soak starts it again after each end) and the table reader.
stop_soak() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill -9 "$pid" 2>/dev/null; fi
  [ -n "${TABLE_READER_PID:-}" ] && kill "$TABLE_READER_PID" 2>/dev/null
}
at_exit stop_soak

events=0 pings=0 games=0 restarts=0 slowest=-1 slowest_after=none focus_fixes=0 closes=0
refused_closes=0
turn_pings=0 turn_slowest=0 BUTTONS=''
abort_yes=0 abort_no=0 quit_yes=0 quit_no=0 again_yes=0 again_no=0
settings_opened=0 settings_saved=0 about_opened=0 waiting_checks=0
phase=soak ended=0 waiting=1 forbidden_box='' last_event=''
wait_a='' wait_b='' backs=''
expected_level=3 expected_side=0 level=3 side=0
name_letters=abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789
notes=()
# Presses on the board keep out of the row where the question boxes, centred on the table,
# have their buttons, so that a box that opens just as a press is sent cannot be answered by it.
place box_row
band_x1=$PX band_x2=$((PX + PW - 1)) band_y1=$PY band_y2=$((PY + PH - 1))

log() {
  clock
  printf '%d.%03d %s\n' $(((NOW - started) / 1000)) $(((NOW - started) % 1000)) "$*" >>"$work/events.log"
}
note() {
  log "NOTE: $*"
  notes+=("$*")
}
snapshot() { import -window root "$work/$1.png" 2>/dev/null || true; }

# Microseconds as milliseconds with one decimal.
as_ms() {
  local us=$1
  ((us < 0)) && us=0
  printf '%d.%d' $((us / 1000)) $((us % 1000 / 100))
}

summary() {
  clock
  echo "soak summary ($pace pace): $(((NOW - started) / 1000)) s, seed $seed, events $events," \
    "pings $pings, games finished $games, restarts $restarts, slowest answer" \
    "$(as_ms "$slowest") ms (after $slowest_after)"
  echo "  the player's presses $player_presses, looks while the computer played or a pair was" \
    "taken $player_waits, looks that found a cell it could not read $player_unread"
  echo "  pings while the computer played: $turn_pings, slowest $(as_ms "$turn_slowest") ms;" \
    "ended by the close box $closes (refused while a modal window was open $refused_closes)"
  echo "  questions answered: abort Yes/No $abort_yes/$abort_no, quit Yes/No $quit_yes/$quit_no," \
    "play again Yes/No $again_yes/$again_no; settings dialog $settings_opened (saved" \
    "$settings_saved), About box $about_opened; waiting-table checks $waiting_checks;" \
    "boxes focused by the soak $focus_fixes"
  local n
  for n in "${notes[@]}"; do echo "  note: $n"; done
}

fail() {
  keep_work=1
  snapshot failure
  echo "FAIL: $*" >&2
  echo "  screenshot: $work/failure.png" >&2
  echo "  event log:  $work/events.log (last lines below)" >&2
  echo "  program output: $work/program.log" >&2
  tail -n 12 "$work/events.log" 2>/dev/null | sed 's/^/    /' >&2
  summary >&2
  exit 1
}

PICKED=
pick() {
  local choices=("$@")
  PICKED=${choices[RANDOM % $#]}
}

program_alive() {
  local line
  [ -n "$pid" ] || return 1
  { read -r line <"/proc/$pid/stat"; } 2>/dev/null || return 1
  line=${line##*) }
  [ "${line:0:1}" != Z ]
}

# The program ended without being asked to: a crash, or an end nobody chose.
died() {
  wait "$pid"
  local status=$?
  pid=
  fail "the program ended by itself with status $status after $1"
}

# A round trip to the program after each event: it answers only while its event loop runs.
ping_after() {
  local us rc
  program_alive || died "$1"
  us=$("$ping_tool" "$main" 2000)
  rc=$?
  ((pings++)) || true
  if ((rc != 0)); then
    program_alive || died "$1"
    fail "the program did not answer a ping within 2 s after $1 (x_ping status $rc)"
  fi
  if ((us > slowest)); then
    slowest=$us
    slowest_after=$1
  fi
  # The buttons last read disabled in a game: the computer is playing, mostly inside its pauses.
  if ((!waiting)) && [ "$BUTTONS" = 000 ]; then
    ((turn_pings++)) || true
    ((us > turn_slowest)) && turn_slowest=$us
  fi
  return 0
}

# After an answer that ends the program: it must be gone within 2 s, with status 0.
expect_exit() {
  local i status
  for ((i = 0; i < 40; i++)); do
    program_alive || break
    sleep 0.05
  done
  program_alive && fail "the program was still running 2 s after $1"
  wait "$pid"
  status=$?
  pid=
  ((status == 0)) || fail "the program ended with status $status after $1"
  log "the program ended with status 0 after $1"
  ended=1
}

is_waiting_prompt() {
  local p
  p=$(prompt_digest)
  [ "$p" = "$wait_a" ] || { [ -n "$wait_b" ] && [ "$p" = "$wait_b" ]; }
}

# The table between games: 52 backs, as at start-up, and nothing a press could have changed.
check_waiting_board() {
  ((waiting_checks++)) || true
  [ "$(board_digest)" = "$backs" ] || fail "the board between games is not 52 backs ($1)"
}

# After Yes to the abort or the play-again question: the waiting prompt and a fresh deal.
expect_waiting() {
  local i p previous=
  for ((i = 0; i < 40; i++)); do
    p=$(prompt_digest)
    if [ "$1" = again ] && [ "$p" = "$wait_a" ]; then break; fi
    if [ "$1" = abort ] && [ -n "$wait_b" ] && [ "$p" = "$wait_b" ]; then break; fi
    # The prompt after an abort is learned the first time: the text the table settles on.
    if [ "$1" = abort ] && [ -z "$wait_b" ] && [ "$p" = "$previous" ]; then
      [ "$p" != "$wait_a" ] || fail "after an abort the prompt reads as after start-up (with 。)"
      wait_b=$p
      break
    fi
    previous=$p
    sleep 0.05
  done
  ((i < 40)) || fail "the prompt did not return to the waiting text within 2 s after Yes ($1)"
  check_waiting_board "after Yes ($1)"
  forget_deal
  waiting=1
}

# pmd.ini must be a whole settings file holding what the last Save stored.
check_settings_file() {
  local file="$work/app/pmd.ini" values stored_level stored_side
  [ -f "$file" ] || fail "pmd.ini is missing"
  values=$(tr -d '\r' <"$file" | awk -F= '
    /^\[.*\]$/ { section = $0; next }
    section == "[COMLEVEL]" && $1 == "LEVEL" { level = $2 }
    section == "[KOUSYU]" && $1 == "KOUSYU" { side = $2 }
    END { print level "," side }')
  stored_level=${values%,*} stored_side=${values#*,}
  [[ $stored_level =~ ^[1-5]$ && $stored_side =~ ^[01]$ ]] ||
    fail "pmd.ini is not a whole settings file: $(tr -d '\r' <"$file" | tr '\n' ' ')"
  [ "$stored_level,$stored_side" = "$expected_level,$expected_side" ] ||
    fail "pmd.ini holds LEVEL=$stored_level KOUSYU=$stored_side; the last Save chose" \
      "level $expected_level, side $expected_side"
}

all_backs=$(printf '. %.0s' {1..52})
all_backs=${all_backs% }

# Starts the copy and waits for its table: shown, painted with backs, the prompt set.
launch() {
  local i w
  (cd "$work/app" && exec ./pairmind) >>"$work/program.log" 2>&1 &
  pid=$!
  main='' ended=0 waiting=1
  forget_deal
  log "started the program, process $pid"
  for ((i = 0; i < 100; i++)); do
    [ -z "$main" ] || break
    program_alive || died "its start"
    for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
      describe_window "$w"
      if [ "$WNAME" = Pairmind ] && [ "${WW}x${WH}" = 678x527 ]; then
        main=$w X=$WX Y=$WY
      else
        fail "at its start the program showed \"$WNAME\" ${WW}x${WH}"
      fi
    done
    [ -n "$main" ] || sleep 0.1
  done
  [ -n "$main" ] || fail "the table window did not appear within 10 s"
  focus_window "$main" || fail "the table window could not be given the keyboard focus"
  # Answered only once the start-up has returned to the event loop, prompt and backs done.
  ping_after "the start-up"
  if [ -z "$backs" ]; then
    [ -z "$(board_green)" ] || fail "the board at start-up shows the table colour, not 52 backs"
    backs=$(board_digest)
    wait_a=$(prompt_digest)
    local colours
    place prompt
    colours=$(import -window root -crop "${PW}x$PH+$((X + PX))+$((Y + PY))" +repage png:- |
      convert png:- -format %k info:)
    ((colours > 2)) || fail "the prompt is empty after start-up"
  else
    [ "$(prompt_digest)" = "$wait_a" ] || fail "the prompt after a new start differs from the first"
    check_waiting_board "after a new start"
  fi
  # The table reader must know the deal as a player sees it, or the player cannot play.
  read_table || fail "the table reader could not read the table window"
  [ "${CELLS[*]}" = "$all_backs" ] ||
    fail "the table reader read the start-up board as \"${CELLS[*]}\", not 52 backs"
  level=$expected_level side=$expected_side
  check_settings_file
}

# A press of the start button by $1: a click somewhere on it, or its access key (alt+s, which
# counts itself as an event).
press_start() {
  if [ "$1" = alt+s ]; then
    access_key s
  else
    somewhere_in restart
    press_client "$PX" "$PY" 1
  fi
}

# A start from Waiting: the prompt must leave the waiting text at once.
start_game() {
  local i via=click
  ((RANDOM % 10 == 0)) && via=alt+s
  press_start "$via"
  [ $via = alt+s ] || ((events++)) || true
  log "start by $via"
  for ((i = 0; i < 40; i++)); do
    if ! is_waiting_prompt; then
      waiting=0
      return 0
    fi
    sleep 0.05
  done
  [ -n "$(other_windows)" ] && return 0
  if [ $via = alt+s ] && [ "$(xdotool getwindowfocus 2>/dev/null)" != "$main" ]; then
    note "Alt+S did nothing: the table window did not have the keyboard focus"
    return 0
  fi
  # What the table shows then, and whether a second start the other way gets through, tell a
  # lost key or click from a table that cannot start, or from a waiting text learned wrong.
  snapshot no-start
  local prompt="after an abort" buttons second=click after
  [ "$(prompt_digest)" = "$wait_a" ] && prompt="after the start-up"
  read_buttons
  buttons=$BUTTONS
  [ $via = click ] && second=alt+s
  press_start "$second"
  for ((i = 0; i < 40; i++)); do
    is_waiting_prompt || break
    sleep 0.05
  done
  after="a second start by $second did not start one either"
  ((i < 40)) && after="a second start by $second then did"
  fail "the start button ($via) did not start a game within 2 s (the prompt as" \
    "$prompt, buttons $buttons, picture no-start.png; $after)"
}

# The close box, at any moment, the computer's turn included: the program ends at once.
# A question box that opens just before the request makes the table a window its modal box
# blocks, and a blocked window refuses to close, as the close box of a disabled owner does.
close_window() {
  local i
  "$close_tool" "$main"
  ((events++)) || true
  last_event="a close request"
  log "$last_event"
  for ((i = 0; i < 40; i++)); do
    program_alive || break
    sleep 0.05
  done
  if program_alive && [ -n "$(other_windows)" ]; then
    ((refused_closes++)) || true
    log "the close request was refused: a modal window is open:$(open_windows)"
    last_event=''
    return 0
  fi
  ((closes++)) || true
  expect_exit "$last_event"
}

# A press on the board: any mouse button, sometimes with a modifier or doubled, outside the band.
press_board() {
  local bx by button=1 modifier=
  while :; do
    somewhere_in board
    bx=$PX by=$PY
    ((bx < band_x1 || bx > band_x2 || by < band_y1 || by > band_y2)) && break
  done
  case $((RANDOM % 10)) in 7 | 8) button=3 ;; 9) button=2 ;; esac
  if ((RANDOM % 100 < 15)); then
    pick shift ctrl alt
    modifier=$PICKED
  fi
  press_client "$bx" "$by" "$button" "$modifier"
  ((events++)) || true
  place board
  last_event="a board press at ($((bx - PX)),$((by - PY))) button $button${modifier:+ with $modifier}"
  if ((RANDOM % 20 == 0)); then
    press_client "$bx" "$by" "$button" "$modifier"
    ((events++)) || true
    last_event="a double ${last_event#a }"
  fi
}

click_button() {
  somewhere_in "$1"
  press_client "$PX" "$PY" 1
  ((events++)) || true
  last_event="a click on $1"
}

# An access key clicks its button at once; the event sent right after it checks that no late
# click follows.
access_key() {
  keys "alt+$1"
  ((events++)) || true
  last_event="Alt+${1^^}"
  return 0
}

# The buttons must agree with the prompt: all enabled between games; during a game the settings
# button disabled, and the start / abort and quit buttons together, enabled in the player's turn.
check_table_state() {
  [ -z "$(other_windows)" ] || return 0
  read_buttons
  if is_waiting_prompt; then
    [ "$BUTTONS" = 111 ] || fail "between games the buttons (restart, setup, quit) read $BUTTONS, not 111"
    waiting=1
  else
    [ "$BUTTONS" = 101 ] || [ "$BUTTONS" = 000 ] ||
      fail "during a game the buttons (restart, setup, quit) read $BUTTONS, not 101 or 000"
    waiting=0
  fi
}

# One random event, weighted by whether a game is running and whose turn it is.
act() {
  local r=$((RANDOM % 1000))
  last_event='' forbidden_box='' stepped=random
  # The close box: now and then between games, very seldom during one.
  if ((waiting ? RANDOM % 50 == 0 : RANDOM % 30000 == 0)); then
    close_window
    return 0
  fi
  if ((waiting)); then
    if ((r < 150 || RANDOM % 100 < extra_starts)); then
      start_game
      last_event="a start"
    elif ((r < 300)); then click_button setup
    elif ((r < 320)); then access_key o
    elif ((r < 370)); then click_button ver
    elif ((r < 450)); then click_button quit
    else
      press_board
      if ((RANDOM % 5 == 0)); then
        sleep 0.05
        check_waiting_board "after $last_event"
      fi
    fi
  elif ((RANDOM % 100 < player_percent)) && player_step; then
    stepped=player
  elif ((r < 150)); then
    read_buttons
    if [ "$BUTTONS" = 101 ]; then
      pick restart restart restart quit quit quit s q ver
    else
      # The computer's turn: these clicks and keys must come to nothing, but for the version
      # button's, which waits for the turn to let events through. Its About box holds the turn
      # while it is open, so the fast pace, there to finish games, opens it less often.
      if [ "$pace" = fast ]; then
        pick ver setup o restart quit s q
      else
        pick ver ver ver setup o restart quit s q
      fi
      forbidden_box=$PICKED
    fi
    case $PICKED in
      s | q | o) access_key "$PICKED" ;;
      *) click_button "$PICKED" ;;
    esac
    [ -n "$forbidden_box" ] && last_event+=" (buttons $BUTTONS)"
  else
    press_board
  fi
  log "${last_event}"
  if ((RANDOM % 25 == 0)); then
    sleep 0.05
    check_table_state
  fi
}

# Learns where the question boxes put their buttons, so the presses keep away from there.
widen_band() {
  local x1=$((WX - X - 5)) x2=$((WX - X + WW + 5)) y1=$((WY - Y + WH - 40)) y2=$((WY - Y + WH - 5))
  ((x1 < band_x1)) && band_x1=$x1
  ((x2 > band_x2)) && band_x2=$x2
  ((y1 < band_y1)) && band_y1=$y1
  ((y2 > band_y2)) && band_y2=$y2
  return 0
}

# Ends the run through the quit button and Yes. While the computer plays the button is
# disabled; a press on the board ends the computer's last look and hands the turn back.
wind_down() {
  local i
  phase=final
  # A refused click of the last random event must not count against the wind-down's own.
  forbidden_box=''
  log "wind-down"
  while clock && ((NOW < hard_end)); do
    handle_windows
    [ "$ended" = 1 ] && return 0
    read_buttons
    if [ "${BUTTONS:2:1}" = 1 ]; then
      click_button quit
      log "wind-down: $last_event"
      for ((i = 0; i < 40; i++)); do
        program_alive || died "$last_event"
        [ -n "$(other_windows)" ] && break
        sleep 0.05
      done
      ((i < 40)) || fail "no question within 2 s after a click on the enabled quit button"
      ping_after "$last_event"
    else
      place wind_down_press
      press_client "$PX" "$PY" 1
      ((events++)) || true
      log "wind-down: a board press (buttons $BUTTONS)"
      ping_after "a board press in the wind-down"
      sleep 0.2
    fi
  done
  note "the computer's turn outlasted the wind-down; the close box ended the program instead"
  "$close_tool" "$main"
  expect_exit "the close request"
}

echo "soak: $pace pace, $soak_seconds s, seed $seed, folder $work"
start_table_reader
launch
while clock && ((NOW < soak_end)); do
  handle_windows
  if [ "$ended" = 1 ]; then
    ((restarts++)) || true
    launch
    continue
  fi
  act
  # After the close box the next round starts the program again.
  [ "$ended" = 1 ] && continue
  # Random events come at varied moments; the player's own presses follow at once.
  [ "$stepped" = player ] || sleep "0.0$((1 + RANDOM % 4))"
  [ -n "$last_event" ] && ping_after "$last_event"
done
wind_down
check_settings_file
summary
# Checks on the soak itself: it played enough whole games and took every answer both ways.
if ((min_games > 0)); then
  ((games >= min_games)) || fail "only $games whole games finished; the soak needs $min_games"
  for answer in "abort $abort_yes $abort_no" "quit $quit_yes $quit_no" \
    "play-again $again_yes $again_no"; do
    read -r kind yes no <<<"$answer"
    ((yes > 0 && no > 0)) || fail "the $kind question was answered Yes $yes and No $no times"
  done
fi
echo PASS
