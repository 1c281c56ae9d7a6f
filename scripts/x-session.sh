#!/usr/bin/env bash
# Runs one command against an X server of its own (Xvfb), inside the private session of
# private-session.sh (fresh data folders, a throw-away unlocked keyring on this bus). Only the
# tests that drive the real window use it; every other test stays on the offscreen platform.
# Usage: dbus-run-session -- bash scripts/x-session.sh <command> [args...]
set -euo pipefail

source "$(dirname "$0")/private-session.sh"

XVFB_PID=""
stop_x() {
  if [ -n "$XVFB_PID" ]; then
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
  fi
  cleanup
}
trap stop_x EXIT

# Only clients that know this run's cookie may connect; no TCP at all.
export XAUTHORITY="$SESSION_ROOT/xauthority"
cookie="$(head -c 16 /dev/urandom | od -An -tx1 | tr -d ' \n')"
touch "$XAUTHORITY"
chmod 600 "$XAUTHORITY"
xauth -q -f "$XAUTHORITY" add :0 . "$cookie"
# -displayfd: the server picks a free display itself, so parallel runs never collide.
Xvfb -displayfd 3 -screen 0 1440x900x24 -nolisten tcp -auth "$XAUTHORITY" -noreset \
  3>"$SESSION_ROOT/display" >"$SESSION_ROOT/xvfb.log" 2>&1 &
XVFB_PID=$!
for _ in $(seq 1 600); do
  if [ -s "$SESSION_ROOT/display" ]; then break; fi
  if ! kill -0 "$XVFB_PID" 2>/dev/null; then break; fi
  sleep 0.05
done
display="$(tr -dc '0-9' <"$SESSION_ROOT/display")"
if [ -z "$display" ]; then
  echo "x-session.sh: Xvfb did not start" >&2
  cat "$SESSION_ROOT/xvfb.log" >&2 || true
  exit 1
fi
xauth -q -f "$XAUTHORITY" add ":$display" . "$cookie"
unset cookie
export DISPLAY=":$display"
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY || true
echo "x-session.sh: Xvfb on $DISPLAY"

status=0
"$@" || status=$?
exit "$status"
