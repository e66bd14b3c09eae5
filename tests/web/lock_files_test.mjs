// The browser build's npm projects, as committed: each installs only its own set (building the
// page, esbuild alone), at the exact versions its package.json names, and its lock file gives an
// integrity hash for every package, against which `npm ci` checks what it downloads.
import assert from "node:assert/strict";
import {readFileSync} from "node:fs";
import {join} from "node:path";
import {test} from "node:test";

const SOURCE = process.env.ZORBEL_SOURCE_DIR;

// Each project's folder, and what it alone holds.
const PROJECTS = [
  ["tools/web/bundler", ["esbuild"]],
  ["tools/web", ["puppeteer-core"]],
  ["tests/web", ["@homebridge/dbus-native"]],
];

// What is wrong with a lock file for its package.json, a line each.
function faults(manifest, lock) {
  const found = [];
  const wanted = manifest.dependencies || {};
  const root = lock.packages?.[""] || {};
  if (JSON.stringify(root.dependencies || {}) !== JSON.stringify(wanted)) {
    found.push(`locks ${JSON.stringify(root.dependencies)}, not ${JSON.stringify(wanted)}`);
  }
  for (const [name, version] of Object.entries(wanted)) {
    if (!/^\d+\.\d+\.\d+$/.test(version)) found.push(`${name} is not pinned: ${version}`);
    const locked = lock.packages?.[`node_modules/${name}`]?.version;
    if (locked !== version) found.push(`${name} is locked at ${locked}, not ${version}`);
  }
  for (const [path, entry] of Object.entries(lock.packages || {})) {
    if (path && !/^sha512-/.test(entry.integrity || "")) found.push(`${path} has no integrity`);
  }
  return found;
}

const read = (folder, file) => JSON.parse(readFileSync(join(SOURCE, folder, file), "utf8"));

test("each project locks its own packages alone, at their versions, each with its hash", () => {
  for (const [folder, packages] of PROJECTS) {
    const manifest = read(folder, "package.json");
    assert.deepEqual(Object.keys(manifest.dependencies), packages, folder);
    assert.deepEqual(faults(manifest, read(folder, "package-lock.json")), [], folder);
  }
});

test("a lock file that lets a package through unchecked or at another version is found", () => {
  const manifest = {dependencies: {a: "1.0.0"}};
  const good = {packages: {"": {dependencies: {a: "1.0.0"}},
    "node_modules/a": {version: "1.0.0", integrity: "sha512-x"}}};
  assert.deepEqual(faults(manifest, good), []);
  const CASES = [
    [{"node_modules/a": {version: "1.0.0"}}, "node_modules/a has no integrity"],
    [{"node_modules/a": {version: "1.0.0", integrity: "sha1-x"}}, "node_modules/a has no"],
    [{"node_modules/a": {version: "1.0.1", integrity: "sha512-x"}}, "a is locked at 1.0.1"],
    [{"": {dependencies: {a: "1.0.0", b: "2.0.0"}}}, "locks "],
  ];
  for (const [change, fault] of CASES) {
    const lock = {packages: {...good.packages, ...change}};
    assert.ok(faults(manifest, lock).some((f) => f.startsWith(fault)),
        `${JSON.stringify(change)}: ${faults(manifest, lock)}`);
  }
  assert.match(faults({dependencies: {a: "^1.0.0"}}, good).join(), /a is not pinned/);
});
