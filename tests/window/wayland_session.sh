# A Wayland desktop of the check's own: sway on its headless backend in a runtime folder of its
# own, its windows as sway lists them, its pixels through grim, and a pointer and a keyboard that
# stay connected (wayland_input.py). Sourced by the Wayland check, which then begins its work
# (check_work.sh).
# shellcheck shell=bash
# What these set (WINDOW_*, X, Y, CELLS, BUTTONS) is read by the check.
# shellcheck disable=SC2034,SC2154

support=$(dirname "${BASH_SOURCE[0]}")/../support
# shellcheck source=../support/check_steps.sh
. "$support/check_steps.sh"
# shellcheck source=../support/check_work.sh
. "$support/check_work.sh"
# shellcheck source=../support/table_reader.sh
. "$support/table_reader.sh"

# Starts sway with one output of 1280 x 800 logical pixels at the scale $1; sets WAYLAND_DISPLAY
# (the socket's whole path) and SWAYSOCK. sway refuses to run as root ("Unable to drop root"),
# so for root it runs as nobody, in a folder of that user's own; root reaches its sockets all
# the same, and the check and the programs it starts keep a runtime folder of their own.
# sway_user: the command that runs a program as sway's user (nothing when that is the caller).
start_sway() {
  local i
  sway_user=()
  mkdir -p "$work/run" "$work/sway/run"
  chmod 700 "$work/run" "$work/sway/run"
  export XDG_RUNTIME_DIR=$work/run
  unset WAYLAND_DISPLAY SWAYSOCK DISPLAY
  scale=$1
  layout_width=1280
  layout_height=800
  printf '%s\n' "output HEADLESS-1 resolution $((1280 * scale))x$((800 * scale)) position 0 0 scale $scale" \
    "exec echo \"\$DISPLAY\" >$work/sway/xwayland-display" >"$work/sway/config"
  if [ "$(id -u)" = 0 ]; then
    chown -R nobody:nogroup "$work/sway"
    chmod 711 "$work"
    sway_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  fi
  # No GPU and no input devices: the software renderer, and only the check's own input.
  "${sway_user[@]}" env XDG_RUNTIME_DIR="$work/sway/run" WLR_BACKENDS=headless \
    WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman sway -c "$work/sway/config" \
    >"$work/sway.log" 2>&1 &
  pids+=($!)
  disown $!
  for ((i = 0; i < 100; i++)); do
    SWAYSOCK=$(find "$work/sway/run" -maxdepth 1 -name 'sway-ipc.*.sock' | head -1)
    WAYLAND_DISPLAY=$(find "$work/sway/run" -maxdepth 1 -type s -name 'wayland-*' -print -quit)
    [ -n "$SWAYSOCK" ] && [ -n "$WAYLAND_DISPLAY" ] && break
    sleep 0.1
  done
  [ -n "$SWAYSOCK" ] || fail "sway did not start: $(tail -n 5 "$work/sway.log")"
  export SWAYSOCK WAYLAND_DISPLAY
  wait_for 5 test -s "$work/sway/xwayland-display" || fail "sway named no XWayland display"
  xwayland_display=$(cat "$work/sway/xwayland-display")
  # Through named pipes: the table reader is the check's coprocess.
  mkfifo "$work/input.in" "$work/input.out"
  python3 "$(dirname "${BASH_SOURCE[0]}")/wayland_input.py" "$layout_width" "$layout_height" \
    <"$work/input.in" >"$work/input.out" 2>"$work/input.err" &
  pids+=($!)
  disown $!
  exec {input_to}>"$work/input.in" {input_from}<"$work/input.out"
  local line
  read -r -t 10 line <&"$input_from" || true
  [ "$line" = ready ] || fail "the check's pointer and keyboard did not come up: $(cat "$work/input.err")"
}

# One command to the pointer and keyboard (see wayland_input.py), once sway has taken it.
input() {
  local line
  echo "$*" >&"$input_to"
  read -r -t 5 line <&"$input_from" || fail "the input tool did not answer '$*'"
  [ "$line" = ok ] || fail "the input tool: $line"
}
keys() {
  local k
  for k in "$@"; do input key "$k"; done
}
# A click at a place of the layout. sway draws the pointer into the output's pixels, so it then
# moves off to the layout's corner, where it covers no window.
click_screen() {
  input click "$1" "$2"
  input move $((layout_width - 1)) $((layout_height - 1))
}
# A click in the client area of the window whose origin is X, Y (logical pixels).
click_at() { click_screen $((X + $1)) $((Y + $2)); }

# The application windows sway shows, one a line: "<id> <pid> <app id> <x> <y> <width> <height>
# <floating> <title>", the place and size those of the client area in logical pixels; an X
# window under XWayland has the app id "xwayland".
windows() {
  swaymsg -t get_tree | python3 -c '
import json, sys
def walk(node, floating):
    if node.get("pid"):
        r, w = node["rect"], node["window_rect"]
        app = node.get("app_id") if node.get("shell") == "xdg_shell" else "xwayland"
        print(node["id"], node["pid"], app, r["x"] + w["x"], r["y"] + w["y"],
              w["width"], w["height"], "floating" if floating else "tiled", node.get("name"))
    for child in node.get("nodes", []):
        walk(child, floating)
    for child in node.get("floating_nodes", []):
        walk(child, True)
walk(json.load(sys.stdin), False)'
}
# The first window whose sway id (field id) or title (field title) is $2, and of size $3 when
# given: WINDOW_ID, WINDOW_PID, WINDOW_APP, WINDOW_X, WINDOW_Y, WINDOW_W, WINDOW_H,
# WINDOW_FLOATING; false when there is none.
find_window_where() {
  local id pid app x y w h floating title
  while read -r id pid app x y w h floating title; do
    if [ "$1" = id ]; then [ "$id" = "$2" ] || continue; else [ "$title" = "$2" ] || continue; fi
    [ -z "${3:-}" ] || [ "${w}x$h" = "$3" ] || continue
    WINDOW_ID=$id WINDOW_PID=$pid WINDOW_APP=$app WINDOW_X=$x WINDOW_Y=$y WINDOW_W=$w WINDOW_H=$h
    WINDOW_FLOATING=$floating
    return 0
  done < <(windows)
  return 1
}
find_window_by_id() { find_window_where id "$1"; }
find_window() { find_window_where title "$@"; }
has_question() { find_window "$1"; }
window_count() { windows | wc -l; }

# The screen, and the table window's client area cut from it, in device pixels.
snap() {
  grim -t ppm "$work/screen.ppm"
  convert "$work/screen.ppm" -crop "$((678 * scale))x$((527 * scale))+$((X * scale))+$((Y * scale))" \
    +repage "$work/table.png"
}
# The table as picture_table reads it off the screen, into BUTTONS and CELLS (at 1x).
look_at_table() {
  grim -t ppm "$work/screen.ppm"
  ask_table_reader "$work/screen.ppm $X $Y"
}
