# The soak's answers to the program's windows: the three question boxes, the settings dialog
# and the About box. Sourced by pairmind_soak.sh, whose counters and checks these update.
# shellcheck shell=bash
# The soak's state (pid, phase, waiting, the counters) is set and read by pairmind_soak.sh.
# shellcheck disable=SC2034,SC2154

# Percentages of Yes: the abort and quit questions mostly go on playing, the play-again
# question mostly plays again; between games a quit costs no game, so it is taken more often.
# In the wind-down every question heads for the end.
abort_yes_percent() { [ "$phase" = soak ] && echo 4 || echo 0; }
quit_yes_percent() {
  if [ "$phase" != soak ]; then echo 100; elif ((waiting)); then echo 15; else echo 3; fi
}
again_yes_percent() { [ "$phase" = soak ] && echo 88 || echo 100; }

window_visible() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -qx "$1"; }

# The program's windows besides the table, as title and size, for a message.
open_windows() {
  local w list=''
  for w in $(other_windows); do
    describe_window "$w"
    list+=" \"$WNAME\" ${WW}x${WH}"
  done
  echo "${list:- none}"
}

# Waits up to 2 s for window $1 to leave the screen; fails with $2 when it stays.
expect_gone() {
  local i
  for ((i = 0; i < 40; i++)); do
    window_visible "$1" || return 0
    program_alive || return 0
    sleep 0.05
  done
  fail "$2; open windows:$(open_windows)"
}

# Gives question box $1 the keyboard focus, if it did not take it when it opened.
focus_box() {
  [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ] && return 0
  ((focus_fixes++)) || true
  log "the box $1 did not have the keyboard focus; focusing it"
  focus_window "$1" || fail "the box $1 could not be given the keyboard focus"
}

# Answers question box $1 titled $2 with Yes or No, in one of the ways a user would.
answer_question() {
  local box=$1 title=$2 kind percent yes method
  case $title in
    中止確認) kind=abort percent=$(abort_yes_percent) ;;
    終了確認) kind=quit percent=$(quit_yes_percent) ;;
    終了) kind=again percent=$(again_yes_percent) ;;
  esac
  # A question is asked only from its button's click, and the button stays enabled while the
  # question is open.
  read_buttons
  case $kind:$BUTTONS in
    abort:0?? | quit:??0)
      fail "the $title box is open while its button is disabled (buttons $BUTTONS)" ;;
  esac
  yes=$((RANDOM % 100 < percent))
  # Once a question has been answered one way, its next answer is the other way.
  if [ "$phase" = soak ]; then
    local yes_so_far no_so_far
    yes_so_far=$((${kind}_yes)) no_so_far=$((${kind}_no))
    ((yes_so_far > 0 && no_so_far == 0)) && yes=0
    ((no_so_far > 0 && yes_so_far == 0)) && yes=1
  fi
  if ((yes)); then
    pick Return Return Return Return Return Return Return alt+y click-yes
  else
    pick click-no Tab+Return Escape alt+n
  fi
  method=$PICKED
  case $method in
    click-yes | click-no)
      locate_box_buttons "$box" || fail "no buttons found on the $title box"
      if ((yes)); then click_screen "$BUTTON_LEFT" "$BUTTON_Y"; else click_screen "$BUTTON_RIGHT" "$BUTTON_Y"; fi
      ;;
    Tab+Return) focus_box "$box" && keys Tab Return ;;
    Escape)
      # Esc does not answer a yes/no question; No does, afterwards.
      focus_box "$box" && keys Escape
      sleep 0.3
      window_visible "$box" || fail "Esc closed the $title box"
      keys alt+n
      ;;
    *) focus_box "$box" && keys "$method" ;;
  esac
  ((events++)) || true
  local answer=No
  ((yes)) && answer=Yes
  log "answered $answer to the $title box by $method"
  case $kind:$answer in
    abort:Yes) ((abort_yes++)) || true ;;
    abort:No) ((abort_no++)) || true ;;
    quit:Yes) ((quit_yes++)) || true ;;
    quit:No) ((quit_no++)) || true ;;
    again:Yes) ((again_yes++, games++)) || true ;;
    again:No) ((again_no++, games++)) || true ;;
  esac

  if [ "$kind:$answer" = quit:Yes ] || [ "$kind:$answer" = again:No ]; then
    expect_exit "$answer to the $title box"
    return
  fi
  expect_gone "$box" "the $title box stayed open 2 s after $answer by $method"
  ping_after "$answer to the $title box"
  case $kind:$answer in
    abort:Yes) expect_waiting abort ;;
    again:Yes) expect_waiting again ;;
  esac
}

