// The browser bench's table in Markdown: per browser the program's page, the plain page and the
// ratio of their medians.
const ROWS = [
  ["transferred, each response gzip'd at level 9 (KiB)", "gzip", (v) => (v / 1024).toFixed(1)],
  ["transferred, as sent (KiB)", "bytes", (v) => (v / 1024).toFixed(1)],
  ["navigation to a painted window (ms)", "paintedMs", (v) => v.toFixed(0)],
  ["navigation to the program's own window, painted (ms)", "ownPaintedMs", (v) => v.toFixed(0)],
  ["navigation to the load event (ms)", "loadMs", (v) => v.toFixed(0)],
  ["CPU per tick, first GO, the page's process (us)", "tickPageUs", (v) => v.toFixed(0)],
  ["CPU per tick, first GO, all of the browser's processes (us)", "tickAllUs", (v) => v.toFixed(0)],
  ["CPU per tick, GO again N times, the page's process (us)", "againPageUs",
    (v) => v.toFixed(0)],
  ["CPU per tick, GO again N times, all of the browser's processes (us)", "againAllUs",
    (v) => v.toFixed(0)],
  ["idle 5 s after load: CPU, the page's processes (ms)", "idlePageMs", (v) => v.toFixed(1)],
  ["idle 5 s after load: wake-ups, the page's processes", "idlePageWakeups", (v) => v.toFixed(0)],
  ["idle, its last 2 s: CPU, the page's processes (ms)", "idleLatePageMs", (v) => v.toFixed(1)],
  ["idle, its last 2 s: wake-ups, the page's processes", "idleLatePageWakeups",
    (v) => v.toFixed(0)],
  ["idle 5 s after load: CPU, all processes (ms)", "idleAllMs", (v) => v.toFixed(1)],
  ["idle 5 s after load: wake-ups, all processes", "idleAllWakeups", (v) => v.toFixed(0)],
];

const TITLES = {chromium: "Chromium", firefox: "Firefox"};

function ratio(program, plain) {
  if (plain === 0 || !Number.isFinite(program / plain)) return "-";
  return (program / plain).toFixed(2);
}

export function report(results, failures, runs, goAgain) {
  const lines = [`Medians of ${runs} loads of each page, which goes first alternating.`, ""];
  let head = "|";
  let rule = "|---";
  for (const {name} of results) {
    head += ` | ${TITLES[name] || name} | plain page | ratio`;
    rule += "|--:|--:|--:";
  }
  lines.push(head + " |", rule + "|");
  for (const [title, key, format] of ROWS) {
    let line = `| ${title.replace("N times", `${goAgain} times`)}`;
    for (const {medians} of results) {
      const program = medians.program[key];
      const plain = medians.plain[key];
      line += ` | ${format(program)} | ${format(plain)} | ${ratio(program, plain)}`;
    }
    lines.push(line + " |");
  }
  lines.push("");
  for (const {name, version} of results) lines.push(`- ${TITLES[name] || name}: ${version}`);
  for (const {name, error} of failures) {
    lines.push(`- ${TITLES[name] || name}: not measured: ${error}`);
  }
  return lines.join("\n") + "\n";
}
