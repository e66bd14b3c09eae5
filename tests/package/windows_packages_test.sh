#!/bin/sh
# The Windows packages under Wine, in a scratch copy of the build's Wine prefix: the ZIP holds the
# executable and the licence; the installer, run silently over an older version's, replaces it,
# with one entry in the list of programs, and installs the executable with a Start-menu entry
# that opens its window; the uninstaller, run silently, leaves nothing of it in the prefix's
# files or registry.
#   windows_packages_test.sh INSTALLER.exe ARCHIVE.zip BUILT_EXECUTABLE WINE_RUN TEMPLATE_PREFIX
#                            VERSION OLDER_INSTALLER.exe OLDER_VERSION
set -eu
. "$(dirname "$0")/support.sh"
installer=$1 archive=$2 built=$3 wine_run=$4 template=$5 version=$6 older=$7 older_version=$8
require_fresh "$installer" "$built"
require_fresh "$archive" "$built"
[ -f "$older" ] || fail "no older installer $older (the test package.older makes it)"

unzip -l "$archive" | grep -q " zorbel-[^/]*/zorbel_project\.exe$" ||
  fail "the ZIP has no zorbel_project.exe in its folder"
unzip -l "$archive" | grep -q " zorbel-[^/]*/LICENSE\.txt$" ||
  fail "the ZIP has no LICENSE.txt beside the program"
# The licence page shows LICENSE: the script cpack wrote for NSIS beside the installer names it.
nsi="$(dirname "$installer")/_CPack_Packages/win64/NSIS/project.nsi"
grep -q '^ *!insertmacro MUI_PAGE_LICENSE ".*/LICENSE"' "$nsi" ||
  fail "the installer has no licence page showing LICENSE ($nsi)"
# The finish page offers no run box: the elevated installer would start the program elevated.
! grep -q 'MUI_FINISHPAGE_RUN' "$nsi" ||
  fail "the installer's finish page offers to start the program"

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
programs='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
# What the prefix holds, outside Wine's own system folder and the temporary files.
contents() {
  (cd "$drive_c" && find . -path ./windows -prune -o -path '*/Temp' -prune -o -print | sort)
}
# The whole registry as Wine keeps it, as a sorted list of keys and of values each after its key,
# less what Wine itself changes on every start: the time each key was written, and the device
# classes of the display adapters and monitors that it sets up again, with the time it did so.
registry() {
  wineserver -w
  for file in system.reg user.reg userdef.reg; do
    awk -v file="$file" '
      /^#time=/ { next }
      /^\[/ { key = $0; sub(/\] [0-9]+$/, "]", key); print file " " key; next }
      key != "" && NF {
        line = line $0; if (line ~ /\\$/) next
        print file " " key " " line; line = ""
      }
    ' "$WINEPREFIX/$file"
  done | grep -v -e '"DriverDateData"=' \
    -e 'Control\\\\Class\\\\{4D36E968-E325-11CE-BFC1-08002BE10318}' \
    -e 'Control\\\\Class\\\\{4D36E96E-E325-11CE-BFC1-08002BE10318}' | sort
}
# The value of one of the entry's values, as reg prints it.
value() {
  wine reg query "$key" /v "$1" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$1 *REG_[A-Z_]* *//p"
}
# How many entries in the list of programs, in either registry view, name the program.
entries() {
  for view in "$programs" 'HKLM\Software\Wow6432Node\Microsoft\Windows\CurrentVersion\Uninstall'; do
    wine reg query "$view" /s 2>/dev/null | tr -d '\r' |
      grep -c 'DisplayName *REG_SZ *Trial Program for Zorbel$' || true
  done | awk '{ n += $1 } END { print n + 0 }'
}
contents >"$SCRATCH/before"
registry >"$SCRATCH/registry-before"

wine "$older" /S || fail "the older installer ended with status $?"
[ "$(value DisplayVersion)" = "$older_version" ] ||
  fail "the older installer registered version '$(value DisplayVersion)'"
older_exe=$(sha256sum <"$folder/zorbel_project.exe")
# The newer installer, silently, uninstalls the older version first.
wine "$installer" /S || fail "the installer ended with status $?"
[ -f "$folder/zorbel_project.exe" ] ||
  fail "the installer put no zorbel_project.exe in Program Files/zorbel"
cmp -s "$folder/zorbel_project.exe" "$built" ||
  fail "the installed zorbel_project.exe is not the built one"
[ "$older_exe" != "$(sha256sum <"$folder/zorbel_project.exe")" ] ||
  fail "the older installer's executable is the same as the new one"
[ -f "$menu/Trial Program for Zorbel.lnk" ] ||
  fail "no Start-menu entry: $(ls "$menu" 2>&1 | tr '\n' ' ')"
wine reg query "$key" /v UninstallString >/dev/null 2>&1 || fail "no uninstaller is registered"
[ "$(entries)" = 1 ] || fail "$(entries) entries in the list of programs after the upgrade, not 1"
# What the list of programs shows of it.
[ "$(value DisplayVersion)" = "$version" ] ||
  fail "DisplayVersion is '$(value DisplayVersion)', not $version"
[ "$(value Publisher)" = "The zorbel developers" ] || fail "Publisher is '$(value Publisher)'"
value DisplayIcon | grep -q 'zorbel\\zorbel_project\.exe$' ||
  fail "DisplayIcon is '$(value DisplayIcon)'"
size=$(value EstimatedSize)
[ -n "$size" ] && [ $((size)) -gt 0 ] || fail "EstimatedSize is '$size'"

# Started as the user starts it, from its Start-menu entry.
wine start /unix "$menu/Trial Program for Zorbel.lnk" >/dev/null 2>&1
await_window "Trial Program for Zorbel" 60 >/dev/null ||
  fail "the Start-menu entry opened no window"
wineserver -k

# The uninstaller copies itself away and returns at once; what it removes goes on after.
wine "$folder/Uninstall.exe" /S || fail "the uninstaller ended with status $?"
for _ in $(seq 1 300); do
  [ -e "$folder" ] || break
  sleep 0.1
done
[ ! -e "$folder" ] || fail "the uninstaller left $(cd "$folder" && ls | tr '\n' ' ')"
! wine reg query "$key" >/dev/null 2>&1 || fail "the uninstaller left its registry key"
# The uninstaller removes its own copy at the next start (PendingFileRenameOperations), which
# Wine makes as Windows does.
wine wineboot -r >/dev/null 2>&1 || fail "Wine did not restart"
contents >"$SCRATCH/after"
diff "$SCRATCH/before" "$SCRATCH/after" >"$SCRATCH/left" ||
  fail "the uninstall left: $(grep '^>' "$SCRATCH/left" | tr '\n' ' ')"
registry >"$SCRATCH/registry-after"
diff "$SCRATCH/registry-before" "$SCRATCH/registry-after" >"$SCRATCH/left" ||
  fail "the uninstall left in the registry:" \
    "$(grep '^[<>]' "$SCRATCH/left" | head -n 12 | tr '\n' ' ')"
