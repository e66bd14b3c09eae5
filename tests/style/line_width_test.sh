#!/bin/sh
# Every line of the project's code (the page's scripts and styles too), CMake, scripts and
# architecture map is at most 100 columns wide, counted in characters: fails naming each wider
# line.
#   line_width_test.sh <source folder>
set -eu
cd "$1"
wide=$(find app bench cmake packaging tests toolkit tools .ci zorbel CMakeLists.txt \
  docs/architecture.md -type f \( -name '*.c' -o -name '*.cc' -o -name '*.cpp' -o -name '*.h' \
  -o -name '*.hpp' -o -name 'CMakeLists.txt' -o -name '*.cmake' -o -name '*.sh' -o -name '*.md' \
  -o -name '*.js' -o -name '*.mjs' -o -name '*.css' -o -name '*.html.in' \
  -o -path .ci/run -o -path zorbel \) -print0 | sort -z |
  xargs -0 env LC_ALL=C.UTF-8 grep -nE '^.{101,}' | cut -c1-140 || true)
if [ -n "$wide" ]; then
  printf 'FAILED: lines wider than 100 columns:\n%s\n' "$wide" >&2
  exit 1
fi
echo "every line at most 100 columns"
