// The page on screens smaller than the window: a phone, a small window, a large zoom. The window
// is all in view with no panning, the chooser and the refusal of red open in view with every
// part of them within reach, and on a touch screen the chooser's targets are finger-sized and
// worked by taps and drags.
import assert from "node:assert/strict";
import {describe, test} from "node:test";
import {CHOOSER, awaitChooser} from "./chooser.mjs";
import {sameColour} from "./pixels.mjs";
import {BROWSER, named, pause, sessionForFile, waitUntil} from "./session.mjs";

const session = sessionForFile();

const PHONE = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
// Firefox's protocol sets the size and the density alone.
const SCREENS = [
  {name: "a phone, 390 x 844", viewport: BROWSER === "chromium" ? PHONE
    : {width: 390, height: 844, deviceScaleFactor: 3}},
  {name: "a 1280 x 800 screen at 200 %", viewport: {width: 640, height: 400}},
  {name: "a small window, 500 x 400", viewport: {width: 500, height: 400}},
];
// The least a finger's target measures, in CSS px.
const TARGET = 24;

// What is seen of the page, and how far it can be panned.
const screenOf = (program) => program.page.evaluate(() => {
  const root = document.documentElement;
  return {width: root.clientWidth, height: root.clientHeight,
    pansX: root.scrollWidth - root.clientWidth, pansY: root.scrollHeight - root.clientHeight};
});

// The named element's box, where it is out of the screen: null when it is all in view.
const outOfView = (program, selector) => program.page.$eval(selector, (e) => {
  const r = e.getBoundingClientRect();
  const root = document.documentElement;
  const inside = r.left >= -0.5 && r.top >= -0.5 && r.right <= root.clientWidth + 0.5 &&
    r.bottom <= root.clientHeight + 0.5;
  return inside ? null : `${Math.round(r.left)},${Math.round(r.top)} to ` +
    `${Math.round(r.right)},${Math.round(r.bottom)}`;
});

// The parts of a dialog that cannot be reached: scrolled to within it, each must be in view and
// the first thing under the pointer at its middle.
const unreachable = (program, dialogName) => program.page.$eval(named(dialogName), (dialog) => {
  const root = document.documentElement;
  const missed = [];
  for (const part of dialog.querySelectorAll("[data-name]")) {
    part.scrollIntoView({block: "nearest", inline: "nearest"});
    const r = part.getBoundingClientRect();
    const x = r.left + r.width / 2;
    const y = r.top + r.height / 2;
    const hit = x >= 0 && y >= 0 && x < root.clientWidth && y < root.clientHeight
      ? document.elementFromPoint(x, y) : null;
    if (!hit || !part.contains(hit)) missed.push(part.dataset.name);
  }
  return missed;
});

async function openChooser(program) {
  const button = await program.element("colour_button");
  if (await program.page.evaluate(() => matchMedia("(pointer: coarse)").matches)) {
    await button.tap();
  } else {
    await button.click();
  }
  return awaitChooser(program);
}

describe("on a small screen", () => {
  for (const screen of SCREENS) {
    test(`${screen.name}: the window is all in view, with no panning`, async () => {
      const program = await session.open({viewport: screen.viewport});
      const seen = await screenOf(program);
      assert.deepEqual([seen.pansX, seen.pansY], [0, 0],
          `the page pans by ${seen.pansX} x ${seen.pansY} px on ${seen.width} x ${seen.height}`);
      for (const part of [".zw-frame", named("go_button"), named("colour_button")]) {
        assert.equal(await outOfView(program, part), null, `${part} is out of view`);
      }
      await program.close();
    });

    test(`${screen.name}: the chooser and the refusal of red open in view, all within reach`,
        async () => {
          const program = await session.open({viewport: screen.viewport});
          const chooser = await openChooser(program);
          assert.equal(await outOfView(program, named(CHOOSER)), null,
              "the chooser opens out of view");
          assert.deepEqual(await unreachable(program, CHOOSER), [],
              "parts of the chooser out of reach");
          await (await chooser.$(named("basic_16"))).click();
          await (await chooser.$(named("ok"))).click();
          await program.element("toolkit_message_box");
          assert.equal(await outOfView(program, named("toolkit_message_box")), null,
              "the refusal opens out of view");
          assert.deepEqual(await unreachable(program, "toolkit_message_box"), [],
              "parts of the refusal out of reach");
          const cut = await program.page.$eval(".zw-box-text", (words) =>
            words.scrollWidth > words.clientWidth + 1);
          assert.equal(cut, false, "the refusal's words are cut");
          await program.click("ok");
          await program.gone("toolkit_message_box");
          await (await awaitChooser(program)).$(named("cancel")).then((b) => b.click());
          await program.gone(CHOOSER);
          await program.close();
        });
  }
});

