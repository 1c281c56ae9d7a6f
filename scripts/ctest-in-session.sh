#!/usr/bin/env bash
# Runs inside dbus-run-session: starts a throw-away, unlocked gnome-keyring on this private bus,
# then CTest. Nothing of the user's own keyring or data directories is touched: every directory
# the keyring and the tests use is fresh and removed at the end.
set -euo pipefail
cd "$(dirname "$0")/.."

source scripts/private-session.sh

ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure --parallel "${JOBS:-$(nproc)}" "$@"
