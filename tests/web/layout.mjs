// Where the program puts things in its client area (CSS px), and what its greeting looks like.
import assert from "node:assert/strict";
import {waitUntil} from "./session.mjs";
import {RED, WHITE, bounds, countOutside, describe, isBlend, isRed, sameColour, scaled}
  from "./pixels.mjs";

export const TITLE = "Trial Program for Zorbel";
export const CLIENT = {width: 553, height: 403};
export const GO_BUTTON = {x: 400, y: 320, width: 105, height: 55};
export const COLOUR_BUTTON = {x: 32, y: 336, width: 287, height: 38};
export const GREETING_AREA = {x: 200, y: 100, width: 300, height: 30};
export const BUTTONS = [GO_BUTTON, COLOUR_BUTTON];
// The window's face, where nothing is drawn.
export const FACE = [0xf0, 0xf0, 0xf0];

// Red ink in a picture of the client area at `scale` device pixels a CSS px, the buttons left out.
export function redInk(picture, scale = 1) {
  return bounds(picture, picture.area, isRed, BUTTONS.map((r) => scaled(r, scale)));
}

// "Hello from Zorbel" in red at (200, 100), and nothing else on `background`.
export function expectGreeting(picture, background = WHITE, scale = 1) {
  const buttons = BUTTONS.map((r) => scaled(r, scale));
  const others = countOutside(picture, [...buttons, scaled(GREETING_AREA, scale)],
      (p) => !sameColour(p, background));
  const ink = redInk(picture, scale);
  assert.equal(others, 0, `the client area outside the greeting and the buttons is not all ` +
      `${background}; red ink at ${describe(ink)}`);
  assert.ok(ink, "no red text");
  // The text cell starts at (200, 100); the ink sits a little inside it. 16 pt bold is a 21 px
  // face, whose letters here (no descenders) stand about 15 px tall.
  const where = `red ink at ${describe(ink)}`;
  assert.ok(ink.x >= 200 * scale && ink.x <= 204 * scale, where);
  assert.ok(ink.y >= 100 * scale && ink.y <= 108 * scale, where);
  assert.ok(ink.height >= 14 * scale && ink.height <= 21 * scale, where);
  assert.ok(ink.width >= 150 * scale, `not the whole greeting: ${where}`);
  assert.equal(countOutside(picture, buttons, (p) => !isBlend(p, RED, background)), 0,
      `colours other than red on ${background} around the greeting`);
}

// Waits for the run to end with the greeting, and returns the still picture of the client area.
export async function waitForGreeting(program, scale = 1) {
  let ink = null;
  const greeted = await waitUntil(async () => {
    ink = redInk(await program.clientPicture(), scale);
    return ink && ink.x >= 200 * scale && ink.width >= 150 * scale;
  });
  assert.ok(greeted, `no greeting; red ink at ${describe(ink)}`);
  return program.stillPicture();
}
