// The page's event queue. Clicks, ticks, dialogs' answers and the close box only queue an event;
// the page then hands it to the program, at once unless the program is running:
// - while it waits in its main loop (suspended for good, until the end), by calling into it,
//   zorbel_deliver_events: a call as plain as a script's own event handler;
// - while it waits in a modal loop, by waking that loop, which takes the event where it stands.
// A call that opens a dialog is itself suspended there. The main loop's suspended state is set
// aside meanwhile, for the runtime knows of one suspension at a time; the dialog's loop is woken
// as any other, and the main loop's state comes back once the call returns.
var PageEvents = {
  CLICK: 0,
  TIMER: 1,
  CLOSE: 2,
  ANSWER: 3,
  queue: [],
  // A modal loop's way back, while it waits.
  wake: null,
  // The main loop's way back, while it waits for the end.
  wakeAtEnd: null,
  // The main loop's suspended state, set aside while a call into the program waits in a dialog.
  aside: null,
  // The page is handing events over: the program may be running below, so nothing re-enters it.
  passing: false,
  ended: false,
  intervals: new Map(),

  push(kind, target, value) {
    if (this.ended) return;
    this.queue.push([kind, target, value || 0]);
    this.pass();
  },

  // Ticks are merged as a desktop's are: one waiting tick per timer at most.
  pushTick(id) {
    if (this.queue.some((e) => e[0] === this.TIMER && e[1] === id)) return;
    this.push(this.TIMER, id);
  },

  // Hands the queue, and the end, to wherever the program waits, until it runs out of either.
  pass() {
    if (this.passing) return;
    this.passing = true;
    try {
      for (;;) {
        if (this.wake !== null) {
          if (this.queue.length === 0 && !this.ended) break;
          const wake = this.wake;
          this.wake = null;
          wake(this.ended ? 0 : 1);
          this.restoreAside();
        } else if (this.wakeAtEnd !== null && this.aside === null) {
          if (this.ended) {
            const wake = this.wakeAtEnd;
            this.wakeAtEnd = null;
            wake(0);
            break;
          }
          if (this.queue.length === 0) break;
          this.call();
        } else {
          // The program is starting, or ending, and takes its events when it next waits.
          break;
        }
      }
    } catch (error) {
      // A program that failed this way is not woken again: it only ends.
      this.wake = null;
      this.wakeAtEnd = null;
      PageStatus.fail("The program stopped: " + error);
    } finally {
      this.passing = false;
    }
  },

  call() {
    this.aside = {data: Asyncify.currData, done: Asyncify.asyncPromiseHandlers};
    Asyncify.currData = null;
    Asyncify.asyncPromiseHandlers = null;
    Module["_zorbel_deliver_events"]();
    this.restoreAside();
  },

  // Once the call into the program has returned, not suspended in a dialog, the main loop's state
  // is the one suspension again.
  restoreAside() {
    if (this.aside === null || Asyncify.currData !== null) return;
    Asyncify.currData = this.aside.data;
    Asyncify.asyncPromiseHandlers = this.aside.done;
    this.aside = null;
  },

  // Called by a modal loop: `wake(1)` once an event is queued, `wake(0)` at the end.
  wait(wake) {
    if (this.ended) return wake(0);
    if (this.queue.length > 0) return wake(1);
    this.wake = wake;
  },

  // Called by the main loop: `wake(0)` at the end. What was queued meanwhile goes in once the
  // program has left the stack.
  waitForEnd(wake) {
    if (this.ended) return wake(0);
    this.wakeAtEnd = wake;
    if (this.queue.length > 0) Promise.resolve().then(() => this.pass());
  },

  take() {
    return this.queue.shift();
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
    this.pass();
  },
};
