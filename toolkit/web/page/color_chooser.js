// The browser's colour chooser: a modal <dialog> with the basic and custom colour grids, a
// hue/saturation field, a luminance bar and number fields kept in step, "Add to Custom Colors",
// OK and Cancel. It runs inside the program's script, so it is a plain script that defines one
// function, openColorChooser, and keeps everything else to itself. It stores nothing.
var openColorChooser = (() => {
  'use strict';

  // The ranges the fields show: hue 0-239, saturation and luminance 0-240, channels 0-255.
  const HLS_MAX = 240;
  const MAX_HUE = HLS_MAX - 1;
  const RGB_MAX = 255;
  const CUSTOM_COUNT = 16;
  const COLUMNS = 8;
  // The field shows every hue and saturation at half luminance.
  const FIELD_LUM = HLS_MAX / 2;
  const FIELD_SIZE = {width: 176, height: 150};
  const BAR_SIZE = {width: 12, height: 150};

  // Columns of hues (red, orange, yellow, green, cyan, blue, magenta) and a column of greys; rows
  // from light tints through the full colours to dark shades.
  const BASIC_RGB = [
    0xffc0c0, 0xffe0c0, 0xffffc0, 0xc0ffc0, 0xc0ffff, 0xc0c0ff, 0xffc0ff, 0xffffff,
    0xff8080, 0xffc080, 0xffff80, 0x80ff80, 0x80ffff, 0x8080ff, 0xff80ff, 0xe0e0e0,
    0xff0000, 0xff8000, 0xffff00, 0x00ff00, 0x00ffff, 0x0000ff, 0xff00ff, 0xc0c0c0,
    0xc00000, 0xc06000, 0xc0c000, 0x00c000, 0x00c0c0, 0x0000c0, 0xc000c0, 0x808080,
    0x800000, 0x804000, 0x808000, 0x008000, 0x008080, 0x000080, 0x800080, 0x404040,
    0x400000, 0x402000, 0x404000, 0x004000, 0x004040, 0x000040, 0x400040, 0x000000,
  ];

  // What a person calls each basic colour, in the grid's order.
  const BASIC_NAMES = [
    'pale red', 'pale orange', 'pale yellow', 'pale green',
    'pale cyan', 'pale blue', 'pale magenta', 'white',
    'light red', 'light orange', 'light yellow', 'light green',
    'light cyan', 'light blue', 'light magenta', 'very light grey',
    'red', 'orange', 'yellow', 'green',
    'cyan', 'blue', 'magenta', 'silver',
    'deep red', 'deep orange', 'deep yellow', 'deep green',
    'deep cyan', 'deep blue', 'deep magenta', 'grey',
    'maroon', 'brown', 'olive', 'dark green',
    'teal', 'navy', 'purple', 'dark grey',
    'very dark red', 'very dark orange', 'very dark yellow', 'very dark green',
    'very dark cyan', 'very dark blue', 'very dark magenta', 'black',
  ];

  // ---- Colour arithmetic, in whole numbers so that a colour reads the same every time ----

  const div = (a, b) => Math.trunc(a / b);
  const clamp = (v, lo, hi) => Math.min(hi, Math.max(lo, v));
  const channels = (rgb) => [(rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff];
  const pack = (r, g, b) => (r << 16) | (g << 8) | b;

  // {hue, sat, lum} of a colour; hue is null for a grey, which has none.
  function rgbToHls(rgb) {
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

  function hlsToRgb(hue, sat, lum) {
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

  const css = (rgb) => '#' + rgb.toString(16).padStart(6, '0');

  // A value from 0 to `max` for `offset` along `span`, and back.
  const scale = (offset, span, max) =>
    span <= 1 ? 0 : clamp(Math.round((offset * max) / (span - 1)), 0, max);
  const unscale = (value, span, max) => (value * (span - 1)) / max;

  // ---- Building the page's elements ----

  function element(tag, className, attributes) {
    const e = document.createElement(tag);
    if (className) e.className = className;
    // (Not a destructuring for-of: the build's script optimiser cannot print one.)
    Object.entries(attributes || {}).forEach((entry) => e.setAttribute(entry[0], entry[1]));
    return e;
  }

  let serial = 0;

  function checkRequest(host, request, done) {
    const where = 'openColorChooser';
    if (!(host instanceof Element)) throw new TypeError(`${where}: host is not an element`);
    // A modal dialog can only be shown from within the document.
    if (!host.isConnected) throw new Error(`${where}: host is not in the page`);
    if (typeof done !== 'function') throw new TypeError(`${where}: done is not a function`);
    if (request === null || typeof request !== 'object') {
      throw new TypeError(`${where}: request is not an object`);
    }
    const isRgb = (v) => Number.isInteger(v) && v >= 0 && v <= 0xffffff;
    if (!isRgb(request.color)) {
      throw new RangeError(`${where}: request.color is not 0xRRGGBB: ${request.color}`);
    }
    const custom = request.custom;
    if (!Array.isArray(custom) || custom.length !== CUSTOM_COUNT || !custom.every(isRgb)) {
      throw new RangeError(`${where}: request.custom is not ${CUSTOM_COUNT} colours 0xRRGGBB`);
    }
    const words = request.words;
    if (words !== undefined && words !== null && typeof words !== 'object') {
      throw new TypeError(`${where}: request.words is not an object`);
    }
  }

  function openColorChooser(host, request, done) {
    checkRequest(host, request, done);
    const words = request.words || {};
    const w = (text) =>
      typeof words[text] === 'string' && Object.prototype.hasOwnProperty.call(words, text)
        ? words[text]
        : text;
    const fill = (template, ...values) =>
      values.reduce((text, v, i) => text.split(`%${i + 1}`).join(String(v)), template);
    const rgbName = (rgb) => fill(w('red %1, green %2, blue %3'), ...channels(rgb));
    const id = `zc-${++serial}`;

    // The state: the colour, and its hue, saturation and luminance as last set. A grey keeps the
    // hue it had, so the field does not jump to red.
    let colour = request.color;
    let hue = 0;
    let sat = 0;
    let lum = 0;
    let nextSlot = 0;
    let finished = false;

    // ---- The parts ----

    const dialog = element('dialog', 'zc-dialog', {
      'data-name': 'toolkit_color_chooser',
      'aria-labelledby': `${id}-title`,
    });
    const titleBar = element('div', 'zc-title-bar');
    const title = element('span', 'zc-title', {id: `${id}-title`});
    title.textContent = w(request.title || 'Color');
    // Out of the tab order as a title bar's close box is: Escape does the same.
    const closeBox = element('button', 'zc-close', {
      type: 'button', tabindex: '-1', 'aria-label': w('Close'), 'data-name': 'close',
    });
    closeBox.textContent = '\u2715';
    titleBar.append(title, closeBox);

    const body = element('div', 'zc-body');
    dialog.append(titleBar, body);

    function grid(key, label, colours, nameOf) {
      const heading = element('div', 'zc-grid-label', {'aria-hidden': 'true'});
      heading.textContent = w(`${label}:`);
      const list = element('div', `zc-grid zc-${key}-grid`, {
        role: 'listbox', 'aria-label': w(label), 'data-name': `${key}_colors`,
      });
      const cells = colours.map((rgb, index) => {
        const cell = element('div', 'zc-cell', {
          role: 'option', tabindex: '-1', 'aria-selected': 'false', 'data-name': `${key}_${index}`,
        });
        list.append(cell);
        return cell;
      });
      const g = {list, cells, colours: colours.slice(), selected: -1, current: 0, onPick: null};
      g.setColour = (index, rgb) => {
        g.colours[index] = rgb;
        cells[index].style.backgroundColor = css(rgb);
        cells[index].setAttribute('aria-label', `${nameOf(index)}: ${rgbName(rgb)}`);
      };
      g.setCurrent = (index) => {
        g.current = index;
        cells.forEach((c, i) => c.setAttribute('tabindex', i === index ? '0' : '-1'));
      };
      g.select = (index) => {
        g.selected = index >= 0 && index < cells.length ? index : -1;
        if (g.selected >= 0) g.setCurrent(g.selected);
        cells.forEach((c, i) => c.setAttribute('aria-selected', String(i === g.selected)));
      };
      g.pick = (index) => {
        g.select(index);
        cells[index].focus();
        g.onPick(index);
      };
      g.colours.forEach((rgb, i) => g.setColour(i, rgb));
      g.setCurrent(0);
      list.addEventListener('click', (event) => {
        const index = cells.indexOf(event.target);
        if (index >= 0) g.pick(index);
      });
      list.addEventListener('keydown', (event) => {
        const rows = Math.ceil(cells.length / COLUMNS);
        let row = div(g.current, COLUMNS);
        let column = g.current % COLUMNS;
        switch (event.key) {
          case 'ArrowLeft': column = Math.max(0, column - 1); break;
          case 'ArrowRight': column = Math.min(COLUMNS - 1, column + 1); break;
          case 'ArrowUp': row = Math.max(0, row - 1); break;
          case 'ArrowDown': row = Math.min(rows - 1, row + 1); break;
          case 'Home': row = column = 0; break;
          case 'End': row = rows - 1; column = COLUMNS - 1; break;
          case ' ': break;
          default: return;
        }
        event.preventDefault();
        g.pick(Math.min(cells.length - 1, row * COLUMNS + column));
      });
      return {heading, g};
    }

    const basic = grid('basic', 'Basic colors', BASIC_RGB, (i) => w(BASIC_NAMES[i]));
    const custom = grid('custom', 'Custom colors', request.custom,
      (i) => fill(w('custom colour %1'), i + 1));
    const grids = element('div', 'zc-grids');
    grids.append(basic.heading, basic.g.list, custom.heading, custom.g.list);

    // A slider drawn on a canvas sized in device pixels, so it stays sharp at any zoom.
    function slider(key, className, size, name, max) {
      const part = element('div', className, {
        role: 'slider', tabindex: '0', 'aria-label': name, 'aria-valuemin': '0',
        'aria-valuemax': String(max), 'aria-orientation': 'vertical', 'data-name': key,
      });
      const canvas = element('canvas', 'zc-canvas', {'aria-hidden': 'true'});
      canvas.style.width = `${size.width}px`;
      canvas.style.height = `${size.height}px`;
      part.append(canvas);
      return {part, canvas};
    }

    const field = slider('hue_sat_field', 'zc-field', FIELD_SIZE, w('Hue and saturation'), MAX_HUE);
    field.part.removeAttribute('aria-orientation');
    const bar = slider('luminance_bar', 'zc-bar', BAR_SIZE, w('Luminance'), HLS_MAX);
    const arrow = element('div', 'zc-arrow', {'aria-hidden': 'true'});
    bar.part.append(arrow);
    const spectrum = element('div', 'zc-spectrum');
    spectrum.append(field.part, bar.part);

    const swatch = element('div', 'zc-swatch', {role: 'img', 'data-name': 'current_color'});

    const numbers = element('div', 'zc-numbers');
    const boxes = {};
    [
      ['hue', 'Hue:', MAX_HUE], ['sat', 'Sat:', HLS_MAX], ['lum', 'Lum:', HLS_MAX],
      ['red', 'Red:', RGB_MAX], ['green', 'Green:', RGB_MAX], ['blue', 'Blue:', RGB_MAX],
    ].forEach(([key, label, max]) => {
      const labelElement = element('label', 'zc-number-label', {for: `${id}-${key}`});
      labelElement.textContent = w(label);
      const box = element('input', 'zc-number', {
        id: `${id}-${key}`, type: 'text', inputmode: 'numeric', autocomplete: 'off',
        spellcheck: 'false', maxlength: '3', role: 'spinbutton', 'aria-valuemin': '0',
        'aria-valuemax': String(max), 'data-name': key,
      });
      box.zcMax = max;
      const pair = element('div', 'zc-pair');
      pair.append(labelElement, box);
      numbers.append(pair);
      boxes[key] = box;
    });
    const values = element('div', 'zc-values');
    values.append(swatch, numbers);

    function button(key, text, className) {
      const b = element('button', className, {type: 'button', 'data-name': key});
      b.textContent = w(text);
      return b;
    }
    const addButton = button('add_to_custom', 'Add to Custom Colors', 'zc-button zc-add');
    const editor = element('div', 'zc-editor');
    editor.append(spectrum, values, addButton);

    const okButton = button('ok', 'OK', 'zc-button zc-ok');
    const cancelButton = button('cancel', 'Cancel', 'zc-button');
    const buttons = element('div', 'zc-buttons');
    buttons.append(okButton, cancelButton);
    // Reading order: grids, editor, then OK and Cancel, which the layout puts under the grids.
    body.append(grids, editor, buttons);

    // ---- Drawing ----

    let ratio = 0;
    let fieldImage = null;

    function sizeCanvas(canvas, size) {
      canvas.width = Math.round(size.width * ratio);
      canvas.height = Math.round(size.height * ratio);
      return canvas.getContext('2d');
    }

    // The spectrum depends only on the canvas's size: painted once for each pixel ratio.
    function paintSpectrum() {
      const context = sizeCanvas(field.canvas, FIELD_SIZE);
      const {width, height} = field.canvas;
      fieldImage = context.createImageData(width, height);
      const data = fieldImage.data;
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
      sizeCanvas(bar.canvas, BAR_SIZE);
    }

    function paintField() {
      const context = field.canvas.getContext('2d');
      const {width, height} = field.canvas;
      context.putImageData(fieldImage, 0, 0);
      // A cross with an open centre, so the colour under it stays visible; whole device pixels.
      const x = Math.round(unscale(hue, width, MAX_HUE));
      const y = Math.round(height - 1 - unscale(sat, height, HLS_MAX));
      const thick = Math.max(1, Math.round(2 * ratio));
      const gap = Math.round(3 * ratio);
      const arm = Math.round(7 * ratio);
      const half = div(thick, 2);
      context.fillStyle = '#000';
      context.fillRect(x - gap - arm, y - half, arm, thick);
      context.fillRect(x + gap + 1, y - half, arm, thick);
      context.fillRect(x - half, y - gap - arm, thick, arm);
      context.fillRect(x - half, y + gap + 1, thick, arm);
    }

    function paintBar() {
      const context = bar.canvas.getContext('2d');
      const {width, height} = bar.canvas;
      for (let y = 0; y < height; ++y) {
        context.fillStyle = css(hlsToRgb(hue, sat, scale(height - 1 - y, height, HLS_MAX)));
        context.fillRect(0, y, width, 1);
      }
      // The stylesheet places the arrow from the level's offset down the bar.
      const level = unscale(HLS_MAX - lum, BAR_SIZE.height, HLS_MAX);
      arrow.style.setProperty('--zc-level', `${level}px`);
    }

    // Follows the page's zoom and a move to a screen of another density: the browser tells of a
    // change through the media query or a resize; a paint checks too, in case it told of neither.
    let ratioQuery = null;
    function followRatio() {
      const now = window.devicePixelRatio || 1;
      if (now === ratio) return false;
      ratio = now;
      paintSpectrum();
      if (ratioQuery) ratioQuery.removeEventListener('change', onRatio);
      ratioQuery = window.matchMedia(`(resolution: ${ratio}dppx)`);
      ratioQuery.addEventListener('change', onRatio);
      return true;
    }
    function onRatio() {
      if (followRatio()) show();
    }
    window.addEventListener('resize', onRatio);

    // ---- Keeping the parts in step ----

    function showNumber(box, value) {
      box.setAttribute('aria-valuenow', String(value));
      // A box being typed into keeps what is typed, and its caret.
      if (document.activeElement === box && box.zcEditing) return;
      if (box.value !== String(value)) box.value = String(value);
    }

    function show() {
      followRatio();
      const [r, g, b] = channels(colour);
      showNumber(boxes.hue, hue);
      showNumber(boxes.sat, sat);
      showNumber(boxes.lum, lum);
      showNumber(boxes.red, r);
      showNumber(boxes.green, g);
      showNumber(boxes.blue, b);
      field.part.setAttribute('aria-valuenow', String(hue));
      field.part.setAttribute('aria-valuetext', fill(w('hue %1, saturation %2'), hue, sat));
      bar.part.setAttribute('aria-valuenow', String(lum));
      swatch.style.backgroundColor = css(colour);
      swatch.setAttribute('aria-label', `${w('current colour')}: ${rgbName(colour)}`);
      paintField();
      paintBar();
    }

    function setRgb(rgb) {
      colour = rgb;
      const hls = rgbToHls(rgb);
      if (hls.hue !== null) hue = hls.hue;
      sat = hls.sat;
      lum = hls.lum;
    }

    function setHls(h, s, l) {
      hue = clamp(h, 0, MAX_HUE);
      sat = clamp(s, 0, HLS_MAX);
      lum = clamp(l, 0, HLS_MAX);
      colour = hlsToRgb(hue, sat, lum);
      followInBasic();
      show();
    }

    function followInBasic() {
      basic.g.select(basic.g.colours.indexOf(colour));
    }

    basic.g.onPick = (index) => {
      custom.g.select(-1);
      setRgb(basic.g.colours[index]);
      show();
    };
    custom.g.onPick = (index) => {
      basic.g.select(-1);
      setRgb(custom.g.colours[index]);
      show();
    };

    const numberOf = (box) => {
      const digits = box.value.replace(/\D/g, '');
      return digits === '' ? 0 : clamp(parseInt(digits, 10), 0, box.zcMax);
    };

    function edited(box) {
      if (box === boxes.hue || box === boxes.sat || box === boxes.lum) {
        setHls(numberOf(boxes.hue), numberOf(boxes.sat), numberOf(boxes.lum));
      } else {
        setRgb(pack(numberOf(boxes.red), numberOf(boxes.green), numberOf(boxes.blue)));
        followInBasic();
        show();
      }
    }

    for (const box of Object.values(boxes)) {
      box.addEventListener('input', () => {
        // Digits only, and no more than the field's range.
        const digits = box.value.replace(/\D/g, '');
        const text = digits === '' ? '' : String(numberOf(box));
        if (box.value !== text) box.value = text;
        box.zcEditing = true;
        edited(box);
      });
      box.addEventListener('blur', () => {
        box.zcEditing = false;
        show();
      });
      box.addEventListener('focus', () => box.select());
      box.addEventListener('keydown', (event) => {
        const step = {ArrowUp: 1, ArrowDown: -1, PageUp: 10, PageDown: -10}[event.key];
        if (step === undefined) return;
        event.preventDefault();
        let value = numberOf(box) + step;
        // The hue goes round; the others stop at their ends.
        value = box === boxes.hue ? (value + HLS_MAX) % HLS_MAX : clamp(value, 0, box.zcMax);
        box.value = String(value);
        box.zcEditing = false;
        edited(box);
      });
    }

    // Clicks and drags on the field and the bar; the pointer is captured while the button is down.
    function drag(part, canvas, pickAt) {
      const at = (event) => {
        // From the drawing's corner, inside the canvas's border.
        const box = canvas.getBoundingClientRect();
        const left = box.left + canvas.clientLeft;
        const top = box.top + canvas.clientTop;
        pickAt(event.clientX - left, event.clientY - top);
      };
      part.addEventListener('pointerdown', (event) => {
        if (event.button !== 0) return;
        part.focus();
        part.setPointerCapture(event.pointerId);
        at(event);
        event.preventDefault();
      });
      part.addEventListener('pointermove', (event) => {
        if (part.hasPointerCapture(event.pointerId)) at(event);
      });
    }

    drag(field.part, field.canvas, (x, y) => {
      const {width, height} = FIELD_SIZE;
      setHls(scale(clamp(x, 0, width - 1), width, MAX_HUE),
        scale(height - 1 - clamp(y, 0, height - 1), height, HLS_MAX), lum);
    });
    drag(bar.part, bar.canvas, (x, y) => {
      const height = BAR_SIZE.height;
      setHls(hue, sat, scale(height - 1 - clamp(y, 0, height - 1), height, HLS_MAX));
    });

    // Arrow keys move by one, or by ten with Shift or Ctrl.
    const keyStep = (event) => (event.shiftKey || event.ctrlKey ? 10 : 1);
    field.part.addEventListener('keydown', (event) => {
      const step = keyStep(event);
      const moves = {
        ArrowLeft: [-step, 0], ArrowRight: [step, 0], ArrowUp: [0, step], ArrowDown: [0, -step],
      };
      const move = moves[event.key];
      if (!move) return;
      event.preventDefault();
      setHls(hue + move[0], sat + move[1], lum);
    });
    bar.part.addEventListener('keydown', (event) => {
      const step = keyStep(event);
      const target = {
        ArrowUp: lum + step, ArrowRight: lum + step, ArrowDown: lum - step,
        ArrowLeft: lum - step, PageUp: lum + 16, PageDown: lum - 16, Home: HLS_MAX, End: 0,
      }[event.key];
      if (target === undefined) return;
      event.preventDefault();
      setHls(hue, sat, target);
    });

    addButton.addEventListener('click', () => {
      // Into the slot the user picked, else the next one round.
      const slot = custom.g.selected >= 0 ? custom.g.selected : nextSlot;
      custom.g.setColour(slot, colour);
      custom.g.select(-1);
      nextSlot = (slot + 1) % CUSTOM_COUNT;
    });

    // ---- Ending ----

    function teardown() {
      finished = true;
      if (ratioQuery) ratioQuery.removeEventListener('change', onRatio);
      window.removeEventListener('resize', onRatio);
      if (dialog.open) dialog.close();
      dialog.remove();
    }

    function finish(answer) {
      if (finished) return;
      teardown();
      done(answer);
    }

    const accept = () => finish({color: colour, custom: custom.g.colours.slice()});
    const reject = () => finish(null);
    okButton.addEventListener('click', accept);
    cancelButton.addEventListener('click', reject);
    closeBox.addEventListener('click', reject);
    // Escape: the browser asks first, then may close the dialog itself.
    dialog.addEventListener('cancel', (event) => {
      event.preventDefault();
      reject();
    });
    dialog.addEventListener('close', reject);
    // Enter confirms wherever the focus is, short of Cancel, which it presses.
    dialog.addEventListener('keydown', (event) => {
      if (event.key !== 'Enter' || event.isComposing) return;
      if (event.target === cancelButton || event.target === closeBox) return;
      event.preventDefault();
      accept();
    });

    // ---- Opening ----

    setRgb(request.color);
    const inBasic = basic.g.colours.indexOf(colour);
    if (inBasic >= 0) basic.g.select(inBasic);
    else custom.g.select(custom.g.colours.indexOf(colour));
    host.append(dialog);
    show();
    dialog.showModal();
    basic.g.cells[basic.g.current].focus();

    return function close() {
      if (!finished) teardown();
    };
  }

  return openColorChooser;
})();
