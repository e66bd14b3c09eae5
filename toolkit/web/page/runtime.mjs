// The one module that speaks to the compiled program and its runtime: the program's options and
// hooks (Module), its start, the strings and numbers of its memory, and the one wait, through
// Asyncify.handleSleep, with one suspension at a time. The page's other modules know nothing of
// emscripten. Each function the program calls (page_calls.h) comes here through library_calls.js
// under its own name; the build bundles this module and what it imports into the program's
// script, inside the function that emscripten's module output makes, so nothing here is global.
import * as boxes from "./boxes.mjs";
import {css, rgb, bgr, fill, fontCss, measure, text} from "./drawing.mjs";
import * as events from "./events.mjs";
import {followScreen} from "./fit.mjs";
import * as frames from "./frames.mjs";
import {CUSTOM_COLORS} from "./protocol.mjs";
import {ended, fail, loaded, noWebAssembly, noteError, reportTo, whenFinished}
    from "./status.mjs";

// What the page's loader gives the program (index.html, or the build step of stand_in/): the
// program's script, its WebAssembly as compiled early, the clicks on the stand-in window, and a
// host that hears of the first wait and the end instead of the page.
const given = {
  script: String(Module["script"] || ""),
  compiled: Module["compiled"] || null,
  standInClicks: Module["standInClicks"] || [],
  host: Module["host"] || null,
};
if (given.host) reportTo(given.host);
// The stand-in window fits the screen from now, before the program runs.
followScreen();

whenFinished(() => {
  events.end();
  frames.dropStandIns();
});

Module["printErr"] = (line) => {
  console.error(line);
  noteError(line);
};

Module["onAbort"] = (what) => {
  if (typeof WebAssembly !== "object") noWebAssembly();
  else fail("The program could not be loaded: " + what);
};

// The WebAssembly: the page starts compiling it before the program's script runs (index.html);
// where that failed, it is fetched again here, so that a failure says which file and why.
Module["instantiateWasm"] = (imports, receive) => {
  if (typeof WebAssembly !== "object") {
    noWebAssembly();
    return {};
  }
  const url = given.script.replace(/\.js$/, "") + ".wasm";
  const compile = (response) => {
    if (!response.ok) throw new Error(url + ": " + response.status + " " + response.statusText);
    const type = response.headers.get("Content-Type") || "";
    if (type.startsWith("application/wasm") && WebAssembly.instantiateStreaming) {
      return WebAssembly.instantiateStreaming(response, imports).then((result) => result.instance);
    }
    return response.arrayBuffer()
        .then((bytes) => WebAssembly.instantiate(bytes, imports))
        .then((result) => result.instance);
  };
  const fetchAndCompile = () => fetch(url, {credentials: "same-origin"}).then(compile);
  (given.compiled ? given.compiled.then((module) => WebAssembly.instantiate(module, imports),
                                        fetchAndCompile)
                  : fetchAndCompile())
      .then((instance) => receive(instance))
      .catch((error) => fail("The program could not be loaded: " + error.message));
  return {};
};

// The runtime is told not to run main() by itself: the page calls it as an asynchronous call
// (ccall with async), whose promise settles with its status once it returns, after any number of
// waits, or with what it failed with.
Module["onRuntimeInitialized"] = () => {
  let done;
  try {
    done = Module["ccall"]("main", "number", [], [], {async: true});
  } catch (error) {
    fail("The program stopped: " + error);
    return;
  }
  done.then((code) => ended(code), (error) => fail("The program stopped: " + error));
};

const string = (pointer) => UTF8ToString(pointer);

// The functions of page_calls.h, by their names there less "zorbel_".
export function page_start() {
  boxes.fetchChooserWords(given.script);
  return frames.start(given.standInClicks);
}
export const page_program_name = (out, size) =>
  stringToUTF8((given.script.split("/").pop() || "").replace(/\.js$/, ""), out, size);
export function page_end() {
  events.end();
  boxes.closeAll();
}

// The one wait: 1 once the loop's next event is written to `event` (kind, target, value, as
// page_calls.h's PageEvent), 0 once the page has ended. The event is written before the program
// is woken, while nothing of it runs.
let firstWait = true;
export function wait_event(dialog, event) {
  // At its first wait the program has made its window.
  if (firstWait) given.host ? given.host.waiting() : loaded();
  firstWait = false;
  return Asyncify.handleSleep((wake) => events.wait(dialog, (next) => {
    if (next === null) return wake(0);
    HEAP32[event >> 2] = next.kind;
    HEAP32[(event >> 2) + 1] = next.target;
    HEAP32[(event >> 2) + 2] = next.value;
    return wake(1);
  }));
}

export const form_create = (id) => frames.createForm(id);
export const form_set_font = (id, family, height, style) =>
  frames.setFont(id, string(family), height, style);
export const form_show = (id, shown) => frames.show(id, shown !== 0);
export const form_measure = (id, what) => frames.measure(id, what);
export const button_create = (id, form) => frames.createButton(id, form);
export const button_place_after = (id, previous) => frames.placeAfter(id, previous);
export const element_set_name = (id, name) => frames.setName(id, string(name));
export const element_set_caption = (id, caption) => frames.setCaption(id, string(caption));
export const element_set_bounds = (id, left, top, width, height) =>
  frames.setBounds(id, left, top, width, height);
export function element_destroy(id) {
  events.forget(id);
  frames.destroy(id);
}

export function canvas_fill(form, left, top, right, bottom, color) {
  const part = frames.form(form);
  if (part !== null) fill(part, left, top, right, bottom, css(color));
}
export function canvas_text(form, x, y, words, family, height, style, color, cell, cellColor) {
  const part = frames.form(form);
  if (part === null) return;
  text(part, x, y, string(words), fontCss(string(family), height, style), css(color),
       cell !== 0 ? css(cellColor) : null);
}
export const canvas_measure = (form, words, family, height, style, what) =>
  measure(string(words), fontCss(string(family), height, style), what);

export const timer_start = (id, interval) => events.startTimer(id, interval);
export const timer_stop = (handle, id) => events.stopTimer(handle, id);

export const box_open = (id, owner, kind, caption, words) =>
  boxes.openBox(id, owner, kind, string(caption), string(words));
export function chooser_open(id, owner, title, color, custom) {
  const customs = [];
  for (let i = 0; i < CUSTOM_COLORS; ++i) customs.push(rgb(HEAP32[(custom >> 2) + i]));
  return boxes.openChooser(id, owner, string(title), rgb(color), customs);
}
export function chooser_answer(id, colors) {
  const answer = boxes.chooserAnswer(id);
  HEAP32[colors >> 2] = bgr(answer.color);
  for (let i = 0; i < CUSTOM_COLORS; ++i) HEAP32[(colors >> 2) + 1 + i] = bgr(answer.custom[i]);
}
export const dialog_close = (id) => boxes.close(id);
