#!/usr/bin/env bash
# The set-up works from an empty environment, as on a minimal system's root shell: no PATH, no
# LANG, no HOME. It configures a build folder of its own and lists its targets, which needs
# cmake to find itself through the PATH the script hands on. Usage:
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
echo PASS
