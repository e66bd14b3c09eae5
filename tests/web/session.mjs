// One browser for a file of cases, the page served from the build folder, and a fresh page of
// the program for each case, worked with the browser's own mouse and keys and read as pixels.
import {after, before} from "node:test";
import {fileURLToPath} from "node:url";
import {VIEWPORT, launchBrowser} from "../../tools/web/browser.mjs";
import {servePage} from "../../tools/web/serve.mjs";
import {Picture} from "./pixels.mjs";

// The page's folder: given by the test's registration, else the build folder's app/.
const PAGE_FOLDER =
  process.env.ZORBEL_WEB_PAGE || fileURLToPath(new URL("../../app/", import.meta.url));

// The browser the cases run in: chromium unless the test's registration names another.
export const BROWSER = process.env.ZORBEL_WEB_BROWSER || "chromium";

// Guards, so that a broken page fails instead of hanging; not statements about speed.
export const STEP_LIMIT = 15000;

export const named = (name) => `[data-name="${name}"]`;
// The space bar, by the key it types: both of puppeteer's protocols know it so.
export const SPACE = " ";
export const pause = (ms) => new Promise((done) => setTimeout(done, ms));

// Polls `check` until it gives something truthy, which it returns, or `limit` ms pass (null).
export async function waitUntil(check, limit = STEP_LIMIT, every = 20) {
  const end = Date.now() + limit;
  for (;;) {
    const result = await check();
    if (result) return result;
    if (Date.now() > end) return null;
    await pause(every);
  }
}

// What opens a page with the requests for files ending in `suffix` held back until `release()`:
// `open` gives the page read, what it fetches still coming (the load event waits for them).
export function holdingBack(session, suffix) {
  let release;
  const released = new Promise((done) => (release = done));
  const open = () => session.open({
    waitForWindow: false,
    loaded: "domcontentloaded",
    prepare: async (page) => {
      await page.setRequestInterception(true);
      page.on("request", async (request) => {
        if (new URL(request.url()).pathname.endsWith(suffix)) await released;
        request.continue();
      });
    },
  });
  return {open, release};
}

// The session of a file's cases: started before the first, ended after the last. `launch()`
// gives the browser's options (launchBrowser's), or a promise of them, as it starts.
export function sessionForFile(launch = () => ({})) {
  const session = new Session(launch);
  before(() => session.start());
  after(() => session.close());
  return session;
}

export class Session {
  pageFolder = PAGE_FOLDER;

  constructor(launch = () => ({})) {
    this.launch = launch;
  }

  async start() {
    this.server = await servePage(PAGE_FOLDER);
    this.url = `http://127.0.0.1:${this.server.address().port}/`;
    this.browser = await launchBrowser(BROWSER, await this.launch());
  }

  async close() {
    await this.browser?.close();
    this.server?.close();
  }

  // A new page of the program, at `scale` device pixels a CSS px, or in `viewport` (puppeteer's
  // setViewport: a phone's size, density and touch) where given. `prepare(page)` runs before
  // it loads (a browser that refuses something, answers of its own); unless `waitForWindow` is
  // false, it returns once the window is shown. `loaded` is the load event unless it says
  // "domcontentloaded": the page read, what it fetches still coming.
  async open({prepare, waitForWindow = true, scale = 1, viewport, loaded = "load"} = {}) {
    const page = await this.browser.newPage();
    if (viewport) await page.setViewport(viewport);
    else if (scale !== 1) await page.setViewport({...VIEWPORT, deviceScaleFactor: scale});
    const program = new Program(page);
    if (prepare) await prepare(page);
    await page.goto(this.url, {waitUntil: loaded});
    if (waitForWindow) await program.awaitWindow();
    return program;
  }
}

export class Program {
  constructor(page) {
    this.page = page;
    this.console = [];
    page.on("console",
        (message) => this.console.push({type: message.type(), text: message.text()}));
    page.on("pageerror", (error) => this.console.push({type: "pageerror", text: String(error)}));
  }

  get errors() {
    return this.console.filter((m) => m.type === "error" || m.type === "pageerror");
  }

