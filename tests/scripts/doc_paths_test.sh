#!/usr/bin/env bash
# The documents' path check of doc_paths.sh on a made-up tree: a missing link target, a missing
# named path and a script that is not executable each fail it at their line, and the places on
# a player's system, in a build folder, and in prose pass.
# Usage: doc_paths_test.sh <doc_paths.sh>
set -uo pipefail
check=$1
failures=0
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

# A small tree: a script, a sourced shell file, a script that lost its mode, a picture, a room,
# and a build folder with nothing in it.
make_tree() {
  rm -rf "${tree:?}"/* "$tree"/.ci
  mkdir -p "$tree/scripts" "$tree/docs" "$tree/window/look" "$tree/.ci" "$tree/build"
  printf '#!/bin/sh\n' >"$tree/scripts/run"
  printf '#!/bin/sh\n' >"$tree/.ci/check"
  printf '# sourced\n' >"$tree/scripts/lib.sh"
  printf '#!/bin/sh\n' >"$tree/scripts/plain"
  chmod +x "$tree/scripts/run" "$tree/.ci/check"
  : >"$tree/docs/pic.png"
  printf '# Guide\n' >"$tree/docs/guide.md"
  printf '# The game\n' >"$tree/README.md"
}

# document | its text from line 2 on (printf %b) | pass, or the line that must fail
# shellcheck disable=SC2016 # the backticks are the documents' own, not the shell's
cases=(
  README.md '[the guide](docs/guide.md)' pass
  README.md '![the table](docs/pic.png) and [keys](docs/guide.md#keys)' pass
  README.md '[home](https://example.org/scripts/gone) [above](#install) [mail](mailto:a@b.c)' pass
  README.md 'see [the guide](docs/gone.md)' 2
  README.md 'first line\n[a picture](docs/pic.png) then ![gone](docs/gone.png)' 3
  docs/guide.md '[the table](pic.png), [back](../README.md)' pass
  docs/guide.md '[from the top](docs/pic.png)' 2
  README.md 'run `scripts/run`, then `scripts/run --all`; `window/look/` and `.ci/check`' pass
  README.md 'kept in `~/.config/pairmind/pmd.ini`, `/usr/games/pairmind`, `%APPDATA%\\pairmind\\`' pass
  README.md 'builds `build/pairmind` and `build-windows/pairmind.exe`; `Testing/x`' pass
  README.md 'the library `scripts/lib.sh`; prose names scripts/gone freely; `qt-<version>`' pass
  docs/guide.md 'the picture `docs/pic.png`, not `pic.png`' pass
  README.md 'run `scripts/gone`' 2
  README.md 'the room `window/gone/`' 2
  README.md 'x\n`FUZZ_SECONDS=9 scripts/gone`' 3
  docs/guide.md 'the picture `docs/docs/pic.png`' 2
  README.md 'steps:\n\n    scripts/run --flag\n    cd build && ./scripts/run' pass
  README.md 'steps:\n\n    scripts/gone' 4
  README.md '```\nscripts/run\nscripts/gone\n```' 4
  README.md '```\nplain\n```\n    scripts/gone' 5
  README.md 'run `scripts/plain`' 2
  README.md '[a script](scripts/plain)' 2
  README.md 'x\n\n    (scripts/plain),' 4
)
for ((i = 0; i < ${#cases[@]}; i += 3)); do
  doc=${cases[i]} text=${cases[i + 1]} expected=${cases[i + 2]}
  make_tree
  printf '# A document\n%b\n' "$text" >"$tree/$doc"
  output=$("$check" "$tree" 2>&1)
  status=$?
  if [ "$expected" = pass ] && { [ $status -ne 0 ] || [ -n "$output" ]; }; then
    printf 'FAIL: %s in %s was refused: %s\n' "$text" "$doc" "$output"
    failures=$((failures + 1))
  elif [ "$expected" != pass ] && { [ $status -eq 0 ] || [[ $output != "$doc:$expected: "* ]] ||
    [ "$(printf '%s\n' "$output" | wc -l)" -ne 1 ]; }; then
    printf 'FAIL: %s in %s was not refused at line %s alone (status %d): %s\n' \
      "$text" "$doc" "$expected" $status "$output"
    failures=$((failures + 1))
  fi
done
echo "$((${#cases[@]} / 3)) cases, $failures failed"
[ $failures -eq 0 ]
