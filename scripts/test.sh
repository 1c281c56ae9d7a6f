#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test with CTest.
# Tests that talk to the Secret Service run against a private session bus with an unlocked
# gnome-keyring, so the user's own keyring is never touched.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
exec dbus-run-session -- bash scripts/ctest-in-session.sh "$@"
