#!/usr/bin/env bash
# The filter of scripts/test: CTest's progress lines fit 80 terminal columns, a long name keeps
# its start and its end, the parameter's name whole, without GoogleTest's dump of the parameter,
# the status and the time stay whole, and other lines (the build's too) pass unchanged.
# Usage: ctest_fit_80_test.sh <scripts/ctest-fit-80>
set -uo pipefail
filter=$1
export LC_ALL=C.UTF-8
failures=0

# Terminal columns of a line: the Japanese and full-width characters take two.
columns() {
  local narrow=${1//[　-鿿＀-｠]/}
  echo $((2 * ${#1} - ${#narrow}))
}
fail() {
  printf 'FAIL: %s\n  input: %s\n  got:   %s\n' "$1" "$2" "$3"
  failures=$((failures + 1))
}
# A progress line comes out exactly 80 columns wide, beginning with $3 and ending with $4, with
# $5 inside it and without $6 (CTest's line itself when $3 is "same": other lines pass
# unchanged; "-" for no $5 or $6).
check() {
  local what=$1 input=$2 head=$3 tail=$4 inside=$5 outside=$6 got
  got=$(printf '%s\n' "$input" | "$filter")
  if [ "$head" = same ]; then
    [ "$got" = "$input" ] || fail "$what: changed" "$input" "$got"
    return
  fi
  (($(columns "$got") == 80)) || fail "$what: $(columns "$got") columns" "$input" "$got"
  [[ $got == "$head"* ]] || fail "$what: does not begin with '$head'" "$input" "$got"
  [[ $got == *"$tail" ]] || fail "$what: does not end with '$tail'" "$input" "$got"
  [ "$inside" = - ] || [[ $got == *"$inside"* ]] || fail "$what: lacks '$inside'" "$input" "$got"
  [ "$outside" = - ] || [[ $got != *"$outside"* ]] || fail "$what: holds '$outside'" "$input" "$got"
}

long=Cases/AVeryLongSuiteNameThatGoesOnAndOn.AndAnEvenLongerTestNameThatNeverEndsAtAll/12
memory=Kinds/ModelMemory.TakesWhatItRemembersAsOftenAsItRemembers/Memory75
dump='# GetParam() = 24-byte object <4B-00 00-00 2D-2D 67-74 29-5C 8F-C2 F5-28 E2-3F 29-5C>'
# what | CTest's line | the filtered line's beginning | its end | a part it holds | one it lacks
cases=(
  "a short name stays whole, padded with dots"
  "  1/12 Test  #1: Short.Name ....   Passed    0.02 sec"
  "  1/12 Test  #1: Short.Name ...." "....   Passed    0.02 sec" - -

  "a long name keeps its start and its parameter"
  "120/374 Test #120: $long ...   Passed    0.02 sec"
  "120/374 Test #120: Cases/AVeryLongSuiteName" "...ndsAtAll/12 .   Passed    0.02 sec" - -

  "a failure keeps CTest's stars against the dots"
  "  3/12 Test  #3: $long .***Failed    1.25 sec"
  "  3/12 Test  #3: Cases/AVeryLongSuiteName" "EndsAtAll/12 .***Failed    1.25 sec" - -

  "a time-out keeps its status and time"
  "  7/9 Test  #7: Some.Case ......***Timeout  60.01 sec"
  "  7/9 Test  #7: Some.Case ...." "....***Timeout  60.01 sec" - -

  "Japanese characters count as two columns and are never split"
  " 9/99 Test  #9: Results/GameEnd.YesDealsAfreshAndWaits/コンピュータの勝ちです。 ..   Passed    0.01 sec"
  " 9/99 Test  #9: Results/GameEnd.YesDeals" "...の勝ちです。 .   Passed    0.01 sec" - -

  "GoogleTest's dump of a parameter goes first; the parameter's name stays whole"
  "560/575 Test #560: $memory  $dump ...   Passed    0.41 sec"
  "560/575 Test #560: Kinds/ModelMemory." ".   Passed    0.41 sec" "/Memory75 ." "GetParam"

  "a dump of a parameter that fits stays"
  "  2/9 Test  #2: Small/Case.Is/3  # GetParam() = 3 ...   Passed    0.01 sec"
  "  2/9 Test  #2: Small/Case.Is/3  # GetParam() = 3 ...." "....   Passed    0.01 sec" - -

  "a long start line is cut to 80 columns"
  "      Start 120: $long"
  "      Start 120: Cases/AVeryLongSuiteName" "...hatNeverEndsAtAll/12" - -

  "a start line loses the dump of its parameter first"
  "      Start 560: $memory  $dump"
  "      Start 560: Kinds/ModelMemory." "/Memory75" - "GetParam"

  "the list of failed tests keeps whole names, to run them again"
  "	120 - $long (Failed)" same same - -

  "a test's own output passes unchanged"
  "[  FAILED  ] $long (3 ms) .... with dots" same same - -

  "a build line passes unchanged, however long"
  "[ 45%] Building CXX object tests/window/CMakeFiles/main_window_tests.dir/board_access_test.cpp.o"
  same same - -
)
for ((i = 0; i < ${#cases[@]}; i += 6)); do
  check "${cases[@]:i:6}"
done
((failures == 0)) && echo PASS
exit $((failures > 0))
