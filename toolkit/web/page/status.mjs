// Saying how the program goes. A failure is never a blank page: a browser without WebAssembly, a
// file that fails to load, or a program that cannot start each shows one line in the page, and
// the console says what failed. When the program ends, the page says so and nothing of it runs
// any more. The build step that runs the program for its stand-in window (stand_in/) is told
// instead, through the host it gives.

let lastError = "";
let finished = false;
let host = null;
const finishers = [];

// Where a build step runs the program, it hears of the end instead of the page.
export function reportTo(given) {
  host = given;
}

// What runs once the program has finished, either way: its clock and its stand-ins go.
export function whenFinished(action) {
  finishers.push(action);
}

// The last error the program wrote, for the line that says why it ended.
export function noteError(text) {
  lastError = text;
}

// The program has taken over its window, or will never: the page no longer says it is loading.
export function loaded() {
  const line = document.getElementById("loading");
  if (line) line.remove();
  const desktop = document.getElementById("desktop");
  if (desktop) desktop.removeAttribute("aria-busy");
}

function finish() {
  if (finished) return false;
  finished = true;
  loaded();
  for (const action of finishers) action();
  return true;
}

export function show(text, state) {
  const line = document.getElementById("status");
  if (!line) return;
  line.textContent = "";
  line.append(text);
  if (state === "ended") {
    line.append(" ");
    const again = document.createElement("a");
    again.href = location.href;
    again.textContent = "Start it again";
    line.append(again);
  }
  line.dataset.state = state;
  line.hidden = false;
}

export function fail(text) {
  if (host) return host.failed(text);
  if (!finish()) return;
  console.error("zorbel: " + text);
  show(text, "failed");
}

export function noWebAssembly() {
  fail("This browser cannot run the program: it has no WebAssembly.");
}

export function ended(code) {
  if (host) return host.ended(code);
  if (!finish()) return;
  document.title = "Ended: " + document.title;
  if (code === 0) {
    show("The program has ended.", "ended");
  } else {
    const why = lastError ? ": " + lastError : "";
    console.error("zorbel: the program ended with status " + code + why);
    show("The program ended after an error" + why, "ended");
  }
}

// The page's icons as an image 16 px wide takes them: the first, and each by its density.
export function pageIcon() {
  const links = [...document.querySelectorAll("link[rel~=icon]")];
  const sized = links.filter((link) => /^\d+x\d+$/.test(link.getAttribute("sizes") || ""));
  return {
    src: links.length > 0 ? links[0].getAttribute("href") : "",
    srcset: sized.map((link) =>
      link.getAttribute("href") + " " + parseInt(link.getAttribute("sizes"), 10) / 16 + "x")
        .join(", "),
  };
}
