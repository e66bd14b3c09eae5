// Starts one of Debian's browsers, headless, for the page's pictures and tests: Chromium through
// the DevTools protocol, Firefox through WebDriver BiDi. The browser starts with a profile of its
// own, which goes with it, and without the background traffic a closed network refuses. With
// `accessibility`, the environment of an accessibility bus, it shows its windows on the display
// instead and speaks AT-SPI there, as it does where a screen reader runs.
import {existsSync, mkdtempSync, rmSync} from "node:fs";
import {tmpdir} from "node:os";
import {join} from "node:path";
import puppeteer from "puppeteer-core";

export {puppeteer};

const BROWSERS = {
  chromium: {
    executable: "/usr/bin/chromium",
    package: "chromium",
    args: (profile) => [
      `--user-data-dir=${profile}`,
      "--no-sandbox",
      "--disable-gpu",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
      "--disable-quic",
      "--no-first-run",
      "--no-default-browser-check",
      "--font-render-hinting=none",
    ],
    // Chromium speaks AT-SPI only once told that assistive technology is there.
    accessibility: ["--force-renderer-accessibility"],
  },
  firefox: {
    executable: "/usr/bin/firefox-esr",
    package: "firefox-esr",
    args: (profile) => ["--profile", profile],
    accessibility: [],
  },
};

// The browser's page size: the window and room around it.
export const VIEWPORT = {width: 800, height: 660};

export async function launchBrowser(name = "chromium", options = {}) {
  const browser = BROWSERS[name];
  if (browser === undefined) throw new Error(`no browser called '${name}' (chromium or firefox)`);
  if (!existsSync(browser.executable)) {
    throw new Error(`${browser.executable} is missing (apt-get install ${browser.package})`);
  }
  const profile = mkdtempSync(join(tmpdir(), `zorbel-${name}-`));
  const accessibility = options.accessibility;
  const launched = await puppeteer.launch({
    browser: name === "firefox" ? "firefox" : "chrome",
    executablePath: browser.executable,
    headless: !accessibility,
    args: [...browser.args(profile), ...(accessibility ? browser.accessibility : [])],
    ...(accessibility && {env: {...process.env, ...accessibility}}),
    defaultViewport: {...VIEWPORT, deviceScaleFactor: options.scale || 1},
    // Firefox's preferences for this start, where a case needs the browser set otherwise.
    ...(options.firefoxPrefs ? {extraPrefsFirefox: options.firefoxPrefs} : {}),
  });
  // The profile goes once the browser has gone; it may still be writing as the connection closes.
  const close = launched.close.bind(launched);
  launched.close = async () => {
    await close();
    rmSync(profile, {recursive: true, force: true, maxRetries: 10, retryDelay: 100});
  };
  return launched;
}
