// Forms and what is on them: a form is a window-like frame on the page (a title bar with the
// caption and a close box, over a client area of the described size); a button is a <button> in
// the client area. Each is named by the id the program gave it.
import {push} from "./events.mjs";
import {fitCanvas, fontCss} from "./drawing.mjs";
import {fitWindows, followScreen} from "./fit.mjs";
import {FORM_MEASURE, PAGE_EVENT_KIND} from "./protocol.mjs";
import {pageIcon} from "./status.mjs";

let desktop = null;
// The clicks made on the stand-in window before the program ran, by name (index.html).
let standInClicks = [];
const parts = new Map();

export function element(tag, className, parent) {
  const e = document.createElement(tag);
  if (className) e.className = className;
  if (parent) parent.appendChild(e);
  return e;
}

// 1 where the page has a place for the program's windows.
export function start(clicks) {
  desktop = document.getElementById("desktop");
  standInClicks = Array.isArray(clicks) ? clicks : [];
  followScreen();
  return desktop ? 1 : 0;
}

export const desktopElement = () => desktop;

// A form's part, for its drawing; null for any other id.
export function form(id) {
  const part = parts.get(id);
  return part !== undefined && part.kind === "form" ? part : null;
}

export function createForm(id) {
  const frame = element("section", "zw-frame", desktop);
  frame.hidden = true;
  const bar = element("div", "zw-title", frame);
  const icon = element("img", "zw-icon", bar);
  const icons = pageIcon();
  icon.src = icons.src;
  if (icons.srcset) icon.srcset = icons.srcset;
  // The first paint does not wait for the icon.
  icon.decoding = "async";
  icon.alt = "";
  const caption = element("span", "zw-caption", bar);
  caption.id = "zw-caption-" + id;
  frame.setAttribute("aria-labelledby", caption.id);
  const close = element("button", "zw-close", bar);
  close.type = "button";
  close.tabIndex = -1;
  close.setAttribute("aria-label", "Close");
  close.title = "Close";
  close.dataset.name = "toolkit_close_box";
  close.addEventListener("click", () => push(PAGE_EVENT_KIND.CLOSE, id));
  const client = element("div", "zw-client", frame);
  parts.set(id, {kind: "form", frame, caption, client, canvas: null, context: null});
}

export function createButton(id, owner) {
  const button = element("button", "zw-button", parts.get(owner).client);
  button.type = "button";
  button.addEventListener("click", () => push(PAGE_EVENT_KIND.CLICK, id));
  parts.set(id, {kind: "button", button});
}

export function node(id) {
  const part = parts.get(id);
  return part === undefined ? null : part.kind === "form" ? part.frame : part.button;
}

export function setName(id, name) {
  const found = node(id);
  if (found) found.dataset.name = name;
}

export function setCaption(id, caption) {
  const part = parts.get(id);
  if (part === undefined) return;
  if (part.kind === "button") {
    part.button.textContent = caption;
    return;
  }
  part.caption.textContent = caption;
  document.title = caption;
}

export function setBounds(id, left, top, width, height) {
  const part = parts.get(id);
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
  if (part.kind === "form" && part.canvas) fitCanvas(part);
  if (part.kind === "form") fitWindows();
}

export function setFont(id, family, height, style) {
  const part = form(id);
  if (part === null) return;
  part.client.style.font = fontCss(family, height, style);
  part.client.style.textDecoration =
      [style & 4 ? "underline" : "", style & 8 ? "line-through" : ""].join(" ").trim() || "none";
}

export function show(id, shown) {
  const part = form(id);
  if (part === null) return;
  if (shown) takeOver(part);
  part.frame.hidden = !shown;
  fitWindows();
  // As in a dialog, the first stop of the tab order starts with the focus.
  if (shown && !part.frame.contains(document.activeElement)) {
    const first = part.client.querySelector("button");
    if (first) first.focus();
  }
}

// The page came with the window as the program first shows it (index.html), standing in for it
// until now: the program's own takes its place, the focus stays on the element of the same name,
// and the clicks made on the stand-in meanwhile reach the program's buttons, in order.
function takeOver(part) {
  const name = part.frame.dataset.name;
  const standIn = [...desktop.querySelectorAll("[data-stand-in]")]
      .find((e) => e.dataset.name === name);
  if (standIn === undefined) return;
  const named = (wanted) =>
    [...part.frame.querySelectorAll("[data-name]")].find((e) => e.dataset.name === wanted);
  const active = document.activeElement;
  const focused = standIn.contains(active) ? named(active.dataset.name) : undefined;
  standIn.replaceWith(part.frame);
  part.frame.hidden = false;
  if (focused) focused.focus();
  for (const clicked of standInClicks.splice(0)) {
    const target = named(clicked);
    if (target) target.click();
  }
}

// Where the program cannot show its own window, the stand-in goes: a failed start, an error
// before the window.
export function dropStandIns() {
  document.querySelectorAll("[data-stand-in]").forEach((e) => e.remove());
}

export function measure(id, what) {
  const part = form(id);
  if (part === null) return 0;
  const frame = part.frame.style;
  const values = {
    [FORM_MEASURE.CLIENT_WIDTH]: part.width,
    [FORM_MEASURE.CLIENT_HEIGHT]: part.height,
    [FORM_MEASURE.LEFT]: parseInt(frame.left, 10),
    [FORM_MEASURE.TOP]: parseInt(frame.top, 10),
  };
  return values[what] || 0;
}

// The page's tab order is the order of the elements: a button stands right after the one before
// it, or first.
export function placeAfter(id, previous) {
  const button = node(id);
  const before = node(previous);
  if (!button) return;
  if (before && before.parentNode === button.parentNode) {
    before.after(button);
  } else {
    button.parentNode.prepend(button);
  }
}

export function destroy(id) {
  const found = node(id);
  if (found) found.remove();
  parts.delete(id);
}
