#!/bin/sh
# Runs a command (with_weston.sh and a test suite) up to three times while it hangs, each time for
# at most $1 seconds; any other end, a failure too, is final. Qt 6.4's Wayland client can hang
# while a QApplication is destroyed (its display waits for its event thread, which waits in
# wl_display_read_events): the in-process suites destroy one per test, and about half the runs
# hangs on this machine, in a test that passes. Each hang is reported.
set -u
limit=$1
shift
for attempt in 1 2 3; do
  status=0
  timeout -k 5 "$limit" "$@" || status=$?
  [ "$status" = 124 ] || [ "$status" = 137 ] || exit "$status"
  echo "retry_on_hang.sh: run $attempt hung for $limit s (Qt's Wayland teardown); running again" >&2
done
echo "retry_on_hang.sh: hung three times" >&2
exit 1
