#!/usr/bin/env bash
# The package and the metainfo name no address that is not a build setting: the metainfo has a
# homepage and screenshots only when their addresses are set, the build tree's files name only
# the addresses of its settings, and the default maintainer's domain is one reserved never to
# exist. Usage: package_addresses_test.sh <source folder> <build folder>
set -uo pipefail
source_dir=$1 build_dir=$2
# shellcheck source=check_support.sh
source "$(dirname "$0")/check_support.sh"

# The metainfo written with homepage $2 and screenshots' address $3 into $work/$1.xml.
metainfo() {
  cmake -DPAIRMIND_APP_ID=org.pairmind.Pairmind -DPAIRMIND_APP_NAME=pairmind \
    -DPROJECT_VERSION=1.01 -DPAIRMIND_RELEASE_DATE=2026-12-22 -DPAIRMIND_HOMEPAGE="$2" \
    -DPAIRMIND_SCREENSHOTS_URL="$3" -DOUT="$work/$1.xml" \
    -P "$source_dir/dist/linux/metainfo.cmake" >"$work/$1.log" 2>&1 ||
    fail "$1: metainfo.cmake failed: $(cat "$work/$1.log")"
}
# Every address in file $2, one a line, must be $3 exactly (none when $3 is empty).
addresses_are() {
  local got
  got=$(grep -oE '(https?|ftp)://[^<"[:space:]]*' "$2" 2>/dev/null | sort)
  [ "$got" = "$3" ] || fail "$1: the addresses are \"$got\", not \"$3\""
}

shots='https://games.test/p/docs/about.png
https://games.test/p/docs/game.png
https://games.test/p/docs/settings.png'
# case | homepage | screenshots' address | the addresses the metainfo holds, sorted
cases=(
  "nothing set" "" "" ""
  "a homepage" "https://games.test/p/" "" "https://games.test/p/"
  "screenshots" "" "https://games.test/p/docs/" "$shots"
  "screenshots without the last slash" "" "https://games.test/p/docs" "$shots"
  "both" "https://games.test/" "https://games.test/p/docs" "https://games.test/
$shots"
)
for ((i = 0; i < ${#cases[@]}; i += 4)); do
  name=case$((i / 4))
  metainfo "$name" "${cases[i + 1]}" "${cases[i + 2]}"
  addresses_are "${cases[i]}" "$work/$name.xml" "${cases[i + 3]}"
  if [ -z "${cases[i + 1]}" ] && grep -q '<url' "$work/$name.xml"; then
    fail "${cases[i]}: a <url> element without a homepage"
  fi
  if [ -z "${cases[i + 2]}" ] && grep -q '<screenshot' "$work/$name.xml"; then
    fail "${cases[i]}: a <screenshots> element without their address"
  fi
  grep -q '@' "$work/$name.xml" && fail "${cases[i]}: a template name was left: $(grep '@' "$work/$name.xml")"
done

# The build tree names only what its settings hold.
setting() { sed -n "s/^$1:STRING=//p" "$build_dir/CMakeCache.txt"; }
homepage=$(setting PAIRMIND_HOMEPAGE)
screens=$(setting PAIRMIND_SCREENSHOTS_URL)
maintainer=$(setting PAIRMIND_MAINTAINER)
[ -n "$maintainer" ] || fail "the build has no PAIRMIND_MAINTAINER setting"
for file in "$build_dir"/dist/linux/*.metainfo.xml "$build_dir/dist/linux/changelog" \
  "$build_dir/CPackConfig.cmake"; do
  [ -f "$file" ] || { fail "$file is missing"; continue; }
  while read -r address; do
    [ -n "$homepage" ] && [[ $address == "$homepage"* ]] && continue
    [ -n "$screens" ] && [[ $address == "${screens%/}"/* ]] && continue
    fail "$file names $address, which no setting holds"
  done < <(grep -oE 'https?://[^<"[:space:]]*' "$file" | grep -v '^https\?://www\.debian\.org/')
  while read -r mail; do
    [[ $maintainer == *"<$mail>"* ]] || fail "$file names $mail, not the maintainer $maintainer"
  done < <(grep -oE '[[:alnum:]._-]+@[[:alnum:].-]+\.[[:alpha:]]+' "$file")
done
grep -q "CPACK_PACKAGE_CONTACT \"$maintainer\"" "$build_dir/CPackConfig.cmake" ||
  fail "the package's maintainer is not \"$maintainer\""

# The default maintainer's mail domain is reserved (RFC 2606): no one's address.
default=$(sed -n 's/^set(PAIRMIND_MAINTAINER "\([^"]*\)".*/\1/p' "$source_dir/CMakeLists.txt")
[[ $default =~ @[[:alnum:].-]+\.invalid\>$ ]] ||
  fail "the default maintainer \"$default\" is not on a .invalid domain"

finish
