#!/usr/bin/env bash
# A game played by keyboard with Orca reading it: Orca and speech-dispatcher (its dummy module,
# its sound through libao's null driver) run in the private session, and orca_game_check.py
# presses keys and reads what Orca's debug output says it spoke.
# Usage, inside an X server and a private D-Bus session:
#   pairmind_orca_test.sh [--before-blind-keys | --english] <pairmind>
# (--before-blind-keys: plays and measures a build of the program from before the blind player's
# keys, the way it was played then: see orca_game_check.py; --english: the program started on an
# English desktop, and Orca's voice set to English).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=../support/check_steps.sh
. "$here/../support/check_steps.sh"
# shellcheck source=../support/check_work.sh
. "$here/../support/check_work.sh"
way=()
voice=()
if [ "${1:-}" = --before-blind-keys ]; then
  way=(--before-blind-keys)
  shift
elif [ "${1:-}" = --english ]; then
  way=(--english)
  voice=(en)
  shift
fi
check_arguments 1 1 "[--before-blind-keys | --english] <pairmind>" "$@"
program=$1

begin_work_with "$program"
private_home
mkdir -p "$work/config/speech-dispatcher" "$work/data" "$work/cache" "$work/orca"
export XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache"
export LANG=C.UTF-8 LC_ALL=C.UTF-8
# Qt's bridge would otherwise wait to hear from the desktop that a screen reader runs.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# Orca's client library starts speech-dispatcher in the private runtime folder; Orca ends first,
# so that it starts no new one.
orca_pid=
stop_speech() {
  local pid_file="$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid"
  [ -n "$orca_pid" ] && kill -9 "$orca_pid" 2>/dev/null
  [ -f "$pid_file" ] && kill -9 "$(cat "$pid_file")" 2>/dev/null
}
at_exit stop_speech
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

if ! /usr/bin/python3 "$here/orca_game_check.py" "${way[@]}" "$log" "$work/app/pairmind"; then
  echo "--- what Orca spoke:" >&2
  grep -a "SPEECH OUTPUT" "$log" >&2 || true
  echo "--- the end of Orca's debug output:" >&2
  tail -n 15 "$log" >&2
  false
fi
