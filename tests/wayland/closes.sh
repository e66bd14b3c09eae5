#!/bin/sh
# Under with_sway.sh: the built program closed by the compositor, as a user closes its window on a
# Wayland desktop, RUNS times over, each ending with status 0 within LIMIT seconds of the close.
# Every other run is on a busy machine: the program kept to one CPU, and Qt's threads that read
# the Wayland connection (WaylandEventThread) at the lowest priority, so that they get the CPU only
# once the main thread waits. That is where the teardown of Qt 6.4's Wayland client hung when the
# program ended before such a thread had come to poll. Every other pair of runs is closed a moment
# after the window shows, the rest at once. A program still running at LIMIT has its threads'
# stacks shown (when gdb is there) and is killed.
# Usage: closes.sh PROGRAM RUNS LIMIT
set -eu
program=$1
runs=$2
limit=$3
title="Trial Program for Zorbel"
pid=""
trap '[ -z "$pid" ] || kill -KILL "$pid" 2>/dev/null || true' EXIT
now_ms() { date +%s%3N; }
# The first CPU this may use, for the busy runs.
cpu=$(awk '/^Cpus_allowed_list/ { split($2, first, /[-,]/); print first[1] }' /proc/self/status)

failed=0
slowest=0
run=1
while [ "$run" -le "$runs" ]; do
  "$program" &
  pid=$!
  tries=0
  until swaymsg -q "[pid=$pid title=\"^$title\$\"] nop" 2>/dev/null; do
    tries=$((tries + 1))
    if [ "$tries" -gt 400 ] || ! kill -0 "$pid" 2>/dev/null; then
      echo "closes.sh: run $run: the window did not show" >&2
      exit 1
    fi
    sleep 0.025
  done
  if [ $((run % 2)) = 0 ]; then
    taskset -a -p -c "$cpu" "$pid" >/dev/null
    readers=0
    for task in /proc/"$pid"/task/*; do
      [ "$(cat "$task/comm")" = WaylandEventThr ] || continue
      renice -n 19 -p "${task##*/}" >/dev/null
      readers=$((readers + 1))
    done
    if [ "$readers" = 0 ]; then
      echo "closes.sh: run $run: none of Qt's Wayland threads (WaylandEventThread) found" >&2
      exit 1
    fi
  fi
  [ $((run % 4)) -lt 2 ] || sleep 0.3
  swaymsg -q "[pid=$pid] kill"
  closed=$(now_ms)
  while kill -0 "$pid" 2>/dev/null && [ $(($(now_ms) - closed)) -lt $((limit * 1000)) ]; do
    sleep 0.01
  done
  if kill -0 "$pid" 2>/dev/null; then
    echo "closes.sh: run $run: the program was still running $limit s after the close" >&2
    if command -v gdb >/dev/null 2>&1; then
      gdb -p "$pid" -batch -ex "thread apply all bt" 2>/dev/null | grep -E '^(Thread|#)' >&2 || true
    fi
    kill -KILL "$pid"
  fi
  status=0
  wait "$pid" || status=$?
  took=$(($(now_ms) - closed))
  pid=""
  if [ "$status" != 0 ]; then
    echo "closes.sh: run $run: the program ended with status $status" >&2
    failed=$((failed + 1))
  fi
  [ "$took" -le "$slowest" ] || slowest=$took
  run=$((run + 1))
done
echo "closes.sh: $((runs - failed)) of $runs closes ended with status 0" \
  "($((runs / 2)) of them on a busy machine); the slowest took $slowest ms"
[ "$failed" = 0 ]
