#!/bin/sh
# The README's commands as a new user meets them: on a minimal Debian 12 (mmdebstrap's apt
# variant, plus git) into which the commit is cloned, each command runs as root with a clean
# environment and no display, each on a fresh copy of that system (an overlay over it, in a mount
# namespace that goes away with the command), so that each must install all it uses by itself;
# the commands run in two lanes side by side:
#   ./zorbel run             status 0 and its five pictures of the Linux build
#   ./zorbel run --windows   status 0 and its five pictures of the Windows build
#   ./zorbel run --web       status 0 and its five pictures of the browser build
#   ./zorbel package         status 0 and a SHA256SUMS that lists the four packages
#   ./zorbel bench           status 0 and its table, from two runs and two start-up pairs
# This machine's downloaded .debs and its compiler cache are lent to the system: they save time,
# and cannot stand in for a package that a command fails to install. The commit is cloned into the
# same path as here, so that the compiler cache knows its compile commands.
#   readme_commands_test.sh SOURCE_DIR [COMMAND...]   (COMMAND: run, run-windows, run-web,
#                                                      package, bench; all five by default)
set -eu
. "$(dirname "$0")/../package/support.sh"
source_dir=$(cd "$1" && pwd)
shift
[ $# -gt 0 ] || set -- run run-windows run-web package bench

[ "$(id -u)" -eq 0 ] || fail "the test makes a Debian system and mounts in it: run it as root"
for tool in mmdebstrap git unshare chroot; do
  command -v "$tool" >/dev/null ||
    fail "$tool is needed (Debian packages mmdebstrap, git, util-linux, coreutils)"
done
# Each command's mounts are kept to its own namespace by making / private there, which only a
# mount point can be (in a chroot, / is often not one).
mountpoint -q / || fail "/ is not a mount point here (a chroot?): bind-mount the root onto itself"
grep -qw overlay /proc/filesystems || modprobe overlay 2>/dev/null ||
  fail "the kernel offers no overlay file system, on which each command gets a fresh system"
sources=$(ls /etc/apt/sources.list /etc/apt/sources.list.d/*.list \
  /etc/apt/sources.list.d/*.sources 2>/dev/null | head -n 1)
[ -n "$sources" ] || fail "this machine has no apt sources to make the Debian 12 system from"
# The clone is of the commit, so the tree must be the commit.
changes=$(git -C "$source_dir" status --porcelain --untracked-files=no) ||
  fail "$source_dir is not a git checkout"
[ -z "$changes" ] ||
  fail "the tree has changes that are not committed: $(echo "$changes" | head -n 3 | tr '\n' ' ')"
commit=$(git -C "$source_dir" rev-parse HEAD)

start=$(date +%s)
base="$SCRATCH/base"
# dpkg's unsafe I/O spares the many fsyncs of a system that is thrown away after the test.
if ! mmdebstrap --variant=apt --include=git --quiet \
     --dpkgopt=force-unsafe-io bookworm "$base" "$sources" >"$SCRATCH/mmdebstrap.log" 2>&1; then
  tail -n 15 "$SCRATCH/mmdebstrap.log" >&2
  fail "mmdebstrap could not make the Debian 12 system"
fi
git clone -q --no-checkout "$source_dir" "$base$source_dir" 2>"$SCRATCH/git.log" &&
  git -C "$base$source_dir" checkout -q "$commit" 2>>"$SCRATCH/git.log" ||
  fail "git could not clone $commit into the system: $(cat "$SCRATCH/git.log")"
# The certificate authorities this machine's administrator added, which its network may need
# (a proxy's): the system trusts them once the ca-certificates package is installed.
if [ -d /usr/local/share/ca-certificates ]; then
  cp -R /usr/local/share/ca-certificates/. "$base/usr/local/share/ca-certificates/" ||
    fail "cannot lend this machine's certificate authorities to the system"
fi
echo "Debian 12 with git and $commit in $(($(date +%s) - start)) s"

debs=/var/cache/apt/archives
# The cache this machine's builds use, which the commands' builds fill when it is new.
compiler_cache=$( (command -v ccache >/dev/null && ccache -k cache_dir) 2>/dev/null || true)
[ -z "$compiler_cache" ] || mkdir -p "$compiler_cache"

# Runs a shell command in a fresh copy of the system, in folder $source_dir, as root with nothing
# of this environment; what the command changed, /tmp's files among them, stays in
# $SCRATCH/$1/upper (/tmp is the copy's own, as it may hold the clone).
in_fresh_system() {
  name=$1 command=$2
  mkdir -p "$SCRATCH/$name/upper" "$SCRATCH/$name/work" "$SCRATCH/$name/root"
  unshare --mount --propagation private sh -eu -c '
    root=$1 base=$2 layer=$3 debs=$4 cache=$5 folder=$6 command=$7
    mount -t overlay overlay -o "lowerdir=$base,upperdir=$layer/upper,workdir=$layer/work" "$root"
    mount -t proc proc "$root/proc"
    mount --rbind /sys "$root/sys"
    mount --rbind /dev "$root/dev"
    mount -t tmpfs tmpfs "$root/dev/shm"
    mount -t tmpfs tmpfs "$root/run"
    # The downloaded .debs, under a layer of the command'"'"'s own: commands that run side by side
    # share no lock on them.
    mkdir -p "$layer/debs" "$layer/debs-work"
    mount -t overlay overlay \
      -o "lowerdir=$debs,upperdir=$layer/debs,workdir=$layer/debs-work" \
      "$root/var/cache/apt/archives"
    if [ -n "$cache" ] && [ -d "$cache" ]; then
      mkdir -p "$root/root/.cache/ccache"
      mount --bind "$cache" "$root/root/.cache/ccache"
    fi
    exec chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
      PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
      /bin/sh -c "cd \"\$0\" && $command" "$folder"
  ' in_fresh_system "$SCRATCH/$name/root" "$base" "$SCRATCH/$name" "$debs" "$compiler_cache" \
    "$source_dir" "$command"
}

failures=""
# Runs a command line in a fresh system; its log goes to $SCRATCH/NAME.log and, on failure, its
# last lines to the output.
try_command() {
  name=$1 line=$2
  began=$(date +%s)
  status=0
  in_fresh_system "$name" "$line" >"$SCRATCH/$name.log" 2>&1 || status=$?
  echo "$line: status $status in $(($(date +%s) - began)) s"
  if [ "$status" != 0 ]; then
    sed 's/^/    /' "$SCRATCH/$name.log" | tail -n 12
    failures="$failures; $line ended with status $status"
    return 1
  fi
}
# What a command left in the clone, as the overlay's upper layer holds it.
left() { echo "$SCRATCH/$1/upper$source_dir/$2"; }
expect() {  # what-failed condition...
  what=$1
  shift
  "$@" || { echo "    $what"; failures="$failures; $what"; }
}
count_pictures() { [ "$(find "$1" -name '*.png' 2>/dev/null | wc -l)" -eq 5 ]; }
lists_packages() {
  for package in zorbel_ zorbel-.*-win64.zip zorbel-.*-win64.exe zorbel-.*-web.zip; do
    grep -q " $package" "$1" 2>/dev/null || return 1
  done
}

# Tries one command and checks what it left; what it prints goes to $SCRATCH/NAME.report, and
# what failed to $SCRATCH/NAME.failed.
check() {
  failures=""
  case $1 in
    run)
      try_command run "./zorbel run" &&
        expect "./zorbel run left no five pictures in build/screenshots/linux" \
          count_pictures "$(left run build/screenshots/linux)" ;;
    run-windows)
      try_command run-windows "./zorbel run --windows" &&
        expect "./zorbel run --windows left no five pictures in build/screenshots/windows" \
          count_pictures "$(left run-windows build/screenshots/windows)" ;;
    run-web)
      try_command run-web "./zorbel run --web" &&
        expect "./zorbel run --web left no five pictures in build/screenshots/web" \
          count_pictures "$(left run-web build/screenshots/web)" ;;
    package)
      try_command package "./zorbel package" &&
        expect "./zorbel package left no SHA256SUMS listing the .deb, the ZIPs and the installer" \
          lists_packages "$(left package build/release/SHA256SUMS)" ;;
    bench)
      try_command bench "ZORBEL_BENCH_RUNS=2 ZORBEL_BENCH_PAIRS=2 ./zorbel bench" &&
        expect "./zorbel bench wrote no table to build/bench/bench.md" \
          grep -q '^| | Linux' "$(left bench build/bench/bench.md)" ;;
  esac >"$SCRATCH/$1.report" 2>&1 || true
  printf '%s' "$failures" >"$SCRATCH/$1.failed"
}

for command in "$@"; do
  case $command in
    run | run-windows | run-web | package | bench) ;;
    *) fail "no such command to try: $command" ;;
  esac
done
# Two lanes side by side, each trying its commands one after the other: the commands mostly wait
# for dpkg, and each has a system of its own. The bench, as long as the other four together, goes
# alone; the lanes' reports follow in the order the commands were given.
lane_one="" lane_two=""
for command in "$@"; do
  case $command in
    bench) lane_one="$lane_one $command" ;;
    *) lane_two="$lane_two $command" ;;
  esac
done
(for command in $lane_one; do check "$command"; done) &
one=$!
for command in $lane_two; do check "$command"; done
wait "$one"
failures=""
for command in "$@"; do
  cat "$SCRATCH/$command.report"
  failures="$failures$(cat "$SCRATCH/$command.failed")"
done
echo "in $(($(date +%s) - start)) s in all"
[ -z "$failures" ] || fail "${failures#; }"
