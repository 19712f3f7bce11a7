#!/usr/bin/env bash
# The soak's fast-paced build starts as the program does: its table window carries the
# program's window class, which names the desktop entry and the per-user settings folder.
# Usage, inside an X server: fast_build_test.sh <pairmind> <pairmind_fast>
set -euo pipefail

work=$(mktemp -d)
pid=
cleanup() {
  if [ -n "$pid" ]; then kill -9 "$pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Whether the table window of the program file $2, started in a folder of its own, is of the
# program's class.
of_pairmind_class() {
  local name=$1 program=$2 window=
  mkdir -p "$work/$name/tmp" "$work/$name/home"
  chmod 700 "$work/$name/tmp"
  cp "$program" "$work/$name/$name"
  (cd "$work/$name" && HOME=$work/$name/home TMPDIR=$work/$name/tmp XDG_CONFIG_HOME=$work/$name/home \
    XDG_RUNTIME_DIR=$work/$name/tmp exec "./$name") 2>"$work/$name.err" &
  pid=$!
  for ((i = 0; i < 100; i++)); do
    window=$(xdotool search --onlyvisible --pid "$pid" --name '^Pairmind$' 2>/dev/null | head -1 || true)
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || fail "$name showed no table window: $(cat "$work/$name.err")"
  # xdotool matches the class part of WM_CLASS, which the program's name sets.
  local found=1
  if xdotool search --onlyvisible --class '^pairmind$' 2>/dev/null | grep -qx "$window"; then
    found=0
  fi
  kill -9 "$pid"
  wait "$pid" 2>/dev/null || true
  pid=
  return "$found"
}

of_pairmind_class pairmind "$1" || fail "the program's window is not of class pairmind"
of_pairmind_class pairmind_fast "$2" || fail "the fast build's window is not of the program's class"
echo PASS
