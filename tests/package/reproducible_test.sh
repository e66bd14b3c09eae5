#!/bin/sh
# The release artefacts are the same bytes when the commit is built again: a fresh clone in
# another folder, at another time, by another user, with another umask, time zone and locale and
# no compiler cache, builds what the packages need with the same presets and packs it. Run as
# root (as CI runs it), the second build is an unprivileged user's, zorbel-rebuild, made here if
# there is none: whoever checks a download rarely builds as root. Each artefact is then
# compared byte for byte with the one built here. A difference names the file and its first
# differing offset (and diffoscope shows it, where installed); the second build's artefact is kept
# in build/second-build/.
#   reproducible_test.sh SOURCE_DIR ARTEFACT...   (each artefact relative to SOURCE_DIR, in the
#                                                  build tree of its preset: build/PRESET/...)
set -eu
. "$(dirname "$0")/support.sh"
source_dir=$1
shift

for artefact in "$@"; do
  [ -f "$source_dir/$artefact" ] ||
    fail "no $artefact: ./zorbel package makes the release artefacts"
  case $artefact in
    build/*/*) ;;
    *) fail "$artefact is not in a preset's build tree (build/PRESET/...)" ;;
  esac
done
command -v git >/dev/null || fail "git is needed to clone the commit"
# The second build is of the commit, so the first must be of the commit too.
changes=$(git -C "$source_dir" status --porcelain --untracked-files=no) ||
  fail "$source_dir is not a git checkout"
[ -z "$changes" ] ||
  fail "the tree has changes that are not committed: $(echo "$changes" | head -n 3 | tr '\n' ' ')"
commit=$(git -C "$source_dir" rev-parse HEAD)

# Whatever this build had, the second has something else.
case $(umask) in
  *077) other_umask=022 ;;
  *) other_umask=077 ;;
esac
case $(date +%z) in
  +1400) other_zone=UTC ;;
  *) other_zone=Pacific/Kiritimati ;;
esac
case $(locale 2>/dev/null | sed -n 's/^LC_CTYPE="*\([^"]*\)"*$/\1/p') in
  C.UTF-8) other_locale=POSIX ;;
  *) other_locale=C.UTF-8 ;;
esac

# Whoever runs the test, the second build is not root's.
as_builder=""
builder=$(id -un)
if [ "$(id -u)" = 0 ]; then
  builder=zorbel-rebuild
  if ! id -u "$builder" >/dev/null 2>&1; then
    command -v useradd >/dev/null ||
      fail "useradd is needed to make the user $builder (Debian: passwd)"
    useradd --system --user-group --no-create-home --home-dir /nonexistent \
      --shell /usr/sbin/nologin "$builder" || fail "cannot make the unprivileged user $builder"
  fi
  command -v setpriv >/dev/null ||
    fail "setpriv is needed to build as $builder (Debian: util-linux)"
  as_builder="setpriv --reuid=$builder --regid=$builder --clear-groups --"
fi

elsewhere="$SCRATCH/elsewhere"
clone="$elsewhere/zorbel"
# Copies, not links to the objects of the first tree, which the change of owner would reach.
git clone -q --no-hardlinks --no-checkout "$source_dir" "$clone" 2>"$SCRATCH/git.log" ||
  fail "git clone: $(cat "$SCRATCH/git.log")"
git -C "$clone" checkout -q "$commit" 2>"$SCRATCH/git.log" ||
  fail "git checkout $commit: $(cat "$SCRATCH/git.log")"
mkdir "$elsewhere/home"
if [ -n "$as_builder" ]; then
  chown -R "$builder:" "$elsewhere" || fail "cannot give $elsewhere to $builder"
  chmod o+x "$SCRATCH"
fi

presets=$(for artefact in "$@"; do echo "$artefact" | cut -d/ -f2; done | sort -u)
for preset in $presets; do
  # Only what the packages hold: no tests.
  # shellcheck disable=SC2016  # expanded by the builder's shell
  TZ="$other_zone" LC_ALL="$other_locale" LANG="$other_locale" CCACHE_DISABLE=1 \
    HOME="$elsewhere/home" $as_builder sh -c '
      umask "$1"
      unset CMAKE_CXX_COMPILER_LAUNCHER CMAKE_C_COMPILER_LAUNCHER SOURCE_DATE_EPOCH
      cd "$2" &&
        cmake --preset "$3" -DZORBEL_BUILD_TESTS=OFF &&
        cmake --build --preset "$3" --target zorbel_project &&
        cd "build/$3" && cpack' sh "$other_umask" "$clone" "$preset" \
      >"$elsewhere/$preset.log" 2>&1 ||
    fail "the second build of $preset, as $builder, failed:" \
      "$(tail -n 5 "$elsewhere/$preset.log" | tr '\n' ' ')"
done
echo "built $commit again in $clone as $builder, with umask $other_umask, TZ=$other_zone," \
  "LC_ALL=$other_locale"

same=0 total=0 report=""
for artefact in "$@"; do
  total=$((total + 1))
  first="$source_dir/$artefact" second="$clone/$artefact"
  if [ ! -f "$second" ]; then
    report="$report $artefact: not made by the second build;"
  elif cmp -s "$first" "$second"; then
    same=$((same + 1))
    echo "identical: $artefact $(sha256sum <"$first" | cut -d' ' -f1)"
  else
    # cmp counts bytes from 1.
    byte=$(cmp "$first" "$second" 2>/dev/null | sed -n 's/.* byte \([0-9]*\),.*/\1/p')
    if [ -n "$byte" ]; then
      where="first difference at offset $((byte - 1)) ($(printf '0x%x' $((byte - 1))))"
    else
      where="one is a prefix of the other ($(wc -c <"$first") and $(wc -c <"$second") bytes)"
    fi
    echo "DIFFERENT: $artefact: $where"
    cmp -l "$first" "$second" 2>/dev/null | head -n 16 |
      sed 's/^/  offset-1, octal bytes: /' || true
    if command -v diffoscope >/dev/null; then
      diffoscope --text - "$first" "$second" 2>&1 | head -n 60 || true
    fi
    # The second build's artefact is kept for a closer look.
    kept="$source_dir/build/second-build/$artefact"
    mkdir -p "$(dirname "$kept")" && cp "$second" "$kept" &&
      echo "  the second build's is kept as $kept"
    report="$report $artefact: $where;"
  fi
done
echo "$same of $total artefacts identical"
[ "$same" -eq "$total" ] || fail "not reproducible:$report"
