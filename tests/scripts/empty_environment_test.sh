#!/usr/bin/env bash
# The set-up works from an empty environment, as on a minimal system's root shell: no PATH, no
# LANG, no HOME. It configures a build folder of its own and lists its targets, which needs
# cmake to find itself through the PATH the script hands on; and the cache of Qt for Windows is
# found, or, for a user the user database does not know, its absence is told. Usage:
# empty_environment_test.sh <source folder>
set -uo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if ! env -i BUILD_DIR="$work/build" BUILD_TARGET=help INSTALL_FOR=play \
  "$source_dir/scripts/setup" >"$work/log" 2>&1; then
  echo "FAIL: scripts/setup failed in an empty environment:"
  tail -n 5 "$work/log"
  exit 1
fi
[ -f "$work/build/CMakeCache.txt" ] || { echo "FAIL: no build folder was configured"; exit 1; }
# The cache of Qt for Windows is found without HOME too: the folder, or silence when there is none.
home=$(getent passwd "$(id -u)" | cut -d: -f6)
prefix=$(env -i "$source_dir/scripts/qt-windows" --print-prefix 2>"$work/err")
if [ -s "$work/err" ] || { [ -n "$prefix" ] && [[ $prefix != "$home"/* ]]; }; then
  echo "FAIL: scripts/qt-windows --print-prefix in an empty environment printed ${prefix:-nothing}:"
  cat "$work/err"
  exit 1
fi
# No HOME and no entry in the user database (stand-ins for getent and dpkg-query): said, not a
# silent end.
mkdir -p "$work/copy/scripts" "$work/bin"
cp "$source_dir/scripts/qt-windows" "$work/copy/scripts/"
printf '#!/bin/sh\nexit 2\n' >"$work/bin/getent"
printf '#!/bin/sh\necho 6.4.2+dfsg-10\n' >"$work/bin/dpkg-query"
chmod +x "$work/bin/getent" "$work/bin/dpkg-query"
env -i PATH="$work/bin:/usr/bin:/bin" "$work/copy/scripts/qt-windows" --print-prefix >/dev/null 2>"$work/err"
status=$?
if [ "$status" -ne 1 ] || ! grep -q "set HOME or XDG_CACHE_HOME" "$work/err"; then
  echo "FAIL: without HOME and a user database entry, scripts/qt-windows ended with status $status:"
  cat "$work/err"
  exit 1
fi
echo PASS
