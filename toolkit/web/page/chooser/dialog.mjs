// The browser's colour chooser: a modal <dialog> with the basic and custom colour grids
// (grid.mjs), the hue and saturation field and the luminance bar (hue_field.mjs), number fields
// kept in step, "Add to Custom Colors", OK and Cancel. It stores nothing.
import {CUSTOM_COLORS} from "../protocol.mjs";
import {HLS_MAX, MAX_HUE, RGB_MAX, channels, clamp, css, element, hlsToRgb, pack, rgbToHls}
  from "./colour.mjs";
import {BASIC_NAMES, BASIC_RGB, colourGrid} from "./grid.mjs";
import {hueField} from "./hue_field.mjs";

const NUMBERS = [
  ["hue", "Hue:", MAX_HUE], ["sat", "Sat:", HLS_MAX], ["lum", "Lum:", HLS_MAX],
  ["red", "Red:", RGB_MAX], ["green", "Green:", RGB_MAX], ["blue", "Blue:", RGB_MAX],
];

let serial = 0;

function checkRequest(host, request, done) {
  const where = "openColorChooser";
  if (!(host instanceof Element)) throw new TypeError(`${where}: host is not an element`);
  // A modal dialog can only be shown from within the document.
  if (!host.isConnected) throw new Error(`${where}: host is not in the page`);
  if (typeof done !== "function") throw new TypeError(`${where}: done is not a function`);
  if (request === null || typeof request !== "object") {
    throw new TypeError(`${where}: request is not an object`);
  }
  const isRgb = (v) => Number.isInteger(v) && v >= 0 && v <= 0xffffff;
  if (!isRgb(request.color)) {
    throw new RangeError(`${where}: request.color is not 0xRRGGBB: ${request.color}`);
  }
  const custom = request.custom;
  if (!Array.isArray(custom) || custom.length !== CUSTOM_COLORS || !custom.every(isRgb)) {
    throw new RangeError(`${where}: request.custom is not ${CUSTOM_COLORS} colours 0xRRGGBB`);
  }
  const words = request.words;
  if (words !== undefined && words !== null && typeof words !== "object") {
    throw new TypeError(`${where}: request.words is not an object`);
  }
}

// The chooser's words: `say(text)` in the catalogue's language where it has them, and
// `say.fill(template, ...values)` with %1, %2... filled in.
function sayer(words) {
  const say = (text) =>
    typeof words[text] === "string" && Object.prototype.hasOwnProperty.call(words, text)
      ? words[text] : text;
  say.fill = (template, ...values) =>
    values.reduce((text, v, i) => text.split(`%${i + 1}`).join(String(v)), say(template));
  return say;
}

function button(say, key, text, className) {
  const made = element("button", className, {type: "button", "data-name": key});
  made.textContent = say(text);
  return made;
}

// The title bar, with a close box out of the tab order as a title bar's is: Escape does the same.
function titleBar(say, id, title) {
  const bar = element("div", "zc-title-bar");
  const caption = element("span", "zc-title", {id: `${id}-title`});
  caption.textContent = say(title || "Color");
  const closeBox = element("button", "zc-close", {
    type: "button", tabindex: "-1", "aria-label": say("Close"), "data-name": "close",
  });
  closeBox.textContent = "\u2715";
  bar.append(caption, closeBox);
  return {bar, closeBox};
}

// The six number fields, by key, in their box.
function numberFields(say, id) {
  const box = element("div", "zc-numbers");
  const fields = {};
  NUMBERS.forEach(([key, label, max]) => {
    const labelElement = element("label", "zc-number-label", {for: `${id}-${key}`});
    labelElement.textContent = say(label);
    const field = element("input", "zc-number", {
      id: `${id}-${key}`, type: "text", inputmode: "numeric", autocomplete: "off",
      spellcheck: "false", maxlength: "3", role: "spinbutton", "aria-valuemin": "0",
      "aria-valuemax": String(max), "data-name": key,
    });
    field.zcMax = max;
    const pair = element("div", "zc-pair");
    pair.append(labelElement, field);
    box.append(pair);
    fields[key] = field;
  });
  return {box, fields};
}

const numberOf = (field) => {
  const digits = field.value.replace(/\D/g, "");
  return digits === "" ? 0 : clamp(parseInt(digits, 10), 0, field.zcMax);
};

function showNumber(field, value) {
  field.setAttribute("aria-valuenow", String(value));
  // A field being typed into keeps what is typed, and its caret.
  if (document.activeElement === field && field.zcEditing) return;
  if (field.value !== String(value)) field.value = String(value);
}

