#!/bin/sh
# Under with_weston.sh: the Linux build starts on Qt's Wayland plugin and keeps running with its
# window on the screen. The screenshot (weston-screenshooter) goes to SHOT for a person to look
# at; the check is that the window's face colour covers at least its client area (553 x 403).
set -eu
program=$1
shot=$2
"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
cd "$XDG_RUNTIME_DIR"
face=0
for _ in 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20; do
  sleep 0.5
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "shows_window.sh: the program ended on Wayland" >&2
    exit 1
  fi
  rm -f wayland-screenshot-*.png
  weston-screenshooter >/dev/null 2>&1 || continue
  face=$(convert wayland-screenshot-*.png -fill black +opaque '#EFEFEF' -fill white \
    -opaque '#EFEFEF' -format '%[fx:round(mean*w*h)]' info:)
  [ "$face" -ge $((553 * 403)) ] && break
done
cp wayland-screenshot-*.png "$shot" 2>/dev/null || true
if [ "$face" -lt $((553 * 403)) ]; then
  echo "shows_window.sh: only $face pixels of the window's face colour on the screen" >&2
  exit 1
fi
