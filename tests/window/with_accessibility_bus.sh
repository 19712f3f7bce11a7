#!/usr/bin/env bash
# Runs a command once the session's accessibility bus is up: Qt's bridge joins the bus only when
# it is there, as it is on a desktop where a screen reader runs.
# Usage, inside a private D-Bus session: with_accessibility_bus.sh <command> [argument...]
set -euo pipefail
dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress \
  >/dev/null
exec "$@"
