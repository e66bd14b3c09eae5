// The page keeps to emscripten's documented interface, which holds from one release to the next,
// and one module alone speaks to it. Read from the page's sources, with no browser:
// - runtime.mjs alone names the runtime (Module, Asyncify, the heap, the string functions);
// - each function it hands to the program names in library_calls.js's __deps the runtime
//   functions it uses, as an emscripten whose string functions are library functions requires
//   (one that does not include them fails at run time);
// - of Asyncify the page uses only handleSleep and handleAsync, and no script reads or writes the
//   runtime's own variables, which another release names or sets otherwise.
import assert from "node:assert/strict";
import {readFileSync, readdirSync} from "node:fs";
import {join} from "node:path";
import {test} from "node:test";
import vm from "node:vm";

const PAGE = process.env.ZORBEL_WEB_PAGE_SOURCES;
const ADAPTER = "runtime.mjs";
const LIBRARY = "library_calls.js";

function sources(folder, prefix = "") {
  return readdirSync(folder, {withFileTypes: true}).flatMap((entry) => {
    const name = prefix + entry.name;
    if (entry.isDirectory()) return sources(join(folder, entry.name), name + "/");
    if (!/\.m?js$/.test(entry.name)) return [];
    const text = readFileSync(join(folder, entry.name), "utf8");
    return [{name, text, code: text.replace(/\/\/.*$/gm, "")}];
  });
}
const scripts = sources(PAGE);
const script = (name) => {
  const found = scripts.find((s) => s.name === name);
  assert.ok(found, `no ${name} in ${PAGE}`);
  return found;
};

// The runtime functions the page may use, each a library function in newer releases.
const RUNTIME_FUNCTIONS = ["UTF8ToString", "stringToUTF8", "Asyncify", "ccall", "stackAlloc",
  "stackSave", "stackRestore", "getValue", "setValue", "lengthBytesUTF8"];
// What names the runtime at all: the functions, the module object and the heap's views.
const RUNTIME_NAMES = [...RUNTIME_FUNCTIONS, "Module", "HEAP8", "HEAPU8", "HEAP16", "HEAP32",
  "HEAPU32", "HEAPF32", "HEAPF64"];
// The runtime's variables the page once read, and the like: none of them is documented.
const RUNTIME_STATE = ["wasmBinaryFile", "EXITSTATUS", "ABORT", "wasmExports", "wasmMemory",
  "wasmTable", "calledRun", "runtimeInitialized", "runtimeKeepalivePush", "Module.asm",
  "Module[\"asm\"]", "Module[\"_", "Module._", "currData", "asyncPromiseHandlers", "whenDone"];

const names = (code, list) => list.filter((name) => new RegExp(`\\b${name}\\b`).test(code));

// The library as the compiler reads it where the string functions are library functions.
function library(text) {
  let kept = true;
  const lines = text.split("\n").map((line) => {
    if (/^#if\b/.test(line)) kept = /LEGACY_RUNTIME/.test(line);
    else if (/^#else\b/.test(line)) kept = !kept;
    else if (/^#endif\b/.test(line)) kept = true;
    else return kept ? line : "";
    return "";
  });
  const merged = {};
  vm.runInNewContext(lines.join("\n"), {LibraryManager: {library: merged},
    mergeInto: (into, from) => Object.assign(into, from)});
  return merged;
}

// The adapter's exports by name, each with its code up to the next.
function adapterExports() {
  const parts = script(ADAPTER).code.split(/^export /m).slice(1);
  return new Map(parts.map((part) => [/^(?:const|function)\s+(\w+)/.exec(part)[1], part]));
}

test("the runtime module alone names the runtime; the library only hands calls to it", () => {
  const found = [];
  for (const {name, code} of scripts) {
    if (name === ADAPTER) continue;
    // The library names the runtime functions in __deps, as strings.
    const text = name === LIBRARY ? code.replace(/"[^"]*"/g, "") : code;
    for (const used of names(text, RUNTIME_NAMES)) found.push(`${name}: ${used}`);
  }
  assert.deepEqual(found, [], "a module other than runtime.mjs reaches the runtime");
  assert.ok(names(script(ADAPTER).code, ["Asyncify"]).length > 0,
      "runtime.mjs does not wait through Asyncify");
});

test("each call the program makes names in __deps the runtime functions its handler uses", () => {
  const functions = library(script(LIBRARY).text);
  const handlers = adapterExports();
  const missing = [];
  for (const [ident, body] of Object.entries(functions)) {
    if (typeof body !== "function") continue;
    const handler = /zorbelPage\.(\w+)\(/.exec(String(body));
    if (!handler) {
      missing.push(`${ident} does not hand its call to the runtime module`);
      continue;
    }
    if (!handlers.has(handler[1])) {
      missing.push(`${ident}: runtime.mjs exports no ${handler[1]}`);
      continue;
    }
    // What the handler uses, and the helpers of the module it calls (string(), given below).
    let code = handlers.get(handler[1]);
    if (/\bstring\(/.test(code)) code += " UTF8ToString";
    const deps = functions[`${ident}__deps`] || [];
    for (const used of names(code, RUNTIME_FUNCTIONS)) {
      if (!deps.includes(`$${used}`)) missing.push(`${ident} uses ${used}`);
    }
  }
  assert.deepEqual(missing, [], "runtime functions used and not named in __deps");
});

test("the page uses Asyncify's handleSleep and handleAsync alone, and none of its state", () => {
  const found = [];
  for (const {name, code} of scripts) {
    for (const use of code.matchAll(/\bAsyncify\.(\w+)/g)) {
      if (!["handleSleep", "handleAsync"].includes(use[1])) found.push(`${name}: ${use[0]}`);
    }
    for (const state of RUNTIME_STATE) {
      const pattern = /^\w/.test(state) ? `\\b${state.replace(/[.[\]"]/g, "\\$&")}` :
        state.replace(/[.[\]"]/g, "\\$&");
      if (new RegExp(pattern).test(code)) found.push(`${name}: ${state}`);
    }
  }
  assert.deepEqual(found, [], "the page reaches into the runtime");
});
