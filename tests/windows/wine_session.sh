# A private Wine prefix and the X screen as the Windows checks see them: starting pairmind.exe,
# finding its windows, real input at client coordinates, reading the table.
# Sourced by the Windows checks, which set work (their scratch folder) first.
# shellcheck shell=bash
# What these set (BUTTONS, CELLS, X, Y) is read by the checks, which set work.
# shellcheck disable=SC2034,SC2154

# shellcheck source=../support/check_steps.sh
. "$(dirname "${BASH_SOURCE[0]}")/../support/check_steps.sh"
# shellcheck source=../support/table_reader.sh
. "$(dirname "${BASH_SOURCE[0]}")/../support/table_reader.sh"

# A Wine prefix of this check's own, so nothing of the user's Wine set-up is used or changed;
# the Mono and Gecko installers that a new prefix offers are not wanted. Wine turns file names
# into UTF-16 through the locale, so it gets a UTF-8 one whatever the caller has. Wine's display
# language, which the program speaks, is the locale's: Japanese, as a Japanese player's Windows,
# unless $2 names another (en_US). The locale is built beside the prefix, as the system may hold
# none but C, and glibc takes it from there (LOCPATH) for every program of the check.
wine_prefix() {
  local locale=${2:-ja_JP}
  export LOCPATH=$1.locales
  mkdir -p "$LOCPATH"
  localedef -i "$locale" -f UTF-8 "$LOCPATH/$locale.UTF-8" >/dev/null 2>&1 ||
    [ -d "$LOCPATH/$locale.UTF-8" ] || fail "localedef could not build the locale $locale.UTF-8"
  export WINEPREFIX=$1 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree=;mshtml=" LC_ALL=$locale.UTF-8
  unset LANG LANGUAGE
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    DISPLAY='' wineboot --init >/dev/null 2>&1 || fail "wineboot could not make the prefix"
  fi
  # A server started without a display would keep every later window off the screen.
  wineserver -k 2>/dev/null || true
  wineserver -w
}

visible_windows() { xdotool search --onlyvisible --name '.*' 2>/dev/null | sort || true; }
size_of() { xdotool getwindowgeometry "$1" | sed -n 's/.*Geometry: //p'; }
# Visible windows named $1 whose size is $2.
windows_named() {
  local w
  for w in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
    if [ -z "${2:-}" ] || [ "$(size_of "$w")" = "$2" ]; then echo "$w"; fi
  done
}
table_windows() { windows_named Pairmind 678x527; }
# Visible windows that are not in the list $1 (one id a line), and are more than a pixel.
new_windows() {
  local w
  for w in $(visible_windows); do
    grep -qx "$w" <<<"$1" && continue
    [ "$(size_of "$w")" = 1x1 ] || echo "$w"
  done
}

# The table window's client area as an image, $work/table.png, in window pixels ($X, $Y: its
# place on the screen).
snap() {
  import -window root "$work/root.png"
  convert "$work/root.png" -crop "678x527+$X+$Y" +repage "$work/table.png"
}
click_at() { xdotool mousemove --sync $((X + $1)) $((Y + $2)) click 1; }
keys_to() { xdotool windowfocus --sync "$1" key "${@:2}"; }

# The table window $1 as x_table reads it, into BUTTONS and CELLS (see table_reader.sh).
read_table() { ask_table_reader "$1"; }
