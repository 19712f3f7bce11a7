#!/bin/sh
# Runs the given cases of a test program as an ordinary user: root ignores file permissions,
# so read-only folders and unreadable files can only be shown without it. A Windows program
# (.exe) runs under Wine, as that user in a Wine prefix of its own, through the tests' Wine runner.
set -u
program=$1
filter=$2
case $program in
  *.exe)
    runner="$(cd "$(dirname "$0")/../support" && pwd)/run_under_wine.sh"
    wine=wine
    ;;
  *)
    runner="env"
    wine=
    ;;
esac
if [ "$(id -u)" -ne 0 ]; then
  exec "$runner" $wine "$program" --gtest_filter="$filter"
fi
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp "$program" "$copy/"
# A Windows program takes the DLLs beside it along.
for dll in "$(dirname "$program")"/*.dll; do
  if [ -f "$dll" ]; then cp "$dll" "$copy/"; fi
done
# The Wine runner goes along too: that user may not reach the source tree.
if [ -n "$wine" ]; then
  cp "$runner" "$copy/"
  runner=$copy/$(basename "$runner")
fi
chmod 755 "$copy" "$copy/$(basename "$program")"
mkdir "$copy/home"
chown nobody:nogroup "$copy/home"
out=$(setpriv --reuid=nobody --regid=nogroup --clear-groups \
  env TMPDIR=/tmp HOME="$copy/home" WINEPREFIX="$copy/home/wine-prefix" \
  "$runner" $wine "$copy/$(basename "$program")" --gtest_filter="$filter" 2>&1)
rc=$?
if [ -n "$wine" ]; then
  # That user's Wine server ends now, before its prefix is removed.
  setpriv --reuid=nobody --regid=nogroup --clear-groups \
    env HOME="$copy/home" WINEPREFIX="$copy/home/wine-prefix" wineserver -k 2>/dev/null
fi
printf '%s\n' "$out"
# A case that skipped itself proved nothing.
if printf '%s\n' "$out" | grep -q '^\[  SKIPPED \]'; then exit 1; fi
exit $rc
