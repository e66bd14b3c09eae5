// The CPU time a browser's processes take, read from /proc: each thread's time on a CPU in
// nanoseconds and the times it was scheduled in (its wake-ups), from /proc/<pid>/task/*/schedstat.
// /proc/<pid>/stat's clock ticks (10 ms) are too coarse for a tick that costs well under one.
import {readFileSync, readdirSync} from "node:fs";

function read(file) {
  try {
    return readFileSync(file, "utf8");
  } catch {
    return null;  // the process or thread has just gone
  }
}

// Every process under the browser's, by parent, with its command line.
function processTree(root) {
  const parents = new Map();
  for (const name of readdirSync("/proc")) {
    if (!/^\d+$/.test(name)) continue;
    const stat = read(`/proc/${name}/stat`);
    if (stat === null) continue;
    // The command's name may hold spaces and brackets: the fields follow its last ')'.
    const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
    parents.set(Number(name), Number(fields[1]));
  }
  const tree = [root];
  for (let i = 0; i < tree.length; ++i) {
    for (const [pid, parent] of parents) if (parent === tree[i]) tree.push(pid);
  }
  return tree.map((pid) => ({pid, args: (read(`/proc/${pid}/cmdline`) || "").split("\0")}));
}

// The processes that run pages: Chromium's renderers (not those of its own user interface, nor
// extensions'), Firefox's content processes for tabs. Both browsers rewrite a forked process's
// command line into one string, so it is read as words.
export function runsPages(args) {
  const words = args.join(" ").trim().split(/\s+/);
  if (words.includes("--type=renderer")) {
    return !words.includes("--top-chrome-webui") && !words.includes("--extension-process");
  }
  return words.includes("-contentproc") && words[words.length - 1] === "tab";
}

// CPU nanoseconds and wake-ups of each thread of the browser, by thread id, marked with whether
// its process runs pages.
export function snapshot(browserPid) {
  const threads = new Map();
  for (const {pid, args} of processTree(browserPid)) {
    const page = runsPages(args);
    let tids = [];
    try {
      tids = readdirSync(`/proc/${pid}/task`);
    } catch {
      continue;
    }
    for (const tid of tids) {
      const line = read(`/proc/${pid}/task/${tid}/schedstat`);
      if (line === null) continue;
      const [ns, , slices] = line.trim().split(" ").map(Number);
      threads.set(`${pid}/${tid}`, {pid, page, ns, slices});
    }
  }
  return threads;
}

// What the threads took between two snapshots: those of the page processes, of all, and of each
// page process by its pid. A thread new since the first counts whole; one gone by the second is
// left out.
export function spent(before, after) {
  const sum = {pageNs: 0, pageWakeups: 0, allNs: 0, allWakeups: 0, byPageProcess: new Map()};
  for (const [key, now] of after) {
    const then = before.get(key) || {ns: 0, slices: 0};
    const ns = now.ns - then.ns;
    const wakeups = now.slices - then.slices;
    sum.allNs += ns;
    sum.allWakeups += wakeups;
    if (now.page) {
      sum.pageNs += ns;
      sum.pageWakeups += wakeups;
      sum.byPageProcess.set(now.pid, (sum.byPageProcess.get(now.pid) || 0) + ns);
    }
  }
  return sum;
}

// The page process that took the most CPU in a span spent() measured: the one that runs the page
// in hand, where a browser also keeps others (one held ready for the next tab, one winding down).
export function busiestPageProcess(span) {
  let busiest = null;
  for (const [pid, ns] of span.byPageProcess) {
    if (busiest === null || ns > span.byPageProcess.get(busiest)) busiest = pid;
  }
  return busiest;
}
