#!/bin/sh
# The README's commands as a new user meets them, on each Debian release the project supports: a
# minimal system (mmdebstrap's apt variant, plus git) into which the commit is cloned, where each
# command runs as root with a clean environment and no display:
#   ./zorbel run             status 0 and its five pictures of the Linux build
#   ./zorbel run --windows   status 0 and its five pictures of the Windows build
#   ./zorbel run --web       status 0 and its five pictures of the browser build
#   ./zorbel package         status 0 and a SHA256SUMS that lists the four packages, and in a
#                            system of its own no browser driver (puppeteer-core) installed
#   ./zorbel bench           status 0 and its table, from two runs and two start-up pairs, which
#                            measure at once rather than wait for a quiet machine: the other
#                            lanes keep it busy
# On this machine's own release each command has a fresh copy of that system (an overlay over it,
# in a mount namespace that goes away with the command), so that each must install all it uses by
# itself. On the other release the commands share one system, one after another: each must still
# work with that release's packages, and its builds serve the next. Three lanes run side by side,
# so that no one command's waits leave the machine idle: this release's bench, as long as its
# other four commands together; those four; and the other release's five.
# This machine's downloaded .debs and its compiler cache are lent to the systems: they save time,
# and cannot stand in for a package that a command fails to install. The commit is cloned into the
# same path as here, so that the compiler cache knows its compile commands.
#   readme_commands_test.sh SOURCE_DIR [COMMAND...]   (COMMAND: run, run-windows, run-web,
#                                                      package, bench; all five by default)
set -eu
. "$(dirname "$0")/../package/support.sh"
source_dir=$(cd "$1" && pwd)
shift
[ $# -gt 0 ] || set -- run run-windows run-web package bench

[ "$(id -u)" -eq 0 ] || fail "the test makes Debian systems and mounts in them: run it as root"
for tool in mmdebstrap git unshare chroot; do
  command -v "$tool" >/dev/null ||
    fail "$tool is needed (Debian packages mmdebstrap, git, util-linux, coreutils)"
done
# Each command's mounts are kept to its own namespace by making / private there, which only a
# mount point can be (in a chroot, / is often not one).
mountpoint -q / || fail "/ is not a mount point here (a chroot?): bind-mount the root onto itself"
grep -qw overlay /proc/filesystems || modprobe overlay 2>/dev/null ||
  fail "the kernel offers no overlay file system, on which each command gets a fresh system"
# The systems side by side hold up to about 20 GB of packages and builds at once; a disk that
# fills midway fails builds of every lane with messages that hide why.
needed_gb=24
free_gb=$(($(df -Pk "$SCRATCH" | awk 'NR == 2 { print $4 }') / 1048576))
[ "$free_gb" -ge "$needed_gb" ] ||
  fail "the fresh systems need about $needed_gb GB free where they are made ($SCRATCH's file" \
    "system; TMPDIR sets it): $free_gb GB are"
for command in "$@"; do
  case $command in
    run | run-windows | run-web | package | bench) ;;
    *) fail "no such command to try: $command" ;;
  esac
done
RELEASES=$(supported_releases | tr '\n' ' ')
here=$(this_release)
case " $RELEASES " in
  *" $here "*) ;;
  *) fail "this machine's release (${here:-unknown}) is not one the project supports: $RELEASES" ;;
esac
# The clone is of the commit, so the tree must be the commit.
changes=$(git -C "$source_dir" status --porcelain --untracked-files=no) ||
  fail "$source_dir is not a git checkout"
[ -z "$changes" ] ||
  fail "the tree has changes that are not committed: $(echo "$changes" | head -n 3 | tr '\n' ' ')"
commit=$(git -C "$source_dir" rev-parse HEAD)

