// The program's windows and dialogs kept on the screen, as a desktop keeps them on its own: a
// window wider or taller than the browser's viewport is moved into it and scaled down to fit, as
// a phone shows a page made for a desktop; a dialog opens inside the part of the page the user
// sees, no larger than it, and scrolls inside itself for the rest. The program still sees its
// window where it put it, at its own size.
const dialogs = new Set();
let following = false;

// Where there is no screen (the build step that writes the window into the page), nothing moves.
const hasScreen = () =>
  typeof window === "object" && typeof window.addEventListener === "function" &&
  typeof document === "object" && document.documentElement !== undefined;

// The layout viewport, without scroll bars: what a page fits into before any pinch zoom.
function viewport() {
  const root = document.documentElement;
  return {width: root.clientWidth || window.innerWidth, height: root.clientHeight ||
    window.innerHeight};
}

// The part of the page the user sees, in the coordinates of a fixed box: inside the layout
// viewport when pinched in.
function seen() {
  const visual = window.visualViewport;
  if (!visual) {
    const room = viewport();
    return {left: 0, top: 0, width: room.width, height: room.height};
  }
  return {left: visual.offsetLeft, top: visual.offsetTop, width: visual.width,
    height: visual.height};
}

// A frame at the program's place and size, moved and scaled only where the viewport is smaller.
function fitFrame(frame, room) {
  const left = parseFloat(frame.style.left) || 0;
  const top = parseFloat(frame.style.top) || 0;
  const width = frame.offsetWidth;
  const height = frame.offsetHeight;
  if (width === 0 || height === 0) return;
  const scale = Math.min(1, room.width / width, room.height / height);
  const x = Math.min(left, Math.max(0, room.width - width * scale));
  const y = Math.min(top, Math.max(0, room.height - height * scale));
  frame.style.transformOrigin = "0 0";
  frame.style.transform = scale === 1 && x === left && y === top ? ""
    : `translate(${x - left}px, ${y - top}px) scale(${scale})`;
}

export function fitWindows() {
  if (!hasScreen()) return;
  const room = viewport();
  document.querySelectorAll("#desktop > .zw-frame").forEach((frame) => {
    if (!frame.hidden) fitFrame(frame, room);
  });
}

// `dialog` centred over `over` (a window's frame, or null for the middle of what is seen), then
// moved inside what is seen; no larger than that, the rest scrolled to inside it.
function placeDialog(dialog, over) {
  const room = seen();
  dialog.style.margin = "0";
  dialog.style.right = "auto";
  dialog.style.bottom = "auto";
  // The stylesheets bound each dialog by these.
  dialog.style.setProperty("--zw-seen-width", `${room.width}px`);
  dialog.style.setProperty("--zw-seen-height", `${room.height}px`);
  const d = dialog.getBoundingClientRect();
  const f = over && over.isConnected && !over.hidden ? over.getBoundingClientRect() : room;
  const inside = (middle, size, start, length) =>
    Math.round(Math.max(start, Math.min(middle - size / 2, start + length - size)));
  dialog.style.left = `${inside(f.left + f.width / 2, d.width, room.left, room.width)}px`;
  dialog.style.top = `${inside(f.top + f.height / 2, d.height, room.top, room.height)}px`;
}

// The windows and the open dialogs follow each change of the viewport: a turned phone, a resized
// window, a zoom, a pinch.
function follow() {
  if (following || !hasScreen()) return;
  following = true;
  const refit = () => {
    fitWindows();
    dialogs.forEach((entry) => placeDialog(entry.dialog, entry.over()));
  };
  window.addEventListener("resize", refit);
  if (window.visualViewport) window.visualViewport.addEventListener("resize", refit);
}

export function followScreen() {
  follow();
  fitWindows();
}

// Places an open dialog over what `over()` gives, now and on each change, until `release()`.
export function keepOnScreen(dialog, over) {
  if (!hasScreen()) return () => {};
  follow();
  const entry = {dialog, over};
  dialogs.add(entry);
  placeDialog(dialog, over());
  return () => dialogs.delete(entry);
}
