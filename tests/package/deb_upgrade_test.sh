#!/bin/sh
# The Debian package as a user gets it, in a minimal system of Debian release RELEASE that
# mmdebstrap makes from this machine's apt mirrors: apt installs the older release's package,
# then this one over it, whose program is the built one and, started there on this machine's
# virtual X server, paints its window and ends with status 0 when it is closed; then apt purges it
# with the dependencies it brought, after which the system holds the files and packages it held
# before.
# One package, built on the oldest release it supports, serves every later one.
#   deb_upgrade_test.sh PACKAGE.deb BUILT_EXECUTABLE OLDER_PACKAGE.deb WINDOW_CHECK RELEASE
set -eu
. "$(dirname "$0")/support.sh"
deb=$1 built=$2 older=$3 window_check=$4 release=$5
debian="Debian $(release_number "$release")"
require_fresh "$deb" "$built"
[ -x "$window_check" ] || fail "no $window_check: build the target zorbel_window_check"
[ -f "$older" ] || fail "no older package $older (the test package.older makes it)"
command -v mmdebstrap >/dev/null || fail "mmdebstrap is needed (Debian package mmdebstrap)"
sources="$SCRATCH/$release.sources"
write_release_sources "$release" "$sources"

version=$(dpkg-deb -f "$deb" Version)
older_version=$(dpkg-deb -f "$older" Version)
dpkg --compare-versions "$older_version" lt "$version" ||
  fail "the older package's version $older_version is not below $version"
cp "$older" "$SCRATCH/older.deb"
cp "$deb" "$SCRATCH/newer.deb"
expected_exe=$(sha256sum <"$built" | cut -d' ' -f1)

# Run inside the new system, as root, with the packages in /tmp: with install, then with purge.
cat >"$SCRATCH/inside.sh" <<INSIDE
set -eu
export DEBIAN_FRONTEND=noninteractive
fail() { echo "FAILED: \$*"; exit 1; }
# Every file outside the records that apt, dpkg and the logs keep of what was done.
files() {
  find / -xdev \\( -path /proc -o -path /sys -o -path /dev -o -path /run -o -path /tmp \\
    -o -path /var/log -o -path /var/cache -o -path /var/lib/apt -o -path /var/lib/dpkg/triggers \\
    -o -path '/var/lib/dpkg/*-old' -o -path /var/lib/dpkg/status -o -path /var/lib/dpkg/available \\
    -o -path /var/lib/dpkg/lock -o -path /var/lib/dpkg/lock-frontend \\
    -o -path /etc/ld.so.cache \\) -prune -o -print | sort
}
packages() { dpkg-query -W -f '\${Package} \${Version} \${Status}\n' | sort; }
if [ "\$1" = install ]; then
files >/tmp/files-before
packages >/tmp/packages-before
apt-get install -y -qq --no-install-recommends /tmp/older.deb >/tmp/apt.log 2>&1 ||
  fail "apt could not install the older package: \$(tail -n 3 /tmp/apt.log)"
[ "\$(dpkg-query -W -f '\${Version}' zorbel)" = "$older_version" ] ||
  fail "the older package is not installed"
apt-get install -y -qq --no-install-recommends /tmp/newer.deb >/tmp/apt.log 2>&1 ||
  fail "apt could not upgrade to the package: \$(tail -n 3 /tmp/apt.log)"
[ "\$(dpkg-query -W -f '\${Version} \${Status}' zorbel)" = "$version install ok installed" ] ||
  fail "the upgrade left zorbel at \$(dpkg-query -W -f '\${Version} \${Status}' zorbel)"
[ "\$(sha256sum </usr/bin/zorbel_project | cut -d' ' -f1)" = "$expected_exe" ] ||
  fail "the upgraded /usr/bin/zorbel_project is not the built one"
ldd /usr/bin/zorbel_project | grep 'not found' && fail "the installed program misses libraries"
exit 0
fi
apt-get purge -y -qq --autoremove zorbel >/tmp/apt.log 2>&1 ||
  fail "apt could not purge the package: \$(tail -n 3 /tmp/apt.log)"
! dpkg-query -W zorbel >/dev/null 2>&1 || fail "dpkg still knows zorbel after the purge"
packages >/tmp/packages-after
diff /tmp/packages-before /tmp/packages-after >/tmp/left ||
  fail "the purge left packages: \$(grep '^[<>]' /tmp/left | head -n 5 | tr '\n' ' ')"
files >/tmp/files-after
diff /tmp/files-before /tmp/files-after >/tmp/left ||
  fail "the purge left files: \$(grep '^[<>]' /tmp/left | head -n 12 | tr '\n' ' ')"
echo "upgraded $older_version to $version, ran it, and purged: nothing left"
INSIDE

# Run on this machine between the two: the installed program, as a user of the new system starts
# it, on the virtual X server (its socket's abstract name reaches into the root).
start_xvfb
cat >"$SCRATCH/run.sh" <<RUN
set -eu
. "$(cd "$(dirname "$0")" && pwd)/support.sh"
window_check="$window_check"
run_until_closed native 60 chroot "\$1" env -i DISPLAY=$DISPLAY HOME=/root PATH=/usr/bin:/bin \\
  LANG=C.UTF-8 /usr/bin/zorbel_project
RUN

start=$(date +%s)
# dpkg's unsafe I/O spares the fsyncs of a system that is thrown away after the test; what it
# installs is the same.
if ! mmdebstrap --variant=apt --quiet --dpkgopt=force-unsafe-io "$release" "$SCRATCH/root" \
     "$sources" \
     --customize-hook="copy-in $SCRATCH/older.deb $SCRATCH/newer.deb $SCRATCH/inside.sh /tmp" \
     --customize-hook='chroot "$1" sh /tmp/inside.sh install' \
     --customize-hook="sh $SCRATCH/run.sh \"\$1\"" \
     --customize-hook='chroot "$1" sh /tmp/inside.sh purge' >"$SCRATCH/log" 2>&1; then
  grep -m 1 '^FAILED: ' "$SCRATCH/log" >&2 || tail -n 15 "$SCRATCH/log" >&2
  exit 1
fi
echo "$debian: $(grep '^upgraded ' "$SCRATCH/log")"
echo "in $(($(date +%s) - start)) s, the $debian system included"
