// The page as hosts serve it: under the strict security policy it declares, with the server
// sending it too, and nothing refused; a policy that refuses WebAssembly, and a page opened from
// disk, each say so in one line; the project's server sends gzip to a browser that takes it.
import assert from "node:assert/strict";
import {readFile} from "node:fs/promises";
import {get} from "node:http";
import {join} from "node:path";
import {pathToFileURL} from "node:url";
import {describe, test} from "node:test";
import {gunzipSync} from "node:zlib";
import {servePage} from "../../tools/web/serve.mjs";
import {CHOOSER, awaitChooser, clickInChooser} from "./chooser.mjs";
import {COLOUR_BUTTON, GO_BUTTON, waitForGreeting} from "./layout.mjs";
import {Program, sessionForFile, waitUntil} from "./session.mjs";

const session = sessionForFile();

const STRICT = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; " +
    "img-src 'self'";
const NO_WASM = "default-src 'self'; script-src 'self'; style-src 'self'; img-src 'self'";

// Every policy violation the page reports, kept where the page's own scripts cannot see it.
const recordViolations = (page) => page.evaluateOnNewDocument(() => {
  const seen = [];
  document.addEventListener("securitypolicyviolation", (event) =>
    seen.push(`${event.violatedDirective} ${event.blockedURI} ${event.sourceFile}:` +
        `${event.lineNumber}`));
  Object.defineProperty(window, "zorbelTestViolations", {value: seen});
});

// The page at `url`, from the session's browser, served with `policy` as a header if given.
async function openServed(policy, prepare) {
  const server = await servePage(session.pageFolder);
  if (policy) {
    server.prependListener("request", (request, response) =>
      response.setHeader("Content-Security-Policy", policy));
  }
  const page = await session.browser.newPage();
  const program = new Program(page);
  if (prepare) await prepare(page);
  await page.goto(`http://127.0.0.1:${server.address().port}/`, {waitUntil: "load"});
  const close = program.close.bind(program);
  program.close = async () => {
    await close();
    server.close();
  };
  return program;
}

const statusLine = (program) => waitUntil(async () => {
  const now = await program.status();
  return now.shown && now.state !== "" ? now : null;
});

describe("the strict policy", () => {
  test("is the page's own", async () => {
    const page = await readFile(join(session.pageFolder, "index.html"), "utf8");
    const declared = /<meta http-equiv="Content-Security-Policy" content="([^"]*)">/.exec(page);
    assert.ok(declared, "the page declares no policy");
    assert.equal(declared[1], STRICT);
  });

  for (const header of [null, STRICT]) {
    test(`refuses nothing the program does, ${header ? "sent by the server too" : "declared"}`,
        async () => {
          const program = await openServed(header, recordViolations);
          await program.awaitWindow();
          await program.clickOn(GO_BUTTON);
          await waitForGreeting(program);
          await program.clickOn(COLOUR_BUTTON);
          await awaitChooser(program);
          await clickInChooser(program, "cancel");
          await program.gone(CHOOSER);
          assert.deepEqual(await program.page.evaluate(() => window.zorbelTestViolations), []);
          assert.deepEqual(program.errors, []);
          assert.equal((await program.status()).shown, false, "the page says something");
          await program.close();
        });
  }

  test("that refuses WebAssembly: one line says so", async () => {
    const program = await openServed(NO_WASM);
    const status = await statusLine(program);
    assert.ok(status, "the page says nothing");
    assert.equal(status.state, "failed");
    assert.match(status.text,
        /^This site's security policy does not let the page run WebAssembly: its script-src /);
    assert.match(status.text, /'wasm-unsafe-eval'/);
    assert.equal(await program.page.$(".zw-frame"), null, "a window is shown");
    await program.close();
  });
});

describe("the page opened from disk", () => {
  test("says in one line that it must be served, and how", async () => {
    const page = await session.browser.newPage();
    const program = new Program(page);
    await page.goto(pathToFileURL(join(session.pageFolder, "index.html")).href,
        {waitUntil: "load"});
    const status = await statusLine(program);
    assert.ok(status, "the page says nothing");
    assert.match(status.text, /^This page must be served over HTTP, not opened as a file: run /);
    assert.match(status.text, /\.\/zorbel run --web/);
    assert.ok(!/\n/.test(status.text), "more than one line");
    assert.equal(await page.$(".zw-frame"), null, "a window is shown");
    await program.close();
  });
});

// One response of the project's server, its body as sent.
const fetchRaw = (url, headers) => new Promise((done, failed) => {
  get(url, {headers}, (response) => {
    const chunks = [];
    response.on("data", (chunk) => chunks.push(chunk));
    response.on("end", () => done({headers: response.headers, body: Buffer.concat(chunks)}));
  }).on("error", failed);
});

describe("the project's server", () => {
  const FILES = ["index.html", "zorbel_project.js", "zorbel_project.wasm", "zorbel_project.css"];
  const CASES = [
    {name: "gzip to a browser that takes it", accept: "gzip, deflate, br", gzip: true},
    {name: "the file as it is to one that does not", accept: "br", gzip: false},
    {name: "the file as it is to one that refuses gzip", accept: "gzip;q=0, br", gzip: false},
  ];
  for (const c of CASES) {
    test(`sends ${c.name}`, async () => {
      const url = session.url;
      for (const file of FILES) {
        const kept = await readFile(join(session.pageFolder, file));
        const {headers, body} = await fetchRaw(url + file, {"Accept-Encoding": c.accept});
        assert.equal(headers["content-encoding"], c.gzip ? "gzip" : undefined, file);
        assert.equal(Number(headers["content-length"]), body.length, file);
        assert.ok((c.gzip ? gunzipSync(body) : body).equals(kept), `${file} is not the file`);
        if (c.gzip) assert.ok(body.length < kept.length / 2, `${file} is hardly compressed`);
      }
    });
  }
});
