#!/usr/bin/env bash
# The direction of the layers in the sources under ROOT: the rules (game/) and the settings file
# (settings/) include no Qt header and nothing of the windows; the rules take from platform/
# only its interface and the mark on their texts, and the settings file takes nothing from the
# other folders. The pictures (assets/) take from the other folders only the board's geometry.
# The window's rooms (window/*/) take only from the rooms below them, and the news (window/news/)
# uses no Qt accessibility.
# Usage: layers.sh ROOT. Prints each include that breaks the direction and fails if there is one.
set -euo pipefail
root=$1
found=0

# The folder's includes that match the extended regular expression $2.
offending() {
  local folder=$1 pattern=$2
  [ -d "$root/$folder" ] || return 0
  grep -rnE --include='*.h' --include='*.cpp' "^[[:space:]]*#[[:space:]]*include[[:space:]]*$pattern" \
    "$root/$folder" || true
}

# Qt's headers are <QName>, <QtModule/...> or <qname.h>.
qt='<(Q[A-Za-z]|q[a-z]+\.h>)'
report() {
  local lines=$1 why=$2
  [ -n "$lines" ] || return 0
  printf '%s\n' "$lines" | sed "s|^$root/||; s|\$|   ($why)|"
  found=1
}

report "$(offending game "$qt")" "Qt in the rules"
report "$(offending game '"(window|assets|tests)/')" "the rules reach up"
report "$(offending game '"platform/' | grep -vE '"platform/(platform|game_text)\.h"' || true)" \
  "the rules take only the platform interface and the mark on their texts"
report "$(offending settings "$qt")" "Qt in the settings file"
report "$(offending settings '"(window|assets|tests|game|platform)/')" \
  "the settings file is standard C++ on its own"
report "$(offending assets '"(window|tests|settings|platform)/')" "the pictures reach up"
report "$(offending assets '"game/' | grep -v '"game/board_geometry\.h"' || true)" \
  "the pictures take only the board's geometry"

# The window's rooms, each with the rooms below it that it may take from; the table window on top
# takes from them all, and no room takes from the tests. The news takes from no room; the two
# bridges that carry it (Qt's accessibility, UI Automation) take it, and neither takes the other.
rooms=(
  look ''
  drawing 'look'
  input 'drawing|look'
  news ''
  accessible 'news|input|drawing|look'
  uia 'news'
  dialogs 'drawing|look'
  table 'accessible|uia|news|dialogs|input|drawing|look'
)
for ((i = 0; i < ${#rooms[@]}; i += 2)); do
  room=${rooms[i]} below=${rooms[i + 1]}
  shown=${below//|/, }
  report "$(offending "window/$room" '"window/' | grep -vE "\"window/($room${below:+|$below})/" || true)" \
    "the window's $room room takes only from ${shown:-no other room}"
done
report "$(offending window '"tests/')" "the window reaches into the tests"
# What is told stays apart from how it is told: the news uses none of Qt's accessibility, which
# is the bridges' business.
report "$(offending window/news '<(QtGui/)?(QAccessible|qaccessible)')" \
  "Qt's accessibility in the news"

exit "$found"
