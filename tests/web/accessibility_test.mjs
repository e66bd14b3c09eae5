// What assistive technology reads of the page: the browser's accessibility tree, read over AT-SPI
// as a screen reader on a Linux desktop reads it (atspi.mjs), the same checks in each browser.
// The window is named by its caption and its buttons by theirs; in the chooser each of the 64
// colours is an option named as the Linux chooser names it, which says whether it is selected;
// the field and the bar are sliders with their values; every number field is a spin button named
// by its label; nothing that takes the focus or a click is nameless.
import assert from "node:assert/strict";
import {after, test} from "node:test";
import {AccessibilityBus} from "./atspi.mjs";
import {CHOOSER, awaitChooser} from "./chooser.mjs";
import {TITLE} from "./layout.mjs";
import {BROWSER, STEP_LIMIT, named, sessionForFile, waitUntil} from "./session.mjs";

// The name each browser gives itself on the bus.
const APPLICATION = {chromium: "Chromium", firefox: "Firefox"}[BROWSER];

// The bus starts before the browser, which finds it as it starts.
const bus = new AccessibilityBus();
const session = sessionForFile(async () => {
  await bus.start();
  return {accessibility: bus.env()};
});
after(() => bus.close());

// AT-SPI's roles of what takes a click or the keys.
const INTERACTIVE = new Set(["push button", "toggle button", "list box", "list item", "slider",
  "spin button", "entry", "check box", "radio button", "link", "combo box", "menu item",
  "page tab"]);

function nodes(root) {
  const all = [];
  const walk = (node) => {
    all.push(node);
    for (const child of node.children) walk(child);
  };
  walk(root);
  return all;
}

const find = (root, role, name) =>
  nodes(root).find((n) => n.role === role && (name === undefined || n.name === name));

// A node's own subtree, by role.
const within = (node, role) => nodes(node).filter((n) => n.role === role);

function nameless(root) {
  return nodes(root).filter((n) => (n.focusable || INTERACTIVE.has(n.role)) && !n.name.trim())
      .map((n) => n.role);
}

// The page's document as the bus has it once `ready(document)` holds, which the browser's tree
// reaches a moment after the page; else as it is at the limit, for the checks to tell what is
// wrong.
async function page(ready) {
  let last = null;
  const read = async () => {
    last = (await bus.documents(APPLICATION)).find((d) => d.name === TITLE) || last;
    return last && ready(last) ? last : null;
  };
  const document = await waitUntil(read, STEP_LIMIT, 100);
  assert.ok(last, `${APPLICATION} shows no document named "${TITLE}" on the accessibility bus`);
  return document || last;
}

test("the window is named by its caption, its buttons by theirs, and nothing is nameless",
    async () => {
      const program = await session.open();
      const root = await page((d) => within(d, "push button").length >= 3);
      const window = nodes(root).find((n) => n.name === TITLE && n !== root &&
          n.role !== "static" && n.role !== "label");
      assert.ok(window, "no part of the page is named by the caption");
      const buttons = within(window, "push button").map((b) => b.name);
      for (const caption of ["GO", "choose background colour", "Close"]) {
        assert.ok(buttons.includes(caption), `no button "${caption}" in the window: ${buttons}`);
      }
      assert.deepEqual(nameless(root), []);
      await program.close();
    });

// The names the Linux chooser gives its basic colours, in the grid's order.
const BASIC = [
  "pale red: red 255, green 192, blue 192", "pale orange: red 255, green 224, blue 192",
  "pale yellow: red 255, green 255, blue 192", "pale green: red 192, green 255, blue 192",
  "pale cyan: red 192, green 255, blue 255", "pale blue: red 192, green 192, blue 255",
  "pale magenta: red 255, green 192, blue 255", "white: red 255, green 255, blue 255",
];
const NAVY = "navy: red 0, green 0, blue 128";
const selectedIn = (root, grid) =>
  within(find(root, "list box", grid) || {children: []}, "list item").filter((o) => o.selected)
      .map((o) => o.name);

test("in the chooser, each colour is an option named by its colour, which says whether it is " +
    "selected, beside two sliders and six named spin buttons", async () => {
  const program = await session.open();
  await program.click("colour_button");
  await awaitChooser(program);
  let root = await page((d) => within(d, "list item").length >= 64);
  const basic = find(root, "list box", "Basic colors");
  const custom = find(root, "list box", "Custom colors");
  assert.ok(basic && custom, "no list box for each grid");
  const basicOptions = within(basic, "list item");
  const customOptions = within(custom, "list item");
  assert.equal(basicOptions.length, 48);
  assert.equal(customOptions.length, 16);
  assert.deepEqual(basicOptions.slice(0, 8).map((o) => o.name), BASIC);
  assert.ok(basicOptions.some((o) => o.name === NAVY));
  assert.equal(customOptions[1].name, "custom colour 2: red 128, green 0, blue 0");
  // The chooser opens on white, the background colour.
  assert.deepEqual(selectedIn(root, "Basic colors"), ["white: red 255, green 255, blue 255"]);
  assert.deepEqual(selectedIn(root, "Custom colors"), []);

  const field = find(root, "slider", "Hue and saturation");
  const bar = find(root, "slider", "Luminance");
  assert.ok(field && bar, "no slider for the field or the bar");
  assert.equal(bar.max, 240);
  assert.equal(bar.value, 240);
  const fields = within(root, "spin button").map((f) => f.name);
  assert.deepEqual(fields, ["Hue:", "Sat:", "Lum:", "Red:", "Green:", "Blue:"]);
  assert.deepEqual(nameless(root), []);

  // Choosing navy moves the selection and the values.
  const chooser = await program.element(CHOOSER);
  const cells = await chooser.$$(`${named("basic_colors")} [role=option]`);
  await cells[37].click();
  root = await page((d) => selectedIn(d, "Basic colors").includes(NAVY));
  assert.deepEqual(selectedIn(root, "Basic colors"), [NAVY]);
  assert.equal(find(root, "spin button", "Blue:")?.value, 128);
  assert.equal(find(root, "slider", "Luminance")?.value, 60);
  await program.close();
});