start=$(date +%s)
# A minimal system of release $1, with git and the commit, in $SCRATCH/base-$1.
make_base() {
  release=$1
  base="$SCRATCH/base-$release"
  write_release_sources "$release" "$SCRATCH/$release.sources"
  # dpkg's unsafe I/O, which the system keeps, spares the many fsyncs of a system that is thrown
  # away after the test.
  if ! mmdebstrap --variant=apt --include=git,ca-certificates --quiet \
       --dpkgopt=force-unsafe-io "$release" "$base" "$SCRATCH/$release.sources" \
       >"$SCRATCH/mmdebstrap-$release.log" 2>&1; then
    tail -n 15 "$SCRATCH/mmdebstrap-$release.log" >&2
    fail "mmdebstrap could not make the Debian $(release_number "$release") system"
  fi
  git clone -q --no-checkout "$source_dir" "$base$source_dir" 2>"$SCRATCH/git-$release.log" &&
    git -C "$base$source_dir" checkout -q "$commit" 2>>"$SCRATCH/git-$release.log" ||
    fail "git could not clone $commit into the system: $(cat "$SCRATCH/git-$release.log")"
  # The certificate authorities this machine's administrator added, which its network may need
  # (a proxy's), trusted in the system as in its ca-certificates package.
  if [ -d /usr/local/share/ca-certificates ]; then
    cp -R /usr/local/share/ca-certificates/. "$base/usr/local/share/ca-certificates/" &&
      chroot "$base" update-ca-certificates >/dev/null 2>&1 ||
      fail "cannot lend this machine's certificate authorities to the system"
  fi
}
makers=""
for release in $RELEASES; do
  make_base "$release" &
  makers="$makers $!"
done
for maker in $makers; do wait "$maker" || exit 1; done
numbers=$(for release in $RELEASES; do printf ' %s' "$(release_number "$release")"; done)
echo "Debian${numbers} with git and $commit in $(($(date +%s) - start)) s"

debs=/var/cache/apt/archives
# The cache this machine's builds use, which the commands' builds fill when it is new.
compiler_cache=$( (command -v ccache >/dev/null && ccache -k cache_dir) 2>/dev/null || true)
[ -z "$compiler_cache" ] || mkdir -p "$compiler_cache"

# Runs a shell command in a copy of release $1's system, in folder $source_dir, as root with
# nothing of this environment; what the command changed, /tmp's files among them, stays in
# $SCRATCH/$2/upper (/tmp is the copy's own, as it may hold the clone). Commands given the same
# name share that copy.
in_system() {
  system_release=$1 system=$2 system_command=$3
  mkdir -p "$SCRATCH/$system/upper" "$SCRATCH/$system/work" "$SCRATCH/$system/root"
  unshare --mount --propagation private sh -eu -c '
    root=$1 base=$2 layer=$3 debs=$4 cache=$5 folder=$6 command=$7
    mount -t overlay overlay -o "lowerdir=$base,upperdir=$layer/upper,workdir=$layer/work" "$root"
    mount -t proc proc "$root/proc"
    mount --rbind /sys "$root/sys"
    mount --rbind /dev "$root/dev"
    mount -t tmpfs tmpfs "$root/dev/shm"
    mount -t tmpfs tmpfs "$root/run"
    # The downloaded .debs, under a layer of the system'"'"'s own: systems side by side share no
    # lock on them.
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
  ' in_system "$SCRATCH/$system/root" "$SCRATCH/base-$system_release" "$SCRATCH/$system" \
    "$debs" "$compiler_cache" "$source_dir" "$system_command"
}

# The CPU seconds that this shell's children have taken so far, as the `times` builtin, which
# must run in this shell and not a command substitution's, wrote them to file $1.
cpu_seconds() {
  awk 'NR == 2 { gsub(/s/, ""); split($1, u, "m"); split($2, s, "m")
    printf "%d", u[1] * 60 + u[2] + s[1] * 60 + s[2] }' "$1"
}

failures=""
# Runs a command line in release $1's system $2; its log goes to $SCRATCH/$3.log and, on
# failure, its last lines to the output. It says how long the command took, and the CPU time
# that it and all it started took.
try_command() {
  label="Debian $(release_number "$1"), $4"
  log="$SCRATCH/$3.log"
  began=$(date +%s)
  times >"$SCRATCH/$3.times"
  status=0
  in_system "$1" "$2" "$4" >"$log" 2>&1 || status=$?
  times >"$SCRATCH/$3.times-after"
  cpu=$(($(cpu_seconds "$SCRATCH/$3.times-after") - $(cpu_seconds "$SCRATCH/$3.times")))
  echo "$label: status $status in $(($(date +%s) - began)) s, CPU $cpu s"
  if [ "$status" != 0 ]; then
    sed 's/^/    /' "$log" | tail -n 12
    failures="$failures; $label ended with status $status"
    return 1
  fi
}
# What a command left in the clone of system $1, as the overlay's upper layer holds it.
left() { echo "$SCRATCH/$1/upper$source_dir/$2"; }
expect() {  # what-failed condition...
  what=$1
  shift
  "$@" || { echo "    $what"; failures="$failures; $what"; }
}
not_there() { [ ! -e "$1" ]; }
count_pictures() { [ "$(find "$1" -name '*.png' 2>/dev/null | wc -l)" -eq 5 ]; }
lists_packages() {
  for package in zorbel_ zorbel-.*-win64.zip zorbel-.*-win64.exe zorbel-.*-web.zip; do
    grep -q " $package" "$1" 2>/dev/null || return 1
  done
}

