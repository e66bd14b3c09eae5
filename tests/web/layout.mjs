// Where the program puts things in its client area (CSS px), as its form describes them (the
// build copies app/zorbel_main_unit.form beside this file), and what its greeting looks like.
import assert from "node:assert/strict";
import {readFileSync} from "node:fs";
import {fileURLToPath} from "node:url";
import {waitUntil} from "./session.mjs";
import {RED, WHITE, bounds, countOutside, describe, isBlend, isRed, sameColour, scaled}
  from "./pixels.mjs";

const FORM_PATH = fileURLToPath(new URL("./zorbel_main_unit.form", import.meta.url));

// The objects of a form's description and their numbers, strings and names; lists, which the
// layout needs none of, are passed over. A line it cannot read is an error naming it.
function readForm(text) {
  const top = {name: "the file", properties: {}, children: []};
  const open = [top];
  let inList = false;
  text.split(/\r\n|\r|\n/).forEach((whole, index) => {
    const line = whole.trim();
    if (inList) {
      inList = !line.endsWith(")");
      return;
    }
    if (line === "" || line.startsWith("//")) return;
    const where = `${FORM_PATH} line ${index + 1}`;
    let found;
    if ((found = /^object (\w+): \w+$/.exec(line))) {
      const object = {name: found[1], properties: {}, children: []};
      open.at(-1).children.push(object);
      open.push(object);
    } else if (line === "end" && open.length > 1) {
      open.pop();
    } else if ((found = /^([\w.]+) = (.+)$/.exec(line))) {
      const [, name, value] = found;
      const properties = open.at(-1).properties;
      if (/^-?\d+$/.test(value)) {
        properties[name] = Number(value);
      } else if (/^'(?:[^']|'')*'$/.test(value)) {
        properties[name] = value.slice(1, -1).replaceAll("''", "'");
      } else if (value.startsWith("(")) {
        inList = !value.endsWith(")");
      } else {
        properties[name] = value;
      }
    } else {
      throw new Error(`${where}: cannot read "${line}"`);
    }
  });
  return top;
}

function property(object, name, type) {
  const value = object.properties[name];
  if (typeof value !== type) throw new Error(`${FORM_PATH}: ${object.name} has no ${type} ${name}`);
  return value;
}

function child(object, name) {
  const found = object.children.find((c) => c.name === name);
  if (!found) throw new Error(`${FORM_PATH}: ${object.name} holds no ${name}`);
  return found;
}

function place(object) {
  return {x: property(object, "Left", "number"), y: property(object, "Top", "number"),
    width: property(object, "Width", "number"), height: property(object, "Height", "number")};
}

const FORM = child(readForm(readFileSync(FORM_PATH, "utf8")), "zorbel_form");

export const TITLE = property(FORM, "Caption", "string");
export const CLIENT = {width: property(FORM, "ClientWidth", "number"),
  height: property(FORM, "ClientHeight", "number")};
export const GO_BUTTON = place(child(FORM, "go_button"));
export const COLOUR_BUTTON = place(child(FORM, "colour_button"));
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
