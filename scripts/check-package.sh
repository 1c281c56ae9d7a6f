#!/usr/bin/env bash
# Makes the Debian package from a build tree that is already built (CPack; nothing is compiled
# again) and checks it as a user's machine would meet it:
#   - what it holds: the program, the desktop entry, the metadata and the icons under one
#     identifier, the documentation;
#   - desktop-file-validate, appstreamcli validate --no-net, and lintian without errors;
#   - one version everywhere: the package, `veltrane --version`, the metadata's release, the
#     changelog;
#   - its dependencies: apt can satisfy them here;
#   - it installs into a throw-away root (dpkg --root), the program_smoke test runs against the
#     installed program on an X server of its own, and it removes cleanly;
#   - the QML module packages it depends on are exactly those of the modules the interface
#     imports and the installed program loaded.
# The package stays in the build folder: <build>/veltrane_<version>_<arch>.deb.
# Usage: bash scripts/check-package.sh <build folder> <program_smoke binary>
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD_DIR="$(realpath "${1:?usage: check-package.sh <build folder> <program_smoke binary>}")"
SMOKE="$(realpath "${2:?usage: check-package.sh <build folder> <program_smoke binary>}")"

WORK="$(mktemp -d "${TMPDIR:-/tmp}/veltrane-package.XXXXXX")"
trap 'rm -rf "$WORK"' EXIT

step() { printf '\n== %s\n' "$*"; }
fail() {
  echo "check-package.sh: $*" >&2
  exit 1
}

# The Depends field as one package name a line (versions and alternatives dropped: an
# alternative does not count as a firm dependency).
depends_of() {
  dpkg-deb -f "$1" Depends | tr ',' '\n' | grep -v '|' | sed 's/(.*)//; s/^ *//; s/ *$//' | grep -v '^$' || true
}

step "Package from $BUILD_DIR"
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$BUILD_DIR/CMakeCache.txt")"
[ -n "$version" ] || fail "no project version in $BUILD_DIR/CMakeCache.txt"
deb="$BUILD_DIR/veltrane_${version}_$(dpkg --print-architecture).deb"
rm -f "$deb"
(cd "$BUILD_DIR" && cpack -G DEB)
[ -f "$deb" ] || fail "cpack made no $deb"
dpkg-deb -I "$deb"
dpkg-deb -c "$deb"

