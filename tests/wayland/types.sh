#!/bin/sh
# Under with_sway.sh: the built program worked from the keyboard through the compositor, keys typed
# by wtype as from a user's keyboard. GO has the focus as the window opens: Space starts the
# animation, and the red "Hello" appears on the screen (grim). Tab takes the focus to the other
# button: Space opens the colour chooser, Escape closes it, and closing the window ends the program
# with status 0. The screenshots go to SHOTS for a person to look at.
# Usage: types.sh PROGRAM SHOTS
set -eu
program=$1
shots=$2
mkdir -p "$shots"
pid=""
keyboard=""
trap 'kill -KILL $pid $keyboard 2>/dev/null || true' EXIT
fail() {
  echo "types.sh: $*" >&2
  exit 1
}
# Waits until swaymsg finds a window of the program matching CRITERIA, or until none does (with
# "gone"); false after 10 s.
await() {
  for _ in $(seq 400); do
    if swaymsg -q "[pid=$pid $1] nop" 2>/dev/null; then
      [ "${2:-}" != gone ] && return 0
    else
      [ "${2:-}" = gone ] && return 0
    fi
    sleep 0.025
  done
  return 1
}
# Pure red pixels on the whole screen, in a screenshot saved as SHOTS/NAME.png.
red_pixels() {
  grim "$shots/$1.png"
  convert "$shots/$1.png" -fill black +opaque '#FF0000' -fill white -opaque '#FF0000' \
    -format '%[fx:round(mean*w*h)]' info:
}

# A keyboard on the seat before the program starts, as on a desktop: a client that first hears of
# a keyboard when keys come binds it too late for them. Each wtype below brings its own.
wtype -s 600000 &
keyboard=$!
sleep 0.2
kill -0 "$keyboard" 2>/dev/null || fail "wtype could not make a keyboard"

"$program" &
pid=$!
await 'title="^Trial Program for Zorbel$"' || fail "the window did not show"
[ "$(red_pixels 1-opened)" = 0 ] || fail "red on the screen before GO"

wtype -k space
red=0
for _ in $(seq 50); do
  red=$(red_pixels 2-space-on-go)
  [ "$red" -lt 200 ] || break
  sleep 0.1
done
[ "$red" -ge 200 ] || fail "Space on GO: only $red red pixels on the screen; no red \"Hello\""

wtype -k Tab -k space
await 'title="^Select Color$"' || fail "Tab, then Space: the colour chooser did not open"
grim "$shots/3-chooser.png"
wtype -k Escape
await 'title="^Select Color$"' gone || fail "Escape did not close the colour chooser"

swaymsg -q "[pid=$pid] kill"
for _ in $(seq 500); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.01
done
kill -0 "$pid" 2>/dev/null && fail "the program was still running 5 s after its window was closed"
status=0
wait "$pid" || status=$?
pid=""
[ "$status" = 0 ] || fail "the program ended with status $status"
echo "types.sh: Space on GO drew the red \"Hello\"; Tab and Space opened the chooser; it ended"
