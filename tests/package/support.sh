# What the package tests share: a scratch folder, a virtual X server and waiting for a window.
# Sourced by the tests; each ends with 0 when it passes, and otherwise with 1 and one line that
# says what failed.

fail() {
  printf 'FAILED: %s\n' "$*" >&2
  exit 1
}

# A package that is missing, or older than the executable it packs, was not made from this build:
# `cpack` in the build tree (or ./zorbel package) makes it.
require_fresh() {
  if [ ! -f "$1" ] || [ "$2" -nt "$1" ]; then
    fail "$1 is missing or older than $2; run cpack in the build tree (or ./zorbel package)"
  fi
}

SCRATCH=$(mktemp -d)
# A test that starts more than its X server ends it in a function named before_cleanup.
cleanup() {
  ! command -v before_cleanup >/dev/null || before_cleanup
  [ -z "${XVFB_PID:-}" ] || kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$SCRATCH"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

# A virtual X server of the test's own; exports its DISPLAY.
start_xvfb() {
  # -noreset: a server that resets as its last client leaves may refuse the next one.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$SCRATCH/display" \
    >/dev/null 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 1 100); do
    [ -s "$SCRATCH/display" ] && break
    sleep 0.1
  done
  [ -s "$SCRATCH/display" ] || fail "Xvfb did not start"
  DISPLAY=":$(head -n 1 "$SCRATCH/display")"
  export DISPLAY
}

# Waits up to $2 seconds for a window named exactly $1 and prints its id.
await_window() {
  for _ in $(seq 1 $(($2 * 10))); do
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 | grep . && return 0
    sleep 0.1
  done
  return 1
}

# Starts the rest of the arguments, a program, with its output in $SCRATCH/program.log; the
# caller's $window_check, for build $1 (native or wine), must see its window painted and closed
# within $2 seconds, after which the program must end with status 0.
run_until_closed() {
  build=$1 seconds=$2
  shift 2
  "$@" >"$SCRATCH/program.log" 2>&1 &
  program=$!
  if ! "$window_check" "$build" "$seconds"; then
    kill "$program" 2>/dev/null || true  # it may have ended already
    fail "the window of $*: $(head -c 300 "$SCRATCH/program.log")"
  fi
  status=0
  wait "$program" || status=$?
  [ "$status" = 0 ] || fail "$* ended with status $status"
}

# The Debian releases the project supports, oldest first (debian_releases, which the tests' CMake
# reads too), and the number of one. For the tests in tests/package and tests/fresh_machine.
supported_releases() { cut -d' ' -f1 "$(dirname "$0")/../package/debian_releases"; }
release_number() {
  number=$(sed -n "s/^$1 //p" "$(dirname "$0")/../package/debian_releases")
  [ -n "$number" ] || fail "$1 is not a Debian release the project supports"
  echo "$number"
}
# This machine's release, by the code name its os-release gives.
this_release() { (. /etc/os-release && echo "${VERSION_CODENAME:-}"); }

# Writes to $2 the apt sources of Debian release $1 on this machine's own mirrors (its archive and
# its security archive, which may be a proxy's or a snapshot's), whatever release the machine is.
write_release_sources() {
  release=$1 out=$2
  uris=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list \
    /etc/apt/sources.list.d/*.sources 2>/dev/null |
    sed -n -e 's/^URIs:[[:space:]]*//p' \
      -e 's/^deb[[:space:]]\{1,\}\(\[[^]]*\][[:space:]]\{1,\}\)\{0,1\}\([^[:space:]]*\).*/\2/p' |
    tr ' ' '\n' | grep -E '/debian(-security)?/?$' | sort -u)
  archive=$(echo "$uris" | grep -v -- '-security/\{0,1\}$' | head -n 1)
  security=$(echo "$uris" | grep -- '-security/\{0,1\}$' | head -n 1)
  [ -n "$archive" ] || fail "this machine's apt sources name no Debian archive to make systems from"
  {
    printf 'Types: deb\nURIs: %s\nSuites: %s %s-updates\nComponents: main\n' \
      "$archive" "$release" "$release"
    [ -z "$security" ] ||
      printf '\nTypes: deb\nURIs: %s\nSuites: %s-security\nComponents: main\n' \
        "$security" "$release"
  } >"$out"
}
