#!/bin/sh
# The Debian package as dpkg unpacks it: lintian finds no error in it, its files are where the
# desktop looks for them and valid, it says the project's version and licence and no address
# that leads nowhere, and its program paints its window and ends with status 0 when closed.
#   deb_test.sh PACKAGE.deb BUILT_EXECUTABLE VERSION README WINDOW_CHECK
set -eu
. "$(dirname "$0")/support.sh"
deb=$1 version=$3 readme=$4 window_check=$5
require_fresh "$deb" "$2"
[ -x "$window_check" ] || fail "no $window_check: build the target zorbel_window_check"

lintian --fail-on error "$deb" >"$SCRATCH/lintian" 2>&1 ||
  fail "lintian: $(grep '^E:' "$SCRATCH/lintian" | head -n 3)"
dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 ||
  fail "the computed dependencies lack Qt's widgets"

root="$SCRATCH/root"
dpkg-deb -x "$deb" "$root"
id=org.zorbel.zorbel_project
share="$root/usr/share"
[ -x "$root/usr/bin/zorbel_project" ] || fail "no /usr/bin/zorbel_project"

# One version: the package's, its metainfo's latest release, its changelog's and manual page's,
# and the README's package names.
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] ||
  fail "the package's version is $(dpkg-deb -f "$deb" Version), not $version"
grep -q "<release version=\"$version\"" "$share/metainfo/$id.metainfo.xml" ||
  fail "the metainfo has no release $version"
zcat "$share/doc/zorbel/changelog.gz" | head -n 1 | grep -q "^zorbel ($version)" ||
  fail "the changelog's latest entry is not $version"
zcat "$share/man/man1/zorbel_project.1.gz" | grep -q "^\.TH .*\"zorbel $version\"" ||
  fail "the manual page does not say $version"
for name in "zorbel_${version}_$(dpkg-deb -f "$deb" Architecture).deb" \
  "zorbel-$version-win64.exe" "zorbel-$version-win64.zip"; do
  grep -qF "$name" "$readme" || fail "the README does not name $name"
done
# The licence, in Debian's machine-readable form and in the metainfo.
copyright="$share/doc/zorbel/copyright"
format="https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"
grep -qx "Format: $format" "$copyright" ||
  fail "the copyright file is not machine-readable"
grep -qx "License: MIT" "$copyright" || fail "the copyright file does not say License: MIT"
grep -q "<project_license>MIT</project_license>" "$share/metainfo/$id.metainfo.xml" ||
  fail "the metainfo has no MIT project licence"
# No address that leads nowhere, in the files or in the control data.
if grep -rlE "example\.(org|com|net)|@localhost" "$root" >"$SCRATCH/placeholders" ||
   dpkg-deb -I "$deb" | grep -qE "example\.(org|com|net)|<.*@.*>"; then
  fail "a placeholder address ships: $(tr '\n' ' ' <"$SCRATCH/placeholders")"
fi

entry="$share/applications/$id.desktop"
[ -f "$entry" ] || fail "no desktop entry"
desktop-file-validate "$entry" || fail "the desktop entry is not valid"
for line in "Name=Trial Program for Zorbel" "Exec=zorbel_project" "Icon=$id" \
  "StartupWMClass=zorbel_project"; do
  grep -qx "$line" "$entry" || fail "the desktop entry lacks $line"
done
# The project has no homepage to name: AppStream 1.0 warns of that, as its 0.16 did not, and the
# warning alone is taken as what it is, a note.
appstream=$(appstreamcli --version | sed -n 's/^AppStream version: //p')
validate="--no-net"
dpkg --compare-versions "$appstream" lt 1.0 ||
  validate="$validate --override=url-homepage-missing=info"
appstreamcli validate $validate "$share/metainfo/$id.metainfo.xml" >"$SCRATCH/appstream" 2>&1 ||
  fail "the metainfo is not valid: $(tr '\n' ' ' <"$SCRATCH/appstream")"

# The icon theme is looked up by size: each PNG must have the size of its folder.
for size in 16 32 48 64 128 256; do
  icon="$share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ -f "$icon" ] || fail "no ${size}px icon"
  [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] ||
    fail "the ${size}px icon is $(identify -format '%wx%h' "$icon")"
done
[ -f "$share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no scalable icon"

start_xvfb
run_until_closed native 30 "$root/usr/bin/zorbel_project"
