// The build step that writes the program's window into its page (stand_in_page.mjs), on the
// program as built and on copies whose stored description is changed in place: a description
// that does not read fails the step with the reader's words; one that needs a page's layout
// before the first wait leaves the page without a stand-in, and the step says why.
import assert from "node:assert/strict";
import {spawnSync} from "node:child_process";
import {cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync} from "node:fs";
import {tmpdir} from "node:os";
import {join} from "node:path";
import {test} from "node:test";
import {fileURLToPath} from "node:url";

const PAGE_FOLDER =
  process.env.ZORBEL_WEB_PAGE || fileURLToPath(new URL("../../app/", import.meta.url));
const STEP = process.env.ZORBEL_STAND_IN_STEP;

// Runs the step on a copy of the page's folder, its description's `from` changed to `to`.
function runStep(from, to) {
  const folder = mkdtempSync(join(tmpdir(), "zorbel-stand-in-"));
  try {
    cpSync(PAGE_FOLDER, folder, {recursive: true});
    const wasm = join(folder, "zorbel_project.wasm");
    const bytes = readFileSync(wasm, "latin1");
    assert.ok(bytes.includes(from), `no '${from}' in the program's WebAssembly`);
    writeFileSync(wasm, bytes.split(from).join(to), "latin1");
    const out = join(folder, "out.html");
    const outStyle = join(folder, "out.css");
    const run = spawnSync(process.execPath, [STEP, join(folder, "zorbel_project_page.html"),
      join(folder, "zorbel_project_page.css"), folder, "zorbel_project.js", "zorbel_project.wasm",
      out, outStyle], {encoding: "utf8"});
    const page = run.status === 0 ? readFileSync(out, "utf8") : "";
    const style = run.status === 0 ? readFileSync(outStyle, "utf8") : "";
    return {status: run.status, said: run.stderr, page, style};
  } finally {
    rmSync(folder, {recursive: true, force: true});
  }
}

const CASES = [
  {
    // Its places and sizes in the stylesheet: the page's policy allows no style attribute.
    name: "as built: the window, the caption as the title, and the places in the stylesheet",
    from: "Width = 553", to: "Width = 553",
    status: 0, said: /^$/,
    page: [/<main id="desktop"[^>]*><section class="zw-frame zs1" [^>]*data-stand-in>/,
      /<title>Trial Program for Zorbel<\/title>/, /data-name="go_button" autofocus>/],
    noPage: [/ style=/, /<style/],
    style: [/\.zs1 \{ left: 187px; top: 208px; \}/,
      /\.zs2 \{ font: 20px sans-serif; [^}]*width: 553px; height: 403px; \}/],
  },
  {
    name: "a description that does not read fails the step, naming the line and the property",
    from: "Width = 553", to: "Width = 5x3",
    status: 1,
    said: /line 4: '5x3' is not a whole number \(property 'Width'\)/,
  },
  {
    name: "a font given by its cell height: the page without a stand-in, and why",
    from: "Font.Height = -20", to: "Font.Height = 020",
    status: 0,
    said: /drawing is not available before the page loads; the page shows the window once/,
    page: [/<main id="desktop"[^>]*><\/main>/],
    noStyle: [/\.zs1/],
  },
];

for (const c of CASES) {
  test(c.name, () => {
    assert.ok(STEP, "ZORBEL_STAND_IN_STEP names no build step");
    const {status, said, page, style} = runStep(c.from, c.to);
    assert.equal(status, c.status, said);
    assert.match(said, c.said);
    for (const pattern of c.page || []) assert.match(page, pattern);
    for (const pattern of c.noPage || []) assert.doesNotMatch(page, pattern);
    for (const pattern of c.style || []) assert.match(style, pattern);
    for (const pattern of c.noStyle || []) assert.doesNotMatch(style, pattern);
  });
}
