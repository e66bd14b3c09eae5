// The page keeps to emscripten's documented interface, which holds from one release to the next:
// its library functions name in __deps each runtime function they use, as an emscripten whose
// string functions are library functions requires (one that does not include them fails at run
// time); of Asyncify the page uses only handleSleep and handleAsync; and no script reads or writes
// the runtime's own variables, which another release names or sets otherwise.
import assert from "node:assert/strict";
import {readFileSync, readdirSync} from "node:fs";
import {join} from "node:path";
import {test} from "node:test";
import vm from "node:vm";

const PAGE = process.env.ZORBEL_WEB_PAGE_SOURCES;
const scripts = readdirSync(PAGE).filter((name) => name.endsWith(".js"))
    .map((name) => ({name, text: readFileSync(join(PAGE, name), "utf8")}));

// The runtime functions a library function may use, each a library function in newer releases.
const RUNTIME_FUNCTIONS = ["UTF8ToString", "stringToUTF8", "Asyncify", "ccall", "stackAlloc",
  "stackSave", "stackRestore", "getValue", "setValue", "lengthBytesUTF8"];
// The runtime's variables the page once read, and the like: none of them is documented.
const RUNTIME_STATE = ["wasmBinaryFile", "EXITSTATUS", "ABORT", "wasmExports", "wasmMemory",
  "wasmTable", "calledRun", "runtimeInitialized", "runtimeKeepalivePush", "Module.asm",
  "Module[\"asm\"]", "Module[\"_", "Module._"];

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

test("each library function names in __deps the runtime functions it uses", () => {
  const libraries = scripts.filter((s) => s.name.startsWith("library_"));
  assert.ok(libraries.length > 0, `no library_*.js in ${PAGE}`);
  const missing = [];
  for (const {name, text} of libraries) {
    const functions = library(text);
    for (const [ident, body] of Object.entries(functions)) {
      if (typeof body !== "function") continue;
      const deps = functions[`${ident}__deps`] || [];
      for (const used of RUNTIME_FUNCTIONS) {
        if (new RegExp(`\\b${used}\\b`).test(String(body)) && !deps.includes(`$${used}`)) {
          missing.push(`${name}: ${ident} uses ${used}`);
        }
      }
    }
  }
  assert.deepEqual(missing, [], "runtime functions used and not named in __deps");
});

test("the page uses Asyncify's handleSleep and handleAsync alone, and none of its state", () => {
  const found = [];
  for (const {name, text} of scripts) {
    const code = text.replace(/\/\/.*$/gm, "");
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
