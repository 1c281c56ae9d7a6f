#!/usr/bin/env bash
# Builds the Debian package of a Release build: build/release/veltrane_<version>_<arch>.deb
# (PACKAGE_BUILD_DIR chooses another folder). Only the program is compiled; CPack adds its desktop
# entry, metadata, icons and documentation. Install it with
#   sudo apt install ./build/release/veltrane_<version>_<arch>.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# A folder of its own: switching ./build between build types would rebuild everything each time.
PACKAGE_BUILD_DIR="${PACKAGE_BUILD_DIR:-build/release}"
cmake -S . -B "$PACKAGE_BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DVELTRANE_BUILD_TESTS=OFF -DVELTRANE_BUILD_BENCH=OFF >/dev/null
cmake --build "$PACKAGE_BUILD_DIR" --target veltrane --parallel "${JOBS:-$(nproc)}"
rm -f "$PACKAGE_BUILD_DIR"/veltrane_*.deb
(cd "$PACKAGE_BUILD_DIR" && cpack -G DEB)
echo "Package: $(realpath --relative-to=. "$PACKAGE_BUILD_DIR"/veltrane_*.deb)"
