// The plain page is what the browser build is measured against, so it must show the same window
// and draw the same animation: in headless Chromium, the buttons' places, sizes, captions and
// font within the client area, the drawing surface's size, and after GO the picture the
// animation ends with, pixel for pixel.
//   node plain_page_test.mjs PROGRAM_FOLDER PLAIN_FOLDER
import {launchBrowser} from "./browser.mjs";
import {servePage} from "./serve.mjs";

const [programFolder, plainFolder] = process.argv.slice(2);
if (!programFolder || !plainFolder) {
  console.error("usage: node plain_page_test.mjs PROGRAM_FOLDER PLAIN_FOLDER");
  process.exit(2);
}

// The window as the page shows it, relative to its client area (the program's: the client
// element, which the canvas covers once made).
function describeWindow() {
  const client = document.querySelector(".zw-client") || document.querySelector("canvas");
  const origin = client.getBoundingClientRect();
  const buttons = {};
  for (const name of ["go_button", "colour_button"]) {
    const button = document.querySelector(`[data-name=${name}]`);
    const box = button.getBoundingClientRect();
    const style = getComputedStyle(button);
    buttons[name] = {left: box.left - origin.left, top: box.top - origin.top, width: box.width,
      height: box.height, caption: button.textContent.trim(),
      font: `${style.fontWeight} ${style.fontSize} ${style.fontFamily}`};
  }
  return {width: origin.width, height: origin.height, buttons};
}

function picture() {
  const canvas = document.querySelector("canvas");
  return Array.from(canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data);
}

async function show(browser, folder) {
  const server = await servePage(folder);
  try {
    const page = await browser.newPage();
    await page.goto(`http://127.0.0.1:${server.address().port}/`);
    // The program's own window, once it has taken the place of the one the page first shows.
    await page.waitForFunction(() => document.querySelector("[data-stand-in]") === null);
    const go = await page.waitForSelector("[data-name=go_button]", {visible: true});
    const window = await page.evaluate(describeWindow);
    await go.click();
    // 50 ticks of 20 ms, and time to spare on a busy machine.
    await new Promise((done) => setTimeout(done, 2500));
    return {window, picture: await page.evaluate(picture)};
  } finally {
    server.close();
  }
}

const browser = await launchBrowser("chromium");
let failures = 0;
try {
  const program = await show(browser, programFolder);
  const plain = await show(browser, plainFolder);
  const want = JSON.stringify(program.window, null, 1);
  const got = JSON.stringify(plain.window, null, 1);
  if (want !== got) {
    console.error(`the plain page's window differs:\n program: ${want}\n plain: ${got}`);
    ++failures;
  }
  let differing = 0;
  for (let i = 0; i < program.picture.length; i += 4) {
    if (program.picture.slice(i, i + 4).join() !== plain.picture.slice(i, i + 4).join()) {
      ++differing;
    }
  }
  if (program.picture.length !== plain.picture.length || differing > 0) {
    console.error(`the plain page's picture after GO differs in ${differing} pixels ` +
        `(${program.picture.length / 4} against ${plain.picture.length / 4})`);
    ++failures;
  }
} finally {
  await browser.close();
}
if (failures > 0) process.exit(1);
console.log("the plain page shows the program's window and draws its animation alike");
