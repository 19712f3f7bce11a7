# A private Wine prefix and the X screen as the Windows checks see them: finding pairmind.exe's
# windows, real input at client coordinates, reading the table. Sourced by the Windows checks,
# which then begin their work (check_work.sh).
# shellcheck shell=bash
# What these set (BUTTONS, CELLS, X, Y) is read by the checks, which set work and window.
# shellcheck disable=SC2034,SC2154

# shellcheck source=../support/x_check.sh
. "$(dirname "${BASH_SOURCE[0]}")/../support/x_check.sh"
# shellcheck source=../support/table_reader.sh
. "$support/table_reader.sh"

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
  at_exit stop_wine
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    DISPLAY='' wineboot --init >/dev/null 2>&1 || fail "wineboot could not make the prefix"
  fi
  # A server started without a display would keep every later window off the screen.
  wineserver -k 2>/dev/null || true
  wineserver -w
}
# The prefix's server ends with the check, and every program of the prefix with it.
stop_wine() { wineserver -k 2>/dev/null; }

# Starts pairmind.exe from the check's copy, $work/app; program becomes its process (of wine).
start_exe() {
  (cd "$work/app" && exec wine pairmind.exe) >>"$work/wine.log" 2>&1 &
  program=$!
  pids+=("$program")
  # It may be killed on purpose: the shell need not report it.
  disown "$program"
}
keys_to() { xdotool windowfocus --sync "$1" key "${@:2}"; }

# The table window $1 as x_table reads it, into BUTTONS and CELLS (see table_reader.sh); and
# the table window the check took.
read_table() { ask_table_reader "$1"; }
look_at_table() { read_table "$window"; }
