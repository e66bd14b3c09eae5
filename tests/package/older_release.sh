#!/bin/sh
# Builds this tree as an older release, in its own build tree, and packs it: what the upgrade
# tests install first. Optimised less than a release, as only its version matters to them.
#   older_release.sh SOURCE_DIR PRESET BUILD_TREE VERSION
set -eu
source_dir=$1 preset=$2 tree=$3 version=$4
log="$tree.log"
cd "$source_dir"
if cmake --preset "$preset" -B "$tree" -DZORBEL_VERSION_OVERRIDE="$version" \
     -DZORBEL_BUILD_TESTS=OFF -DCMAKE_CXX_FLAGS_RELEASE="-O1 -DNDEBUG" >"$log" 2>&1 &&
   cmake --build "$tree" --target zorbel_project >>"$log" 2>&1 &&
   (cd "$tree" && cpack >>"$log" 2>&1); then
  echo "packed $version in $tree/packages"
else
  printf 'FAILED: the older release %s did not build: %s\n' "$version" \
    "$(tail -n 5 "$log" | tr '\n' ' ')" >&2
  exit 1
fi
