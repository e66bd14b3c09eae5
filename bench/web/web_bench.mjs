// Measures the browser build beside the plainest page that shows the same window and runs the
// same animation, in headless Chromium and Firefox:
//   node web_bench.mjs PROGRAM_FOLDER PLAIN_FOLDER OUT_FOLDER [chromium|firefox...]
// Both pages are served from 127.0.0.1, each on a port of its own, and loaded one after the other
// in one browser, which goes first alternating, ZORBEL_BENCH_RUNS times each (15 by default);
// each load in a tab of its own; the server tells the browser to keep nothing. Writes web.md and
// web.json.
import {mkdirSync, writeFileSync} from "node:fs";
import {join} from "node:path";
import {gunzipSync, gzipSync} from "node:zlib";
import {launchBrowser} from "./browser.mjs";
import {busiestPageProcess, snapshot, spent} from "./process_cpu.mjs";
import {servePage} from "./serve.mjs";
import {report} from "./web_report.mjs";

const IDLE_AFTER_LOAD_MS = 5000;
const IDLE_LATE_MS = 2000;
// The animation is 50 ticks of 20 ms; the greeting is looked for this long after GO.
const ANIMATION_SPAN_MS = 1500;
const TICKS = 50;
// After the first GO, which pays once for what the drawing makes on first use, GO this many times
// more: their mean is the tick's cost, steadier than one animation's.
const GO_AGAIN = 4;
// Each load waits until the browser's processes together take under 1 % of a CPU over 300 ms: a
// browser just started keeps busy for some seconds, and a closed context's processes wind down.
const QUIET_SPAN_MS = 300;
const QUIET_NS = 3e6;
const QUIET_AT_MOST_MS = 30000;

const [programFolder, plainFolder, out, ...names] = process.argv.slice(2);
if (!programFolder || !plainFolder || !out) {
  console.error("usage: node web_bench.mjs PROGRAM_FOLDER PLAIN_FOLDER OUT_FOLDER [BROWSER...]");
  process.exit(2);
}
const runs = Number(process.env.ZORBEL_BENCH_RUNS || 15);
if (!Number.isInteger(runs) || runs < 1) {
  console.error(`web_bench: ZORBEL_BENCH_RUNS is '${process.env.ZORBEL_BENCH_RUNS}', not a count`);
  process.exit(2);
}
const browsers = names.length > 0 ? names : ["chromium", "firefox"];

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

// A server that keeps every response body it sends, to be weighed as sent and as gzip at level 9
// would.
async function weighingServer(folder) {
  const server = await servePage(folder);
  const bodies = [];
  server.prependListener("request", (request, response) => {
    const chunks = [];
    const write = response.write.bind(response);
    const end = response.end.bind(response);
    const keep = (chunk) => {
      if (chunk !== undefined && typeof chunk !== "function") chunks.push(Buffer.from(chunk));
    };
    response.write = (chunk, ...rest) => (keep(chunk), write(chunk, ...rest));
    response.end = (chunk, ...rest) => {
      keep(chunk);
      // The server gzips what a browser takes so: the body is weighed as sent and as the file.
      const sent = Buffer.concat(chunks);
      const gzipped = response.getHeader("Content-Encoding") === "gzip";
      bodies.push({url: request.url, sent, body: gzipped ? gunzipSync(sent) : sent});
      return end(chunk, ...rest);
    };
  });
  return {server, url: `http://127.0.0.1:${server.address().port}/`, bodies};
}

// Run in the page before its own scripts: once both buttons show their captions, the second
// animation frame after is the first with the window painted. A page may show a stand-in of the
// window before its program runs (index.html): the program's own window painted is timed apart,
// once both buttons show outside any stand-in.
function watchForPaintedWindow() {
  const shown = (name, own) => {
    const button = [...document.querySelectorAll(`[data-name=${name}]`)].find(
        (b) => !own || b.closest("[data-stand-in]") === null);
    return button !== undefined && button.textContent.trim() !== "" &&
        button.getClientRects().length > 0;
  };
  const afterTwoFrames = (key) => requestAnimationFrame(() => requestAnimationFrame(() => {
    window[key] = performance.now();
    if (window.zorbelBenchOnPainted) window.zorbelBenchOnPainted();
  }));
  const seen = {any: false, own: false};
  const check = () => {
    for (const [which, key] of [["any", "zorbelBenchPainted"], ["own", "zorbelBenchOwnPainted"]]) {
      if (seen[which] || !shown("go_button", which === "own") ||
          !shown("colour_button", which === "own")) continue;
      seen[which] = true;
      afterTwoFrames(key);
    }
    if (seen.any && seen.own) observer.disconnect();
  };
  const observer = new MutationObserver(check);
  observer.observe(document, {childList: true, subtree: true, attributes: true,
    characterData: true});
  document.addEventListener("DOMContentLoaded", check);
}

// Red pixels where the greeting ends: the animation ran to its end.
function greetingShown() {
  const canvas = document.querySelector("canvas");
  if (canvas === null) return 0;
  const data = canvas.getContext("2d").getImageData(200, 100, 160, 24).data;
  let red = 0;
  for (let i = 0; i < data.length; i += 4) {
    if (data[i] > 200 && data[i + 1] < 80 && data[i + 2] < 80) ++red;
  }
  return red;
}

async function clickAt(page, name) {
  const box = await (await page.$(`[data-name=${name}]`)).boundingBox();
  await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
  // The pointer then rests off the window, so that no hover is drawn while the ticks run.
  await page.mouse.move(790, 650);
}

async function waitQuiet(pid) {
  const until = Date.now() + QUIET_AT_MOST_MS;
  while (Date.now() < until) {
    const before = snapshot(pid);
    await sleep(QUIET_SPAN_MS);
    if (spent(before, snapshot(pid)).allNs < QUIET_NS) return true;
  }
  return false;
}