# Works the settings dialog $1: a few level, side and name changes, sometimes Esc (which must
# not close it), then Save or Cancel.
work_settings() {
  local dialog=$1 cx=$((WX + 1)) cy=$((WY + 1)) n i choice
  ((settings_opened++)) || true
  is_waiting_prompt || fail "the settings dialog opened while a game was running"
  for ((n = RANDOM % 4; n > 0; n--)); do
    case $((RANDOM % 6)) in
      0 | 1 | 2)
        # Mostly the strong levels: a computer that remembers well ends a game sooner.
        pick 5 5 5 5 4 4 4 3 2 1
        choice=$PICKED
        place option_spacing
        local step=$PY
        place level_1
        click_screen $((cx + PX)) $((cy + PY + step * (choice - 1)))
        level=$choice
        log "settings: level $choice"
        ;;
      3 | 4)
        choice=$((RANDOM % 100 < 30))
        place option_spacing
        local step=$PY
        place side_0
        click_screen $((cx + PX)) $((cy + PY + step * choice))
        side=$choice
        log "settings: side $choice"
        ;;
      5)
        local name=""
        for ((i = RANDOM % 10 + 1; i > 0; i--)); do name+=${name_letters:RANDOM % ${#name_letters}:1}; done
        place name_box
        click_screen $((cx + PX)) $((cy + PY))
        keys ctrl+a
        xdotool type --delay 5 "$name"
        log "settings: name $name"
        ;;
    esac
    ((events++)) || true
    ping_after "a click in the settings dialog"
  done
  if ((RANDOM % 4 == 0)) && focus_window "$dialog"; then
    keys Escape
    ((events++)) || true
    sleep "$dwell"
    window_visible "$dialog" || fail "Esc closed the settings dialog"
  fi
  if ((RANDOM % 2)); then
    place save
    click_screen $((cx + PX)) $((cy + PY))
    expected_level=$level expected_side=$side
    ((settings_saved++)) || true
    log "settings: Save (level $level, side $side)"
  else
    place cancel
    click_screen $((cx + PX)) $((cy + PY))
    # Cancel puts back the level and side of the opening, which are the last saved ones.
    level=$expected_level side=$expected_side
    log "settings: Cancel"
  fi
  ((events++)) || true
  expect_gone "$dialog" "the settings dialog stayed open 2 s after its button"
  ping_after "closing the settings dialog"
  check_settings_file
}

# Works the About box $1: sometimes Esc (which must not close it), a while open, then 閉じる.
work_about() {
  local box=$1 i
  ((about_opened++)) || true
  if ((RANDOM % 4 == 0)) && focus_window "$box"; then
    keys Escape
    ((events++)) || true
    sleep "$dwell"
    window_visible "$box" || fail "Esc closed the About box"
  fi
  for ((i = RANDOM % 4; i > 0; i--)); do
    sleep "$dwell"
    ping_after "the About box staying open"
  done
  place about_close
  click_screen $((WX + PX)) $((WY + PY))
  ((events++)) || true
  log "About box: 閉じる"
  expect_gone "$box" "the About box stayed open 2 s after 閉じる"
  ping_after "closing the About box"
}

# Deals with every window the program has open besides the table, until none is left.
handle_windows() {
  local round w
  for ((round = 0; round < 20; round++)); do
    program_alive || return 0
    w=$(other_windows)
    [ -n "$w" ] || return 0
    # Each of them is modal: while one is open the table takes no input, so no second one.
    [ "$(wc -l <<<"$w")" = 1 ] || fail "two windows are open at once:$(open_windows)"
    describe_window "$w"
    case $WNAME in
      中止確認 | 終了確認 | 終了)
        case $forbidden_box:$WNAME in
          restart:中止確認 | s:中止確認 | quit:終了確認 | q:終了確認)
            fail "the $WNAME box opened after $last_event, while that button was disabled" ;;
        esac
        widen_band
        answer_question "$w" "$WNAME"
        ;;
      *)
        if [ "${WW}x${WH}" = 221x378 ]; then
          [ "$forbidden_box" = setup ] || [ "$forbidden_box" = o ] &&
            fail "the settings dialog opened after $last_event, during a game"
          work_settings "$w"
        elif [ "${WW}x${WH}" = 345x165 ]; then
          work_about "$w"
        else
          snapshot "unexpected-$w"
          fail "an unexpected window: \"$WNAME\" ${WW}x${WH} at ($WX,$WY)"
        fi
        ;;
    esac
    forbidden_box=''
    [ "$ended" = 1 ] && return 0
    # The window manager's share: the focus goes back to the table.
    focus_window "$main" || log "the table window could not be given the keyboard focus"
  done
  fail "windows kept opening: 20 in a row"
}
