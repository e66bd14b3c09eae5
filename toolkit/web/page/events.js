// The page's event queue. Clicks, ticks, dialogs' answers and the close box only queue an event.
// The program takes them one at a time from the one place where it waits (zorbel_wait_event),
// in its main loop and in every modal loop alike: while it waits there, the next event wakes it
// at once, from the listener that queued it; while it runs, the event waits in the queue for its
// next wait. So nothing ever calls into the program while it is suspended, and it is suspended
// in one place at a time.
var PageEvents = {
  CLICK: 0,
  TIMER: 1,
  CLOSE: 2,
  ANSWER: 3,
  queue: [],
  // The waiting program's way back, while it waits: given the next event, or null at the end.
  receive: null,
  ended: false,
  intervals: new Map(),

  push(kind, target, value) {
    if (this.ended) return;
    this.queue.push([kind, target, value || 0]);
    this.hand();
  },

  // Ticks are merged as a desktop's are: one waiting tick per timer at most.
  pushTick(id) {
    if (this.queue.some((e) => e[0] === this.TIMER && e[1] === id)) return;
    this.push(this.TIMER, id);
  },

  // Wakes the waiting program with the next event, or with the end.
  hand() {
    const receive = this.receive;
    if (receive === null || (this.queue.length === 0 && !this.ended)) return;
    this.receive = null;
    try {
      receive(this.ended ? null : this.queue.shift());
    } catch (error) {
      // The program failed below its own error handling, where a call of the page's threw: it
      // is not woken again.
      PageStatus.fail("The program stopped: " + error);
    }
  },

  // Called by the program's wait: `receive(event)` with the oldest queued event, at once if
  // there is one, else once one comes; `receive(null)` once the page has ended.
  wait(receive) {
    if (this.ended) return receive(null);
    if (this.queue.length > 0) return receive(this.queue.shift());
    this.receive = receive;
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

  // Nothing of the program runs any more: no timer, no event; where it waits, it is woken to end.
  end() {
    this.ended = true;
    for (const handle of this.intervals.keys()) clearInterval(handle);
    this.intervals.clear();
    this.queue = [];
    this.hand();
  },
};