// Typing and the arrow keys in the number fields; `edited(field)` takes the new value.
function workNumbers(fields, edited, show) {
  for (const field of Object.values(fields)) {
    field.addEventListener("input", () => {
      // Digits only, and no more than the field's range.
      const digits = field.value.replace(/\D/g, "");
      const text = digits === "" ? "" : String(numberOf(field));
      if (field.value !== text) field.value = text;
      field.zcEditing = true;
      edited(field);
    });
    field.addEventListener("blur", () => {
      field.zcEditing = false;
      show();
    });
    field.addEventListener("focus", () => field.select());
    field.addEventListener("keydown", (event) => {
      const step = {ArrowUp: 1, ArrowDown: -1, PageUp: 10, PageDown: -10}[event.key];
      if (step === undefined) return;
      event.preventDefault();
      const value = numberOf(field) + step;
      // The hue goes round; the others stop at their ends.
      field.value = String(field === fields.hue ? (value + HLS_MAX) % HLS_MAX
                                                : clamp(value, 0, field.zcMax));
      field.zcEditing = false;
      edited(field);
    });
  }
}

// The dialog's parts, laid out: grids, editor, then OK and Cancel, in reading order, which the
// layout puts under the grids.
function layOut(say, id, request, state, setHls) {
  const rgbName = (rgb) => say.fill("red %1, green %2, blue %3", ...channels(rgb));
  const dialog = element("dialog", "zc-dialog", {
    "data-name": "toolkit_color_chooser", "aria-labelledby": `${id}-title`,
  });
  const title = titleBar(say, id, request.title);
  const closeBox = title.closeBox;
  const body = element("div", "zc-body");
  dialog.append(title.bar, body);
  const basic = colourGrid("basic", "Basic colors", BASIC_RGB,
    {nameOf: (i) => say(BASIC_NAMES[i]), say, rgbName});
  const custom = colourGrid("custom", "Custom colors", request.custom,
    {nameOf: (i) => say.fill("custom colour %1", i + 1), say, rgbName});
  const grids = element("div", "zc-grids");
  grids.append(basic.heading, basic.list, custom.heading, custom.list);
  const field = hueField(say, state, setHls);
  const swatch = element("div", "zc-swatch", {role: "img", "data-name": "current_color"});
  const numbers = numberFields(say, id);
  const values = element("div", "zc-values");
  values.append(swatch, numbers.box);
  const addButton = button(say, "add_to_custom", "Add to Custom Colors", "zc-button zc-add");
  const editor = element("div", "zc-editor");
  editor.append(field.element, values, addButton);
  const okButton = button(say, "ok", "OK", "zc-button zc-ok");
  const cancelButton = button(say, "cancel", "Cancel", "zc-button");
  const buttons = element("div", "zc-buttons");
  buttons.append(okButton, cancelButton);
  body.append(grids, editor, buttons);
  return {dialog, closeBox, basic, custom, field, swatch, fields: numbers.fields, addButton,
    okButton, cancelButton, rgbName};
}

// Follows the page's zoom and a move to a screen of another density: the browser tells of a
// change through the media query or a resize; a paint checks too, in case it told of neither.
function ratioFollower(onChange) {
  let ratio = 0;
  let query = null;
  const follow = () => {
    const now = window.devicePixelRatio || 1;
    if (now === ratio) return false;
    ratio = now;
    onChange(ratio);
    if (query) query.removeEventListener("change", changed);
    query = window.matchMedia(`(resolution: ${ratio}dppx)`);
    query.addEventListener("change", changed);
    return true;
  };
  const listeners = [];
  const changed = () => {
    if (follow()) listeners.forEach((f) => f());
  };
  window.addEventListener("resize", changed);
  return {
    follow,
    onFollowed: (f) => listeners.push(f),
    stop: () => {
      if (query) query.removeEventListener("change", changed);
      window.removeEventListener("resize", changed);
    },
  };
}

// Ending: OK, Enter, Cancel, the close box and Escape; `finish(answer)` ends it once.
function workEnding(parts, accept, reject) {
  const dialog = parts.dialog;
  const okButton = parts.okButton;
  const cancelButton = parts.cancelButton;
  const closeBox = parts.closeBox;
  okButton.addEventListener("click", accept);
  cancelButton.addEventListener("click", reject);
  closeBox.addEventListener("click", reject);
  // Escape: the browser asks first, then may close the dialog itself.
  dialog.addEventListener("cancel", (event) => {
    event.preventDefault();
    reject();
  });
  dialog.addEventListener("close", reject);
  // Enter confirms wherever the focus is, short of Cancel, which it presses.
  dialog.addEventListener("keydown", (event) => {
    if (event.key !== "Enter" || event.isComposing) return;
    if (event.target === cancelButton || event.target === closeBox) return;
    event.preventDefault();
    accept();
  });
}

