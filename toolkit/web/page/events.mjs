// The page's event queue, the one queue of the program's events. Clicks, ticks, dialogs' answers
// and the close box only queue an event. The program takes them one at a time from the one place
// where it waits, in its main loop and in every modal loop alike: while it waits, the next event
// wakes it at once, from the listener that queued it; while it runs, the event waits here for its
// next wait. So nothing ever calls into the program while it is suspended, and it is suspended in
// one place at a time.
import {PAGE_EVENT_KIND} from "./protocol.mjs";
import {fail} from "./status.mjs";

let queue = [];
// The waiting program's way back, while it waits: given the next event, or null at the end.
let waiting = null;
let ended = false;
const intervals = new Map();
// The dialogs open over the window: while there is one, the window behind takes no input, as a
// desktop's disabled owner window takes none.
let modal = 0;
const isInput = (kind) => kind === PAGE_EVENT_KIND.CLICK || kind === PAGE_EVENT_KIND.CLOSE;

// The next event for a loop: the oldest, but that a modal loop leaves the answer of another
// dialog (an outer one's, given while it runs) queued for that dialog's own loop. `dialog` is 0
// for the main loop.
function take(dialog) {
  const index = queue.findIndex((e) =>
    e.kind !== PAGE_EVENT_KIND.ANSWER || dialog === 0 || e.target === dialog);
  return index < 0 ? null : queue.splice(index, 1)[0];
}

// Wakes the waiting program with its next event, or with the end.
function hand() {
  if (waiting === null) return;
  const event = ended ? null : take(waiting.dialog);
  if (event === null && !ended) return;
  const receive = waiting.receive;
  waiting = null;
  try {
    receive(event);
  } catch (error) {
    // The program failed below its own error handling, where a call of the page's threw: it is
    // not woken again.
    fail("The program stopped: " + error);
  }
}

export function push(kind, target, value) {
  if (ended || (modal > 0 && isInput(kind))) return;
  queue.push({kind, target, value: value || 0});
  hand();
}

// Ticks are merged as a desktop's are: one waiting tick per timer at most.
function pushTick(id) {
  if (queue.some((e) => e.kind === PAGE_EVENT_KIND.TIMER && e.target === id)) return;
  push(PAGE_EVENT_KIND.TIMER, id);
}

// The program's wait: `receive(event)` with the loop's next event, at once if one is queued,
// else once one comes; `receive(null)` once the page has ended. One wait at a time.
export function wait(dialog, receive) {
  if (waiting !== null) throw new Error("the program waits twice at once");
  waiting = {dialog, receive};
  hand();
}

export function startTimer(id, interval) {
  let handle = 0;
  try {
    handle = setInterval(() => pushTick(id), interval);
  } catch (error) {
    console.error("zorbel: the browser gave no timer:", error);
    return 0;
  }
  if (!handle) return 0;
  intervals.set(handle, id);
  return handle;
}

export function stopTimer(handle, id) {
  clearInterval(handle);
  intervals.delete(handle);
  queue = queue.filter((e) => !(e.kind === PAGE_EVENT_KIND.TIMER && e.target === id));
}

// A dialog opened (+1) or closed (-1). The window's clicks still queued when the first opens
// (clicks kept from the stand-in window among them) are dropped with those that come later.
export function dialogOpened(change) {
  modal = Math.max(0, modal + change);
  if (modal > 0) queue = queue.filter((e) => !isInput(e.kind));
}

// Forgets what is queued for a target that has gone: a destroyed button's click, a closed
// dialog's answer.
export function forget(target) {
  queue = queue.filter((e) => e.target !== target);
}

// Nothing of the program runs any more: no timer, no event; where it waits, it is woken to end.
export function end() {
  ended = true;
  for (const handle of intervals.keys()) clearInterval(handle);
  intervals.clear();
  queue = [];
  hand();
}
