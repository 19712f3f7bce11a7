# The two steps every check of a real window takes: failing with a reason, and waiting for a
# state of a program that runs in real time. Sourced by the X and Wine checks.
# shellcheck shell=bash

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
# Retries a check every 0.1 s for up to $1 seconds: the program runs in real time.
wait_for() {
  local limit=$1
  shift
  for ((i = 0; i < limit * 10; i++)); do
    if "$@"; then return 0; fi
    sleep 0.1
  done
  return 1
}
