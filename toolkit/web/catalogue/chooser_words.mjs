// Build step: the colour chooser's words in each language Qt's catalogues translate them to,
// taken from qtbase_<language>.qm as the Linux chooser takes them at run time (the same
// contexts and source texts). Writes FOLDER/<language>.json for each catalogue that translates any
// of them, named as Qt names its files (de, pt_BR), which the page fetches for a browser in that
// language alone, and a module for the page that exports their names, LANGUAGES:
//   node chooser_words.mjs OUT.mjs FOLDER CATALOGUE.qm...
import {mkdirSync, readFileSync, writeFileSync} from "node:fs";
import {basename, join} from "node:path";

// The chooser's words and where Qt's catalogues have them: [context, source text]. Mnemonics
// (&) are dropped: the page has no Alt shortcuts, which the browser keeps for itself.
const WORDS = {
  "Select Color": ["QColorDialog", "Select Color"],
  "Basic colors": ["QColorDialog", "&Basic colors"],
  "Custom colors": ["QColorDialog", "&Custom colors"],
  "Add to Custom Colors": ["QColorDialog", "&Add to Custom Colors"],
  "Hue:": ["QColorDialog", "Hu&e:"],
  "Sat:": ["QColorDialog", "&Sat:"],
  // The catalogues have no word for luminance; their word for brightness is the nearest.
  "Lum:": ["QColorDialog", "&Val:"],
  "Red:": ["QColorDialog", "&Red:"],
  "Green:": ["QColorDialog", "&Green:"],
  "Blue:": ["QColorDialog", "Bl&ue:"],
  "OK": ["QPlatformTheme", "OK"],
  "Cancel": ["QPlatformTheme", "Cancel"],
};

const MAGIC = "3cb86418caef9c95cd211cbf60a1bddd";
const MESSAGES = 0x69;
const TAG = {end: 1, translation: 3, obsolete1: 5, sourceText: 6, context: 7, comment: 8,
  obsolete2: 9};

// The messages of a .qm file: {context, source, translation}, the first translation of each.
export function readCatalogue(bytes, name) {
  if (bytes.subarray(0, 16).toString("hex") !== MAGIC) throw new Error(`${name}: not a .qm file`);
  let messages = null;
  for (let at = 16; at + 5 <= bytes.length;) {
    const length = bytes.readUInt32BE(at + 1);
    if (bytes[at] === MESSAGES) messages = bytes.subarray(at + 5, at + 5 + length);
    at += 5 + length;
  }
  // A catalogue of the source language may hold no messages at all.
  if (messages === null) return [];
  const found = [];
  let message = {};
  for (let at = 0; at < messages.length;) {
    const tag = messages[at++];
    if (tag === TAG.end) {
      found.push(message);
      message = {};
    } else if (tag === TAG.obsolete1) {
      at += 4;
    } else if (tag === TAG.obsolete2) {
      // no data
    } else if ([TAG.translation, TAG.sourceText, TAG.context, TAG.comment].includes(tag)) {
      const length = messages.readUInt32BE(at);
      at += 4;
      if (length === 0xffffffff) continue;  // a translation left empty
      const data = messages.subarray(at, at + length);
      at += length;
      if (tag === TAG.translation) message.translation ??= data.swap16().toString("utf16le");
      if (tag === TAG.sourceText) message.source = data.toString("latin1");
      if (tag === TAG.context) message.context = data.toString("latin1");
    } else {
      throw new Error(`${name}: unknown tag ${tag} at ${at - 1} of its messages`);
    }
  }
  return found;
}

export function chooserWords(messages) {
  const words = {};
  for (const [english, [context, source]] of Object.entries(WORDS)) {
    const hit = messages.find((m) => m.context === context && m.source === source);
    if (!hit || !hit.translation) continue;
    const word = hit.translation.replace(/&(.)/g, "$1").replace(/\s*\(\w\)$/, "");
    if (word !== english) words[english] = word;
  }
  // The grids' headings are the grids' names with a colon.
  for (const grid of ["Basic colors", "Custom colors"]) {
    const word = words[grid];
    if (word) words[`${grid}:`] = word.endsWith(":") ? word : `${word}:`;
  }
  const direction = messages.find(
      (m) => m.context === "QGuiApplication" && m.source === "QT_LAYOUT_DIRECTION");
  if (direction && direction.translation === "RTL") words.direction = "rtl";
  return words;
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const [out, folder, ...catalogues] = process.argv.slice(2);
  if (!folder || catalogues.length === 0) {
    console.error("usage: node chooser_words.mjs OUT.mjs FOLDER CATALOGUE.qm...");
    process.exit(2);
  }
  mkdirSync(folder, {recursive: true});
  const languages = [];
  for (const file of catalogues.sort()) {
    const language = basename(file).replace(/^qtbase_/, "").replace(/\.qm$/, "");
    const words = chooserWords(readCatalogue(readFileSync(file), file));
    if (Object.keys(words).length === 0) continue;
    writeFileSync(join(folder, `${language}.json`), JSON.stringify(words) + "\n");
    languages.push(language);
  }
  writeFileSync(out, "// Generated from Qt's catalogues by chooser_words.mjs: do not edit.\n" +
      `export const LANGUAGES = ${JSON.stringify(languages)};\n`);
}
