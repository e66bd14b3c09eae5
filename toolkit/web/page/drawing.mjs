// The canvas's drawing: the program's colours and fonts in the page's terms, and a form's drawing
// surface, a <canvas> over its client area made at the first drawing, at the screen's pixel
// density, keeping its drawing when the density changes.
import {TEXT_MEASURE} from "./protocol.mjs";

// Colours: the program's are 0x00BBGGRR, the page's 0xRRGGBB.
export const rgb = (bgr) => ((bgr & 0xff) << 16) | (bgr & 0xff00) | ((bgr >> 16) & 0xff);
export const bgr = rgb;
export const css = (color) => "#" + rgb(color).toString(16).padStart(6, "0");

// Fonts as the program gives them: a family ("" the page's own), a height (negative: the
// character height in pixels; positive: the cell's, internal leading included; 0: the default)
// and style bits (1 bold, 2 italic, 4 underline, 8 strike-out).
const DEFAULT_FAMILY = "sans-serif";
const DEFAULT_SIZE = 12;
let measuring = null;

const family = (name) => name ? JSON.stringify(name) + ", " + DEFAULT_FAMILY : DEFAULT_FAMILY;

function metrics(text, font) {
  if (measuring === null) measuring = document.createElement("canvas").getContext("2d");
  measuring.font = font;
  const m = measuring.measureText(text);
  const ascent = Math.round(m.fontBoundingBoxAscent);
  const descent = Math.round(m.fontBoundingBoxDescent);
  return {width: Math.round(m.width), ascent, cell: ascent + descent};
}

export function fontCss(name, height, style) {
  const prefix = (style & 2 ? "italic " : "") + (style & 1 ? "bold " : "");
  const families = family(name);
  if (height < 0) return prefix + -height + "px " + families;
  if (height === 0) return prefix + DEFAULT_SIZE + "px " + families;
  // The largest size whose cell is no taller than the height asked for.
  let size = height;
  for (; size > 1; --size) {
    if (metrics("Hg", prefix + size + "px " + families).cell <= height) break;
  }
  return prefix + size + "px " + families;
}

// A font's ascent and cell height, which do not depend on the text: measured once a font.
const cells = new Map();
function cell(font) {
  let found = cells.get(font);
  if (found === undefined) {
    const m = metrics("", font);
    found = {ascent: m.ascent, height: m.cell};
    cells.set(font, found);
  }
  return found;
}

export function measure(text, font, what) {
  const m = metrics(text, font);
  return what === TEXT_MEASURE.WIDTH ? m.width : m.cell;
}

// Fits the surface of a form (a part of frames.mjs, with its client area and size) to its size
// and the screen's density, keeping what it shows.
export function fitCanvas(part) {
  const ratio = window.devicePixelRatio || 1;
  const width = part.width || 0;
  const height = part.height || 0;
  const old = part.canvas.width > 0 && part.context ? part.canvas : null;
  let copy = null;
  if (old) {
    copy = document.createElement("canvas");
    copy.width = old.width;
    copy.height = old.height;
    copy.getContext("2d").drawImage(old, 0, 0);
  }
  part.canvas.width = Math.round(width * ratio);
  part.canvas.height = Math.round(height * ratio);
  part.canvas.style.width = width + "px";
  part.canvas.style.height = height + "px";
  part.context = part.canvas.getContext("2d");
  // A canvas made anew has its context's settings back at their defaults.
  part.font = null;
  if (copy) part.context.drawImage(copy, 0, 0, part.canvas.width, part.canvas.height);
  part.context.setTransform(ratio, 0, 0, ratio, 0, 0);
}

function watchDensity(part) {
  const query = matchMedia("(resolution: " + (window.devicePixelRatio || 1) + "dppx)");
  query.addEventListener("change", () => {
    if (!part.canvas) return;
    fitCanvas(part);
    watchDensity(part);
  }, {once: true});
}

function surface(part) {
  if (part.canvas === null) {
    part.canvas = document.createElement("canvas");
    part.canvas.className = "zw-canvas";
    part.client.prepend(part.canvas);
    fitCanvas(part);
    watchDensity(part);
  }
  return part.context;
}

export function fill(part, left, top, right, bottom, color) {
  const context = surface(part);
  context.fillStyle = color;
  context.fillRect(left, top, right - left, bottom - top);
}

// A tick draws text twice: the surface keeps its font between draws, and the text is measured
// on it, once.
export function text(part, x, y, words, font, color, cellColor) {
  const context = surface(part);
  if (part.font !== font) {
    context.font = font;
    context.textBaseline = "alphabetic";
    part.font = font;
  }
  const box = cell(font);
  if (cellColor !== null) {
    context.fillStyle = cellColor;
    context.fillRect(x, y, Math.round(context.measureText(words).width), box.height);
  }
  context.fillStyle = color;
  context.fillText(words, x, y + box.ascent);
}
