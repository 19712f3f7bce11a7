#!/usr/bin/env bash
# The documents' links and named paths: every relative link in README.md and docs/*.md leads to
# something in the tree, every path of the repository they name exists, and every script they
# name is executable, so that a renamed or moved file breaks this check rather than the reader.
#
# What counts:
# - A link, [text](target) or ![text](target), is relative unless it holds "://" or starts with
#   "#" or "mailto:"; it is read from the document's own folder, its "#anchor" dropped.
# - A named path is a word of code: of a `backtick span`, of a line of a ``` fence, or of a line
#   indented by four spaces or a tab (a code block). A word, a leading "./" and surrounding
#   quotes, brackets and , ; : . dropped, is a path of the repository when its first component
#   (up to the first "/", or the whole word) is an entry of the tree's top folder, other than
#   .git and the build folders build, build-* and Testing, which a build makes and .gitignore
#   keeps out. It is read from the top of the tree, in every document. So `scripts/test` and
#   `window/look/` are checked; `~/.config/pairmind/pmd.ini`, `/usr/games/pairmind`,
#   `%APPDATA%\pairmind\` and `build/pairmind` are places on a player's system or in a build,
#   and are not. A word with a placeholder (< or >) is not a path.
# - A script is a file so named or linked whose first two bytes are "#!"; it must be executable.
#   (The shell files that others source begin with a comment, not "#!".)
# Usage: doc_paths.sh <source tree>
set -uo pipefail
root=${1:?usage: doc_paths.sh <source tree>}
cd "$root" || exit 2

declare -A top=()
for entry in * .[!.]*; do
  [ -e "$entry" ] || continue
  case $entry in .git | build | build-* | Testing) continue ;; esac
  top[$entry]=1
done

documents=()
[ -f README.md ] && documents+=(README.md)
for doc in docs/*.md; do [ -f "$doc" ] && documents+=("$doc"); done

# Prints "link<TAB>line<TAB>target" and "code<TAB>line<TAB>word" for one document.
extract() {
  awk '
    function words(text,    n, i, w, parts) {
      n = split(text, parts, /[ \t]+/)
      for (i = 1; i <= n; i++) {
        w = parts[i]
        if (w == "") continue
        print "code\t" NR "\t" w
      }
    }
    /^[ \t]*```/ { fence = !fence; next }
    fence { words($0); next }
    /^(    |\t)/ { words($0); next }
    {
      line = $0
      while (match(line, /\]\([^)]*\)/)) {
        print "link\t" NR "\t" substr(line, RSTART + 2, RLENGTH - 3)
        line = substr(line, RSTART + RLENGTH)
      }
      line = $0
      while (match(line, /`[^`]+`/)) {
        words(substr(line, RSTART + 1, RLENGTH - 2))
        line = substr(line, RSTART + RLENGTH)
      }
    }
  ' "$1"
}

failures=0
fail() {  # <document> <line> <message>
  printf '%s:%s: %s\n' "$1" "$2" "$3"
  failures=$((failures + 1))
}
# A file that starts with "#!" is a script and must be executable.
check_script() {  # <document> <line> <path>
  if [ -f "$3" ] && [ "$(head -c 2 "$3")" = '#!' ] && [ ! -x "$3" ]; then
    fail "$1" "$2" "script not executable: $3"
  fi
}

for doc in "${documents[@]}"; do
  folder=$(dirname "$doc")
  while IFS=$'\t' read -r kind line text; do
    if [ "$kind" = link ]; then
      case $text in *://* | '#'* | mailto:* | '') continue ;; esac
      target=${text%%#*}
      target=${target%% *} # a link's "title" after a blank
      if [ ! -e "$folder/$target" ]; then
        fail "$doc" "$line" "missing link target: $text"
      else
        check_script "$doc" "$line" "$folder/$target"
      fi
      continue
    fi
    word=$text
    while [[ $word == [\(\[\"\'\`]* ]]; do word=${word:1}; done
    while [[ $word == *[\)\]\"\'\`,\;:.] ]] && [ "$word" != . ]; do word=${word%?}; done
    word=${word#./}
    case $word in '' | *'<'* | *'>'*) continue ;; esac
    first=${word%%/*}
    if [ -z "$first" ] || [ -z "${top[$first]:-}" ]; then continue; fi
    if [ ! -e "$word" ]; then
      fail "$doc" "$line" "missing path: $word"
    else
      check_script "$doc" "$line" "$word"
    fi
  done < <(extract "$doc")
done
[ $failures -eq 0 ]
