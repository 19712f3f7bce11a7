#!/usr/bin/env bash
# The Windows tests' Wine runner, against stand-ins for Wine: a start that printed nothing and
# ended at once is made again, once; any other run's status stands.
set -uo pipefail
runner=$1
# shellcheck source=check_support.sh
. "$(dirname "$0")/check_support.sh"

# A stand-in Wine: records each start with its arguments, then does what $work/plan's line for
# that start says: "silent N" ends with status N at once, "print N" prints and ends with N,
# "slow N" waits over a second and ends with N silently.
cat >"$work/wine" <<'STANDIN'
#!/usr/bin/env bash
work=$(dirname "$0")
printf '%s\n' "$*" >>"$work/starts"
read -r kind status < <(sed -n "$(wc -l <"$work/starts")p" "$work/plan")
case $kind in
  print) echo "[  FAILED  ] a case" ;;
  slow) sleep 1.2 ;;
esac
exit "$status"
STANDIN
chmod +x "$work/wine"

# plan (one line a start) | status expected | starts expected | whether the retry is told
while IFS='|' read -r plan want_status want_starts told; do
  printf '%b\n' "$plan" >"$work/plan"
  rm -f "$work/starts"
  out=$("$runner" "$work/wine" program.exe --gtest_filter="*A b*" 2>&1)
  status=$?
  starts=$(wc -l <"$work/starts")
  what="plan '${plan//\\n/, }'"
  [ "$status" = "$want_status" ] || fail "$what: status $status, not $want_status"
  [ "$starts" = "$want_starts" ] || fail "$what: $starts starts, not $want_starts"
  if [ "$told" = yes ]; then
    grep -q "Wine ended program.exe after [0-9]* ms with status 5, printing nothing" <<<"$out" ||
      fail "$what: the second start is not told: $out"
  else
    ! grep -q "starting it again" <<<"$out" || fail "$what: a retry is told: $out"
  fi
  grep -qxF "program.exe --gtest_filter=*A b*" "$work/starts" ||
    fail "$what: the arguments did not reach Wine as given: $(cat "$work/starts")"
done <<'CASES'
silent 0|0|1|no
silent 5\nprint 0|0|2|yes
silent 5\nsilent 5|5|2|yes
print 1\nprint 0|1|1|no
slow 3\nprint 0|3|1|no
CASES

# What the program printed reaches the caller.
printf 'print 1\n' >"$work/plan"
rm -f "$work/starts"
grep -qF "[  FAILED  ] a case" <<<"$("$runner" "$work/wine" program.exe 2>&1)" ||
  fail "the program's output is lost"
finish
