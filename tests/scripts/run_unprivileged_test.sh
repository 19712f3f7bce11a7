#!/usr/bin/env bash
# The runner of the unprivileged cases, against stand-in test programs in a folder only the caller
# can enter (as a clone made by mktemp -d is): whoever runs it, root or not, the program runs
# without root's rights, from a folder it cannot write, with the files it starts beside it as its
# working folder, and a home of its own; a run that skipped a case fails, and a failing status
# stands.
# Usage: run_unprivileged_test.sh RUNNER
set -uo pipefail
runner=$1
# shellcheck source=check_support.sh
. "$(dirname "$0")/check_support.sh"

build=$work/build
mkdir -p "$build"
chmod 700 "$work"
# The probe the program starts, found by its name in the working folder.
printf '#!/bin/sh\necho probe answers\n' >"$build/probe"
# A stand-in test program: says what it finds, then ends as $1 of its stand-in's name says.
make_program() {
  cat >"$build/$1" <<STANDIN
#!/bin/sh
[ "\$(id -u)" -ne 0 ] && echo "not root"
touch "\$(dirname "\$0")/written" 2>/dev/null || echo "program folder not writable"
[ "\$(./probe)" = "probe answers" ] && echo "probe started"
[ "\$HOME" != "${HOME:-}" ] && touch "\$HOME/settings" && echo "home of its own"
[ -z "\${XDG_CONFIG_HOME:-}" ] && echo "no settings folder of the caller's"
echo "filter \$1"
$2
STANDIN
}
make_program passing "exit 0"
make_program failing "exit 3"
make_program skipping "echo '[  SKIPPED ] A.b'; exit 0"
chmod 755 "$build"/*

# program | status expected
while IFS='|' read -r program want; do
  out=$(XDG_CONFIG_HOME=$work/config "$runner" "$build/$program" "A.*" "$build/probe" 2>&1)
  status=$?
  [ "$status" -eq "$want" ] || fail "$program: status $status, not $want: $out"
  for said in "not root" "program folder not writable" "probe started" "home of its own" \
    "no settings folder of the caller's" "filter --gtest_filter=A.*"; do
    [[ $out == *"$said"* ]] || fail "$program: the program did not find \"$said\": $out"
  done
done <<'CASES'
passing|0
failing|3
skipping|1
CASES
[ ! -e "$build/written" ] || fail "the program wrote into the build folder"
finish
