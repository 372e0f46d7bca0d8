#!/usr/bin/env bash
# Builds the .deb, unpacks it into a temporary root (dpkg -x, as an install would lay it out,
# without touching the machine's packages) and checks what a desktop needs is where it looks,
# then runs the installed game headless for a few seconds.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
deb=$("$root/scripts/package" | tail -1)
dest=$(mktemp -d)
trap 'rm -rf "$dest"' EXIT
dpkg-deb --info "$deb" | sed -n 's/^ \(Package\|Version\|Depends\):/  \1:/p'
dpkg -x "$deb" "$dest"
for f in usr/bin/starwake usr/share/applications/starwake.desktop usr/share/metainfo/starwake.metainfo.xml \
         usr/share/icons/hicolor/scalable/apps/starwake.svg usr/share/icons/hicolor/256x256/apps/starwake.png \
         usr/share/starwake/assets/Localisation/English.xml; do
  [ -f "$dest/$f" ] || { echo "FAILED: the package lacks /$f"; exit 1; }
done
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$dest/usr/share/applications/starwake.desktop"; fi
# The package's program knows no checkout (STARWAKE_SOURCE_ASSETS off) and runs from a folder
# without assets: it has only its own installed ones to find.
cd "$dest"
out=$(STARWAKE_DATA_DIR="$dest/profile" "$dest/usr/bin/starwake" --headless --autopilot --seconds 5 --seed 1 2>&1)
echo "$out" | tail -3
echo "$out" | grep -q 'screen shows "Launch"' || { echo "FAILED: the installed game did not reach its menu"; exit 1; }
echo "$out" | grep -qi 'missing\|cannot' && { echo "FAILED: the installed game missed a file"; echo "$out" | grep -i 'missing\|cannot'; exit 1; }
echo "package test passed: $(basename "$deb"), $(du -h "$deb" | cut -f1)"
