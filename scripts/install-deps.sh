#!/usr/bin/env bash
# Installs the Debian 12 packages that building, testing, running and packaging Veltrane need.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config ccache
  libboost-dev nlohmann-json3-dev
  qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-websockets-dev qt6-httpserver-dev
  qt6-svg-dev
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n
  qcoro-qt6-dev
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-layouts
  qml6-module-qtquick-window qml6-module-qtqml-workerscript qml6-module-qtquick-templates
  qml6-module-qttest qml6-module-qtquick-dialogs qml6-module-qtqml-models
  libsecret-1-dev gnome-keyring dbus dbus-bin dbus-x11 libglib2.0-bin
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  xvfb xauth x11-utils procps time
  fonts-noto-core fonts-noto-cjk fonts-material-design-icons-iconfont
  dpkg-dev fakeroot file desktop-file-utils appstream lintian
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "All build packages are present."
fi
