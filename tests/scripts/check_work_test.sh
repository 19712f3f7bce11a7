#!/usr/bin/env bash
# The real-window checks' shared frame (tests/support/check_steps.sh and check_work.sh), in
# made-up checks: the arguments taken or refused with the usage, the clean-up at the exit (the
# check's steps, its processes, its folder), the status kept, and the pictures kept on request.
set -uo pipefail
support=$1
# shellcheck source=check_support.sh
. "$(dirname "$0")/check_support.sh"

# A made-up check: the frame, then the body $1; it tells where its folder and process were.
cat >"$work/check" <<'CHECK'
#!/usr/bin/env bash
set -euo pipefail
. "$SUPPORT/check_steps.sh"
. "$SUPPORT/check_work.sh"
check_arguments 1 2 "<one> [two]" "$@"
begin_work
echo "$work" >"$OUT/work"
sleep 600 >/dev/null 2>&1 &
pids+=($!)
echo $! >"$OUT/pid"
step() { echo "step saw $status" >>"$OUT/steps"; }
at_exit step
eval "$BODY"
CHECK
chmod +x "$work/check"
mkdir "$work/out" "$work/keep"
run() {  # <body> <arguments...>: the made-up check's status in $status, its stderr in $err
  rm -f "$work/out"/*
  err=$(SUPPORT=$support OUT=$work/out BODY=$1 "$work/check" "${@:2}" 2>&1 >/dev/null)
  status=$?
}

# Whether process $1 has gone within 2 s: one killed is a zombie until its new parent reaps it.
gone() {
  local i
  for ((i = 0; i < 20; i++)); do
    [ -d "/proc/$1" ] && [ "$(cut -d' ' -f3 "/proc/$1/stat" 2>/dev/null)" != Z ] || return 0
    sleep 0.1
  done
  return 1
}

# body | arguments | status | the folder kept | the steps' line
while IFS='|' read -r body arguments want kept step; do
  read -r -a args <<<"$arguments"
  run "$body" "${args[@]}"
  [ "$status" = "$want" ] || fail "$body: status $status, not $want ($err)"
  folder=$(cat "$work/out/work")
  if [ "$kept" = yes ]; then
    [ -d "$folder" ] || fail "$body: the folder was removed though kept"
    rm -rf "$folder"
  else
    [ ! -e "$folder" ] || fail "$body: the folder was left"
  fi
  pid=$(cat "$work/out/pid")
  gone "$pid" || fail "$body: its process still runs"
  kill -9 "$pid" 2>/dev/null
  [ "$(cat "$work/out/steps")" = "$step" ] || fail "$body: the steps said $(cat "$work/out/steps")"
done <<'CASES'
true|a|0|no|step saw 0
exit 3|a b|3|no|step saw 3
fail "broken"|a|1|no|step saw 1
keep_work=1; exit 4|a|4|yes|step saw 4
false|a|1|no|step saw 1
CASES

# Arguments: too few or too many is the usage, status 2, before any work.
for arguments in "" "a b c"; do
  read -r -a args <<<"$arguments"
  run true "${args[@]}"
  [ "$status" = 2 ] || fail "arguments '$arguments': status $status, not 2"
  [ "$err" = "usage: check <one> [two]" ] || fail "arguments '$arguments': said '$err'"
  [ ! -e "$work/out/work" ] || fail "arguments '$arguments': work was begun"
done

# Pictures: copied into the folder named by the variable; the screen taken only on a failure.
for want in 0 5; do
  rm -f "$work/keep"/*
  run "touch \"\$work/a.png\"; export MADE_KEEP=$work/keep; keep_pictures_in MADE_KEEP 'cp /dev/null'; exit $want" a
  [ "$status" = "$want" ] || fail "pictures: status $status, not $want ($err)"
  [ -e "$work/keep/a.png" ] || fail "pictures (status $want): a.png was not kept"
  if [ "$want" = 0 ]; then
    [ ! -e "$work/keep/failed.png" ] || fail "pictures: the screen was taken after a pass"
  else
    [ -e "$work/keep/failed.png" ] || fail "pictures: the screen was not taken after a failure"
  fi
done
run "keep_pictures_in UNSET_KEEP 'cp /dev/null'; touch \"\$work/a.png\"" a
[ "$status" = 0 ] || fail "pictures without a folder: status $status ($err)"

# Private folders: under the work folder, the runtime folder the user's alone.
# shellcheck disable=SC2016 # the made-up check expands them
run 'private_folders; private_home; stat -c %a "$TMPDIR" >"$OUT/mode"
  echo "$TMPDIR $XDG_RUNTIME_DIR $XDG_CONFIG_HOME $HOME" >"$OUT/env"' a
folder=$(cat "$work/out/work")
[ "$(cat "$work/out/env")" = "$folder/tmp $folder/tmp $folder/config $folder/home" ] ||
  fail "private folders: $(cat "$work/out/env")"
[ "$(cat "$work/out/mode")" = 700 ] || fail "the runtime folder's mode is $(cat "$work/out/mode")"
finish
