#!/bin/sh
# Runs a command, then writes to FILE the CPU time that it and all it started took, as the shell's
# `times` counts its children (the second line), which tells a step that waits from one that
# works; what runs beside it is never counted with it.
#   cpu_time.sh FILE COMMAND...
set -u
file=$1
shift
mkdir -p "$(dirname "$file")"
status=0
"$@" || status=$?
times >"$file"
exit "$status"