// One load of one page: its bytes, its way to a painted window, its idle and its ticks.
async function measure(browser, pid, served) {
  const quiet = await waitQuiet(pid);
  const page = await browser.newPage();
  try {
    await page.evaluateOnNewDocument(watchForPaintedWindow);
    served.bodies.length = 0;
    await page.goto(served.url, {waitUntil: "load", timeout: 30000});
    const [painted, ownPainted] = await page.evaluate(() => new Promise((done) => {
      const both = () => [window.zorbelBenchPainted, window.zorbelBenchOwnPainted];
      const check = () => {
        if (both().every((t) => t !== undefined)) done(both());
      };
      window.zorbelBenchOnPainted = check;
      check();
      setTimeout(() => done(both()), 20000);
    }));
    if (painted === undefined || ownPainted === undefined) {
      throw new Error(`${served.url}: no painted window within 20 s`);
    }
    const load = await page.evaluate(
        () => performance.getEntriesByType("navigation")[0].loadEventEnd);

    // The last seconds of the idle span alone tell a page that settles from one that keeps waking.
    const atLoad = snapshot(pid);
    await sleep(IDLE_AFTER_LOAD_MS - IDLE_LATE_MS);
    const late = snapshot(pid);
    await sleep(IDLE_LATE_MS);
    const afterIdle = snapshot(pid);
    const idle = spent(atLoad, afterIdle);
    const idleLate = spent(late, afterIdle);
    const bodies = served.bodies.map((b) => ({url: b.url, bytes: b.sent.length,
      gzip: gzipSync(b.body, {level: 9}).length}));

    // Each animation's CPU less that of an idle span as long, per tick: in the one process that
    // runs the page, and in all of the browser's.
    const beforeIdle = snapshot(pid);
    await sleep(ANIMATION_SPAN_MS);
    const beforeGo = snapshot(pid);
    await clickAt(page, "go_button");
    await sleep(ANIMATION_SPAN_MS);
    const afterGo = snapshot(pid);
    for (let i = 0; i < GO_AGAIN; ++i) {
      await clickAt(page, "go_button");
      await sleep(ANIMATION_SPAN_MS);
    }
    const afterAgain = snapshot(pid);
    const red = await page.evaluate(greetingShown);
    if (red < 50) throw new Error(`${served.url}: no greeting 1.5 s after GO`);
    const own = busiestPageProcess(spent(beforeGo, afterAgain));
    const span = spent(beforeIdle, beforeGo);
    const first = spent(beforeGo, afterGo);
    const again = spent(afterGo, afterAgain);
    for (const run of [span, first, again]) run.ownNs = run.byPageProcess.get(own) || 0;
    const perTick = (run, key, animations) =>
      (run[key] - animations * span[key]) / (animations * TICKS) / 1e3;
    return {
      quiet,
      bytes: bodies.reduce((sum, b) => sum + b.bytes, 0),
      gzip: bodies.reduce((sum, b) => sum + b.gzip, 0),
      responses: bodies,
      paintedMs: painted,
      ownPaintedMs: ownPainted,
      loadMs: load,
      idlePageMs: idle.pageNs / 1e6,
      idlePageWakeups: idle.pageWakeups,
      idleLatePageMs: idleLate.pageNs / 1e6,
      idleLatePageWakeups: idleLate.pageWakeups,
      idleAllMs: idle.allNs / 1e6,
      idleAllWakeups: idle.allWakeups,
      tickPageUs: perTick(first, "ownNs", 1),
      tickAllUs: perTick(first, "allNs", 1),
      againPageUs: perTick(again, "ownNs", GO_AGAIN),
      againAllUs: perTick(again, "allNs", GO_AGAIN),
    };
  } finally {
    await page.close();
  }
}

async function benchBrowser(name, pages) {
  const browser = await launchBrowser(name);
  try {
    const pid = browser.process().pid;
    const version = await browser.version();
    const samples = {program: [], plain: []};
    // A first load of each, not counted: the browser's own caches of fonts and code fill.
    for (const which of ["program", "plain"]) await measure(browser, pid, pages[which]);
    for (let i = 0; i < runs; ++i) {
      const order = i % 2 === 0 ? ["program", "plain"] : ["plain", "program"];
      for (const which of order) samples[which].push(await measure(browser, pid, pages[which]));
      process.stderr.write(`web_bench: ${name}: ${i + 1} of ${runs} runs of each page\n`);
    }
    const medians = {};
    for (const which of ["program", "plain"]) {
      medians[which] = {};
      for (const key of Object.keys(samples[which][0])) {
        if (key === "responses" || key === "quiet") continue;
        medians[which][key] = median(samples[which].map((s) => s[key]));
      }
    }
    return {name, version, medians, samples};
  } finally {
    await browser.close();
  }
}

mkdirSync(out, {recursive: true});
const pages = {
  program: await weighingServer(programFolder),
  plain: await weighingServer(plainFolder),
};
const results = [];
const failures = [];
try {
  for (const name of browsers) {
    try {
      results.push(await benchBrowser(name, pages));
    } catch (error) {
      console.error(`web_bench: ${name}: ${error.message}`);
      failures.push({name, error: error.message});
    }
  }
} finally {
  for (const {server} of Object.values(pages)) server.close();
}
const table = report(results, failures, runs, GO_AGAIN);
console.log(table);
writeFileSync(join(out, "web.md"), table);
writeFileSync(join(out, "web.json"),
    JSON.stringify({runs, goAgain: GO_AGAIN, results, failures}, null, 2) + "\n");
if (results.length === 0) process.exit(1);
