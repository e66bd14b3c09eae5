# The Debian packages each of zorbel's commands uses, and how they are installed: sourced by
# `zorbel`, whose say() and step() it uses.
# The lists are split into words on purpose, and zorbel uses them.
# shellcheck shell=sh disable=SC2086,SC2046,SC2034

# A user's build: the Linux one with Qt (and the chooser's catalogues and the Wayland plugin, which
# the .deb recommends), the Windows one with mingw-w64; what runs the Windows program; the demo
# that `run` shows where there is no display; the packaging tools; the bench's. A compiler cache
# makes a rebuild after a change quick.
LINUX_PACKAGES="cmake ninja-build ccache g++ qt6-base-dev qt6-base-private-dev libwayland-dev
  libgl-dev fonts-dejavu-core qt6-translations-l10n qt6-wayland"
WINDOWS_PACKAGES="cmake ninja-build ccache g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64"
WINE_PACKAGES="wine64 wine"
DEMO_PACKAGES="xvfb libx11-dev libxdo-dev openbox"
# The browser build, with Debian's emscripten (which brings node), Qt's catalogues, whose words
# the chooser takes in other languages, and npm, for esbuild alone, which bundles the page; and
# what drives a browser through it where there is no display: Chromium and npm, for
# puppeteer-core, which only that build's driver installs.
WEB_PACKAGES="cmake ninja-build ccache emscripten qt6-translations-l10n"
WEB_DRIVER_PACKAGES="chromium nodejs"
PACKAGING_PACKAGES="dpkg-dev file nsis"
BENCH_PACKAGES="xvfb libx11-dev libxdo-dev valgrind dbus at-spi2-core"
# The browser build is measured in Firefox too.
BENCH_WEB_PACKAGES="firefox-esr"
# The tests' own, beyond all of the above.
TEST_PACKAGES="googletest libbenchmark-dev xauth x11-utils xdotool imagemagick libxcb1-dev strace
  weston at-spi2-core libatspi2.0-dev dbus-x11 icoutils lintian appstream desktop-file-utils
  unzip mmdebstrap clang libclang-rt-dev locales sway wtype grim passwd firefox-esr"
ALL_PACKAGES="$LINUX_PACKAGES $WINDOWS_PACKAGES $WINE_PACKAGES $DEMO_PACKAGES $PACKAGING_PACKAGES
  $BENCH_PACKAGES $WEB_PACKAGES $WEB_DRIVER_PACKAGES $TEST_PACKAGES"

sudo_unless_root() { [ "$(id -u)" -eq 0 ] || echo sudo; }

install_missing() {
  missing=""
  for package in "$@"; do
    case " $missing " in *" $package "*) continue ;; esac
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" ||
      missing="$missing $package"
  done
  [ -z "$missing" ] && return 0
  if ! command -v apt-get >/dev/null 2>&1; then
    say "no apt-get here: install by hand whichever of these is missing:$missing"
    return 0
  fi
  [ "$(id -u)" -eq 0 ] || command -v sudo >/dev/null 2>&1 ||
    { say "no sudo: as root, apt-get install$missing"; exit 1; }
  as_root=$(sudo_unless_root)
  say "installing$missing"
  step $as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  step $as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing >/dev/null
}

# npm comes with some builds of node and as a package of its own with Debian's.
install_npm() {
  install_missing nodejs
  command -v npm >/dev/null 2>&1 || install_missing npm
}

# The description reader is tested under a Latin-1 locale too.
install_test_locale() {
  locale -a | grep -qix 'de_DE.iso88591' ||
    step $(sudo_unless_root) localedef -i de_DE -f ISO-8859-1 de_DE.ISO-8859-1
}
