// Takes the five pictures of the browser build that the README shows, in headless Chromium:
//   node pictures.mjs PAGE_FOLDER OUT_FOLDER
// started, running (a red "Hello" on its way), greeting, the colour chooser, pure red refused.
import {mkdirSync} from "node:fs";
import {join} from "node:path";
import {launchBrowser} from "./browser.mjs";
import {servePage} from "./serve.mjs";

const [folder, out] = process.argv.slice(2);
if (!folder || !out) {
  console.error("usage: node pictures.mjs PAGE_FOLDER OUT_FOLDER");
  process.exit(2);
}
mkdirSync(out, {recursive: true});
const server = await servePage(folder);
const browser = await launchBrowser("chromium");
try {
  const page = await browser.newPage();
  await page.goto(`http://127.0.0.1:${server.address().port}/`);
  const named = (name) => `[data-name="${name}"]`;
  // The program's own window, once it has taken the place of the one the page first shows.
  await page.waitForFunction(() => document.querySelector("[data-stand-in]") === null);
  const go = await page.waitForSelector(named("go_button"), {visible: true});
  // Each picture shows the window and whatever dialog is open over it.
  const shot = async (file) => {
    const clip = await page.evaluate(() => {
      const parts = [...document.querySelectorAll(".zw-frame, dialog[open]")];
      const boxes = parts.map((e) => e.getBoundingClientRect());
      const left = Math.min(...boxes.map((b) => b.left));
      const top = Math.min(...boxes.map((b) => b.top));
      const right = Math.max(...boxes.map((b) => b.right));
      const bottom = Math.max(...boxes.map((b) => b.bottom));
      return {x: left, y: top, width: right - left, height: bottom - top};
    });
    await page.screenshot({path: join(out, file), clip});
  };
  await shot("1-started.png");
  // The animation is 50 ticks of 20 ms: a picture at about a third of the way.
  await go.click();
  await new Promise((done) => setTimeout(done, 330));
  await shot("2-running.png");
  await new Promise((done) => setTimeout(done, 1200));
  await shot("3-greeting.png");
  await page.click(named("colour_button"));
  const chooser = await page.waitForSelector(named("toolkit_color_chooser"), {visible: true});
  // Pure red, typed in; then OK: refused with the message.
  for (const [field, value] of [["red", "255"], ["green", "0"], ["blue", "0"]]) {
    const box = await chooser.$(named(field));
    await box.click({clickCount: 3});
    await box.type(value);
  }
  await shot("4-chooser.png");
  await (await chooser.$(named("ok"))).click();
  await page.waitForSelector(named("toolkit_message_box"), {visible: true});
  await shot("5-refusal.png");
  console.log(`pictures in ${out}`);
} finally {
  await browser.close();
  server.close();
}
