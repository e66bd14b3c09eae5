#!/bin/sh
# The Windows ZIP as a user gets it: unpacked, its executable is the built one, and run under Wine
# from where it was unpacked, in a scratch copy of the Windows build's Wine prefix, it paints its
# window and ends with status 0 when the window is closed.
#   zip_test.sh ARCHIVE.zip BUILT_EXECUTABLE WINE_RUN TEMPLATE_PREFIX WINDOW_CHECK
set -eu
. "$(dirname "$0")/support.sh"
archive=$1 built=$2 wine_run=$3 template=$4 window_check=$5
require_fresh "$archive" "$built"
[ -x "$window_check" ] || fail "no $window_check: build the target zorbel_window_check"
command -v unzip >/dev/null || fail "unzip is needed (Debian package unzip)"

unzip -q "$archive" -d "$SCRATCH/unpacked" || fail "unzip could not unpack $archive"
set -- "$SCRATCH"/unpacked/zorbel-*/zorbel_project.exe
[ -f "$1" ] || fail "the ZIP has no zorbel_project.exe in its folder"
exe=$1
cmp -s "$exe" "$built" || fail "the ZIP's zorbel_project.exe is not the built one"

export WINEPREFIX="$SCRATCH/prefix"
before_cleanup() { wineserver -k 2>/dev/null || true; }
# A copy saves making a prefix; the lock keeps a prefix still being made from being copied.
if [ -f "$template/system.reg" ]; then
  (flock 9 && cp -a "$template" "$WINEPREFIX") 9>"$template.lock"
fi
start_xvfb
"$wine_run" --prepare "$exe"
run_until_closed wine 120 "$wine_run" "$exe"
echo "unpacked, the built executable, ran under Wine and ended with status 0"
