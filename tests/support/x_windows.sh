# The program's windows on an X screen as xdotool finds them: by title and size, the ones that
# are new, and the table window taken with its place. Sourced after check_steps.sh.
# shellcheck shell=bash
# What take_table_window sets (window, X, Y, WIDTH, HEIGHT) is read by the check, which sets work.
# shellcheck disable=SC2034,SC2154

visible_windows() { xdotool search --onlyvisible --name '.*' 2>/dev/null | sort || true; }
size_of() { xdotool getwindowgeometry "$1" | sed -n 's/.*Geometry: //p'; }
# Visible windows titled $1, and of size $2 when given, one id a line. The titles are compared
# as they are: xdotool's own pattern matches no Japanese title in the C locale.
windows_named() {
  local w
  for w in $(visible_windows); do
    [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "$1" ] || continue
    if [ -z "${2:-}" ] || [ "$(size_of "$w")" = "$2" ]; then echo "$w"; fi
  done
  return 0
}
table_windows() { windows_named Pairmind "${1:-678x527}"; }
# Whether a window titled $1 is on the screen (a question is known by its title); whether none
# is; whether window $1 has left the screen.
has_question() { [ -n "$(windows_named "$1")" ]; }
none_named() { [ -z "$(windows_named "$1")" ]; }
off_screen() { ! visible_windows | grep -qx "$1"; }
# Visible windows that are not in the list $1 (one id a line), and are more than a pixel.
new_windows() {
  local w
  for w in $(visible_windows); do
    grep -qx "$w" <<<"$1" && continue
    [ "$(size_of "$w")" = 1x1 ] || echo "$w"
  done
}
# Waits up to $1 s for a table window (of size $2, in device pixels; default 678x527); sets window
# to it and X, Y, WIDTH and HEIGHT to its client area's place and size. False when none came.
has_table_window() { [ -n "$(table_windows "${1:-}")" ]; }
take_table_window() {
  local size=${2:-678x527}
  wait_for "$1" has_table_window "$size" || return 1
  window=$(table_windows "$size" | head -1)
  eval "$(xdotool getwindowgeometry --shell "$window")"
}

# The table window's client area as an image, $work/table.png, in window pixels.
snap() {
  import -window root "$work/root.png"
  convert "$work/root.png" -crop "678x527+$X+$Y" +repage "$work/table.png"
}
# A click at client pixel ($1, $2) of the table window.
click_at() { xdotool mousemove --sync $((X + $1)) $((Y + $2)) click 1; }
