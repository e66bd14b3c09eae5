#!/bin/sh
# What `./zorbel` does with each command line, before it installs or builds anything: a copy of it
# runs with every tool it calls (apt-get, cmake, node and the rest) replaced by a stub that notes
# its call. A command line it does not know must end with status 2 and the usage, having called
# nothing; one it knows must reach its first build, and `test` the tests' own CTest project, which
# orders and runs the builds' workflows.
#   dispatcher_test.sh SOURCE_DIR
set -eu
source_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/stubs" "$scratch/tree/tools"
cp "$source_dir/zorbel" "$scratch/tree/"
cp "$source_dir/tools/packages.sh" "$scratch/tree/tools/"
for tool in apt-get sudo dpkg-query cmake ctest cpack node npm xvfb-run localedef \
  dbus-run-session; do
  # dpkg-query says every package is installed, so that nothing is installed.
  cat >"$scratch/stubs/$tool" <<STUB
#!/bin/sh
echo "$tool \$*" >>"$scratch/calls"
[ "$tool" != dpkg-query ] || printf 'install ok installed'
STUB
  chmod +x "$scratch/stubs/$tool"
done

failures=""
# Runs the copy with the arguments given; its status, what it printed and the stubs' calls.
try() {
  rm -f "$scratch/calls"
  : >"$scratch/calls"
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY PATH="$scratch/stubs:$PATH" "$scratch/tree/zorbel" "$@" \
    >"$scratch/out" 2>&1 </dev/null || status=$?
}

# Refused: a typo, an option of another command, one too many, none.
for line in "run --windos" "run --nonsense" "run --windows --web" "run --web extra" "bogus" \
  "package --web" "bench --windows" "test now" "--help" ""; do
  # shellcheck disable=SC2086  # each line is split into its arguments
  try $line
  if [ "$status" != 2 ] || ! grep -q 'usage: ./zorbel' "$scratch/out" ||
     [ -s "$scratch/calls" ]; then
    failures="$failures
  './zorbel $line': status $status, said '$(tr '\n' ' ' <"$scratch/out")', called '$(
      tr '\n' ';' <"$scratch/calls" | cut -c1-200)'"
  fi
done

# Taken: each reaches the configure of its first preset; `test`, having installed, the script
# that runs the tests' own project, with the figures of the installing for its table.
for case in "run:--preset linux-release" "run --windows:--preset windows-release" \
  "run --web:--preset web-release" "package:--preset linux-release" \
  "bench:--preset linux-release" \
  "test:-D INSTALLING=* -D INSTALLING_TIMES=*/build/installing.times -P tests/all/run.cmake"; do
  line=${case%%:*} expected="cmake ${case#*:}"
  # shellcheck disable=SC2086
  try $line
  first=$(grep -m 1 '^cmake ' "$scratch/calls" || true)
  # shellcheck disable=SC2254  # the expected call is a pattern
  case $first in
    $expected) ;;
    *) failures="$failures
  './zorbel $line': status $status, said '$(tr '\n' ' ' <"$scratch/out" | cut -c1-200)',\
 first cmake call '${first:-none}', not '$expected'" ;;
  esac
done
# The test command sees to the packages of every command and of the tests before it runs a test.
try test
for package in googletest emscripten g++-mingw-w64-x86-64-posix nsis mmdebstrap firefox-esr; do
  sed '/^cmake /q' "$scratch/calls" | grep -q "^dpkg-query .* $package\$" ||
    failures="$failures
  './zorbel test' did not see to package $package"
done

# Building the page for a user installs its bundler alone: the browser driver (puppeteer-core, the
# target web_driver) only for pictures where there is no display, the bench and the tests.
try package
if grep -q 'web_driver' "$scratch/calls"; then
  failures="$failures
  './zorbel package' built the browser driver: $(grep web_driver "$scratch/calls" | head -1)"
fi

if [ -n "$failures" ]; then
  printf 'FAILED:%s\n' "$failures" >&2
  exit 1
fi
echo "every command line refused or taken as it should be"
