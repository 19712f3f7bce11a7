#!/bin/sh
# Runs the given cases of a test program without root's rights, in a folder of their own that the
# program cannot write: root ignores file permissions, so read-only folders, unreadable files and
# an unwritable program folder can only be shown without it.
# Usage: run_unprivileged.sh PROGRAM FILTER [FILE...]
# The program runs from a fresh copy, with the FILEs it starts (a probe program) and, for a
# Windows program, the DLLs beside it, in the copy's folder as its working folder, with a home of
# its own. Root runs it as nobody (who may not reach the build folder, so everything goes along);
# anyone else runs it as themselves, the copy's folder made read-only. A Windows program (.exe)
# runs under Wine through the tests' Wine runner, which goes along too.
set -u
program=$1
filter=$2
shift 2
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
if [ "$(id -u)" -eq 0 ]; then
  # Root's own temporary folder may be closed to nobody.
  copy=$(mktemp -d -p /tmp)
else
  copy=$(mktemp -d)
fi
trap 'chmod -R u+w "$copy"; rm -rf "$copy"' EXIT
bin=$copy/bin
mkdir "$bin" "$copy/home"
cp "$program" "$@" "$bin/" || exit 1
for dll in "$(dirname "$program")"/*.dll; do
  if [ -f "$dll" ]; then cp "$dll" "$bin/"; fi
done
if [ -n "$wine" ]; then
  cp "$runner" "$bin/"
  runner=$bin/$(basename "$runner")
fi
# Nothing of the caller's own settings or runtime folder: the run has its home alone. Under Wine
# that home is a Wine prefix of the run's own too (the caller's is not nobody's, and keeps what a
# run saved in the player's folders, which the next run would find).
unset XDG_CONFIG_HOME XDG_RUNTIME_DIR
if [ -n "$wine" ]; then
  WINEPREFIX=$copy/home/wine-prefix
  export WINEPREFIX
fi
if [ "$(id -u)" -eq 0 ]; then
  chmod 755 "$copy" "$bin" "$bin"/*
  chown nobody:nogroup "$copy/home"
  # root's temporary folder is not nobody's.
  TMPDIR=/tmp
else
  chmod 700 "$copy"
  chmod 555 "$bin"
fi
as_user() {
  if [ "$(id -u)" -eq 0 ]; then
    setpriv --reuid=nobody --regid=nogroup --clear-groups "$@"
  else
    "$@"
  fi
}
out=$(cd "$bin" && as_user env TMPDIR="${TMPDIR:-/tmp}" HOME="$copy/home" \
  "$runner" $wine "$bin/$(basename "$program")" --gtest_filter="$filter" 2>&1)
rc=$?
if [ -n "$wine" ]; then
  # The prefix's Wine server ends now, before the prefix is removed.
  as_user env HOME="$copy/home" wineserver -k 2>/dev/null
fi
printf '%s\n' "$out"
# A case that skipped itself proved nothing.
if printf '%s\n' "$out" | grep -q '^\[  SKIPPED \]'; then exit 1; fi
exit $rc
