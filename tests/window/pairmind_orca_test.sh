#!/usr/bin/env bash
# A game played by keyboard with Orca reading it: Orca and speech-dispatcher (its dummy module,
# its sound through libao's null driver) run in the private session, and orca_game_check.py
# presses keys and reads what Orca's debug output says it spoke.
# Usage, inside an X server and a private D-Bus session:
#   pairmind_orca_test.sh [--today | --english] <pairmind>
# (--today: measures a build of the program from before the board kept its focus; --english: the
# program started on an English desktop, and Orca's voice set to English).
set -euo pipefail
mode=()
voice=()
if [ "${1:-}" = --today ]; then
  mode=(--today)
  shift
elif [ "${1:-}" = --english ]; then
  mode=(--english)
  voice=(en)
  shift
fi
program=$1
here="$(cd "$(dirname "$0")" && pwd)"

work=$(mktemp -d)
orca_pid=
speechd_pid_file="$work/run/speech-dispatcher/pid/speech-dispatcher.pid"
cleanup() {
  [ -n "$orca_pid" ] && kill -9 "$orca_pid" 2>/dev/null
  # Orca's client library started speech-dispatcher in the private runtime folder.
  [ -f "$speechd_pid_file" ] && kill -9 "$(cat "$speechd_pid_file")" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/app" "$work/tmp" "$work/home" "$work/config/speech-dispatcher" "$work/data" \
  "$work/cache" "$work/run" "$work/orca"
chmod 700 "$work/run"
cp "$program" "$work/app/pairmind"
export TMPDIR="$work/tmp" HOME="$work/home" XDG_CONFIG_HOME="$work/config"
export XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache" XDG_RUNTIME_DIR="$work/run"
export LANG=C.UTF-8 LC_ALL=C.UTF-8
# Qt's bridge would otherwise wait to hear from the desktop that a screen reader runs.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# The dummy module only plays a sound file; libao's null driver takes it and plays nothing.
printf '%s\n' 'AddModule "dummy" "sd_dummy" ""' 'DefaultModule dummy' \
  'AudioOutputMethod "libao"' >"$work/config/speech-dispatcher/speechd.conf"
echo "default_driver=null" >"$HOME/.libao"
# The accessibility bus, started on demand by the session bus, takes its display and runtime
# folder from it: without these it would share its socket with any other session's.
dbus-update-activation-environment DISPLAY XAUTHORITY XDG_RUNTIME_DIR HOME XDG_CONFIG_HOME \
  XDG_DATA_HOME XDG_CACHE_HOME

log="$work/orca.log"
/usr/bin/python3 "$here/orca_run.py" "$work/orca" "${voice[@]}" 2>"$log" &
orca_pid=$!
cd "$work/app"

if ! /usr/bin/python3 "$here/orca_game_check.py" "${mode[@]}" "$log" "$work/app/pairmind"; then
  echo "--- what Orca spoke:" >&2
  grep -a "SPEECH OUTPUT" "$log" >&2 || true
  echo "--- the end of Orca's debug output:" >&2
  tail -n 15 "$log" >&2
  false
fi
