// Build step: the page's copy of the values in page_protocol.h, as an ES module. An enum class
// becomes a frozen object of its values (PageEventKind.Click: PAGE_EVENT_KIND.CLICK), an
// `inline constexpr int kName` a constant (kCustomColors: CUSTOM_COLORS). Anything the header
// declares in another form fails the build, saying where, rather than going missing.
//   node page_protocol.mjs page_protocol.h OUT.mjs
import {readFileSync, writeFileSync} from "node:fs";

// PageEventKind -> PAGE_EVENT_KIND, ClientWidth -> CLIENT_WIDTH.
const constantCase = (name) => name.replace(/([a-z0-9])([A-Z])/g, "$1_$2").toUpperCase();

export function readProtocol(text, file) {
  const code = text.replace(/\/\/.*$/gm, "");
  const found = [];
  const fail = (what) => {
    throw new Error(`${file}: ${what}`);
  };
  for (const [, name, body] of code.matchAll(/\benum\s+class\s+(\w+)\s*:\s*int\s*\{([^}]*)\}/g)) {
    const values = {};
    for (const item of body.split(",").map((s) => s.trim()).filter(Boolean)) {
      const m = /^(\w+)\s*=\s*(-?\d+)$/.exec(item);
      if (!m) fail(`${name}: "${item}" has no value of its own`);
      values[constantCase(m[1])] = Number(m[2]);
    }
    if (Object.keys(values).length === 0) fail(`${name} has no values`);
    found.push({name: constantCase(name), values});
  }
  const constant = /\binline\s+constexpr\s+int\s+k(\w+)\s*=\s*([^;]+);/g;
  for (const [, name, value] of code.matchAll(constant)) {
    if (!/^-?\d+$/.test(value.trim())) fail(`k${name} is not a plain number: ${value.trim()}`);
    found.push({name: constantCase(name), value: Number(value)});
  }
  const enums = (code.match(/\benum\b/g) || []).length;
  if (enums !== found.filter((f) => f.values).length) {
    fail("an enum is not `enum class NAME : int`");
  }
  if (found.length === 0) fail("no constants");
  return found;
}

export function protocolModule(found, file) {
  const lines = [`// Generated from ${file} by page_protocol.mjs: do not edit.`];
  for (const f of found) {
    lines.push(f.values ? `export const ${f.name} = Object.freeze(${JSON.stringify(f.values)});`
                        : `export const ${f.name} = ${f.value};`);
  }
  return lines.join("\n") + "\n";
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const [header, out] = process.argv.slice(2);
  if (!out) {
    console.error("usage: node page_protocol.mjs page_protocol.h OUT.mjs");
    process.exit(2);
  }
  try {
    const name = header.split("/").pop();
    writeFileSync(out, protocolModule(readProtocol(readFileSync(header, "utf8"), header), name));
  } catch (error) {
    console.error(error.message);
    process.exit(1);
  }
}
