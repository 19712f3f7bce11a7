#!/usr/bin/env bash
# Runs a command once the session's accessibility bus is up: Qt's bridge joins the bus only when
# it is there, as it is on a desktop where a screen reader runs.
# Usage, inside an X server and a private D-Bus session: with_accessibility_bus.sh <command>...
set -euo pipefail
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
# The bus, started on demand by the session bus, takes its display and runtime folder from it:
# without these it would share its socket with any other session's.
dbus-update-activation-environment DISPLAY XAUTHORITY XDG_RUNTIME_DIR
dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress \
  >/dev/null
"$@"
