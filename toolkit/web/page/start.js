// Loading the program and saying how it went. A failure is never a blank page: a browser
// without WebAssembly, a file that fails to load, or a program that cannot start each shows one
// line in the page, and the console says what failed. When the program ends, the page says so
// and nothing of it runs any more.
var PageStatus = {
  lastError: "",
  finished: false,
  // The program's script, as the page loaded it; its WebAssembly is named after it, as emcc
  // names the two files it writes.
  script: typeof document === "object" && document.currentScript ?
      String(document.currentScript.src).split(/[?#]/)[0] : "",

  // The program is named after its script.
  programName() {
    return (this.script.split("/").pop() || "").replace(/\.js$/, "");
  },

  wasmFile() {
    return this.script.replace(/\.js$/, "") + ".wasm";
  },

  noWebAssembly() {
    this.fail("This browser cannot run the program: it has no WebAssembly.");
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
    PageStatus.noWebAssembly();
  } else {
    PageStatus.fail("The program could not be loaded: " + what);
  }
};

// The WebAssembly: the page starts compiling it before this script runs (index.html); where that
// failed, it is fetched again here, so that a failure says which file and why.
Module["instantiateWasm"] = (imports, receive) => {
  if (typeof WebAssembly !== "object") {
    PageStatus.noWebAssembly();
    return {};
  }
  const url = PageStatus.wasmFile();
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

// The runtime is told not to run main() by itself: the page calls it as an asynchronous call
// (ccall with async), whose promise settles with its status once it returns, after any number of
// waits, or with what it failed with.
Module["onRuntimeInitialized"] = () => {
  let done;
  try {
    done = Module["ccall"]("main", "number", [], [], {async: true});
  } catch (error) {
    PageStatus.fail("The program stopped: " + error);
    return;
  }
  done.then((code) => PageStatus.ended(code),
            (error) => PageStatus.fail("The program stopped: " + error));
};
