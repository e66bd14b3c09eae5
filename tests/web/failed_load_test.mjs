// A page that cannot run the program is never blank: a browser without WebAssembly, a file that
// does not load, or a stored description that does not read each leaves one line on the page
// saying what failed, no window, and an error in the console that names it.
import assert from "node:assert/strict";
import {readFile} from "node:fs/promises";
import {join} from "node:path";
import {describe, test} from "node:test";
import {named, sessionForFile, waitUntil} from "./session.mjs";

const session = sessionForFile();

// Answers the page's requests for files ending in `suffix` with what `answer` makes of them.
function answering(suffix, answer) {
  return async (page) => {
    await page.setRequestInterception(true);
    page.on("request", async (request) => {
      if (!new URL(request.url()).pathname.endsWith(suffix)) return request.continue();
      return request.respond(await answer());
    });
  };
}

const notFound = () => ({status: 404, contentType: "text/plain", body: "Not found\n"});

// The program's WebAssembly with its stored description changed in place, the same length.
async function descriptionChanged(from, to) {
  const wasm = await readFile(join(session.pageFolder, "zorbel_project.wasm"));
  const text = wasm.toString("latin1");
  assert.ok(text.includes(from), `no '${from}' in the program's WebAssembly`);
  return {status: 200, contentType: "application/wasm",
    body: Buffer.from(text.split(from).join(to), "latin1")};
}

const CASES = [
  {
    name: "a browser without WebAssembly",
    prepare: (page) => page.evaluateOnNewDocument(() => {
      delete window.WebAssembly;
    }),
    state: "failed",
    line: /^This browser cannot run the program: it has no WebAssembly\.$/,
    console: /WebAssembly/,
  },
  {
    name: "the WebAssembly not found",
    prepare: answering(".wasm", notFound),
    state: "failed",
    line: /^The program could not be loaded: \S+\/zorbel_project\.wasm: 404 Not Found$/,
    console: /zorbel_project\.wasm: 404/,
  },
  {
    name: "the script not found",
    prepare: answering("/zorbel_project.js", notFound),
    state: "failed",
    line: /^The program could not be loaded: \S+\/zorbel_project\.js did not load\.$/,
    console: /zorbel_project\.js did not load/,
  },
  {
    // The start-up error box shows it first, with OK alone; the program ends once it is read.
    name: "a stored description that does not read",
    prepare: answering(".wasm", () => descriptionChanged("Width = 553", "Width = 5x3")),
    errorBox: true,
    state: "ended",
    line: new RegExp("^The program ended after an error: The stored description of " +
        "Tzorbel_form is not valid: line \\d+: '5x3' is not a whole number \\(property " +
        "'Width'\\) Start it again$"),
    console: /'5x3' is not a whole number/,
  },
];

describe("a failed load", () => {
  for (const c of CASES) {
    test(`${c.name}: one line says so`, async () => {
      const program = await session.open({prepare: c.prepare, waitForWindow: false});
      if (c.errorBox) {
        const box = await program.element("toolkit_error_box");
        const buttons = await box.$$eval("button", (all) => all.map((b) => b.dataset.name));
        assert.deepEqual(buttons, ["ok"], "the start-up error box offers more than OK");
        await (await box.$(named("ok"))).click();
      }
      const status = await waitUntil(async () => {
        const now = await program.status();
        return now.shown && now.state !== "" ? now : null;
      });
      assert.ok(status, "the page says nothing");
      assert.equal(status.state, c.state);
      assert.match(status.text, c.line);
      assert.ok(!/\n/.test(status.text), "more than one line");
      assert.equal(await program.page.$(".zw-frame:not([hidden])"), null, "a window is shown");
      const errors = program.errors.map((m) => m.text);
      assert.ok(errors.some((text) => c.console.test(text)),
          `no error in the console names it; the console's errors: ${JSON.stringify(errors)}`);
      await program.close();
    });
  }
});
