// A colour chosen with the keyboard alone, as a user without a mouse chooses it: Tab to the
// button, Space, the arrow keys in the grid of basic colours, Return; pure red is refused with
// the message, whose OK takes Return too; then another colour, and the client area is cleared
// to it.
import assert from "node:assert/strict";
import {test} from "node:test";
import {CHOOSER} from "./chooser.mjs";
import {sameColour} from "./pixels.mjs";
import {named, sessionForFile, waitUntil, SPACE} from "./session.mjs";

const session = sessionForFile();

const focused = (program) =>
  program.page.evaluate(() => document.activeElement?.dataset.name || "");

// Whether the focus is in the named part.
const focusIn = (program, name) => program.page.evaluate(
    (selector) => Boolean(document.activeElement?.closest(selector)), named(name));

async function press(program, ...keys) {
  for (const key of keys) await program.page.keyboard.press(key);
}

// Tabs until the focus is in the named part, at most `limit` times.
async function tabTo(program, name, limit = 12) {
  for (let i = 0; i < limit; ++i) {
    if (await focusIn(program, name)) return;
    await press(program, "Tab");
  }
  assert.fail(`Tab never reached ${name}; the focus is on ${await focused(program)}`);
}

const selectedBasic = (program) => program.page.$eval(named("basic_colors"),
    (grid) => grid.querySelector("[aria-selected=true]")?.getAttribute("aria-label") || "");

test("a colour is chosen with the keyboard alone, and pure red is refused on the way",
    async () => {
      const program = await session.open();
      assert.equal(await focused(program), "go_button", "GO does not start with the focus");
      await press(program, "Tab");
      assert.equal(await focused(program), "colour_button");
      await press(program, SPACE);
      await program.element(CHOOSER);
      await tabTo(program, "basic_colors");
      // From white, the last of the first row: two rows down and to the row's start is red.
      await press(program, "ArrowDown", "ArrowDown", ...Array(7).fill("ArrowLeft"));
      assert.match(await selectedBasic(program), /^red: /);
      await press(program, "Enter");
      await program.element("toolkit_message_box");
      assert.equal(await focused(program), "ok");
      await press(program, "Enter");
      await program.gone("toolkit_message_box");
      // The chooser comes back; navy is two rows down and five along from red.
      await program.element(CHOOSER);
      await tabTo(program, "basic_colors");
      await press(program, "ArrowDown", "ArrowDown", ...Array(5).fill("ArrowRight"));
      assert.match(await selectedBasic(program), /^navy: /);
      await press(program, "Enter");
      await program.gone(CHOOSER);
      const navy = [0, 0, 128];
      const cleared = await waitUntil(async () => {
        const picture = await program.clientPicture();
        return [[5, 5], [276, 100], [540, 300]].every(([x, y]) =>
          sameColour(picture.at(x, y), navy));
      });
      assert.ok(cleared, "the client area was not cleared to navy");
      await program.close();
    });

// However a chain of dialogs ends, the focus goes back to the button that opened its first, as a
// desktop gives it back to the owner window's control: Space there opens the chooser again.
const CHAINS = [
  {name: "the chooser, cancelled with Escape", keys: ["Escape"]},
  {name: "the chooser, closed with OK", clicks: ["ok"]},
  {name: "the chooser, the refusal of red, the chooser again, closed with Enter",
    clicks: ["basic_16", "ok"], refused: true, keys: ["Enter"]},
];

test("the focus comes back to the colour button after each chain of dialogs", async () => {
  for (const chain of CHAINS) {
    const program = await session.open();
    await press(program, "Tab", SPACE);
    const chooser = await program.element(CHOOSER);
    for (const name of chain.clicks || []) await (await chooser.$(named(name))).click();
    if (chain.refused) {
      await program.element("toolkit_message_box");
      await press(program, "Enter");
      await program.gone("toolkit_message_box");
      await program.element(CHOOSER);
      await tabTo(program, "basic_colors");
      await press(program, "ArrowRight");
    }
    await press(program, ...(chain.keys || []));
    await program.gone(CHOOSER);
    assert.ok(await waitUntil(async () => (await focused(program)) === "colour_button"),
        `${chain.name}: the focus is on ${await focused(program) || "the page"}`);
    await press(program, SPACE);
    await program.element(CHOOSER);
    await program.close();
  }
});
