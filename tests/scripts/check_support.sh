# The frame of the project's script checks: a scratch folder $work removed at the end, fail to
# report a broken check and count it, and finish to print PASS or exit non-zero.
# shellcheck shell=bash
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  printf 'FAIL: %s\n' "$*"
  failures=$((failures + 1))
}
finish() {
  ((failures == 0)) && echo PASS
  exit $((failures > 0))
}
