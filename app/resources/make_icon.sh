#!/bin/sh
# Render zorbel.svg into zorbel.png (256 px, for the desktop), zorbel_window.rgba (64 px as raw
# RGBA bytes, the Linux window icon: window lists draw at most that, and decoding a PNG would make
# the running program look through its toolkit's image plugins), zorbel.ico (256, 128, 64, 48, 32,
# 16 px; 32 bpp RGBA) and icons/zorbel-<size>.png, which the Linux install puts in the hicolor
# theme. In the .ico the three large sizes are stored as PNG, a tenth of their bitmaps' bytes and
# read so by every 64-bit Windows; the small ones, which title bars and lists draw, stay bitmaps.
# Needs rsvg-convert (librsvg2-bin), icotool (icoutils) and convert (imagemagick).
set -eu

here=$(cd "$(dirname "$0")" && pwd)
svg="$here/zorbel.svg"

for tool in rsvg-convert icotool convert; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "make_icon.sh: '$tool' not found" \
            "(apt-get install librsvg2-bin icoutils imagemagick)" >&2
        exit 1
    fi
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT INT TERM

for size in 256 128 64 48 32 16; do
    rsvg-convert --format=png --width="$size" --height="$size" \
        --keep-aspect-ratio --background-color=none \
        --output="$tmp/zorbel-$size.png" "$svg"
done

icotool -c -o "$tmp/zorbel.ico" \
    -r "$tmp/zorbel-256.png" -r "$tmp/zorbel-128.png" -r "$tmp/zorbel-64.png" \
    "$tmp/zorbel-48.png" \
    "$tmp/zorbel-32.png" "$tmp/zorbel-16.png"

cp "$tmp/zorbel.ico" "$here/zorbel.ico"
cp "$tmp/zorbel-256.png" "$here/zorbel.png"
convert "$tmp/zorbel-64.png" -depth 8 "rgba:$here/zorbel_window.rgba"
mkdir -p "$here/icons"
for size in 256 128 64 48 32 16; do
    cp "$tmp/zorbel-$size.png" "$here/icons/zorbel-$size.png"
done
# The temporary directory is removed by the trap.
echo "wrote $here/zorbel.ico, $here/zorbel.png, $here/zorbel_window.rgba and $here/icons/"
