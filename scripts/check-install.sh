#!/usr/bin/env bash
# Installs the built program (build/dev) into a scratch folder and validates
# what a desktop reads there, the desktop entry and the AppStream listing;
# then makes the Debian package and lists what it depends on.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-missing.sh desktop-file-utils appstream dpkg-dev
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
cmake --install build/dev --prefix "$stage/usr" >/dev/null
desktop-file-validate "$stage"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$stage"/usr/share/metainfo/*.metainfo.xml
# Listed as a phone application too: Phosh's form factors, the narrowest
# screen it fits and the ways it can be used.
grep -qx 'X-Purism-FormFactor=Workstation;Mobile;' "$stage"/usr/share/applications/*.desktop
for expected in '<display_length compare="ge">360</display_length>' '<control>pointing</control>' \
    '<control>keyboard</control>' '<control>touch</control>'; do
    grep -qF "$expected" "$stage"/usr/share/metainfo/*.metainfo.xml || {
        echo "metainfo lacks $expected" >&2
        exit 1
    }
done
test -f "$stage"/usr/share/icons/hicolor/scalable/apps/*.svg
(cd build/dev && cpack -G DEB >/dev/null)
dpkg-deb -f build/dev/tarvik_*.deb Package Version Depends
