// Build step: the page with the program's window already in it. The program runs here, in
// memory, up to its first wait for an event, with the page's own scripts making its window in a
// document of markup alone (markup_document.mjs); that window goes into the page as a stand-in,
// which the browser shows as soon as it reads the HTML and which the program's own window
// replaces once it runs (page/frames.mjs). The page's title becomes the window's caption. A
// program that fails before it waits fails the build, with its own words.
// The page's policy allows no style attribute, so the window's places and sizes go into the
// page's stylesheet (OUT.css, PAGE.css with them), each element given a class of its own.
//   node stand_in_page.mjs PAGE.html PAGE.css FOLDER SCRIPT WASM OUT.html OUT.css
import {readFileSync, writeFileSync} from "node:fs";
import {join} from "node:path";
import vm from "node:vm";
import {UNAVAILABLE, escapeText, kebab, markupDocument} from "./markup_document.mjs";

// A guard against a program that never waits; not a statement about speed.
const WAIT_LIMIT_MS = 20000;

// Runs the program until it first waits; gives the document as it then stands. The program's
// script defines one function, zorbelProgram, which runs it: given a host, the page tells the
// host of its first wait and of its end instead of showing them.
function runToFirstWait(folder, script, wasm, links) {
  const document = markupDocument(links);
  const said = [];
  const window = {
    document,
    devicePixelRatio: 1,
    console: {log() {}, info() {}, warn: (...a) => said.push(a.join(" ")),
      error: (...a) => said.push(a.join(" "))},
    TextDecoder,
    setTimeout,
    clearTimeout,
  };
  window.window = window;
  window.self = window;
  const context = vm.createContext(window);
  const why = (text) => [text, ...said].join("\n  ");
  return new Promise((done, failed) => {
    const limit = setTimeout(() => failed(new Error(
        why(`the program did not wait for an event in ${WAIT_LIMIT_MS} ms`))), WAIT_LIMIT_MS);
    const settle = (action) => (...args) => {
      clearTimeout(limit);
      action(...args);
    };
    vm.runInContext(readFileSync(join(folder, script), "utf8"), context, {filename: script});
    const run = vm.runInContext("typeof zorbelProgram === 'function' ? zorbelProgram : null",
        context);
    if (run === null) throw new Error(`${script} defines no zorbelProgram`);
    const host = {
      waiting: settle(() => done(document)),
      failed: settle((text) => failed(new Error(why(text)))),
      ended: settle((code) =>
        failed(new Error(why(`the program ended (${code}) before it waited`)))),
    };
    // The program is named after its script, as in the browser.
    run({script, compiled: WebAssembly.compile(readFileSync(join(folder, wasm))), host})
        .catch(() => {});
  });
}

// Each element's inline styles as a rule of the stylesheet, under a class of its own.
function stylesToRules(desktop) {
  const rules = [];
  for (const element of desktop.descendants()) {
    if (element.styles.size === 0) continue;
    const name = `zs${rules.length + 1}`;
    const declarations = [...element.styles].map(([property, value]) =>
      `${kebab(property)}: ${value}`);
    rules.push(`.${name} { ${declarations.join("; ")}; }`);
    element.className = [element.className, name].filter((c) => c !== "").join(" ");
    element.styles.clear();
  }
  return rules;
}

const [pageFile, styleFile, folder, script, wasm, out, outStyle] = process.argv.slice(2);
if (!outStyle) {
  console.error(
      "usage: node stand_in_page.mjs PAGE.html PAGE.css FOLDER SCRIPT WASM OUT.html OUT.css");
  process.exit(2);
}
const style = readFileSync(styleFile, "utf8");
try {
  const page = readFileSync(pageFile, "utf8");
  const links = [...page.matchAll(/<link\s([^>]*)>/g)].map((link) =>
    new Map([...link[1].matchAll(/([a-z-]+)="([^"]*)"/g)].map((a) => [a[1], a[2]])));
  const document = await runToFirstWait(folder, script, wasm, links);
  const desktop = document.getElementById("desktop");
  // Shown at once: the loader takes it away where the browser cannot run the program, and the
  // page's stylesheet hides it where scripts do not run.
  for (const frame of desktop.childNodes) frame.setAttribute("data-stand-in", "");
  const rules = stylesToRules(desktop);
  const empty = /<main id="desktop"([^>]*)><\/main>/;
  if (!empty.test(page)) throw new Error(`${pageFile} has no empty <main id="desktop">`);
  let written = page.replace(empty, (_, attributes) =>
    `<main id="desktop"${attributes}>${desktop.innerHTML}</main>`);
  if (document.title) {
    written = written.replace(/<title>[^<]*<\/title>/,
        `<title>${escapeText(document.title)}</title>`);
  }
  writeFileSync(out, written);
  writeFileSync(outStyle, [style.trimEnd(), ...rules].join("\n") + "\n");
  process.exit(0);
} catch (error) {
  const why = `${pageFile}: the program's window could not be made for the page: ${error.message}`;
  // A program that needs more of a page before its first wait than markup runs as well without
  // the stand-in, only shown later; a program that fails on its own fails the build.
  if (!error.message.includes(UNAVAILABLE)) {
    console.error(why);
    process.exit(1);
  }
  console.error(`${why}; the page shows the window once the program has made it`);
  writeFileSync(out, readFileSync(pageFile));
  writeFileSync(outStyle, style);
  process.exit(0);
}