  // Waits for the program's own window: the one the page shows before the program runs stands
  // in for it until then.
  async awaitWindow() {
    await this.page.waitForSelector(named("go_button"), {visible: true, timeout: STEP_LIMIT});
    await this.takenOver();
    // The pointer rests off the window, so that no button shows its hover look.
    await this.page.mouse.move(0, 0);
    const box = await this.page.$eval(".zw-client", (e) => {
      const r = e.getBoundingClientRect();
      return {x: r.x, y: r.y, width: r.width, height: r.height};
    });
    this.client = box;
  }

  // Waits on the page's changes, not on an interval: a case may take the page's timers away
  // (a browser out of timers), and the wait would then lose its own. A page that never takes
  // over says what it shows and logged meanwhile.
  async takenOver() {
    try {
      await this.page.waitForFunction(() => document.querySelector("[data-stand-in]") === null,
          {timeout: STEP_LIMIT, polling: "mutation"});
    } catch (error) {
      const status = await this.status().catch((e) => `no status line (${e.message})`);
      throw new Error(`the program did not take over its window: ${error.message}; status ` +
          `${JSON.stringify(status)}; console ${JSON.stringify(this.console)}`);
    }
  }

  async close() {
    await this.page.close();
  }

  // Clicks the middle of a rectangle of the client area, with the mouse.
  async clickOn(rect) {
    await this.page.mouse.click(this.client.x + rect.x + rect.width / 2,
        this.client.y + rect.y + rect.height / 2);
  }

  // A named element of the page, once it is shown. Where it never shows, the failure says what
  // the page wrote as an error meanwhile (a program that stopped, a trap in a checked build).
  async element(name) {
    try {
      return await this.page.waitForSelector(named(name), {visible: true, timeout: STEP_LIMIT});
    } catch (error) {
      const said = this.errors.map((m) => m.text.split("\n").slice(0, 4).join("\n"));
      if (said.length > 0) error.message += `; the page said: ${said.join("; ")}`;
      throw error;
    }
  }

  // Waits for a named element to be hidden or gone.
  async gone(name) {
    await this.page.waitForSelector(named(name), {hidden: true, timeout: STEP_LIMIT});
  }

  async click(name) {
    const element = await this.element(name);
    await element.click();
    return element;
  }

  // The pixels the page shows of a rectangle of itself (CSS px), in device pixels.
  async picture(rect) {
    const png = await this.page.screenshot({type: "png", clip: rect, captureBeyondViewport: false});
    return Picture.fromPng(Buffer.from(png));
  }

  async clientPicture() {
    return this.picture(this.client);
  }

  // What the client area's canvas holds, in device pixels, as the program drew it: read where the
  // page's picture cannot see it, under a modal dialog. Null before the program first draws.
  async canvasPicture() {
    const read = await this.page.$eval(".zw-client", (client) => {
      const canvas = client.querySelector("canvas");
      if (!canvas) return null;
      const image = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height);
      let text = "";
      for (let i = 0; i < image.data.length; i += 0x8000) {
        text += String.fromCharCode(...image.data.subarray(i, i + 0x8000));
      }
      return {width: image.width, height: image.height, data: btoa(text)};
    });
    if (read === null) return null;
    return new Picture(read.width, read.height, Buffer.from(read.data, "base64"));
  }

  // Waits until the client area's picture stays the same over `span` ms, and returns it.
  async stillPicture(span = 100) {
    let last = await this.clientPicture();
    const still = await waitUntil(async () => {
      await pause(span);
      const now = await this.clientPicture();
      const same = now.equals(last);
      last = now;
      return same ? now : null;
    }, STEP_LIMIT, 0);
    if (still === null) throw new Error("the picture of the client area never stood still");
    return still;
  }

  // The colour the page shows in the middle of a named element.
  async colourOf(name) {
    const box = await (await this.element(name)).boundingBox();
    const middle = {x: Math.round(box.x + box.width / 2), y: Math.round(box.y + box.height / 2)};
    return (await this.picture({...middle, width: 1, height: 1})).at(0, 0);
  }

  async status() {
    return this.page.$eval("#status", (line) =>
      ({shown: !line.hidden, state: line.dataset.state || "", text: line.textContent}));
  }
}
