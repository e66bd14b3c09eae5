// Build step: the page's copy of the values in page_protocol.h, as an ES module. An enum class
// becomes a frozen object of its values (PageEventKind.Click: PAGE_EVENT_KIND.CLICK), an
// `inline constexpr int kName` a constant (kCustomColors: CUSTOM_COLORS). A constant the header
// takes from the contract (`static_cast<int>(kCustomColorCount)`) is read from the contract's
// header, where its number is written once. Anything either header declares in another form
// fails the build, saying where, rather than going missing.
//   node page_protocol.mjs page_protocol.h toolkit/drivers.h OUT.mjs
import {readFileSync, writeFileSync} from "node:fs";

// PageEventKind -> PAGE_EVENT_KIND, ClientWidth -> CLIENT_WIDTH.
const constantCase = (name) => name.replace(/([a-z0-9])([A-Z])/g, "$1_$2").toUpperCase();

const withoutComments = (text) => text.replace(/\/\/.*$/gm, "");

// The integral constants a header defines as plain numbers (`inline constexpr std::size_t
// kName = 16;`), by name; a constant of another form is left out, and fails only if it is used.
export function readNumbers(text, file) {
  const numbers = new Map();
  const constant = /\binline\s+constexpr\s+[\w:]+(?:\s+[\w:]+)*\s+(k\w+)\s*=\s*([^;]+);/g;
  for (const [, name, value] of withoutComments(text).matchAll(constant)) {
    if (/^-?\d+$/.test(value.trim())) numbers.set(name, {value: Number(value), file});
  }
  return numbers;
}

// `contract` holds what readNumbers found in the contract's header.
export function readProtocol(text, file, contract = new Map()) {
  const code = withoutComments(text);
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
  for (const [, name, written] of code.matchAll(constant)) {
    const value = written.trim();
    const taken = /^static_cast<int>\((k\w+)\)$/.exec(value);
    if (taken && !contract.has(taken[1])) {
      fail(`k${name}: ${taken[1]} is no plain number of the contract's header`);
    }
    if (!taken && !/^-?\d+$/.test(value)) {
      fail(`k${name} is neither a plain number nor static_cast<int>(kOTHER): ${value}`);
    }
    found.push({name: constantCase(name), value: taken ? contract.get(taken[1]).value
                                                       : Number(value)});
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
  const [header, contractHeader, out] = process.argv.slice(2);
  if (!out) {
    console.error("usage: node page_protocol.mjs page_protocol.h toolkit/drivers.h OUT.mjs");
    process.exit(2);
  }
  try {
    const name = header.split("/").pop();
    const contract = readNumbers(readFileSync(contractHeader, "utf8"), contractHeader);
    const found = readProtocol(readFileSync(header, "utf8"), header, contract);
    writeFileSync(out, protocolModule(found, name));
  } catch (error) {
    console.error(error.message);
    process.exit(1);
  }
}
