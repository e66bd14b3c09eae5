// The page at device pixel ratios 1 and 2, as on a high-density screen: the window and the
// greeting keep their places in CSS px, and the program draws at the screen's resolution, so
// that the page shows its canvas pixel for pixel rather than a 1x drawing scaled up.
import assert from "node:assert/strict";
import {describe, test} from "node:test";
import {BUTTONS, CLIENT, GO_BUTTON, GREETING_AREA, expectGreeting, redInk, waitForGreeting}
  from "./layout.mjs";
import {WHITE, contains, countOutside, describe as where, isRed, sameColour, scaled}
  from "./pixels.mjs";
import {sessionForFile} from "./session.mjs";

const session = sessionForFile();

// Of the 2x2 blocks on even pixels that hold red ink, those holding more than one colour. A 1x
// picture scaled up by two has none.
function countBlocks(picture, area) {
  const count = {inked: 0, mixed: 0};
  for (let y = area.y & ~1; y + 1 < area.y + area.height; y += 2) {
    for (let x = area.x & ~1; x + 1 < area.x + area.width; x += 2) {
      const block = [picture.at(x, y), picture.at(x + 1, y), picture.at(x, y + 1),
        picture.at(x + 1, y + 1)];
      if (!block.some(isRed)) continue;
      ++count.inked;
      if (block.some((p) => !sameColour(p, block[0]))) ++count.mixed;
    }
  }
  return count;
}

// The pixels of the page and of the canvas that differ, the buttons over it left out.
function differences(shown, drawn, buttons) {
  let count = 0;
  for (let y = 0; y < shown.height; ++y) {
    for (let x = 0; x < shown.width; ++x) {
      if (buttons.some((r) => contains(r, x, y))) continue;
      if (!sameColour(shown.at(x, y), drawn.at(x, y))) ++count;
    }
  }
  return count;
}

describe("at the device pixel ratio", () => {
  for (const ratio of [1, 2]) {
    test(`${ratio}: the greeting in place, drawn at the screen's resolution`, async () => {
      const program = await session.open({scale: ratio});
      assert.deepEqual([program.client.width, program.client.height],
          [CLIENT.width, CLIENT.height]);
      await program.clickOn(GO_BUTTON);
      const shown = await waitForGreeting(program, ratio);
      const buttons = BUTTONS.map((r) => scaled(r, ratio));
      assert.deepEqual([shown.width, shown.height], [CLIENT.width * ratio, CLIENT.height * ratio]);
      const drawn = await program.canvasPicture();
      assert.deepEqual([drawn.width, drawn.height], [shown.width, shown.height],
          "the canvas is not made at the screen's resolution");
      assert.equal(differences(shown, drawn, buttons), 0,
          "the page does not show the canvas pixel for pixel");
      if (ratio === 1) {
        expectGreeting(shown);
      } else {
        // The same places as at ratio 1, in device pixels.
        const ink = redInk(shown, ratio);
        assert.ok(ink, "no red text");
        const at = `red ink at ${where(ink)}`;
        assert.ok(ink.x >= 200 * ratio && ink.x <= 204 * ratio, at);
        assert.ok(ink.y >= 100 * ratio && ink.y <= 108 * ratio, at);
        assert.ok(ink.height >= 14 * ratio && ink.height <= 21 * ratio, at);
        assert.equal(countOutside(shown, [...buttons, scaled(GREETING_AREA, ratio)],
            (p) => !sameColour(p, WHITE)), 0,
        "the client area outside the greeting and the buttons is not all white");
        // Sharp text has smoothed edges one device pixel wide, which split many blocks.
        const blocks = countBlocks(shown, ink);
        assert.ok(blocks.mixed * 5 > blocks.inked,
            `${blocks.mixed} of ${blocks.inked} inked 2x2 blocks hold more than one colour`);
      }
      await program.close();
    });
  }
});