describe("on a touch screen", () => {
  test("the chooser's swatches and controls are finger-sized, and taps and drags work it",
      {skip: BROWSER === "chromium" ? false
        : "Firefox's protocol emulates no touch screen: the phone's size is tried above"},
      async () => {
        const program = await session.open({viewport: PHONE});
        assert.ok(await program.page.evaluate(() => matchMedia("(pointer: coarse)").matches),
            "the emulated phone has no coarse pointer");
        const chooser = await openChooser(program);
        const small = await chooser.$$eval(
            ".zc-cell, button, input, [role=slider]", (parts, least) => parts.map((e) => {
              const r = e.getBoundingClientRect();
              return {name: e.dataset.name, width: r.width, height: r.height};
            }).filter((r) => r.width < least || r.height < least)
                .map((r) => `${r.name} ${r.width} x ${r.height}`), TARGET);
        assert.deepEqual(small, [], `targets under ${TARGET} x ${TARGET} px`);

        // A tap picks a swatch.
        await (await chooser.$(named("basic_21"))).tap();
        assert.ok(await waitUntil(async () =>
          sameColour(await program.colourOf("current_color"), [0, 0, 255])),
        "a tap on blue did not pick it");

        // A drag in the field, from its top left to its bottom right: the last hue, no
        // saturation. Then down the whole bar: no luminance.
        const value = (name) => chooser.$eval(named(name), (e) =>
          Number(e.getAttribute("aria-valuenow")));
        const drag = async (name, from, to) => {
          const box = await (await chooser.$(`${named(name)} canvas`)).boundingBox();
          const at = (f) => [box.x + f[0] * box.width, box.y + f[1] * box.height];
          const touch = await program.page.touchscreen.touchStart(...at(from));
          for (let step = 1; step <= 4; ++step) {
            const f = [0, 1].map((i) => from[i] + (to[i] - from[i]) * step / 4);
            await touch.move(...at(f));
          }
          // The finger rests before it lifts: a drag lifted moving is a fling to the browser,
          // which takes the next tap for the fling's stop and drops it.
          await pause(150);
          await touch.move(...at(to));
          await touch.end();
        };
        await drag("hue_sat_field", [0.05, 0.05], [0.98, 0.98]);
        const hue = await value("hue");
        const sat = await value("sat");
        assert.ok(hue >= 220 && sat <= 10, `dragged to hue ${hue}, saturation ${sat}`);
        await drag("luminance_bar", [0.5, 0.05], [0.5, 0.99]);
        const lum = await value("luminance_bar");
        assert.ok(lum <= 10, `dragged down the bar to luminance ${lum}`);

        await (await chooser.$(named("basic_37"))).tap();
        await (await chooser.$(named("ok"))).tap();
        await program.gone(CHOOSER);
        const navy = [0, 0, 128];
        assert.ok(await waitUntil(async () =>
          sameColour((await program.clientPicture()).at(5, 5), navy)),
        "a tap on OK did not clear the window to navy");
        await program.close();
      });
});
