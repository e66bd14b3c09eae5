#!/bin/sh
# The Debian package as dpkg unpacks it: lintian finds no error in it, its files are where the
# desktop looks for them and valid, and its program opens its window.
#   deb_test.sh PACKAGE.deb BUILT_EXECUTABLE
set -eu
. "$(dirname "$0")/support.sh"
deb=$1
require_fresh "$deb" "$2"

lintian --fail-on error "$deb" >"$SCRATCH/lintian" 2>&1 || fail "lintian: $(grep '^E:' "$SCRATCH/lintian" | head -n 3)"
dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || fail "the computed dependencies lack Qt's widgets"

root="$SCRATCH/root"
dpkg-deb -x "$deb" "$root"
id=org.zorbel.zorbel_project
share="$root/usr/share"
[ -x "$root/usr/bin/zorbel_project" ] || fail "no /usr/bin/zorbel_project"

entry="$share/applications/$id.desktop"
[ -f "$entry" ] || fail "no desktop entry"
desktop-file-validate "$entry" || fail "the desktop entry is not valid"
for line in "Name=Trial Program for Zorbel" "Exec=zorbel_project" "Icon=$id" "StartupWMClass=zorbel_project"; do
  grep -qx "$line" "$entry" || fail "the desktop entry lacks $line"
done
appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml" >"$SCRATCH/appstream" 2>&1 ||
  fail "the metainfo is not valid: $(tr '\n' ' ' <"$SCRATCH/appstream")"

# The icon theme is looked up by size: each PNG must have the size of its folder.
for size in 16 32 48 64 128 256; do
  icon="$share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ -f "$icon" ] || fail "no ${size}px icon"
  [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || fail "the ${size}px icon is $(identify -format '%wx%h' "$icon")"
done
[ -f "$share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no scalable icon"

start_xvfb
"$root/usr/bin/zorbel_project" >"$SCRATCH/program.log" 2>&1 &
program=$!
await_window "Trial Program for Zorbel" 30 >/dev/null || fail "the installed program showed no window: $(head -c 300 "$SCRATCH/program.log")"
kill "$program"
