# Sourced (never run) inside dbus-run-session: fresh data, configuration, cache and runtime
# folders, and a throw-away, unlocked gnome-keyring on this private bus. Everything is removed
# when the sourcing shell ends. Sets SESSION_ROOT.

if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
  echo "private-session.sh: no session bus; run through dbus-run-session" >&2
  exit 2
fi

SESSION_ROOT="$(mktemp -d "${TMPDIR:-/tmp}/veltrane-test-session.XXXXXX")"
KEYRING_PID=""
cleanup() {
  if [ -n "$KEYRING_PID" ]; then kill "$KEYRING_PID" 2>/dev/null || true; fi
  rm -rf "$SESSION_ROOT"
}
trap cleanup EXIT

mkdir -p "$SESSION_ROOT/data" "$SESSION_ROOT/config" "$SESSION_ROOT/cache" "$SESSION_ROOT/runtime"
chmod 700 "$SESSION_ROOT"/*
export XDG_DATA_HOME="$SESSION_ROOT/data"
export XDG_CONFIG_HOME="$SESSION_ROOT/config"
export XDG_CACHE_HOME="$SESSION_ROOT/cache"
# Always a fresh runtime directory: gnome-keyring looks for a running daemon there, and must not
# find (and unlock) the user's own.
export XDG_RUNTIME_DIR="$SESSION_ROOT/runtime"
unset GNOME_KEYRING_CONTROL GNOME_KEYRING_PID || true
# Services the bus starts on demand get the same directories, never the user's.
dbus-update-activation-environment XDG_DATA_HOME XDG_CONFIG_HOME XDG_CACHE_HOME XDG_RUNTIME_DIR 2>/dev/null || true

wait_for() {
  for _ in $(seq 1 100); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}
# Asked of the bus itself: a call to the service before it owns its name would make the bus
# start a second, locked keyring daemon.
secret_service_registered() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q 'boolean true'
}
# The default collection is the login keyring once the daemon has created it.
secret_service_ready() {
  dbus-send --session --print-reply --dest=org.freedesktop.secrets /org/freedesktop/secrets \
    org.freedesktop.Secret.Service.ReadAlias string:default 2>/dev/null | grep -q '/collection/'
}

if command -v gnome-keyring-daemon >/dev/null && command -v dbus-send >/dev/null; then
  # A fresh login keyring is created with, and unlocked by, the password read from stdin. A random
  # one: the keyring lives only as long as this run, and nobody needs to know it.
  password="$(head -c 32 /dev/urandom | base64 | tr -d '\n')"
  keyring_env="$(printf '%s' "$password" | gnome-keyring-daemon --unlock --components=secrets --daemonize 2>/dev/null || true)"
  unset password
  eval "$keyring_env"
  export GNOME_KEYRING_CONTROL 2>/dev/null || true
  KEYRING_PID="${GNOME_KEYRING_PID:-}"
  if wait_for secret_service_registered && wait_for secret_service_ready; then
    # From here on a missing Secret Service is a failure of the secret-store tests, not a skip.
    export VELTRANE_REQUIRE_SECRET_SERVICE=1
    echo "private-session.sh: gnome-keyring ready on the private session bus"
  else
    echo "private-session.sh: gnome-keyring did not come up; Secret Service tests will be skipped" >&2
  fi
else
  echo "private-session.sh: gnome-keyring-daemon or dbus-send missing; Secret Service tests will be skipped" >&2
fi

