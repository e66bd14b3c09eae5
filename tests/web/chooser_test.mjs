// Choosing the background colour: the chooser opens on the window's colour; pure red is refused
// with a message, after which the chooser opens again; another colour clears the client area to
// it, and GO greets on it; Cancel clears the greeting and keeps the colour; a colour added to the
// custom ones is there when the chooser opens again.
import assert from "node:assert/strict";
import {describe, test} from "node:test";
import {CHOOSER, awaitChooser, clickInChooser, typeColour} from "./chooser.mjs";
import {BUTTONS, COLOUR_BUTTON, GO_BUTTON, expectGreeting, waitForGreeting} from "./layout.mjs";
import {RED, WHITE, countOutside, sameColour} from "./pixels.mjs";
import {named, sessionForFile, waitUntil} from "./session.mjs";

const TEAL = [0, 128, 128];
const YELLOW = [255, 255, 0];
const REFUSAL = "You have set the background colour to red. You will not see the red text on it.";

const session = sessionForFile();

// How a colour is chosen: typed into the fields, or its basic swatch clicked; then OK.
const typed = (rgb) => ({name: `${rgb} typed`, make: (program) => typeColour(program, rgb), rgb});
const swatch = (index, rgb) => ({
  name: `basic swatch ${index}`,
  make: (program) => clickInChooser(program, `basic_${index}`),
  rgb,
});
const asShown = {name: "as shown", make: async () => {}, rgb: null};

// Each visit clicks the colour button and makes its choices in the chooser in turn: red is
// refused with a message box, after which the chooser opens again.
const CASES = [
  {name: "teal, typed", visits: [[typed(TEAL)]], expected: TEAL},
  {name: "red typed, refused, then yellow", visits: [[typed(RED), typed(YELLOW)]],
    expected: YELLOW},
  {name: "red's swatch, refused, then yellow", visits: [[swatch(16, RED), swatch(18, YELLOW)]],
    expected: YELLOW},
  // The chooser's own colour is black; it opens on the window's white instead.
  {name: "OK on what it opens with", visits: [[asShown]], expected: WHITE},
];

// Makes the choice in the open chooser and presses OK; answers the refusal of red with OK.
async function choose(program, choice, current) {
  await awaitChooser(program);
  assert.deepEqual(await program.colourOf("current_color"), current,
      "the chooser did not open on the current colour");
  await choice.make(program);
  if (choice.rgb) assert.deepEqual(await program.colourOf("current_color"), choice.rgb);
  await clickInChooser(program, "ok");
  await program.gone(CHOOSER);
  if (!choice.rgb || !sameColour(choice.rgb, RED)) return;
  const box = await program.element("toolkit_message_box");
  assert.equal(await box.$eval(".zw-caption", (e) => e.textContent), "zorbel_project");
  assert.equal(await box.$eval(".zw-box-text", (e) => e.textContent), REFUSAL);
  await (await box.$(named("ok"))).click();
  await program.gone("toolkit_message_box");
}

// The client area outside the buttons, once all of it is `rgb`.
async function expectCleared(program, rgb) {
  const cleared = await waitUntil(async () => {
    const picture = await program.clientPicture();
    return sameColour(picture.at(2, 2), rgb) ? picture : null;
  });
  assert.ok(cleared, `the client area was not cleared to ${rgb}`);
  const still = await program.stillPicture();
  assert.equal(countOutside(still, BUTTONS, (p) => !sameColour(p, rgb)), 0,
      `the client area outside the buttons is not all ${rgb}`);
}

