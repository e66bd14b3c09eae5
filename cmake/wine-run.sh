#!/bin/sh
# Runs a Windows executable of the cross build under 64-bit Wine and returns its exit status.
# The Wine prefix defaults to <build tree>/wineprefix: the nearest folder above the executable
# that holds a CMakeCache.txt; the first run creates it, set up for an X server without a
# window manager (Xvfb). With --prepare it only makes the prefix ready and starts its services.
set -eu

prepare_only=0
if [ "${1:-}" = "--prepare" ]; then
  prepare_only=1
  shift
fi
if [ $# -lt 1 ]; then
  echo "usage: wine-run.sh [--prepare] PROGRAM.exe [ARGUMENTS...]" >&2
  exit 2
fi

find_wine() {
  for candidate in "$(command -v wine64 || true)" /usr/lib/wine/wine64 /usr/lib64/wine/wine64 \
                   "$(command -v wine || true)"; do
    if [ -n "$candidate" ] && [ -x "$candidate" ]; then
      echo "$candidate"
      return
    fi
  done
  echo "wine-run.sh: no 64-bit Wine found (Debian: apt-get install wine64)" >&2
  exit 127
}

build_tree_of() {
  dir=$(cd "$(dirname "$1")" && pwd)
  while [ "$dir" != / ]; do
    if [ -f "$dir/CMakeCache.txt" ]; then
      echo "$dir"
      return
    fi
    dir=$(dirname "$dir")
  done
  cd "$(dirname "$1")" && pwd
}

wine=$(find_wine)
wineserver=$(dirname "$wine")/wineserver
[ -x "$wineserver" ] || wineserver=$(command -v wineserver || echo wineserver)

export WINEPREFIX="${WINEPREFIX:-$(build_tree_of "$1")/wineprefix}"
export WINEDEBUG="${WINEDEBUG:--all}"
# No installer dialogs for the .NET and HTML engines, which nothing here uses.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
export WINELOADER="$wine"

# Wine starts a server and the prefix's services with its first program and ends them a few
# seconds after its last. Test after test would pay for that, and the services would hold the
# test's output open until they end; so the server is kept for a while between programs, and
# the services are started apart from any program's output. The lock keeps tests started
# together from doing this twice.
linger=${ZORBEL_WINE_LINGER:-30}
mkdir -p "$WINEPREFIX"
# What starts here may outlive this script, so it gets neither the caller's output, which it
# would keep open, nor the lock, which it would keep held.
(
  exec </dev/null >/dev/null 2>&1
  flock 9
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    "$wine" wineboot --init 9>&- || true
    # Tests run in an X server with no window manager: Wine then draws and places the frames
    # itself, instead of waiting in vain for a manager on every window it hides.
    "$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f 9>&- || true
    # The registry is written when the server ends; the next run then finds the prefix whole.
    "$wineserver" -w 9>&-
  fi
  # Exits with 2, changing nothing, when the prefix's server is already up.
  if "$wineserver" -p"$linger" 9>&-; then
    "$wine" wineboot 9>&- || true
  fi
) 9>"$WINEPREFIX.lock"

[ "$prepare_only" -eq 0 ] || exit 0
exec "$wine" "$@"
