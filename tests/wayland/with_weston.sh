#!/bin/sh
# Runs a command as a client of a Wayland compositor of its own: weston's headless backend with
# the pixman renderer, in a runtime folder made for the run and removed after it, with Qt's
# Wayland plugin asked for. Screenshots are allowed (weston --debug), so that the command can
# take them with weston-screenshooter. Ends with the command's status; with no weston, says so
# and fails.
set -eu
. "$(dirname "$0")/await_compositor.sh"
if ! command -v weston >/dev/null 2>&1; then
  echo "with_weston.sh: weston is needed (Debian: apt-get install weston)" >&2
  exit 1
fi
runtime=$(mktemp -d /tmp/zorbel-wayland-XXXXXX)
chmod 700 "$runtime"
weston_pid=""
cleanup() {
  [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null || true
  rm -rf "$runtime"
}
trap cleanup EXIT INT TERM
export XDG_RUNTIME_DIR="$runtime" HOME="$runtime"
# No on-screen keyboard: test automation types itself.
printf '[core]\nidle-time=0\n[input-method]\npath=\n' >"$runtime/weston.ini"
weston --config="$runtime/weston.ini" --backend=headless-backend.so --use-pixman \
  --socket=zorbel-test --width=1280 --height=1024 --shell=desktop-shell.so --debug \
  --log="$runtime/weston.log" >/dev/null 2>&1 &
weston_pid=$!
await_compositor weston "$weston_pid" "$runtime/weston.log" "$runtime/zorbel-test"
export WAYLAND_DISPLAY=zorbel-test QT_QPA_PLATFORM=wayland
# The headless compositor has no seat, and Qt's Wayland text input takes a key event sent by test
# automation without one for a crash; a desktop always has a seat. No input method, then.
export QT_IM_MODULE=none
unset DISPLAY
status=0
"$@" || status=$?
exit "$status"