# Tries command $2 on release $1 in system $3 (a name of its own, or one it shares) and checks what
# it left; what it prints goes to $SCRATCH/RELEASE-COMMAND.report, and what failed to
# $SCRATCH/RELEASE-COMMAND.failed.
check() {
  release=$1 command=$2 system=$3
  name="$release-$command"
  on="on Debian $(release_number "$release")"
  failures=""
  case $command in
    run)
      try_command "$release" "$system" "$name" "./zorbel run" &&
        expect "./zorbel run $on left no five pictures in build/screenshots/linux" \
          count_pictures "$(left "$system" build/screenshots/linux)" ;;
    run-windows)
      try_command "$release" "$system" "$name" "./zorbel run --windows" &&
        expect "./zorbel run --windows $on left no five pictures in build/screenshots/windows" \
          count_pictures "$(left "$system" build/screenshots/windows)" ;;
    run-web)
      try_command "$release" "$system" "$name" "./zorbel run --web" &&
        expect "./zorbel run --web $on left no five pictures in build/screenshots/web" \
          count_pictures "$(left "$system" build/screenshots/web)" ;;
    package)
      try_command "$release" "$system" "$name" "./zorbel package" &&
        expect "./zorbel package $on left no SHA256SUMS listing the .deb, ZIPs and installer" \
          lists_packages "$(left "$system" build/release/SHA256SUMS)" &&
        # In a system of its own, the page's build installed its bundler and no browser driver.
        { [ "$system" != "$here-$command" ] ||
          expect "./zorbel package $on installed puppeteer-core, which the page's build needs not" \
            not_there "$(left "$system" build/web-release/tools/web/node_modules/puppeteer-core)"; }
      ;;
    bench)
      try_command "$release" "$system" "$name" \
        "ZORBEL_BENCH_RUNS=2 ZORBEL_BENCH_PAIRS=2 ZORBEL_BENCH_QUIET_WAIT_MS=0 ./zorbel bench" &&
        expect "./zorbel bench $on wrote no table to build/bench/bench.md" \
          grep -q '^| | Linux' "$(left "$system" build/bench/bench.md)" ;;
  esac >"$SCRATCH/$name.report" 2>&1 || true
  printf '%s' "$failures" >"$SCRATCH/$name.failed"
}

# A system's layer, gigabytes of packages and builds, goes once its last command is checked, so
# that the systems side by side never hold them all at once.
discard() { rm -rf "${SCRATCH:?}/$1"; }
# Checks command $1 of this release in a system of its own, then lets the system go.
check_alone() {
  check "$here" "$1" "$here-$1"
  discard "$here-$1"
}

lanes=""
# This release: the bench in a lane of its own, the other commands in another, each command in a
# system of its own.
(for command in "$@"; do
  [ "$command" != bench ] || check_alone "$command"
done) &
lanes="$lanes $!"
(for command in "$@"; do
  [ "$command" = bench ] || check_alone "$command"
done) &
lanes="$lanes $!"
# Each other release: its commands one after another, in one system.
for release in $RELEASES; do
  [ "$release" != "$here" ] || continue
  (for command in "$@"; do check "$release" "$command" "$release-shared"; done
    discard "$release-shared") &
  lanes="$lanes $!"
done
for lane in $lanes; do wait "$lane"; done

failures=""
for release in $RELEASES; do
  for command in "$@"; do
    cat "$SCRATCH/$release-$command.report"
    failures="$failures$(cat "$SCRATCH/$release-$command.failed")"
  done
done
times >"$SCRATCH/all.times"
echo "in $(($(date +%s) - start)) s in all, CPU $(cpu_seconds "$SCRATCH/all.times") s"
[ -z "$failures" ] || fail "${failures#; }"
