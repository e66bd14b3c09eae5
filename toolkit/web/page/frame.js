// Forms and what is on them: a form is a window-like frame on the page (a title bar with the
// caption and a close box, over a client area of the described size); a button is a <button> in
// the client area; the canvas a <canvas> over it, made at the first drawing, at the screen's
// pixel density.

// Colours: the program's are 0x00BBGGRR, the page's 0xRRGGBB.
var PageColors = {
  rgb(bgr) {
    return ((bgr & 0xff) << 16) | (bgr & 0xff00) | ((bgr >> 16) & 0xff);
  },
  bgr(rgb) {
    return ((rgb & 0xff) << 16) | (rgb & 0xff00) | ((rgb >> 16) & 0xff);
  },
  css(bgr) {
    return "#" + this.rgb(bgr).toString(16).padStart(6, "0");
  },
};

// Fonts as the program gives them: a family ("" the page's own), a height (negative: the
// character height in pixels; positive: the cell's, internal leading included; 0: the default)
// and style bits (1 bold, 2 italic, 4 underline, 8 strike-out).
var PageFonts = {
  DEFAULT_FAMILY: "sans-serif",
  DEFAULT_SIZE: 12,
  context: null,

  family(name) {
    return name ? JSON.stringify(name) + ", " + this.DEFAULT_FAMILY : this.DEFAULT_FAMILY;
  },

  css(name, height, style) {
    const prefix = (style & 2 ? "italic " : "") + (style & 1 ? "bold " : "");
    const family = this.family(name);
    if (height < 0) return prefix + -height + "px " + family;
    if (height === 0) return prefix + this.DEFAULT_SIZE + "px " + family;
    // The largest size whose cell is no taller than the height asked for.
    let size = height;
    for (; size > 1; --size) {
      if (this.metrics("Hg", prefix + size + "px " + family).cell <= height) break;
    }
    return prefix + size + "px " + family;
  },

  metrics(text, font) {
    if (this.context === null) this.context = document.createElement("canvas").getContext("2d");
    this.context.font = font;
    const m = this.context.measureText(text);
    const ascent = Math.round(m.fontBoundingBoxAscent);
    const descent = Math.round(m.fontBoundingBoxDescent);
    return {width: Math.round(m.width), ascent, cell: ascent + descent};
  },

  // A font's ascent and cell height, which do not depend on the text: measured once a font.
  cells: new Map(),
  cell(font) {
    let cell = this.cells.get(font);
    if (cell === undefined) {
      const m = this.metrics("", font);
      cell = {ascent: m.ascent, height: m.cell};
      this.cells.set(font, cell);
    }
    return cell;
  },

  // 0: the text's width; 1: its cell's height.
  measure(text, font, what) {
    const m = this.metrics(text, font);
    return what === 0 ? m.width : m.cell;
  },
};

