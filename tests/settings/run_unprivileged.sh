#!/bin/sh
# Runs the given cases of a test program as an ordinary user: root ignores file permissions,
# so read-only folders and unreadable files can only be shown without it.
set -u
program=$1
filter=$2
if [ "$(id -u)" -ne 0 ]; then
  exec "$program" --gtest_filter="$filter"
fi
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp "$program" "$copy/"
chmod 755 "$copy" "$copy/$(basename "$program")"
out=$(setpriv --reuid=nobody --regid=nogroup --clear-groups env TMPDIR=/tmp \
  "$copy/$(basename "$program")" --gtest_filter="$filter" 2>&1)
rc=$?
printf '%s\n' "$out"
# A case that skipped itself proved nothing.
if printf '%s\n' "$out" | grep -q '^\[  SKIPPED \]'; then exit 1; fi
exit $rc
