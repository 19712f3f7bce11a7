#!/usr/bin/env bash
# Every shell script of the project passes shellcheck with no finding at all: the programs with a
# shell's #! line and the files they source, each checked from its own folder so that the
# sources it names are followed.
# Usage: shellcheck_all.sh ROOT
set -uo pipefail
root=$1
command -v shellcheck >/dev/null || { echo "shellcheck is not installed (scripts/install test)"; exit 1; }
checked=0 failed=0
while IFS= read -r -d '' file; do
  if [[ $file != *.sh ]] && ! head -1 "$file" | grep -qE '^#!.*\b(ba)?sh\b'; then continue; fi
  ((checked++))
  if ! (cd "$(dirname "$file")" && shellcheck -x "$(basename "$file")"); then
    echo "in ${file#"$root"/}"
    ((failed++))
  fi
done < <(find "$root" \( -name '.git' -o -name 'build*' \) -prune -o -type f -print0 | sort -z)
echo "$checked scripts checked, $failed with findings"
((checked > 0 && failed == 0))
