// The error box and the program's end. A browser that refuses the clock makes GO fail: the error
// box says so, with OK, which goes on, and End Program, which ends the program. The close box
// ends it too. An ended program leaves a line saying so, no window and no clock running. A
// program that fails below its own error handling, where the page itself fails under it, stops:
// one line says so and nothing of it runs on.
import assert from "node:assert/strict";
import {describe, test} from "node:test";
import {awaitChooser} from "./chooser.mjs";
import {COLOUR_BUTTON, GO_BUTTON, expectGreeting, redInk, waitForGreeting} from "./layout.mjs";
import {named, sessionForFile, waitUntil} from "./session.mjs";

const session = sessionForFile();

// Keeps count of the page's running intervals, and refuses new ones while zorbelRefuseTimers is
// set, as a browser out of timers would.
function countIntervals(refuse) {
  const set = window.setInterval;
  const clear = window.clearInterval;
  const running = new Set();
  window.zorbelRefuseTimers = refuse;
  window.zorbelIntervalsRunning = () => running.size;
  window.setInterval = function (...args) {
    if (window.zorbelRefuseTimers) throw new Error("this browser has no timers left");
    const handle = set.apply(this, args);
    running.add(handle);
    return handle;
  };
  window.clearInterval = function (handle) {
    running.delete(handle);
    return clear.call(this, handle);
  };
}

const openCounted = (refuse) =>
  session.open({prepare: (page) => page.evaluateOnNewDocument(countIntervals, refuse)});

async function awaitErrorBox(program) {
  const box = await program.element("toolkit_error_box");
  const text = await box.$eval(".zw-box-text p", (e) => e.textContent);
  const buttons = await box.$$eval("button", (all) => all.map((b) => b.dataset.name));
  assert.equal(text, "No timers available");
  assert.deepEqual(buttons, ["ok", "end_program"]);
  return box;
}

// The page once the program has ended by itself, with status 0.
async function expectEnded(program) {
  const status = await waitUntil(async () => {
    const now = await program.status();
    return now.state === "ended" ? now : null;
  });
  assert.ok(status, "the page does not say the program has ended");
  assert.ok(status.shown);
  assert.match(status.text, /^The program has ended\./);
  assert.equal(await program.page.$(".zw-frame"), null, "the window is still on the page");
  assert.equal(await program.page.$("dialog"), null, "a dialog is still on the page");
  assert.equal(await program.page.evaluate(() => window.zorbelIntervalsRunning()), 0,
      "a timer runs on after the end");
  assert.deepEqual(program.errors, [], "the console shows errors");
}

describe("the error box", () => {
  const GOING_ON = [
    ["OK", (program, box) => box.$(named("ok")).then((ok) => ok.click())],
    ["Escape", (program) => program.page.keyboard.press("Escape")],
  ];
  for (const [name, goOn] of GOING_ON) {
    test(`says a refused clock; ${name} goes on`, async () => {
      const program = await openCounted(true);
      await program.clickOn(GO_BUTTON);
      const box = await awaitErrorBox(program);
      await goOn(program, box);
      await program.gone("toolkit_error_box");
      // The program answers: with the clock back, GO greets.
      await program.page.evaluate(() => {
        window.zorbelRefuseTimers = false;
      });
      await program.clickOn(GO_BUTTON);
      expectGreeting(await waitForGreeting(program));
      await program.close();
    });
  }

  test("End Program ends the program", async () => {
    const program = await openCounted(true);
    await program.clickOn(GO_BUTTON);
    const box = await awaitErrorBox(program);
    await (await box.$(named("end_program"))).click();
    // The refusal it ended on is no error of the page's.
    program.console = program.console.filter((m) => !/gave no timer/.test(m.text));
    await expectEnded(program);
    await program.close();
  });
});

describe("the close box", () => {
  test("ends the program at rest", async () => {
    const program = await openCounted(false);
    await program.click("toolkit_close_box");
    await expectEnded(program);
    await program.close();
  });

  test("ends the program during a run, and its clock with it", async () => {
    const program = await openCounted(false);
    await program.clickOn(GO_BUTTON);
    assert.ok(await waitUntil(async () => redInk(await program.clientPicture())),
        "the run did not start");
    assert.equal(await program.page.evaluate(() => window.zorbelIntervalsRunning()), 1);
    await program.click("toolkit_close_box");
    await expectEnded(program);
    await program.close();
  });
});

// The page's writing fails from the next text on, as a page whose canvas went away would.
function failDrawing() {
  CanvasRenderingContext2D.prototype.fillText = () => {
    throw new Error("the canvas is gone");
  };
}

describe("a failure under the program", () => {
  // Where the program is when a tick's drawing fails: in its main loop, or in a dialog's loop,
  // the chooser's, which the run goes on behind.
  const PLACES = [
    ["in its main loop", async () => {}],
    ["in a dialog's loop", async (program) => {
      await program.clickOn(COLOUR_BUTTON);
      await awaitChooser(program);
    }],
  ];
  for (const [place, reach] of PLACES) {
    test(`${place} stops it, with one line saying so and its clock stopped`, async () => {
      const program = await openCounted(false);
      await program.clickOn(GO_BUTTON);
      await reach(program);
      await program.page.evaluate(failDrawing);
      const status = await waitUntil(async () => {
        const now = await program.status();
        return now.state !== "" ? now : null;
      });
      assert.ok(status, "the page does not say the program stopped");
      assert.equal(status.state, "failed");
      assert.equal(status.text, "The program stopped: Error: the canvas is gone");
      assert.equal(await program.page.evaluate(() => window.zorbelIntervalsRunning()), 0,
          "a timer runs on after the failure");
      assert.deepEqual(program.errors.map((m) => m.text),
          ["zorbel: The program stopped: Error: the canvas is gone"]);
      await program.close();
    });
  }
});