step "Contents"
tree="$WORK/contents"
dpkg-deb -x "$deb" "$tree"
entries=("$tree"/usr/share/applications/*.desktop)
[ ${#entries[@]} -eq 1 ] && [ -f "${entries[0]}" ] || fail "expected one desktop entry, found: ${entries[*]}"
entry="${entries[0]}"
app_id="$(basename "$entry" .desktop)"
metainfo="$tree/usr/share/metainfo/$app_id.metainfo.xml"
expected=(
  usr/bin/veltrane
  "usr/share/metainfo/$app_id.metainfo.xml"
  "usr/share/icons/hicolor/scalable/apps/$app_id.svg"
  usr/share/doc/veltrane/copyright
  usr/share/doc/veltrane/changelog.gz
  usr/share/man/man1/veltrane.1.gz
)
for size in 16 24 32 48 64 128 256 512; do
  expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
for path in "${expected[@]}"; do
  [ -s "$tree/$path" ] || fail "the package lacks /$path"
done
[ -x "$tree/usr/bin/veltrane" ] || fail "/usr/bin/veltrane is not executable"
for size in 16 24 32 48 64 128 256 512; do
  png="$tree/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
  file -b "$png" | grep -q "PNG image data, $size x $size" || fail "$png is not a ${size}px PNG: $(file -b "$png")"
done
# One identifier: the entry's file name, its icon, the metadata's id and its launchable.
grep -qx "Icon=$app_id" "$entry" || fail "the desktop entry does not name the icon $app_id"
grep -qx "Exec=veltrane" "$entry" || fail "the desktop entry does not start veltrane"
grep -q "<id>$app_id</id>" "$metainfo" || fail "the metadata's id is not $app_id"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
  fail "the metadata does not launch $app_id.desktop"
echo "identifier $app_id: entry, icons and metadata agree"

step "desktop-file-validate"
desktop-file-validate "$entry"
echo "passed"

step "appstreamcli validate --no-net"
appstreamcli validate --no-net "$metainfo"

step "lintian"
# Errors fail the check; the warnings are printed and stay.
lintian --fail-on error --display-level '>=warning' "$deb"
echo "no errors"

step "One version: $version"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version $(dpkg-deb -f "$deb" Version)"
program_version="$("$tree/usr/bin/veltrane" --version)"
[ "$program_version" = "Veltrane $version" ] || fail "veltrane --version says '$program_version'"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metadata's release is not $version"
zcat "$tree/usr/share/doc/veltrane/changelog.gz" | head -1 | grep -q "^veltrane ($version)" ||
  fail "the changelog does not begin with $version"
echo "package, veltrane --version, metadata release and changelog all say $version"

step "Dependencies"
depends_of "$deb" >"$WORK/depends"
# apt can satisfy every dependency on this machine (a simulation: nothing is installed).
apt-get install --simulate --quiet=2 "$deb" >/dev/null || fail "apt cannot satisfy the package's dependencies"
echo "apt can satisfy every dependency"

step "Install into a throw-away root"
root="$WORK/root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/triggers"
touch "$root/var/lib/dpkg/status" "$root/var/lib/dpkg/available"
as_root=()
if [ "$(id -u)" -ne 0 ]; then as_root=(fakeroot); fi
# The root holds nothing else, so its dependencies are not there: the program runs on this
# machine's libraries, which the check above found sufficient.
"${as_root[@]}" dpkg --root="$root" --force-depends --force-script-chrootless --log=/dev/null -i "$deb" \
  >"$WORK/dpkg.log" 2>&1 || { cat "$WORK/dpkg.log"; fail "dpkg could not install the package"; }
installed="$root/usr/bin/veltrane"
[ -x "$installed" ] || fail "dpkg left no $installed"
echo "installed: $installed"

step "program_smoke against the installed program"
# The installed icons are found where the desktop looks for them: the root's share folder first.
# The QML engine names every module it loads (read below); the whole output is shown on failure.
if ! XDG_DATA_DIRS="$root/usr/share:${XDG_DATA_DIRS:-/usr/local/share:/usr/share}" \
  VELTRANE_PROGRAM_UNDER_TEST="$installed" QML_IMPORT_TRACE=1 \
  dbus-run-session -- bash scripts/x-session.sh "$SMOKE" >"$WORK/smoke.log" 2>&1; then
  cat "$WORK/smoke.log"
  fail "program_smoke failed against $installed"
fi
grep -v '^qt\.qml\.import:' "$WORK/smoke.log"

step "QML modules against the dependencies"
# The modules the interface's files import and the ones the installed program loaded while the
# smoke test ran (the QML engine adds some of its own). Each one that is a file on this machine
# must come from a package the .deb depends on, and the .deb depends on no QML module package
# beyond those. A module with no folder here is built into the Qt libraries, which the
# shared-library dependencies cover.
qml_root="$(/usr/lib/qt6/bin/qtpaths6 --query QT_INSTALL_QML)"
{
  { grep -rhoE '^import [A-Z][A-Za-z0-9.]*' src/ui --include='*.qml' || true; } | awk '$2 !~ /^Veltrane\./ {print $2}' |
    while read -r module; do echo "$qml_root/${module//.//}/qmldir"; done
  grep -oE "$qml_root/[A-Za-z0-9/]*/qmldir" "$WORK/smoke.log" || true
} | sort -u >"$WORK/qmldirs"
grep -q . "$WORK/qmldirs" || fail "no QML module found in the sources or the smoke test's output"
: >"$WORK/qml-packages"
while read -r qmldir; do
  [ -f "$qmldir" ] || continue
  module="${qmldir#"$qml_root/"}"
  module="${module%/qmldir}"
  owner="$(dpkg-query -S "$qmldir" | cut -d: -f1)"
  echo "${module//\//.}: $owner"
  echo "$owner" >>"$WORK/qml-packages"
done <"$WORK/qmldirs"
sort -u -o "$WORK/qml-packages" "$WORK/qml-packages"
missing="$(comm -23 "$WORK/qml-packages" <(sort -u "$WORK/depends"))"
[ -z "$missing" ] || fail "QML modules come from packages the .deb does not depend on: $missing"
unused="$(comm -13 "$WORK/qml-packages" <(grep '^qml6-module-' "$WORK/depends" | sort -u))"
[ -z "$unused" ] || fail "the .deb depends on QML module packages the program never loads: $unused"
echo "every QML module package is a dependency, and every QML dependency is used"

step "Remove"
"${as_root[@]}" dpkg --root="$root" --force-script-chrootless --log=/dev/null --purge veltrane \
  >"$WORK/dpkg.log" 2>&1 || { cat "$WORK/dpkg.log"; fail "dpkg could not remove the package"; }
left="$(find "$root/usr" -mindepth 1 -not -type d 2>/dev/null || true)"
[ -z "$left" ] || fail "files left after removal: $left"
echo "removed; nothing left under /usr"

step "Package checked: $deb"
