// Nothing is kept between runs: a whole session leaves the page's origin without a cookie, a
// stored item, a database or a cache, and the next visit starts as the first did.
import assert from "node:assert/strict";
import {describe, test} from "node:test";
import {CHOOSER, awaitChooser, clickInChooser, typeColour} from "./chooser.mjs";
import {COLOUR_BUTTON, FACE, GO_BUTTON, waitForGreeting} from "./layout.mjs";
import {WHITE, sameColour} from "./pixels.mjs";
import {STEP_LIMIT, sessionForFile} from "./session.mjs";

const session = sessionForFile();

const MINE = [10, 20, 30];

// Everything the origin may keep, by kind; each empty when nothing is kept.
const stored = (page) => page.evaluate(async () => ({
  cookies: document.cookie,
  localStorage: Object.keys(localStorage),
  sessionStorage: Object.keys(sessionStorage),
  databases: (await indexedDB.databases()).map((d) => d.name),
  caches: await caches.keys(),
}));

describe("a session", () => {
  test("writes nothing the next visit finds", async () => {
    const program = await session.open();
    const empty = {cookies: "", localStorage: [], sessionStorage: [], databases: [], caches: []};
    assert.deepEqual(await stored(program.page), empty, "something was kept before the session");
    await program.clickOn(COLOUR_BUTTON);
    await awaitChooser(program);
    const firstCustom = await program.colourOf("custom_0");
    await typeColour(program, MINE);
    await clickInChooser(program, "add_to_custom");
    await clickInChooser(program, "ok");
    await program.gone(CHOOSER);
    await program.clickOn(GO_BUTTON);
    await waitForGreeting(program);
    await program.click("toolkit_close_box");
    await program.page.waitForSelector("#status[data-state=ended]", {timeout: STEP_LIMIT});
    assert.deepEqual(await stored(program.page), empty, "the session left something behind");

    // The next visit, in the same browser: the window's colour and the custom ones as at first.
    await program.page.goto(session.url);
    await program.awaitWindow();
    assert.ok(sameColour((await program.clientPicture()).at(2, 2), FACE),
        "the window does not open as at first");
    await program.clickOn(COLOUR_BUTTON);
    await awaitChooser(program);
    assert.deepEqual(await program.colourOf("current_color"), WHITE);
    assert.deepEqual(await program.colourOf("custom_0"), firstCustom,
        "the custom colour of the last visit was kept");
    await program.close();
  });
});
