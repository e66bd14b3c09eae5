// The page in high contrast, as a contrast theme forces the system's colours on it (Chromium:
// emulated; Firefox: its colours overridden, dark on a light theme turned to light on dark).
// Where the colour is the content, the swatches, the current colour, the field and the bar keep
// it; the rest takes the system's colours, and the focus stays visible.
import assert from "node:assert/strict";
import {test} from "node:test";
import {CHOOSER, clickInChooser} from "./chooser.mjs";
import {sameColour} from "./pixels.mjs";
import {BROWSER, named, sessionForFile} from "./session.mjs";

// A dark theme, so that a swatch that lost its colour shows as the theme's black.
const session = sessionForFile(() => (BROWSER === "firefox" ? {firefoxPrefs: {
  "browser.display.document_color_use": 2,
  "browser.display.background_color": "#000000",
  "browser.display.foreground_color": "#ffffff",
}} : {}));

async function forceColours(page) {
  if (BROWSER !== "chromium") return;
  const protocol = await page.createCDPSession();
  await protocol.send("Emulation.setEmulatedMedia",
      {features: [{name: "forced-colors", value: "active"}]});
}

// The colour a swatch shows, named in its label as "red R, green G, blue B".
const labelled = (label) => (label.match(/\d+/g) || []).slice(-3).map(Number);

// The system colour `name` as this page computes it.
const systemColour = (program, name) => program.page.evaluate((colour) => {
  const probe = document.createElement("div");
  probe.style.backgroundColor = colour;
  document.body.append(probe);
  const computed = getComputedStyle(probe).backgroundColor;
  probe.remove();
  return computed;
}, name);

const saturated = (p) => Math.max(...p.slice(0, 3)) - Math.min(...p.slice(0, 3)) >= 64;

test("in forced colours the chooser's colours stay, the rest is the system's, focus shows",
    async () => {
      const program = await session.open({prepare: forceColours});
      assert.ok(await program.page.evaluate(() => matchMedia("(forced-colors: active)").matches),
          "the page is not in forced colours");
      await program.click("colour_button");
      const chooser = await program.element(CHOOSER);
      await clickInChooser(program, "basic_16");

      const lost = [];
      for (const cell of await chooser.$$(".zc-cell")) {
        const {name, label} = await cell.evaluate((e) =>
          ({name: e.dataset.name, label: e.getAttribute("aria-label")}));
        const box = await cell.boundingBox();
        // Inside the cell's sunken border, off the rings of the choice and the focus.
        const inner = {x: Math.round(box.x + 4), y: Math.round(box.y + 4), width: 4, height: 4};
        const shown = (await program.picture(inner)).at(1, 1);
        if (!sameColour(shown, labelled(label))) lost.push(`${name} shows ${shown}`);
      }
      assert.deepEqual(lost, [], "swatches that lost their colour");
      const current = await program.colourOf("current_color");
      assert.ok(sameColour(current, [255, 0, 0]), `the current colour shows ${current}`);
      // Full saturation at the field's top; red at the bar's middle.
      for (const [part, down] of [["hue_sat_field", 0.05], ["luminance_bar", 0.5]]) {
        const box = await (await chooser.$(`${named(part)} canvas`)).boundingBox();
        const at = {x: Math.round(box.x + box.width / 2), y: Math.round(box.y + box.height * down),
          width: 1, height: 1};
        const shown = (await program.picture(at)).at(0, 0);
        assert.ok(saturated(shown), `${part} shows ${shown}, no colour`);
      }

      const canvas = await systemColour(program, "Canvas");
      const text = await systemColour(program, "CanvasText");
      const looks = await chooser.evaluate((dialog) => {
        const style = (selector) => getComputedStyle(dialog.querySelector(selector));
        return {face: getComputedStyle(dialog).backgroundColor,
          title: style(".zc-title-bar").backgroundColor, words: style(".zc-grid-label").color};
      });
      assert.deepEqual(looks, {face: canvas, title: canvas, words: text},
          "the chooser's face, title and words do not take the system's colours");

      // The keyboard on the current swatch, then on OK: a ring in a colour of the system's.
      for (const name of ["basic_16", "ok"]) {
        for (let tabs = 0; tabs < 20 && name === "ok"; ++tabs) {
          if (await chooser.$eval(named(name), (e) => e === document.activeElement)) break;
          await program.page.keyboard.press("Tab");
        }
        const ring = await chooser.$eval(named(name), (e) => {
          const style = getComputedStyle(e);
          return {focused: document.activeElement === e, style: style.outlineStyle,
            width: parseFloat(style.outlineWidth), colour: style.outlineColor};
        });
        assert.ok(ring.focused && ring.style !== "none" && ring.width >= 1 &&
          ring.colour !== canvas, `no focus ring on ${name}: ${JSON.stringify(ring)}`);
      }
      await program.close();
    });