// The grids' picks, the number fields and "Add to Custom Colors", on the chooser's state.
function workEditing(parts, state, change) {
  const basic = parts.basic;
  const custom = parts.custom;
  const fields = parts.fields;
  const setRgb = change.setRgb;
  const setHls = change.setHls;
  const followInBasic = change.followInBasic;
  const show = change.show;
  let nextSlot = 0;
  basic.onPick = (index) => {
    custom.select(-1);
    setRgb(basic.colours[index]);
    show();
  };
  custom.onPick = (index) => {
    basic.select(-1);
    setRgb(custom.colours[index]);
    show();
  };
  workNumbers(fields, (field) => {
    if (field === fields.hue || field === fields.sat || field === fields.lum) {
      setHls(numberOf(fields.hue), numberOf(fields.sat), numberOf(fields.lum));
      return;
    }
    setRgb(pack(numberOf(fields.red), numberOf(fields.green), numberOf(fields.blue)));
    followInBasic();
    show();
  }, show);
  parts.addButton.addEventListener("click", () => {
    // Into the slot the user picked, else the next one round.
    const slot = custom.selected >= 0 ? custom.selected : nextSlot;
    custom.setColour(slot, state.colour);
    custom.select(-1);
    nextSlot = (slot + 1) % CUSTOM_COLORS;
  });
}

// Opens the chooser in `host` on `request` ({title, color, custom, words}, colours 0xRRGGBB);
// `done` hears the answer ({color, custom}, or null when cancelled) once. Gives the function that
// takes the chooser away unanswered.
export function openColorChooser(host, request, done) {
  checkRequest(host, request, done);
  const say = sayer(request.words || {});
  // The state: the colour, and its hue, saturation and luminance as last set. A grey keeps the
  // hue it had, so the field does not jump to red.
  const state = {colour: request.color, hue: 0, sat: 0, lum: 0};
  let finished = false;
  let parts = null;
  const show = () => {
    ratio.follow();
    const [r, g, b] = channels(state.colour);
    const fields = parts.fields;
    [["hue", state.hue], ["sat", state.sat], ["lum", state.lum], ["red", r], ["green", g],
      ["blue", b]].forEach((pair) => showNumber(fields[pair[0]], pair[1]));
    parts.swatch.style.backgroundColor = css(state.colour);
    parts.swatch.setAttribute("aria-label",
      `${say("current colour")}: ${parts.rgbName(state.colour)}`);
    parts.field.paint();
  };
  const setRgb = (rgb) => {
    const hls = rgbToHls(rgb);
    state.colour = rgb;
    if (hls.hue !== null) state.hue = hls.hue;
    state.sat = hls.sat;
    state.lum = hls.lum;
  };
  const followInBasic = () => parts.basic.select(parts.basic.colours.indexOf(state.colour));
  const setHls = (h, s, l) => {
    state.hue = clamp(h, 0, MAX_HUE);
    state.sat = clamp(s, 0, HLS_MAX);
    state.lum = clamp(l, 0, HLS_MAX);
    state.colour = hlsToRgb(state.hue, state.sat, state.lum);
    followInBasic();
    show();
  };
  parts = layOut(say, `zc-${++serial}`, request, state, setHls);
  const dialog = parts.dialog;
  const basic = parts.basic;
  const custom = parts.custom;
  const ratio = ratioFollower((now) => parts.field.setRatio(now));
  ratio.onFollowed(show);
  workEditing(parts, state, {setRgb, setHls, followInBasic, show});
  const teardown = () => {
    finished = true;
    ratio.stop();
    if (dialog.open) dialog.close();
    dialog.remove();
  };
  const finish = (answer) => {
    if (finished) return;
    teardown();
    done(answer);
  };
  workEnding(parts, () => finish({color: state.colour, custom: custom.colours.slice()}),
    () => finish(null));
  setRgb(request.color);
  const inBasic = basic.colours.indexOf(state.colour);
  if (inBasic >= 0) basic.select(inBasic);
  else custom.select(custom.colours.indexOf(state.colour));
  host.append(dialog);
  show();
  dialog.showModal();
  basic.cells[basic.current].focus();
  return () => {
    if (!finished) teardown();
  };
}
