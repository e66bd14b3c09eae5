// What a visit costs the network: everything the page loads, each file as a server would send it
// compressed (gzip at its best level), adds up to no more than 60 KB. The figure is printed.
import assert from "node:assert/strict";
import {readFile} from "node:fs/promises";
import {join} from "node:path";
import {describe, test} from "node:test";
import {gzipSync} from "node:zlib";
import {GO_BUTTON, waitForGreeting} from "./layout.mjs";
import {sessionForFile} from "./session.mjs";

const LIMIT = 60 * 1024;

const session = sessionForFile();

describe("the page's transfer", () => {
  test("is at most 60 KB compressed", async () => {
    const loaded = [];
    const program = await session.open({
      prepare: (page) => page.on("response", (response) => loaded.push(response)),
    });
    // Everything a visit takes: the window, the run and the drawing.
    await program.clickOn(GO_BUTTON);
    await waitForGreeting(program);
    const sizes = [];
    for (const response of loaded) {
      assert.equal(response.status(), 200, `${response.url()} answered ${response.status()}`);
      const name = new URL(response.url()).pathname;
      // Each file as the server sends it, read where it serves it from: Firefox keeps no body
      // for what it loads for itself, such as the icon of the page's tab.
      const body = await readFile(join(session.pageFolder, name === "/" ? "index.html" : name));
      sizes.push({name, size: body.length, compressed: gzipSync(body, {level: 9}).length});
    }
    const names = sizes.map((s) => s.name).sort();
    for (const file of ["/", "/zorbel_project.js", "/zorbel_project.wasm"]) {
      assert.ok(names.includes(file), `${file} was not loaded; loaded: ${names.join(" ")}`);
    }
    const total = sizes.reduce((sum, s) => sum + s.compressed, 0);
    for (const s of sizes) {
      console.log(`${s.name}: ${s.size} bytes, ${s.compressed} compressed`);
    }
    console.log(`in all: ${total} bytes compressed (${(total / 1024).toFixed(1)} KB) ` +
        `of at most ${LIMIT / 1024} KB`);
    assert.ok(total <= LIMIT, `the page transfers ${total} bytes compressed`);
    await program.close();
  });
});
