// The window as it opens: its caption, its client area, the buttons where the description puts
// them with their captions in the form's 20 px face; the tab order, and the keys that press a
// button.
import assert from "node:assert/strict";
import {describe, test} from "node:test";
import {BUTTONS, CLIENT, COLOUR_BUTTON, FACE, GO_BUTTON, TITLE, expectGreeting, waitForGreeting}
  from "./layout.mjs";
import {bounds, countOutside, describe as where, grown, isDark, sameColour} from "./pixels.mjs";
import {STEP_LIMIT, named, sessionForFile, waitUntil, SPACE} from "./session.mjs";

const session = sessionForFile();

const focused = (program) => program.page.evaluate(() => document.activeElement.dataset.name || "");

describe("the window", () => {
  test("shows the described window with nothing drawn", async () => {
    const program = await session.open();
    const caption = await program.page.$eval(`${named("zorbel_form")} .zw-title .zw-caption`,
        (e) => e.textContent);
    assert.equal(caption, TITLE);
    assert.equal(await program.page.title(), TITLE);
    assert.deepEqual([program.client.width, program.client.height], [CLIENT.width, CLIENT.height]);
    assert.equal(await program.page.$eval(named("go_button"), (e) => e.textContent), "GO");
    assert.equal(await program.page.$eval(named("colour_button"), (e) => e.textContent),
        "choose background colour");

    const picture = await program.clientPicture();
    const notFace = (p) => !sameColour(p, FACE);
    assert.equal(countOutside(picture, BUTTONS, notFace), 0,
        "something other than the face colour outside the buttons");
    for (const button of BUTTONS) {
      assert.deepEqual(bounds(picture, grown(button, 8), notFace), button,
          `the button at ${where(button)}`);
    }
    // Captions in a 20 px face: "GO" has capitals only, about 15 px tall; the other caption
    // reaches from the ascenders to the descenders, about 20 px. (GO's focus frame lies within
    // 5 px of its edge.)
    const go = bounds(picture, grown(GO_BUTTON, -6), isDark);
    assert.ok(go, "no caption on GO");
    assert.ok(go.height >= 13 && go.height <= 17, `GO's caption is ${where(go)}`);
    const colour = bounds(picture, grown(COLOUR_BUTTON, -6), isDark);
    assert.ok(colour, "no caption on the colour button");
    assert.ok(colour.height >= 17 && colour.height <= 24, `the colour caption is ${where(colour)}`);
    await program.close();
  });

  test("a caption too long for the title bar is cut short, and the window keeps its width",
      async () => {
    const program = await session.open();
    const frame = named("zorbel_form");
    const widths = () => program.page.$eval(frame, (f) => {
      const box = (e) => e.getBoundingClientRect();
      const caption = f.querySelector(".zw-caption");
      return {frame: box(f).width, client: box(f.querySelector(".zw-client")).width,
        closeRight: box(f.querySelector(".zw-close")).right, frameRight: box(f).right,
        cut: caption.scrollWidth > caption.clientWidth};
    });
    const before = await widths();
    assert.equal(before.cut, false, "the caption is cut short as it is");
    await program.page.$eval(`${frame} .zw-caption`, (caption) => {
      caption.textContent = "A caption too long for the title bar of this window. ".repeat(4);
    });
    const after = await widths();
    assert.equal(after.frame, before.frame, "the long caption widened the window");
    assert.equal(after.client, CLIENT.width);
    assert.ok(after.cut, "the long caption is not cut short");
    assert.ok(after.closeRight <= after.frameRight, "the close box left the window");
    await program.close();
  });

  // The page's modules keep their names to themselves, and the program's script defines one:
  // the names the page adds to `window` after a run, against those of an empty frame of the same
  // origin (puppeteer's own bindings, for its selectors, aside).
  test("adds at most five names to the page's window", async () => {
    const program = await session.open();
    await program.clickOn(GO_BUTTON);
    await waitForGreeting(program);
    const added = await program.page.evaluate(() => {
      const frame = document.createElement("iframe");
      document.body.append(frame);
      const blank = new Set(Object.getOwnPropertyNames(frame.contentWindow));
      frame.remove();
      return Object.getOwnPropertyNames(window)
          .filter((name) => !blank.has(name) && !/ariaQuerySelector/.test(name));
    });
    console.log(`names added to window: ${added.join(" ")}`);
    assert.ok(added.length <= 5, `the page adds ${added.length} names: ${added.join(" ")}`);
    await program.close();
  });

  test("Tab goes from GO to the colour button, Shift+Tab back", async () => {
    const program = await session.open();
    assert.equal(await focused(program), "go_button", "GO has not the focus at the start");
    const start = await program.clientPicture();
    const looks = (picture) => BUTTONS.map((r) => picture.crop(r));

    // The focused button looks different; the one that loses the focus looks as it did at rest.
    await program.page.keyboard.press("Tab");
    const onColour = await waitUntil(async () => {
      const now = looks(await program.clientPicture());
      return !now[1].equals(looks(start)[1]) && !now[0].equals(looks(start)[0]) ? now : null;
    }, STEP_LIMIT);
    assert.ok(onColour, "the focus did not show going from GO to the colour button");
    assert.equal(await focused(program), "colour_button");

    await program.page.keyboard.down("Shift");
    await program.page.keyboard.press("Tab");
    await program.page.keyboard.up("Shift");
    const back = await waitUntil(async () => {
      const now = looks(await program.clientPicture());
      return now[0].equals(looks(start)[0]) && now[1].equals(looks(start)[1]);
    }, STEP_LIMIT);
    assert.ok(back, "the buttons did not look as at the start with the focus back on GO");
    assert.equal(await focused(program), "go_button");
    await program.close();
  });
});

// However GO is pressed, the run ends with the greeting.
const PRESSES = [
  ["a click", (program) => program.clickOn(GO_BUTTON)],
  ["Space at the start, GO being the first stop",
    (program) => program.page.keyboard.press(SPACE)],
  ["Tab, Shift+Tab, Space", async (program) => {
    const keys = program.page.keyboard;
    await keys.press("Tab");
    await keys.down("Shift");
    await keys.press("Tab");
    await keys.up("Shift");
    await keys.press(SPACE);
  }],
];

describe("GO pressed", () => {
  for (const [name, press] of PRESSES) {
    test(`by ${name} greets`, async () => {
      const program = await session.open();
      await press(program);
      expectGreeting(await waitForGreeting(program));
      await program.close();
    });
  }

  test("Space on the colour button, after a Tab, opens the chooser", async () => {
    const program = await session.open();
    await program.page.keyboard.press("Tab");
    await program.page.keyboard.press(SPACE);
    await program.element("toolkit_color_chooser");
    await program.close();
  });
});
