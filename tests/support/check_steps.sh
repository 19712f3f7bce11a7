# The steps every check of a real window takes: taking its arguments, failing with a reason,
# waiting for a state of a program that runs in real time, telling that a process has ended.
# Sourced by the X, Wayland and Wine checks and the soak.
# shellcheck shell=bash

# Exits with status 2 and the usage line $3 unless the check was given from $1 to $2 arguments
# (the check's own, after these three).
check_arguments() {
  local least=$1 most=$2 usage=$3
  shift 3
  if (($# < least || $# > most)); then wrong_usage "$usage"; fi
}
# Exits with status 2 and the usage line $1.
wrong_usage() {
  echo "usage: $(basename "$0") $1" >&2
  exit 2
}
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
# Whether process $1 has ended (or was never one of ours to signal).
ended() { ! kill -0 "$1" 2>/dev/null; }
