// Loading the program and saying how it went. A failure is never a blank page: a browser
// without WebAssembly, a file that fails to load, or a program that cannot start each shows one
// line in the page, and the console says what failed. When the program ends, the page says so
// and nothing of it runs any more.
var PageStatus = {
  lastError: "",
  finished: false,

  // The program is named after its WebAssembly file.
  programName() {
    const file = String(wasmBinaryFile).split(/[/?#]/).filter(Boolean).pop() || "";
    return file.replace(/\.wasm$/, "");
  },

  // The page's icons as an image 16 px wide takes them: the first, and each by its density.
  icon() {
    const links = [...document.querySelectorAll("link[rel~=icon]")];
    const sized = links.filter((link) => /^\d+x\d+$/.test(link.getAttribute("sizes") || ""));
    return {
      src: links.length > 0 ? links[0].getAttribute("href") : "",
      srcset: sized.map((link) =>
        link.getAttribute("href") + " " + parseInt(link.getAttribute("sizes"), 10) / 16 + "x")
          .join(", "),
    };
  },

  show(text, state) {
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
  },

  fail(text) {
    if (this.finished) return;
    this.finished = true;
    PageEvents.end();
    PageFrames.dropStandIns();
    console.error("zorbel: " + text);
    this.show(text, "failed");
  },

  ended(code) {
    if (this.finished) return;
    this.finished = true;
    PageEvents.end();
    PageFrames.dropStandIns();
    document.title = "Ended: " + document.title;
    if (code === 0) {
      this.show("The program has ended.", "ended");
    } else {
      const why = this.lastError ? ": " + this.lastError : "";
      console.error("zorbel: the program ended with status " + code + why);
      this.show("The program ended after an error" + why, "ended");
    }
  },
};

Module["printErr"] = (text) => {
  console.error(text);
  PageStatus.lastError = text;
};

Module["onAbort"] = (what) => {
  if (typeof WebAssembly !== "object") {
    PageStatus.fail("This browser cannot run the program: it has no WebAssembly.");
  } else {
    PageStatus.fail("The program could not be loaded: " + what);
  }
};

// The WebAssembly: the page starts compiling it before this script runs (index.html); where that
// failed, it is fetched again here, so that a failure says which file and why.
Module["instantiateWasm"] = (imports, receive) => {
  const url = wasmBinaryFile;
  const compile = (response) => {
    if (!response.ok) throw new Error(url + ": " + response.status + " " + response.statusText);
    const type = response.headers.get("Content-Type") || "";
    if (type.startsWith("application/wasm") && WebAssembly.instantiateStreaming) {
      return WebAssembly.instantiateStreaming(response, imports).then((result) => result.instance);
    }
    return response.arrayBuffer()
        .then((bytes) => WebAssembly.instantiate(bytes, imports))
        .then((result) => result.instance);
  };
  const fetchAndCompile = () => fetch(url, {credentials: "same-origin"}).then(compile);
  const early = typeof zorbelEarlyWasm === "object" && zorbelEarlyWasm ? zorbelEarlyWasm : null;
  (early ? early.then((module) => WebAssembly.instantiate(module, imports), fetchAndCompile)
         : fetchAndCompile())
      .then((instance) => receive(instance))
      .catch((error) => PageStatus.fail("The program could not be loaded: " + error.message));
  return {};
};

// main() returns only once the program has ended; while it waits in its main loop (or in a
// dialog before it), it is suspended, and the runtime hands its return value to the promise
// whenDone gives.
Module["postRun"] = () => {
  if (!Asyncify.currData) {
    PageStatus.ended(EXITSTATUS);
    return;
  }
  Asyncify.whenDone().then(
      (code) => PageStatus.ended(code),
      (error) => PageStatus.fail("The program stopped: " + error));
};
