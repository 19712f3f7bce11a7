#!/usr/bin/env bash
# The filter of scripts/test: CTest's progress lines fit 80 terminal columns, a long name keeps
# its start and its end, the status and the time stay whole, and other lines pass unchanged.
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
# A progress line comes out exactly 80 columns wide, beginning with $3 and ending with $4
# (CTest's line itself when $3 is "same": other lines pass unchanged).
check() {
  local what=$1 input=$2 head=$3 tail=$4 got
  got=$(printf '%s\n' "$input" | "$filter")
  if [ "$head" = same ]; then
    [ "$got" = "$input" ] || fail "$what: changed" "$input" "$got"
    return
  fi
  (($(columns "$got") == 80)) || fail "$what: $(columns "$got") columns" "$input" "$got"
  [[ $got == "$head"* ]] || fail "$what: does not begin with '$head'" "$input" "$got"
  [[ $got == *"$tail" ]] || fail "$what: does not end with '$tail'" "$input" "$got"
}

long=Cases/AVeryLongSuiteNameThatGoesOnAndOn.AndAnEvenLongerTestNameThatNeverEndsAtAll/12
# what | CTest's line | the filtered line's beginning | its end
cases=(
  "a short name stays whole, padded with dots"
  "  1/12 Test  #1: Short.Name ....   Passed    0.02 sec"
  "  1/12 Test  #1: Short.Name ...." "....   Passed    0.02 sec"

  "a long name keeps its start and its parameter"
  "120/374 Test #120: $long ...   Passed    0.02 sec"
  "120/374 Test #120: Cases/AVeryLongSuiteName" "...ndsAtAll/12 .   Passed    0.02 sec"

  "a failure keeps CTest's stars against the dots"
  "  3/12 Test  #3: $long .***Failed    1.25 sec"
  "  3/12 Test  #3: Cases/AVeryLongSuiteName" "EndsAtAll/12 .***Failed    1.25 sec"

  "a time-out keeps its status and time"
  "  7/9 Test  #7: Some.Case ......***Timeout  60.01 sec"
  "  7/9 Test  #7: Some.Case ...." "....***Timeout  60.01 sec"

  "Japanese characters count as two columns and are never split"
  " 9/99 Test  #9: Results/GameEnd.YesDealsAfreshAndWaits/コンピュータの勝ちです。 ..   Passed    0.01 sec"
  " 9/99 Test  #9: Results/GameEnd.YesDeals" "...の勝ちです。 .   Passed    0.01 sec"

  "a long start line is cut to 80 columns"
  "      Start 120: $long"
  "      Start 120: Cases/AVeryLongSuiteName" "...hatNeverEndsAtAll/12"

  "the list of failed tests keeps whole names, to run them again"
  "	120 - $long (Failed)" same same

  "a test's own output passes unchanged"
  "[  FAILED  ] $long (3 ms) .... with dots" same same
)
for ((i = 0; i < ${#cases[@]}; i += 4)); do
  check "${cases[i]}" "${cases[i + 1]}" "${cases[i + 2]}" "${cases[i + 3]}"
done
((failures == 0)) && echo PASS
exit $((failures > 0))
