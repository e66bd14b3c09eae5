// The page's event queue. Clicks, ticks, dialogs' answers and the close box only queue an event;
// the program takes them, one at a time, from the one place where it waits (zorbel_wait_event),
// so nothing runs inside the program while it is suspended there.
var PageEvents = {
  CLICK: 0,
  TIMER: 1,
  CLOSE: 2,
  ANSWER: 3,
  queue: [],
  // The waiting program's way back, while it waits.
  wake: null,
  ended: false,
  intervals: new Map(),

  push(kind, target, value) {
    if (this.ended) return;
    this.queue.push([kind, target, value || 0]);
    this.resume(1);
  },

  // Ticks are merged as a desktop's are: one waiting tick per timer at most.
  pushTick(id) {
    if (this.queue.some((e) => e[0] === this.TIMER && e[1] === id)) return;
    this.push(this.TIMER, id);
  },

  resume(value) {
    const wake = this.wake;
    if (wake === null) return;
    this.wake = null;
    wake(value);
  },

  // Called by the suspended program: `wake(1)` once an event is queued, `wake(0)` at the end.
  wait(wake) {
    if (this.ended) return wake(0);
    if (this.queue.length > 0) return wake(1);
    this.wake = wake;
  },

  take() {
    return this.queue.shift() || [-1, 0, 0];
  },

  startTimer(id, interval) {
    let handle = 0;
    try {
      handle = setInterval(() => this.pushTick(id), interval);
    } catch (error) {
      console.error("zorbel: the browser gave no timer:", error);
      return 0;
    }
    if (!handle) return 0;
    this.intervals.set(handle, id);
    return handle;
  },

  stopTimer(handle, id) {
    clearInterval(handle);
    this.intervals.delete(handle);
    this.queue = this.queue.filter((e) => !(e[0] === this.TIMER && e[1] === id));
  },

  // Nothing of the program runs any more: no timer, no event, no waiting.
  end() {
    this.ended = true;
    for (const handle of this.intervals.keys()) clearInterval(handle);
    this.intervals.clear();
    this.queue = [];
    this.resume(0);
  },
};
