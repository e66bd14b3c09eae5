// What assistive technology reads of the page: the browser's accessibility tree, as a screen
// reader gets it. The window is named by its caption and its buttons by theirs; in the chooser
// each of the 64 colours is an option named as the Linux chooser names it, which says whether it
// is selected; the field and the bar are sliders with their values; every number field is named
// by its label; nothing that takes the focus or a click is nameless. (The tree is read through
// the DevTools protocol, which only Chromium offers.)
import assert from "node:assert/strict";
import {test} from "node:test";
import {CHOOSER, awaitChooser} from "./chooser.mjs";
import {TITLE} from "./layout.mjs";
import {named, sessionForFile} from "./session.mjs";

const session = sessionForFile();

const INTERACTIVE = new Set(["button", "option", "slider", "spinbutton", "listbox", "textbox",
  "checkbox", "radio", "link", "combobox", "menuitem", "tab"]);

async function tree(program) {
  return program.page.accessibility.snapshot({interestingOnly: false});
}

function nodes(root) {
  const all = [];
  const walk = (node) => {
    all.push(node);
    for (const child of node.children || []) walk(child);
  };
  walk(root);
  return all;
}

const find = (root, role, name) =>
  nodes(root).find((n) => n.role === role && (name === undefined || n.name === name));

// A node's own subtree, by role.
const within = (node, role) => nodes(node).filter((n) => n.role === role);

function nameless(root) {
  return nodes(root).filter((n) => INTERACTIVE.has(n.role) && !String(n.name || "").trim())
      .map((n) => n.role);
}

test("the window is named by its caption, its buttons by theirs, and nothing is nameless",
    async () => {
      const program = await session.open();
      const root = await tree(program);
      assert.equal(root.name, TITLE);
      const window = nodes(root).find((n) => n.name === TITLE && n.role !== "RootWebArea" &&
          n.role !== "StaticText");
      assert.ok(window, "no part of the page is named by the caption");
      const buttons = within(window, "button").map((b) => b.name);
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

test("in the chooser, each colour is an option named by its colour, which says whether it is " +
    "selected, beside two sliders and six named fields", async () => {
  const program = await session.open();
  await program.click("colour_button");
  await awaitChooser(program);
  let root = await tree(program);
  const basic = find(root, "listbox", "Basic colors");
  const custom = find(root, "listbox", "Custom colors");
  assert.ok(basic && custom, "no listbox for each grid");
  const basicOptions = within(basic, "option");
  const customOptions = within(custom, "option");
  assert.equal(basicOptions.length, 48);
  assert.equal(customOptions.length, 16);
  assert.deepEqual(basicOptions.slice(0, 8).map((o) => o.name), BASIC);
  assert.ok(basicOptions.some((o) => o.name === "navy: red 0, green 0, blue 128"));
  assert.equal(customOptions[1].name, "custom colour 2: red 128, green 0, blue 0");
  // The chooser opens on white, the background colour.
  assert.deepEqual(basicOptions.filter((o) => o.selected).map((o) => o.name),
      ["white: red 255, green 255, blue 255"]);

  const field = find(root, "slider", "Hue and saturation");
  const bar = find(root, "slider", "Luminance");
  assert.ok(field && bar, "no slider for the field or the bar");
  assert.equal(bar.valuemax, 240);
  assert.equal(Number(bar.value), 240);
  const fields = within(root, "spinbutton").map((f) => f.name);
  assert.deepEqual(fields, ["Hue:", "Sat:", "Lum:", "Red:", "Green:", "Blue:"]);
  assert.deepEqual(nameless(root), []);

  // Choosing navy moves the selection and the values.
  const chooser = await program.element(CHOOSER);
  const cells = await chooser.$$(`${named("basic_colors")} [role=option]`);
  await cells[37].click();
  root = await tree(program);
  const selected =
      within(find(root, "listbox", "Basic colors"), "option").filter((o) => o.selected);
  assert.deepEqual(selected.map((o) => o.name), ["navy: red 0, green 0, blue 128"]);
  const blue = find(root, "spinbutton", "Blue:");
  assert.equal(Number(blue.value), 128);
  assert.equal(Number(find(root, "slider", "Luminance").value), 60);
  await program.close();
});
