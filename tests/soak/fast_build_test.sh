#!/usr/bin/env bash
# The soak's fast-paced build starts as the program does: its table window carries the
# program's window class, which names the desktop entry and the per-user settings folder.
# Usage, inside an X server: fast_build_test.sh <pairmind> <pairmind_fast>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../support/x_check.sh
. "$here/../support/x_check.sh"
check_arguments 2 2 "<pairmind> <pairmind_fast>" "$@"

begin_work

# The table window of process $pid: the one before it may not have left the screen yet.
window_of_pid() {
  window=$(xdotool search --onlyvisible --pid "$pid" --name '^Pairmind$' 2>/dev/null | head -1 || true)
  [ -n "$window" ]
}
# Whether the table window of the program file $2, started in a folder of its own, is of the
# program's class.
of_pairmind_class() {
  local name=$1 program=$2
  mkdir -p "$work/$name"
  cp "$program" "$work/$name/$name"
  (cd "$work/$name" && exec "./$name") 2>"$work/$name.err" &
  pid=$!
  pids+=("$pid")
  wait_for 10 window_of_pid || fail "$name showed no table window: $(cat "$work/$name.err")"
  # xdotool matches the class part of WM_CLASS, which the program's name sets.
  local found=1
  if xdotool search --onlyvisible --class '^pairmind$' 2>/dev/null | grep -qx "$window"; then
    found=0
  fi
  kill -9 "$pid"
  wait "$pid" 2>/dev/null || true
  return "$found"
}

private_folders
private_home
of_pairmind_class pairmind "$1" || fail "the program's window is not of class pairmind"
of_pairmind_class pairmind_fast "$2" || fail "the fast build's window is not of the program's class"
echo PASS
