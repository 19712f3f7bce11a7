#!/usr/bin/env bash
# Runs a command inside a virtual X server of its own. The server picks a free display number
# itself (-displayfd) and tells it once it takes connections, so checks run side by side never
# race for one number as xvfb-run -a can.
# Usage: with_xvfb.sh [-s "server arguments"] command [argument...]
set -euo pipefail
server_args="-screen 0 1024x768x24"
if [ "${1:-}" = -s ]; then
  server_args=$2
  shift 2
fi
work=$(mktemp -d)
server=
cleanup() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
# -noreset: an X server resets when its last client leaves, and refuses connections meanwhile;
# a check that ends one program and starts the next at once would find no server.
# shellcheck disable=SC2086 # the server's arguments are words of their own
Xvfb -displayfd 3 $server_args -nolisten tcp -noreset 3>"$work/display" 2>"$work/server.log" &
server=$!
for ((i = 0; i < 200; i++)); do
  [ -s "$work/display" ] && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.05
done
if [ ! -s "$work/display" ]; then
  echo "with_xvfb.sh: the X server did not start: $(cat "$work/server.log")" >&2
  exit 1
fi
DISPLAY=:$(tr -d '[:space:]' <"$work/display") "$@"
