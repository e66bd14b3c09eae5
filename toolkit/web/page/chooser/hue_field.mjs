// The chooser's hue and saturation field and its luminance bar, each a slider drawn on a canvas
// sized in device pixels, so it stays sharp at any zoom, worked by pointer and keys. They read
// the chooser's state ({hue, sat, lum}) and ask it for a new one through `set(hue, sat, lum)`.
import {HLS_MAX, MAX_HUE, channels, clamp, css, div, element, hlsToRgb, scale, unscale}
  from "./colour.mjs";

// The field shows every hue and saturation at half luminance.
const FIELD_LUM = HLS_MAX / 2;
const FIELD_SIZE = {width: 176, height: 150};
const BAR_SIZE = {width: 12, height: 150};

function slider(key, className, size, name, max) {
  const part = element("div", className, {
    role: "slider", tabindex: "0", "aria-label": name, "aria-valuemin": "0",
    "aria-valuemax": String(max), "aria-orientation": "vertical", "data-name": key,
  });
  const canvas = element("canvas", "zc-canvas", {"aria-hidden": "true"});
  canvas.style.width = `${size.width}px`;
  canvas.style.height = `${size.height}px`;
  part.append(canvas);
  return {part, canvas};
}

function sizeCanvas(canvas, size, ratio) {
  canvas.width = Math.round(size.width * ratio);
  canvas.height = Math.round(size.height * ratio);
  return canvas.getContext("2d");
}

// The spectrum depends only on the canvas's size: made once for each pixel ratio.
function spectrumImage(context, width, height) {
  const image = context.createImageData(width, height);
  const data = image.data;
  for (let y = 0; y < height; ++y) {
    const s = scale(height - 1 - y, height, HLS_MAX);
    for (let x = 0; x < width; ++x) {
      const [r, g, b] = channels(hlsToRgb(scale(x, width, MAX_HUE), s, FIELD_LUM));
      const at = (y * width + x) * 4;
      data[at] = r;
      data[at + 1] = g;
      data[at + 2] = b;
      data[at + 3] = 255;
    }
  }
  return image;
}

// A cross with an open centre, so the colour under it stays visible; whole device pixels.
function paintCross(context, x, y, ratio) {
  const thick = Math.max(1, Math.round(2 * ratio));
  const gap = Math.round(3 * ratio);
  const arm = Math.round(7 * ratio);
  const half = div(thick, 2);
  context.fillStyle = "#000";
  context.fillRect(x - gap - arm, y - half, arm, thick);
  context.fillRect(x + gap + 1, y - half, arm, thick);
  context.fillRect(x - half, y - gap - arm, thick, arm);
  context.fillRect(x - half, y + gap + 1, thick, arm);
}

// Clicks and drags; the pointer is captured while the button is down.
function drag(part, canvas, pickAt) {
  const at = (event) => {
    // From the drawing's corner, inside the canvas's border.
    const box = canvas.getBoundingClientRect();
    pickAt(event.clientX - box.left - canvas.clientLeft,
        event.clientY - box.top - canvas.clientTop);
  };
  part.addEventListener("pointerdown", (event) => {
    if (event.button !== 0) return;
    part.focus();
    part.setPointerCapture(event.pointerId);
    at(event);
    event.preventDefault();
  });
  part.addEventListener("pointermove", (event) => {
    if (part.hasPointerCapture(event.pointerId)) at(event);
  });
}

// Arrow keys move by one, or by ten with Shift or Ctrl.
const keyStep = (event) => (event.shiftKey || event.ctrlKey ? 10 : 1);

function workField(field, state, set) {
  drag(field.part, field.canvas, (x, y) => {
    const width = FIELD_SIZE.width;
    const height = FIELD_SIZE.height;
    set(scale(clamp(x, 0, width - 1), width, MAX_HUE),
      scale(height - 1 - clamp(y, 0, height - 1), height, HLS_MAX), state.lum);
  });
  field.part.addEventListener("keydown", (event) => {
    const step = keyStep(event);
    const move = {
      ArrowLeft: [-step, 0], ArrowRight: [step, 0], ArrowUp: [0, step], ArrowDown: [0, -step],
    }[event.key];
    if (!move) return;
    event.preventDefault();
    set(state.hue + move[0], state.sat + move[1], state.lum);
  });
}

function workBar(bar, state, set) {
  drag(bar.part, bar.canvas, (x, y) => {
    const height = BAR_SIZE.height;
    set(state.hue, state.sat, scale(height - 1 - clamp(y, 0, height - 1), height, HLS_MAX));
  });
  bar.part.addEventListener("keydown", (event) => {
    const step = keyStep(event);
    const lum = state.lum;
    const target = {
      ArrowUp: lum + step, ArrowRight: lum + step, ArrowDown: lum - step,
      ArrowLeft: lum - step, PageUp: lum + 16, PageDown: lum - 16, Home: HLS_MAX, End: 0,
    }[event.key];
    if (target === undefined) return;
    event.preventDefault();
    set(state.hue, state.sat, target);
  });
}

// The field and the bar side by side, in `element`; `paint()` shows the state, `setRatio(r)`
// paints them for a new pixel ratio.
export function hueField(say, state, set) {
  const field = slider("hue_sat_field", "zc-field", FIELD_SIZE, say("Hue and saturation"),
    MAX_HUE);
  field.part.removeAttribute("aria-orientation");
  const bar = slider("luminance_bar", "zc-bar", BAR_SIZE, say("Luminance"), HLS_MAX);
  const arrow = element("div", "zc-arrow", {"aria-hidden": "true"});
  bar.part.append(arrow);
  const box = element("div", "zc-spectrum");
  box.append(field.part, bar.part);
  workField(field, state, set);
  workBar(bar, state, set);
  let ratio = 1;
  let image = null;
  const paint = () => {
    const context = field.canvas.getContext("2d");
    const width = field.canvas.width;
    const height = field.canvas.height;
    context.putImageData(image, 0, 0);
    paintCross(context, Math.round(unscale(state.hue, width, MAX_HUE)),
      Math.round(height - 1 - unscale(state.sat, height, HLS_MAX)), ratio);
    const shades = bar.canvas.getContext("2d");
    for (let y = 0; y < bar.canvas.height; ++y) {
      const lum = scale(bar.canvas.height - 1 - y, bar.canvas.height, HLS_MAX);
      shades.fillStyle = css(hlsToRgb(state.hue, state.sat, lum));
      shades.fillRect(0, y, bar.canvas.width, 1);
    }
    // The stylesheet places the arrow from the level's offset down the bar.
    arrow.style.setProperty("--zc-level",
      `${unscale(HLS_MAX - state.lum, BAR_SIZE.height, HLS_MAX)}px`);
    field.part.setAttribute("aria-valuenow", String(state.hue));
    field.part.setAttribute("aria-valuetext", say.fill("hue %1, saturation %2", state.hue,
      state.sat));
    bar.part.setAttribute("aria-valuenow", String(state.lum));
  };
  const setRatio = (now) => {
    ratio = now;
    const context = sizeCanvas(field.canvas, FIELD_SIZE, ratio);
    image = spectrumImage(context, field.canvas.width, field.canvas.height);
    sizeCanvas(bar.canvas, BAR_SIZE, ratio);
  };
  return {element: box, paint, setRatio};
}
