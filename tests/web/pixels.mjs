// Pictures of the page as pixels, and the measures the tests take of them: which colour is
// where, and the smallest rectangle holding the pixels that match.
import {decodePng} from "./png.mjs";

export class Picture {
  // RGBA bytes, four a pixel, row by row.
  constructor(width, height, data) {
    this.width = width;
    this.height = height;
    this.data = data;
  }

  static fromPng(bytes) {
    const {width, height, data} = decodePng(bytes);
    return new Picture(width, height, data);
  }

  // [r, g, b] at a pixel.
  at(x, y) {
    const i = (y * this.width + x) * 4;
    return [this.data[i], this.data[i + 1], this.data[i + 2]];
  }

  crop({x, y, width, height}) {
    const data = Buffer.alloc(width * height * 4);
    for (let row = 0; row < height; ++row) {
      const from = ((y + row) * this.width + x) * 4;
      Buffer.from(this.data.buffer, this.data.byteOffset, this.data.length)
          .copy(data, row * width * 4, from, from + width * 4);
    }
    return new Picture(width, height, data);
  }

  equals(other) {
    return this.width === other.width && this.height === other.height &&
        Buffer.compare(Buffer.from(this.data), Buffer.from(other.data)) === 0;
  }

  get area() {
    return {x: 0, y: 0, width: this.width, height: this.height};
  }
}

export const WHITE = [255, 255, 255];
export const RED = [255, 0, 0];

export const sameColour = (p, q) => p[0] === q[0] && p[1] === q[1] && p[2] === q[2];
export const isRed = ([r, g, b]) => r >= 200 && g <= 80 && b <= 80;
export const isDark = ([r, g, b]) => r + g + b < 3 * 96;

// Whether p is a mix of a and b, within three steps of each stored value, mixed in the space
// that `decode` takes stored values to and `encode` brings back from.
function isMix(p, a, b, decode, encode) {
  let widest = 0;
  for (let c = 1; c < 3; ++c) {
    if (Math.abs(a[c] - b[c]) > Math.abs(a[widest] - b[widest])) widest = c;
  }
  if (a[widest] === b[widest]) return sameColour(p, a);
  const t = (decode(p[widest]) - decode(b[widest])) / (decode(a[widest]) - decode(b[widest]));
  if (t < -0.01 || t > 1.01) return false;
  for (let c = 0; c < 3; ++c) {
    const mixed = encode(decode(b[c]) + t * (decode(a[c]) - decode(b[c])));
    if (Math.abs(p[c] - mixed) > 3) return false;
  }
  return true;
}

// A colour between a and b, as the smoothed edge of text in a drawn on b is: mixed straight from
// the stored values, or in linear light as a gamma-correcting rasteriser does.
export function isBlend(p, a, b) {
  const stored = (v) => v;
  const toLight = (v) => Math.pow(v / 255, 2.2);
  const fromLight = (v) => 255 * Math.pow(Math.max(v, 0), 1 / 2.2);
  return isMix(p, a, b, stored, stored) || isMix(p, a, b, toLight, fromLight);
}

export const contains = (r, x, y) =>
  x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
export const grown = (r, by) =>
  ({x: r.x - by, y: r.y - by, width: r.width + 2 * by, height: r.height + 2 * by});
export const scaled = (r, k) =>
  ({x: r.x * k, y: r.y * k, width: r.width * k, height: r.height * k});
export const describe = (r) => (r ? `${r.width}x${r.height} at (${r.x}, ${r.y})` : "nothing");

// The smallest rectangle inside `area`, outside `skip`, holding every pixel that matches.
export function bounds(picture, area, match, skip = []) {
  let left = Infinity;
  let top = Infinity;
  let right = -1;
  let bottom = -1;
  const x0 = Math.max(0, area.x);
  const y0 = Math.max(0, area.y);
  const x1 = Math.min(picture.width, area.x + area.width);
  const y1 = Math.min(picture.height, area.y + area.height);
  for (let y = y0; y < y1; ++y) {
    for (let x = x0; x < x1; ++x) {
      if (skip.some((r) => contains(r, x, y)) || !match(picture.at(x, y))) continue;
      left = Math.min(left, x);
      top = Math.min(top, y);
      right = Math.max(right, x);
      bottom = Math.max(bottom, y);
    }
  }
  return right < 0 ? null : {x: left, y: top, width: right - left + 1, height: bottom - top + 1};
}

// How many pixels outside `skip` match.
export function countOutside(picture, skip, match) {
  let count = 0;
  for (let y = 0; y < picture.height; ++y) {
    for (let x = 0; x < picture.width; ++x) {
      if (!skip.some((r) => contains(r, x, y)) && match(picture.at(x, y))) ++count;
    }
  }
  return count;
}
