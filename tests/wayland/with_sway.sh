#!/bin/sh
# Runs a command as a client of a Wayland compositor of its own that other programs can drive from
# outside, as a user's desktop does: sway's headless backend with the pixman renderer, whose
# windows swaymsg closes, wtype types into and grim photographs. Windows float at the size they
# ask for. sway refuses to run as root, so under root it runs as an unprivileged user made for
# the tests (zorbel-test); the command keeps the caller's user. The command gets SWAYSOCK and
# WAYLAND_DISPLAY (the socket's full path) and a runtime folder of its own; both folders are
# removed after it. Ends with the command's status; with a tool missing, says which and fails.
set -eu
. "$(dirname "$0")/await_compositor.sh"
for tool in sway:sway swaymsg:sway wtype:wtype grim:grim; do
  if ! command -v "${tool%%:*}" >/dev/null 2>&1; then
    echo "with_sway.sh: ${tool%%:*} is needed (Debian: apt-get install ${tool#*:})" >&2
    exit 1
  fi
done
as_user=""
if [ "$(id -u)" = 0 ]; then
  user=zorbel-test
  if ! id "$user" >/dev/null 2>&1; then
    useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$user"
  fi
  as_user="setpriv --reuid=$user --regid=$user --clear-groups"
fi
compositor=$(mktemp -d /tmp/zorbel-sway-XXXXXX)
client=$(mktemp -d /tmp/zorbel-sway-client-XXXXXX)
chmod 700 "$compositor" "$client"
sway_pid=""
cleanup() {
  [ -n "$sway_pid" ] && kill "$sway_pid" 2>/dev/null && wait "$sway_pid" 2>/dev/null || true
  rm -rf "$compositor" "$client"
}
trap cleanup EXIT INT TERM
cat >"$compositor/config" <<'EOF'
xwayland disable
output HEADLESS-1 resolution 1280x1024 position 0 0
for_window [title=".*"] floating enable
EOF
[ -z "$as_user" ] || chown "$user" "$compositor" "$compositor/config"
# shellcheck disable=SC2086  # as_user is split into words on purpose
env -i PATH="$PATH" HOME="$compositor" XDG_RUNTIME_DIR="$compositor" WLR_BACKENDS=headless \
  WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman $as_user sway --config "$compositor/config" \
  >"$client/sway.log" 2>&1 &
sway_pid=$!
await_compositor sway "$sway_pid" "$client/sway.log" "$compositor/sway-ipc.*.sock" \
  "$compositor/wayland-?"
SWAYSOCK=$(ls "$compositor"/sway-ipc.*.sock)
WAYLAND_DISPLAY=$(ls "$compositor"/wayland-?)
export SWAYSOCK WAYLAND_DISPLAY XDG_RUNTIME_DIR="$client" HOME="$client" QT_QPA_PLATFORM=wayland
unset DISPLAY
status=0
"$@" || status=$?
exit "$status"