describe("the background colour", () => {
  for (const c of CASES) {
    test(`${c.name}: clears the client area and GO greets on it`, async () => {
      const program = await session.open();
      let current = WHITE;
      for (const visit of c.visits) {
        await program.clickOn(COLOUR_BUTTON);
        for (const choice of visit) {
          await choose(program, choice, current);
          current = choice.rgb || current;
        }
      }
      await expectCleared(program, c.expected);
      // GO clears to the chosen colour, and the run erases its steps in it.
      await program.clickOn(GO_BUTTON);
      expectGreeting(await waitForGreeting(program), c.expected);
      await program.close();
    });
  }

  test("Cancel clears the greeting and keeps the colour", async () => {
    const program = await session.open();
    await program.clickOn(COLOUR_BUTTON);
    await choose(program, typed(TEAL), WHITE);
    await program.clickOn(GO_BUTTON);
    await waitForGreeting(program);
    await program.clickOn(COLOUR_BUTTON);
    await clickInChooser(program, "cancel");
    await program.gone(CHOOSER);
    await expectCleared(program, TEAL);
    await program.close();
  });

  test("a colour added to the custom ones is there when the chooser opens again", async () => {
    const program = await session.open();
    const mine = [10, 20, 30];
    await program.clickOn(COLOUR_BUTTON);
    await typeColour(program, mine);
    // Into the first slot, as none of them is picked.
    const before = await program.colourOf("custom_0");
    await clickInChooser(program, "add_to_custom");
    assert.ok(await waitUntil(async () => sameColour(await program.colourOf("custom_0"), mine)),
        `the first custom slot shows ${before}, not the colour added`);
    await clickInChooser(program, "ok");
    await program.gone(CHOOSER);
    await expectCleared(program, mine);

    await program.clickOn(COLOUR_BUTTON);
    await awaitChooser(program);
    assert.deepEqual(await program.colourOf("custom_0"), mine,
        "the custom colour was not kept for the next time");
    await program.close();
  });
});

// The chooser speaks the browser's first language that Qt's catalogues have, fetched for that
// language alone; English takes none, and a missing file leaves the chooser in English with a
// warning, and the program running.
describe("the chooser's language", () => {
  const asking = (languages) => (page) => page.evaluateOnNewDocument((tags) => {
    Object.defineProperty(navigator, "languages", {get: () => tags});
  }, languages);
  const CASES = [
    {languages: ["de-AT", "en"], file: "de.json", cancel: "Abbrechen", direction: "ltr"},
    {languages: ["ar"], file: "ar.json", cancel: "ألغِ", direction: "rtl"},
    {languages: ["en-GB", "de"], file: null, cancel: "Cancel", direction: "ltr"},
    {languages: ["de"], file: "de.json", cancel: "Cancel", direction: "ltr", missing: true},
  ];
  for (const c of CASES) {
    test(`${c.languages.join(", ")}${c.missing ? ", its file missing" : ""}: ${c.cancel}`,
        async () => {
      const fetched = [];
      const program = await session.open({prepare: async (page) => {
        await asking(c.languages)(page);
        page.on("request", (request) => {
          if (request.url().includes("/words/")) fetched.push(request.url().split("/").pop());
        });
        if (c.missing) {
          await page.setRequestInterception(true);
          page.on("request", (request) => request.url().includes("/words/")
            ? request.respond({status: 404, body: ""}) : request.continue());
        }
      }});
      await program.clickOn(COLOUR_BUTTON);
      const chooser = await awaitChooser(program);
      const cancel = await chooser.$eval(named("cancel"), (b) => b.textContent);
      const direction = await chooser.evaluate((d) => getComputedStyle(d).direction);
      assert.deepEqual({fetched, cancel, direction},
          {fetched: c.file ? [c.file] : [], cancel: c.cancel, direction: c.direction});
      const warned = program.console.filter((m) => m.type === "warn" || m.type === "warning");
      assert.equal(warned.length, c.missing ? 1 : 0, JSON.stringify(warned));
      // The browser's own line about a failed request aside, the program says no error.
      assert.deepEqual(program.errors.filter((m) => m.text.startsWith("zorbel")), []);
      assert.equal((await program.status()).state, "", "the program stopped");
      await program.close();
    });
  }
});
