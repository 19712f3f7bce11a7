# The scratch folder a check of a real window works in, the program's copies and private folders
# in it, and the clean-up at the check's end. Sourced after check_steps.sh.
# shellcheck shell=bash
# What these set (work, pids, keep_work, status) is read and added to by the check.
# shellcheck disable=SC2034

# Makes the scratch folder $work (named after work_name in the temporary folder, when that is
# set) and arranges the clean-up at the exit: the check's own steps named by at_exit, in the
# order given (the check's exit status is in $status then), every process in pids killed, $work
# removed unless keep_work is 1. The check's exit status stands.
begin_work() {
  if [ -n "${work_name:-}" ]; then
    work=$(mktemp -d "${TMPDIR:-/tmp}/$work_name.XXXXXX")
  else
    work=$(mktemp -d)
  fi
  pids=() exit_steps=() keep_work=0
  trap end_work EXIT
}
at_exit() { exit_steps+=("$1"); }
end_work() {
  status=$?
  local step p
  for step in "${exit_steps[@]}"; do "$step" || true; done
  for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null || true; done
  [ "$keep_work" = 1 ] || rm -rf "$work"
}

# A copy of the program file $2 as $1/pairmind, so its settings file and lock lie in a folder of
# the check's own.
copy_program() {
  mkdir -p "$1"
  cp "$2" "$1/pairmind"
}

# The environment of the programs the check starts, in folders of its own: Qt's runtime files
# and temporary files (XDG_RUNTIME_DIR, TMPDIR: $work/tmp, the user's alone), the settings
# (XDG_CONFIG_HOME, not made: a settings file of the player's own would be taken before one
# beside the copy). The single-instance lock is the running user's own: CTest runs the checks
# that start the program one at a time.
private_folders() {
  mkdir -p "$work/tmp"
  chmod 700 "$work/tmp"
  export TMPDIR=$work/tmp XDG_RUNTIME_DIR=$work/tmp XDG_CONFIG_HOME=$work/config
}
# A home folder of the check's own (HOME), for programs that keep files there (Wine, Orca, sway).
private_home() {
  mkdir -p "$work/home"
  export HOME=$work/home
}

# The work of most checks: the scratch folder, a copy of the program file $1 as $work/app/pairmind
# and the private folders.
begin_work_with() {
  begin_work
  copy_program "$work/app" "$1"
  private_folders
}

# At the exit, where the folder named by the variable $1 (a check's *_KEEP) is set, the check's
# pictures are copied there, with the screen as failed.png when it failed; $2 is the command
# that takes a picture of the screen into the file it is given.
keep_pictures_in() {
  keep_folder=${!1:-} screen_shot=$2
  [ -n "$keep_folder" ] && at_exit keep_pictures
  return 0
}
keep_pictures() {
  # shellcheck disable=SC2086 # the command's words
  [ "$status" = 0 ] || $screen_shot "$keep_folder/failed.png" 2>/dev/null || true
  cp "$work"/*.png "$keep_folder/" 2>/dev/null || true
}
