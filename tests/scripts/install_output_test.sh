#!/usr/bin/env bash
# What a newcomer sees while the scripts install and build: scripts/install names the packages
# and its log (a new file of the user's own, never one planted under a known name), and says why sudo is about to ask for a password; scripts/setup with BUILD_LOG
# keeps the build's own output in the log but lets the install's lines through, and shows the
# log's end when the build fails; scripts/package shows the install's lines and the validators'
# verdicts readable in any locale; bench/run and bench/strength install what they need first.
# Runs against stand-ins for id, sudo, dpkg-query, apt-get, cmake and the packaging tools.
# Usage: install_output_test.sh <source folder>
set -uo pipefail
source_dir=$1
# shellcheck source=check_support.sh
source "$(dirname "$0")/check_support.sh"

# A copy of the scripts beside stand-ins: $1 is the user id, $2 whether sudo needs a password,
# $3 the exit status of the build. The stand-ins' own "$1" and "$@" stay unexpanded here.
# shellcheck disable=SC2016
make_copy() {
  local copy=$work/$4
  mkdir -p "$copy/scripts" "$copy/bin" "$copy/tmp" "$copy/build"
  cp "$source_dir/scripts/install" "$source_dir/scripts/setup" "$source_dir/scripts/package" \
    "$copy/scripts/"
  printf '#!/bin/sh\necho %s\n' "$1" >"$copy/bin/id"
  printf '#!/bin/sh\n[ "$1" = -n ] && exit %s\nexec "$@"\n' "$2" >"$copy/bin/sudo"
  printf '#!/bin/sh\nexit 1\n' >"$copy/bin/dpkg-query"
  printf '#!/bin/sh\necho "apt-get $*"\n' >"$copy/bin/apt-get"
  printf '#!/bin/sh\necho "cmake $*"\n[ "$1" = --build ] && exit %s\nexit 0\n' "$3" >"$copy/bin/cmake"
  printf '#!/bin/sh\ntouch pairmind_1.01_amd64.deb\n' >"$copy/bin/cpack"
  printf '#!/bin/sh\nmkdir -p "$3/usr/share/applications" "$3/usr/share/metainfo"\n' >"$copy/bin/dpkg-deb"
  printf '#!/bin/sh\ntouch "$3/usr/share/applications/a.desktop" "$3/usr/share/metainfo/a.metainfo.xml"\n' \
    >>"$copy/bin/dpkg-deb"
  printf '#!/bin/sh\n' >"$copy/bin/desktop-file-validate"
  printf '#!/bin/sh\n' >"$copy/bin/lintian"
  # As appstreamcli does: its sign of success comes out as "?" where the locale cannot show it.
  cat >"$copy/bin/appstreamcli" <<'STANDIN'
#!/bin/sh
case "${LC_ALL:-${LC_CTYPE:-${LANG:-}}}" in
  *UTF-8* | *utf8*) echo "✔ Validation was successful: pedantic: 1" ;;
  *) echo "? Validation was successful: pedantic: 1" ;;
esac
STANDIN
  chmod +x "$copy"/bin/*
}
# Runs scripts/$2 of copy $1 with the stand-ins first on PATH; OUT becomes what it printed.
run() {
  local copy=$work/$1
  OUT=$(cd "$copy" && env -u LANG -u LC_ALL -u LC_CTYPE PATH="$copy/bin:$PATH" TMPDIR="$copy/tmp" \
    BUILD_LOG="$copy/build.log" "scripts/$2" 2>&1)
}
has() { [[ $OUT == *"$2"* ]] || fail "$1: the output lacks \"$2\": $OUT"; }
lacks() { [[ $OUT != *"$2"* ]] || fail "$1: the output holds \"$2\": $OUT"; }

# case | user id | exit status of sudo -n | build status | what the output holds | what it lacks
cases=(
  "a user whose sudo asks for a password" 1000 1 0 "sudo asks for your password" "cmake --build"
  "a user whose sudo does not ask" 1000 0 0 "Installing with apt-get: cmake" "sudo asks"
  "root" 0 1 0 "Installing with apt-get: cmake" "sudo asks"
  "a failed build shows the log's end" 1000 0 2 "the build failed; the end of" "nothing"
)
for ((i = 0; i < ${#cases[@]}; i += 6)); do
  name=copy$((i / 6))
  make_copy "${cases[i + 1]}" "${cases[i + 2]}" "${cases[i + 3]}" "$name"
  # Another user's file planted under a name the log might take: it stays as it was.
  : >"$work/$name/planted"
  ln -s "$work/$name/planted" "$work/$name/tmp/pairmind-apt.log"
  run "$name" setup
  has "${cases[i]}" "Installing with apt-get: "
  has "${cases[i]}" "(log: $work/$name/tmp/pairmind-apt."
  log=$(sed -n 's/.*(log: \([^)]*\)).*/\1/p' <<<"$OUT" | head -n 1)
  if [ ! -f "$log" ] || [ -L "$log" ] || [ "$(stat -c %a "$log")" != 600 ]; then
    fail "${cases[i]}: the install's log $log is not a new file of the user's alone"
  fi
  grep -q "apt-get" "$log" || fail "${cases[i]}: apt-get's output is not in $log"
  [ ! -s "$work/$name/planted" ] || fail "${cases[i]}: the install wrote into a planted file"
  has "${cases[i]}" "Building build/ (log: $work/$name/build.log)"
  has "${cases[i]}" "${cases[i + 4]}"
  lacks "${cases[i]}" "${cases[i + 5]}"
done
# The failed build's own lines come from the log, after the note.
[[ $OUT == *"the end of $work/copy3/build.log:"*"cmake --build"* ]] ||
  fail "a failed build: the log's end is not shown: $OUT"

# The package's run in the POSIX locale: the install's lines show, the build's do not, and the
# verdict of appstreamcli reads without a sign that locale cannot show.
make_copy 1000 1 0 package
run package package
has "scripts/package" "Installing with apt-get: "
has "scripts/package" "sudo asks for your password"
has "scripts/package" "appstreamcli validate: Validation was successful"
lacks "scripts/package" "?"
lacks "scripts/package" "cmake --build"

# The benchmarks ask scripts/install for their packages before they configure anything.
for script in run strength; do
  copy=$work/bench-$script
  mkdir -p "$copy/bench" "$copy/scripts" "$copy/bin"
  cp "$source_dir/bench/$script" "$copy/bench/"
  printf '#!/bin/sh\necho "$*" >>"%s/installed"\n' "$copy" >"$copy/scripts/install"
  printf '#!/bin/sh\necho cmake >>"%s/installed"\nexit 1\n' "$copy" >"$copy/bin/cmake"
  chmod +x "$copy/scripts/install" "$copy/bin/cmake"
  PATH="$copy/bin:$PATH" "$copy/bench/$script" >/dev/null 2>&1
  [ "$(head -n 1 "$copy/installed" 2>/dev/null)" = bench ] ||
    fail "bench/$script does not install its packages first: $(tr '\n' ' ' <"$copy/installed" 2>/dev/null)"
done

finish
