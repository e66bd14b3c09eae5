// The chooser's colour arithmetic, in whole numbers so that a colour reads the same every time.
// Colours are 0xRRGGBB; hue runs 0-239, saturation and luminance 0-240, channels 0-255.

export const HLS_MAX = 240;
export const MAX_HUE = HLS_MAX - 1;
export const RGB_MAX = 255;

export const div = (a, b) => Math.trunc(a / b);
export const clamp = (v, lo, hi) => Math.min(hi, Math.max(lo, v));
export const channels = (rgb) => [(rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff];
export const pack = (r, g, b) => (r << 16) | (g << 8) | b;
export const css = (rgb) => "#" + rgb.toString(16).padStart(6, "0");

// A value from 0 to `max` for `offset` along `span`, and back.
export const scale = (offset, span, max) =>
  span <= 1 ? 0 : clamp(Math.round((offset * max) / (span - 1)), 0, max);
export const unscale = (value, span, max) => (value * (span - 1)) / max;

// {hue, sat, lum} of a colour; hue is null for a grey, which has none.
export function rgbToHls(rgb) {
  const [r, g, b] = channels(rgb);
  const max = Math.max(r, g, b);
  const min = Math.min(r, g, b);
  const lum = div((max + min) * HLS_MAX + RGB_MAX, 2 * RGB_MAX);
  if (max === min) return {hue: null, sat: 0, lum};
  const range = max - min;
  const sum = max + min;
  const sat = lum <= HLS_MAX / 2
    ? div(range * HLS_MAX + div(sum, 2), sum)
    : div(range * HLS_MAX + div(2 * RGB_MAX - sum, 2), 2 * RGB_MAX - sum);
  const delta = (c) => div((max - c) * (HLS_MAX / 6) + div(range, 2), range);
  let hue;
  if (r === max) hue = delta(b) - delta(g);
  else if (g === max) hue = HLS_MAX / 3 + delta(r) - delta(b);
  else hue = (2 * HLS_MAX) / 3 + delta(g) - delta(r);
  return {hue: ((hue % HLS_MAX) + HLS_MAX) % HLS_MAX, sat, lum};
}

function hueToLevel(n1, n2, hue) {
  if (hue < 0) hue += HLS_MAX;
  if (hue > HLS_MAX) hue -= HLS_MAX;
  const sixth = HLS_MAX / 6;
  if (hue < sixth) return n1 + div((n2 - n1) * hue + HLS_MAX / 12, sixth);
  if (hue < HLS_MAX / 2) return n2;
  if (hue < (2 * HLS_MAX) / 3) {
    return n1 + div((n2 - n1) * ((2 * HLS_MAX) / 3 - hue) + HLS_MAX / 12, sixth);
  }
  return n1;
}

export function hlsToRgb(hue, sat, lum) {
  const level = (v) => clamp(div(v * RGB_MAX + HLS_MAX / 2, HLS_MAX), 0, RGB_MAX);
  if (sat === 0) {
    const grey = level(lum);
    return pack(grey, grey, grey);
  }
  const n2 = lum <= HLS_MAX / 2
    ? div(lum * (HLS_MAX + sat) + HLS_MAX / 2, HLS_MAX)
    : lum + sat - div(lum * sat + HLS_MAX / 2, HLS_MAX);
  const n1 = 2 * lum - n2;
  return pack(level(hueToLevel(n1, n2, hue + HLS_MAX / 3)), level(hueToLevel(n1, n2, hue)),
    level(hueToLevel(n1, n2, hue - HLS_MAX / 3)));
}

// An element with its class and attributes, for the chooser's parts.
export function element(tag, className, attributes) {
  const e = document.createElement(tag);
  if (className) e.className = className;
  // (Not a destructuring for-of: emscripten's script optimiser cannot print one.)
  Object.entries(attributes || {}).forEach((entry) => e.setAttribute(entry[0], entry[1]));
  return e;
}
