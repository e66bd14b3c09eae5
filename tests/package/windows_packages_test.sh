#!/bin/sh
# The Windows packages under Wine, in a scratch copy of the build's Wine prefix: the ZIP holds the
# executable; the installer, run silently, installs it with a Start-menu entry that opens its
# window; the uninstaller, run silently, leaves nothing of it in the prefix.
#   windows_packages_test.sh INSTALLER.exe ARCHIVE.zip BUILT_EXECUTABLE WINE_RUN TEMPLATE_PREFIX
set -eu
. "$(dirname "$0")/support.sh"
installer=$1 archive=$2 built=$3 wine_run=$4 template=$5
require_fresh "$installer" "$built"
require_fresh "$archive" "$built"

unzip -l "$archive" | grep -q " zorbel-[^/]*/zorbel_project\.exe$" || fail "the ZIP has no zorbel_project.exe in its folder"

export WINEPREFIX="$SCRATCH/prefix"
# Wine would otherwise copy the Start-menu entry into the desktop's own menu, outside the prefix.
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
wine() { "$wine_run" "$@"; }
# The prefix's server and services, which would outlive the test.
before_cleanup() { wineserver -k 2>/dev/null || true; }
# A copy saves making a prefix; the lock keeps a prefix still being made from being copied.
if [ -f "$template/system.reg" ]; then
  (flock 9 && cp -a "$template" "$WINEPREFIX") 9>"$template.lock"
fi
start_xvfb
wine --prepare "$installer"

drive_c="$WINEPREFIX/drive_c"
folder="$drive_c/Program Files/zorbel"
menu="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Trial Program for Zorbel"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\zorbel'
# What the prefix holds, outside Wine's own system folder and the temporary files.
contents() { (cd "$drive_c" && find . -path ./windows -prune -o -path '*/Temp' -prune -o -print | sort); }
contents >"$SCRATCH/before"

wine "$installer" /S || fail "the installer ended with status $?"
[ -f "$folder/zorbel_project.exe" ] || fail "the installer put no zorbel_project.exe in Program Files/zorbel"
cmp -s "$folder/zorbel_project.exe" "$built" || fail "the installed zorbel_project.exe is not the built one"
[ -f "$menu/Trial Program for Zorbel.lnk" ] || fail "no Start-menu entry: $(ls "$menu" 2>&1 | tr '\n' ' ')"
wine reg query "$key" /v UninstallString >/dev/null 2>&1 || fail "no uninstaller is registered"

# Started as the user starts it, from its Start-menu entry.
wine start /unix "$menu/Trial Program for Zorbel.lnk" >/dev/null 2>&1
await_window "Trial Program for Zorbel" 60 >/dev/null || fail "the Start-menu entry opened no window"
wineserver -k

# The uninstaller copies itself away and returns at once; what it removes goes on after.
wine "$folder/Uninstall.exe" /S || fail "the uninstaller ended with status $?"
for _ in $(seq 1 300); do
  [ -e "$folder" ] || break
  sleep 0.1
done
[ ! -e "$folder" ] || fail "the uninstaller left $(cd "$folder" && ls | tr '\n' ' ')"
! wine reg query "$key" >/dev/null 2>&1 || fail "the uninstaller left its registry key"
contents >"$SCRATCH/after"
diff "$SCRATCH/before" "$SCRATCH/after" >"$SCRATCH/left" || fail "the uninstall left: $(grep '^>' "$SCRATCH/left" | tr '\n' ' ')"
