# shellcheck shell=sh
# Sourced by with_weston.sh and with_sway.sh: waits until the compositor started as PID has made
# what the patterns name (expanded anew at each try), or fails with its log after 10 s or once it
# has ended. Usage: await_compositor NAME PID LOG PATTERN...
await_compositor() {
  compositor_name=$1
  compositor_pid=$2
  compositor_log=$3
  shift 3
  tries=0
  # shellcheck disable=SC2048,SC2086  # the patterns are expanded on purpose
  until ls $* >/dev/null 2>&1; do
    tries=$((tries + 1))
    if [ "$tries" -gt 200 ] || ! kill -0 "$compositor_pid" 2>/dev/null; then
      echo "$(basename "$0"): $compositor_name did not start:" >&2
      cat "$compositor_log" >&2 || true
      exit 1
    fi
    sleep 0.05
  done
}
