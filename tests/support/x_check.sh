# What a check of the program in an X server takes from here: its steps (check_steps.sh), its
# scratch folder and clean-up (check_work.sh) and the program's windows (x_windows.sh).
# Sourced by the X checks, from a folder beside this one (tests/window, tests/windows, tests/soak).
# shellcheck shell=bash

support=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=../support/check_steps.sh
. "$support/check_steps.sh"
# shellcheck source=../support/check_work.sh
. "$support/check_work.sh"
# shellcheck source=../support/x_windows.sh
. "$support/x_windows.sh"
