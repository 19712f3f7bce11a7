#!/usr/bin/env bash
# Runs a Windows test program under Wine: run_under_wine.sh WINE PROGRAM [ARGUMENT...].
# Wine has been seen to end a test program within milliseconds, with a failing status and not
# one byte of output: a start that never reached the program, whose first act is to print. Such
# a start is told and made once more. A run that printed anything, or lasted a second, reached
# the program, and its status stands: a fault of the program is never run past.
set -uo pipefail
wine=$1
shift
seen=$(mktemp)
trap 'rm -f "$seen"' EXIT
for attempt in 1 2; do
  start=$(date +%s%N)
  # Both streams into one, as CTest shows them anyway; tee keeps what was printed.
  "$wine" "$@" 2>&1 | tee "$seen"
  status=${PIPESTATUS[0]}
  elapsed_ms=$((($(date +%s%N) - start) / 1000000))
  if [ "$status" -eq 0 ] || [ -s "$seen" ] || [ "$elapsed_ms" -ge 1000 ] || [ "$attempt" -eq 2 ]; then
    exit "$status"
  fi
  echo "Wine ended $1 after $elapsed_ms ms with status $status, printing nothing:" \
    "it never ran; starting it again" >&2
done
