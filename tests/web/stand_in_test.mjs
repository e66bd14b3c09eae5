// The window the page shows before the program runs: written into the page when it was built, it
// is the program's own window to the pixel, with its caption as the page's title, and what is
// done to it before the program takes it over (a click, a move of the focus) reaches the program.
// The program's script is held back here until the case lets it load.
import assert from "node:assert/strict";
import {describe, test} from "node:test";
import {CHOOSER, clickInChooser} from "./chooser.mjs";
import {TITLE, waitForGreeting} from "./layout.mjs";
import {STEP_LIMIT, holdingBack, named, pause, sessionForFile} from "./session.mjs";

const session = sessionForFile();

// Runs `body(program, release)` on the page with the program's script held back until
// `release()`; the page must say nothing of an error meanwhile.
async function withScriptHeldBack(body) {
  const {open, release} = holdingBack(session, "/zorbel_project.js");
  const program = await open();
  try {
    await program.page.waitForSelector(`[data-stand-in] ${named("go_button")}`,
        {visible: true, timeout: STEP_LIMIT});
    await program.page.mouse.move(0, 0);
    await body(program, release);
    assert.deepEqual(program.errors, []);
  } finally {
    release();
    await program.close();
  }
}

// The frame, title bar and all, as the page shows it.
async function framePicture(program) {
  const box = await program.page.$eval(".zw-frame", (frame) => {
    const r = frame.getBoundingClientRect();
    return {x: r.x, y: r.y, width: r.width, height: r.height};
  });
  return program.picture(box);
}

const activeName = (program) => program.page.evaluate(() => {
  const active = document.activeElement;
  return {name: active.dataset.name || active.tagName,
    standIn: active.closest("[data-stand-in]") !== null};
});

describe("the window before the program runs", () => {
  test("is the program's own window, to the pixel, and goes when the program shows its own",
      () => withScriptHeldBack(async (program, release) => {
        assert.equal(await program.page.title(), TITLE);
        assert.deepEqual(await activeName(program), {name: "go_button", standIn: true});
        const before = await framePicture(program);
        release();
        await program.takenOver();
        await program.page.mouse.move(0, 0);
        assert.equal(await program.page.$$eval(".zw-frame", (frames) => frames.length), 1,
            "more than one window");
        assert.deepEqual(await activeName(program), {name: "go_button", standIn: false});
        const after = await framePicture(program);
        let differ = 0;
        for (let y = 0; y < Math.min(before.height, after.height); ++y) {
          for (let x = 0; x < Math.min(before.width, after.width); ++x) {
            if (before.at(x, y).some((c, i) => c !== after.at(x, y)[i])) ++differ;
          }
        }
        assert.ok(before.equals(after), `the program's window is not the one the page showed ` +
            `before it: ${before.width}x${before.height} against ${after.width}x` +
            `${after.height}, ${differ} pixels differ`);
      }));

  test("keeps a click on GO for the program, which then runs the animation",
      () => withScriptHeldBack(async (program, release) => {
        await program.page.click(`[data-stand-in] ${named("go_button")}`);
        await program.page.mouse.move(0, 0);
        release();
        await program.awaitWindow();
        await waitForGreeting(program);
      }));

  // As a desktop's owner window, disabled while its dialog is open, drops a click.
  test("keeps no click for the window behind the dialog that a kept click opens",
      () => withScriptHeldBack(async (program, release) => {
        await program.page.click(`[data-stand-in] ${named("colour_button")}`, {count: 2});
        release();
        await program.awaitWindow();
        await program.element(CHOOSER);
        // Had the second click been delivered behind the first chooser, it would open a second
        // one over it once the program had waited.
        const choosers = () => program.page.$$eval(named(CHOOSER), (c) => c.length);
        await pause(500);
        assert.equal(await choosers(), 1, "choosers open from a double click");
        await clickInChooser(program, "cancel");
        await program.gone(CHOOSER);
        await pause(500);
        assert.equal(await choosers(), 0, "a chooser stays open after Cancel");
      }));

  test("keeps the focus where the keyboard moved it",
      () => withScriptHeldBack(async (program, release) => {
        await program.page.keyboard.press("Tab");
        assert.deepEqual(await activeName(program), {name: "colour_button", standIn: true});
        release();
        await program.takenOver();
        assert.deepEqual(await activeName(program), {name: "colour_button", standIn: false});
      }));
});
