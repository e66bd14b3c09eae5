// While the program loads, the page says so, to the eye and to assistive technology, and says it
// no more once the program has its window.
import assert from "node:assert/strict";
import {describe, test} from "node:test";
import {STEP_LIMIT, holdingBack, sessionForFile} from "./session.mjs";

const session = sessionForFile();

const loading = (page) => page.evaluate(() => {
  const line = document.getElementById("loading");
  const shown = line !== null && line.getClientRects().length > 0 &&
      getComputedStyle(line).visibility === "visible";
  return {
    shown,
    text: shown ? line.textContent : "",
    role: line === null ? null : line.getAttribute("role"),
    busy: document.getElementById("desktop").getAttribute("aria-busy"),
  };
});

describe("a slow load", () => {
  test("shows a line and a busy window until the program has its window", async () => {
    const {open, release} = holdingBack(session, ".wasm");
    const program = await open();
    try {
      const line = await program.page.waitForFunction(() => {
        const found = document.getElementById("loading");
        return found && getComputedStyle(found).visibility === "visible";
      }, {timeout: STEP_LIMIT, polling: 50}).then(() => loading(program.page));
      assert.deepEqual(line, {shown: true, text: "Loading…", role: "status",
        busy: "true"});
    } finally {
      release();
    }
    await program.awaitWindow();
    assert.deepEqual(await loading(program.page),
        {shown: false, text: "", role: null, busy: null});
    assert.deepEqual(program.errors, []);
    await program.close();
  });
});
