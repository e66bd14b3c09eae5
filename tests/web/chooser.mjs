// The colour chooser as a user works it: typing a colour into its fields, or clicking a swatch.
import {named} from "./session.mjs";

export const CHOOSER = "toolkit_color_chooser";

// Waits for the chooser to be shown, and returns it.
export async function awaitChooser(program) {
  return program.element(CHOOSER);
}

// Types [r, g, b] into the chooser's fields, each selected whole first, as a triple click does.
export async function typeColour(program, rgb) {
  const chooser = await awaitChooser(program);
  for (const [field, value] of [["red", rgb[0]], ["green", rgb[1]], ["blue", rgb[2]]]) {
    const box = await chooser.$(named(field));
    await box.click({clickCount: 3});
    await box.type(String(value));
  }
}

export async function clickInChooser(program, name) {
  const chooser = await awaitChooser(program);
  await (await chooser.$(named(name))).click();
}
