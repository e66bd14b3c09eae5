// The run as the page shows it: GO starts exactly 50 ticks of the program's clock, each at least
// 20 ms after the last, "Hello" stepping (4, 2) a tick, and the greeting stands where the 50th
// step puts it; nothing moves after it. The ticks are counted by the steps seen, frame by frame,
// on the canvas: more of them one after the other than a run of fewer, longer steps could show.
// Only lower bounds on time: how much longer a busy machine takes is for bench/.
import assert from "node:assert/strict";
import {describe, test} from "node:test";
import {GO_BUTTON, expectGreeting, redInk, waitForGreeting} from "./layout.mjs";
import {describe as where} from "./pixels.mjs";
import {STEP_LIMIT, pause, sessionForFile, waitUntil} from "./session.mjs";

const TICKS = 50;
const TICK_SPACING = 20;
// The page shows each tick a while after it happens, and that while varies on a busy machine;
// two ticks may be seen closer together than they happened by up to this much.
const SHOWN_JITTER = 40;
// Where "Hello" travels, (4, 2) a tick, and the greeting ends: the client area above the buttons.
const PATH = {x: 0, y: 0, width: 520, height: 140};

const session = sessionForFile();

// Watches the canvas at every frame the page paints, from now until the greeting (or the
// limit), and keeps the red ink on the path at each: [time, ink or null] in the page's clock.
function watchFrames(path, limit) {
  const seen = [];
  const start = performance.now();
  window.zorbelFrames = new Promise((done) => {
    const frame = () => {
      const now = performance.now();
      const canvas = document.querySelector(".zw-client canvas");
      let ink = null;
      if (canvas) {
        const scale = canvas.width / parseFloat(canvas.style.width);
        const width = Math.round(path.width * scale);
        const height = Math.round(path.height * scale);
        const data = canvas.getContext("2d").getImageData(0, 0, width, height).data;
        let left = Infinity;
        let top = Infinity;
        let right = -1;
        let bottom = -1;
        for (let y = 0; y < height; ++y) {
          for (let x = 0; x < width; ++x) {
            const i = (y * width + x) * 4;
            // Red as the tests call it, over the canvas's white.
            const red = data[i + 3] >= 128 && data[i] >= 200 && data[i + 1] <= 80 &&
                data[i + 2] <= 80;
            if (!red) continue;
            left = Math.min(left, x);
            top = Math.min(top, y);
            right = Math.max(right, x);
            bottom = Math.max(bottom, y);
          }
        }
        if (right >= 0) ink = {x: left, y: top, width: right - left + 1, height: bottom - top + 1};
      }
      seen.push([now, ink]);
      if ((ink && ink.width >= 150) || now - start > limit) done({start, seen});
      else requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
  });
}

describe("the run", () => {
  test("is 50 ticks, no closer than 20 ms, ending in the greeting", async () => {
    const program = await session.open();
    await program.page.evaluate(watchFrames, PATH, STEP_LIMIT);
    await program.clickOn(GO_BUTTON);
    const {start: pressed, seen: frames} =
        await program.page.evaluate(() => window.zorbelFrames);

    // A step first seen: it was not there at the frame before, and was at this one.
    const sightings = [];
    let wentBack = "";
    for (let i = 0; i < frames.length; ++i) {
      const [time, ink] = frames[i];
      if (ink === null) continue;
      const shown =
          {tick: Math.floor(ink.x / 4), greeting: ink.width >= 150, offPath: 2 * ink.y - ink.x};
      const last = sightings.at(-1);
      if (last && shown.tick < last.tick) wentBack += ` ${last.tick}->${shown.tick}`;
      if (!last || shown.tick > last.tick || shown.greeting) {
        sightings.push({...shown, notBefore: i > 0 ? frames[i - 1][0] : pressed, by: time});
      }
    }
    const last = sightings.at(-1);
    assert.ok(last && last.greeting, `no greeting; the last step seen was ${last ? last.tick : 0}`);
    assert.equal(wentBack, "", "the moving Hello went back");

    // Counted in steps: each sighting a whole number of steps along the path, the greeting where
    // the 50th puts it, and no "Hello" moving there or beyond.
    const offPath = sightings.filter((s) => s.offPath !== sightings[0].offPath).map((s) => s.tick);
    assert.deepEqual(offPath, [], "sightings off the path of (4, 2) a step");
    const late = sightings.filter((s) => !s.greeting && s.tick >= TICKS).map((s) => s.tick);
    assert.deepEqual(late, [], "Hello still moving at or after the last step");
    assert.equal(last.tick, TICKS, `the greeting came after ${last.tick} steps`);
    const oneByOne =
        sightings.filter((s, i) => i > 0 && s.tick === sightings[i - 1].tick + 1).length;
    // A clock of 25 ticks or fewer, stepping twice as far, would show no step right after another.
    assert.ok(oneByOne > TICKS / 2,
        `of the ${sightings.length} steps seen, ${oneByOne} came right after the one before`);

    // However close together the page shows them, no stretch of ticks came faster than 20 ms a
    // tick.
    const tooClose = [];
    for (let i = 0; i < sightings.length; ++i) {
      for (let j = i + 1; j < sightings.length; ++j) {
        const atMost = sightings[j].by - sightings[i].notBefore;
        if (atMost + SHOWN_JITTER < (sightings[j].tick - sightings[i].tick) * TICK_SPACING) {
          tooClose.push(
              `${sightings[i].tick}..${sightings[j].tick} in at most ${Math.round(atMost)} ms`);
        }
      }
    }
    assert.deepEqual(tooClose, [], "ticks closer together than 20 ms");
    const run = last.by - pressed;
    assert.ok(run >= TICKS * TICK_SPACING,
        `the greeting came at most ${Math.round(run)} ms after GO`);

    // The clock stopped with the greeting: nothing more is drawn.
    const greeting = await program.stillPicture();
    expectGreeting(greeting);
    await pause(10 * TICK_SPACING);
    assert.ok((await program.clientPicture()).equals(greeting),
        "the picture changed after the greeting");
    console.log(`${sightings.length} of ${TICKS} steps seen, ${oneByOne} right after the one ` +
        `before; the greeting within ${Math.round(run)} ms of GO`);
    await program.close();
  });

  test("starts again from the top left when GO is pressed during it", async () => {
    const program = await session.open();
    await program.clickOn(GO_BUTTON);
    let mid = null;
    assert.ok(await waitUntil(async () => {
      mid = redInk(await program.clientPicture());
      return mid && mid.x >= 40 && mid.x <= 150;
    }), `no moving "Hello" seen; red ink at ${where(mid)}`);
    await program.clickOn(GO_BUTTON);
    let again = null;
    assert.ok(await waitUntil(async () => {
      again = redInk(await program.clientPicture());
      return again && again.x < mid.x;
    }), `the run did not start again; red ink at ${where(again)}`);
    expectGreeting(await waitForGreeting(program));
    await program.close();
  });
});