var PageFrames = {
  desktop: null,
  parts: new Map(),

  start() {
    this.desktop = document.getElementById("desktop");
    return this.desktop ? 1 : 0;
  },

  element(tag, className, parent) {
    const e = document.createElement(tag);
    if (className) e.className = className;
    if (parent) parent.appendChild(e);
    return e;
  },

  createForm(id) {
    const frame = this.element("section", "zw-frame", this.desktop);
    frame.hidden = true;
    const bar = this.element("div", "zw-title", frame);
    const icon = this.element("img", "zw-icon", bar);
    const icons = PageStatus.icon();
    icon.src = icons.src;
    if (icons.srcset) icon.srcset = icons.srcset;
    // The first paint does not wait for the icon.
    icon.decoding = "async";
    icon.alt = "";
    const caption = this.element("span", "zw-caption", bar);
    caption.id = "zw-caption-" + id;
    frame.setAttribute("aria-labelledby", caption.id);
    const close = this.element("button", "zw-close", bar);
    close.type = "button";
    close.tabIndex = -1;
    close.setAttribute("aria-label", "Close");
    close.title = "Close";
    close.dataset.name = "toolkit_close_box";
    close.addEventListener("click", () => PageEvents.push(PageEvents.CLOSE, id));
    const client = this.element("div", "zw-client", frame);
    this.parts.set(id, {kind: "form", frame, caption, client, canvas: null, context: null});
  },

  createButton(id, form) {
    const owner = this.parts.get(form);
    const button = this.element("button", "zw-button", owner.client);
    button.type = "button";
    button.addEventListener("click", () => PageEvents.push(PageEvents.CLICK, id));
    this.parts.set(id, {kind: "button", button});
  },

  node(id) {
    const part = this.parts.get(id);
    return part === undefined ? null : part.kind === "form" ? part.frame : part.button;
  },

  setName(id, name) {
    const node = this.node(id);
    if (node) node.dataset.name = name;
  },

  setCaption(id, caption) {
    const part = this.parts.get(id);
    if (part === undefined) return;
    if (part.kind === "button") {
      part.button.textContent = caption;
      return;
    }
    part.caption.textContent = caption;
    document.title = caption;
  },

  setBounds(id, left, top, width, height) {
    const part = this.parts.get(id);
    if (part === undefined) return;
    const box = part.kind === "form" ? part.client : part.button;
    if (part.kind === "form") {
      part.frame.style.left = left + "px";
      part.frame.style.top = top + "px";
      part.width = width;
      part.height = height;
    } else {
      box.style.left = left + "px";
      box.style.top = top + "px";
    }
    box.style.width = width + "px";
    box.style.height = height + "px";
    if (part.kind === "form" && part.canvas) this.fitCanvas(part);
  },

  setFont(id, family, height, style) {
    const part = this.parts.get(id);
    if (part === undefined) return;
    part.client.style.font = PageFonts.css(family, height, style);
    part.client.style.textDecoration =
        [style & 4 ? "underline" : "", style & 8 ? "line-through" : ""].join(" ").trim() || "none";
  },

  show(id, shown) {
    const part = this.parts.get(id);
    if (part === undefined) return;
    if (shown) this.takeOver(part);
    part.frame.hidden = !shown;
    // As in a dialog, the first stop of the tab order starts with the focus.
    if (shown && !part.frame.contains(document.activeElement)) {
      const first = part.client.querySelector("button");
      if (first) first.focus();
    }
  },

  // The page came with the window as the program first shows it (index.html), standing in for
  // it until now: the program's own takes its place, the focus stays on the element of the same
  // name, and the clicks made on the stand-in meanwhile reach the program's buttons, in order.
  takeOver(part) {
    const name = part.frame.dataset.name;
    const standIn = [...this.desktop.querySelectorAll("[data-stand-in]")]
        .find((e) => e.dataset.name === name);
    if (standIn === undefined) return;
    const named = (wanted) =>
      [...part.frame.querySelectorAll("[data-name]")].find((e) => e.dataset.name === wanted);
    const active = document.activeElement;
    const focused = standIn.contains(active) ? named(active.dataset.name) : undefined;
    standIn.replaceWith(part.frame);
    part.frame.hidden = false;
    if (focused) focused.focus();
    const clicks = typeof zorbelStandInClicks === "object" ? zorbelStandInClicks.splice(0) : [];
    for (const clicked of clicks) {
      const target = named(clicked);
      if (target) target.click();
    }
  },

  // Where the program cannot show its own window, the stand-in goes: a failed start, an error
  // before the window.
  dropStandIns() {
    document.querySelectorAll("[data-stand-in]").forEach((e) => e.remove());
  },

  // 0, 1: the client area's width and height; 2, 3: the frame's left and top.
  measure(id, what) {
    const part = this.parts.get(id);
    if (part === undefined) return 0;
    const frame = part.frame.style;
    return [part.width, part.height, parseInt(frame.left, 10), parseInt(frame.top, 10)][what] || 0;
  },

  // The page's tab order is the order of the elements: a button stands right after the one
  // before it, or first.
  placeAfter(id, previous) {
    const button = this.node(id);
    const before = this.node(previous);
    if (!button) return;
    if (before && before.parentNode === button.parentNode) {
      before.after(button);
    } else {
      button.parentNode.prepend(button);
    }
  },

  destroy(id) {
    const node = this.node(id);
    if (node) node.remove();
    this.parts.delete(id);
  },

  // The drawing surface, made when the program first draws; its drawing stays when the screen's
  // density changes.
  surface(form) {
    const part = this.parts.get(form);
    if (part === undefined) return null;
    if (part.canvas === null) {
      part.canvas = this.element("canvas", "zw-canvas", null);
      part.client.prepend(part.canvas);
      this.fitCanvas(part);
      this.watchDensity(part);
    }
    return part.context;
  },

  fitCanvas(part) {
    const ratio = window.devicePixelRatio || 1;
    const width = part.width || 0;
    const height = part.height || 0;
    const old = part.canvas.width > 0 && part.context ? part.canvas : null;
    let copy = null;
    if (old) {
      copy = this.element("canvas", "", null);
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
    part.ratio = ratio;
  },

  watchDensity(part) {
    const query = matchMedia("(resolution: " + (window.devicePixelRatio || 1) + "dppx)");
    query.addEventListener("change", () => {
      if (!part.canvas) return;
      this.fitCanvas(part);
      this.watchDensity(part);
    }, {once: true});
  },

  fill(form, left, top, right, bottom, color) {
    const context = this.surface(form);
    if (context === null) return;
    context.fillStyle = color;
    context.fillRect(left, top, right - left, bottom - top);
  },

  // A tick draws text twice: the surface keeps its font between draws, and the text is measured
  // on it, once.
  text(form, x, y, text, font, color, cellColor) {
    const context = this.surface(form);
    if (context === null) return;
    const part = this.parts.get(form);
    if (part.font !== font) {
      context.font = font;
      context.textBaseline = "alphabetic";
      part.font = font;
    }
    const cell = PageFonts.cell(font);
    if (cellColor !== null) {
      context.fillStyle = cellColor;
      context.fillRect(x, y, Math.round(context.measureText(text).width), cell.height);
    }
    context.fillStyle = color;
    context.fillText(text, x, y + cell.ascent);
  },
};
