// The window while the colour chooser or the refusal of red is open over it: the program waits in
// a loop of the dialog's own, and the browser goes on meanwhile. The clock ticks on behind the
// dialog, the dialog itself answers the pointer and the keys, and the window behind it takes no
// click.
import assert from "node:assert/strict";
import {describe, test} from "node:test";
import {CHOOSER, awaitChooser, clickInChooser, typeColour} from "./chooser.mjs";
import {COLOUR_BUTTON, GO_BUTTON, redInk} from "./layout.mjs";
import {describe as where, sameColour} from "./pixels.mjs";
import {named, pause, sessionForFile, waitUntil} from "./session.mjs";

const session = sessionForFile();

// Red ink on the canvas as the program drew it, under the dialog too; null before any drawing.
async function canvasInk(program) {
  const canvas = await program.canvasPicture();
  return canvas === null ? null : redInk(canvas);
}

// The greeting reaches far further right than the moving "Hello" ever does. (Once red is
// chosen, the run's erasing leaves a red trail, so only its right end tells.)
const isGreeting = (ink) => ink !== null && ink.x + ink.width >= 350;

// Each dialog: how to open it, where its button is that shows the pointer over it, and how to
// answer it so that white stands.
const DIALOGS = [
  {
    name: "the chooser",
    element: CHOOSER,
    async open(program) {
      await program.clickOn(COLOUR_BUTTON);
      await awaitChooser(program);
    },
    async answer(program) {
      await clickInChooser(program, "cancel");
      await program.gone(CHOOSER);
    },
  },
  {
    name: "the refusal of red",
    element: "toolkit_message_box",
    async open(program) {
      await program.clickOn(COLOUR_BUTTON);
      await clickInChooser(program, "basic_16");
      await clickInChooser(program, "ok");
      await program.element("toolkit_message_box");
    },
    async answer(program) {
      await program.click("ok");
      await program.gone("toolkit_message_box");
      await typeColour(program, [255, 255, 255]);
      await clickInChooser(program, "ok");
      await program.gone(CHOOSER);
    },
  },
];

async function dialogShown(program, dialog) {
  return (await program.page.$(`${named(dialog.element)}:modal`)) !== null;
}

describe("over a modal dialog", () => {
  for (const dialog of DIALOGS) {
    test(`${dialog.name}: the clock ticks on to the greeting behind it`, async () => {
      // The dialog's clicks follow GO's in the page's queue, so the run has started when it opens;
      // it must still be running then. On a busy machine, opening the dialog may take the whole
      // second of the run: then a new page tries again.
      let program;
      for (let attempt = 1; ; ++attempt) {
        program = await session.open();
        await program.clickOn(GO_BUTTON);
        await dialog.open(program);
        if (!isGreeting(await canvasInk(program))) break;
        assert.ok(attempt < 3, "the run ended before the dialog opened, three times over");
        await program.close();
      }
      let ink = null;
      assert.ok(await waitUntil(async () => isGreeting(ink = await canvasInk(program))),
          `no greeting behind the dialog; red ink at ${where(ink)}`);
      assert.ok(await dialogShown(program, dialog), "the dialog went");
      await dialog.answer(program);
      await program.close();
    });

    test(`${dialog.name}: GO behind it takes no click`, async () => {
      const program = await session.open();
      await dialog.open(program);
      await program.clickOn(GO_BUTTON);
      // Had GO taken the click, its run would have ended within the wait.
      await pause(1500);
      const ink = await canvasInk(program);
      assert.equal(ink, null, `GO took a click under the dialog: red ink at ${where(ink)}`);
      assert.ok(await dialogShown(program, dialog), "the click on GO closed the dialog");
      await dialog.answer(program);
      await program.close();
    });
  }

  test("the chooser follows the pointer and the keys while the program waits in it", async () => {
    const program = await session.open();
    await program.clickOn(GO_BUTTON);
    await program.clickOn(COLOUR_BUTTON);
    const chooser = await awaitChooser(program);
    // The pointer over Cancel lights it up.
    const cancel = await chooser.$(named("cancel"));
    const box = await cancel.boundingBox();
    const look = () => program.picture(box);
    const atRest = await look();
    await cancel.hover();
    assert.ok(await waitUntil(async () => !(await look()).equals(atRest)),
        "Cancel did not show the pointer over it");
    // Typed numbers show in the chooser's swatch at once.
    await typeColour(program, [0, 0, 255]);
    assert.ok(await waitUntil(async () =>
      sameColour(await program.colourOf("current_color"), [0, 0, 255])),
    "the swatch did not show the colour typed");
    await program.close();
  });
});
