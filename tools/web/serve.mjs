// Serves a folder on 127.0.0.1, on a free port unless one is given, and prints its address;
// with --open, opens it in the desktop's browser. Serves until interrupted:
//   node serve.mjs FOLDER [PORT] [--open]
// Files only, read-only, nothing outside the folder; WebAssembly with its own MIME type, which
// browsers need to compile it as it arrives; gzip'd to a browser that takes it, each file
// compressed once for as long as it stays the same.
import {spawn} from "node:child_process";
import {createReadStream} from "node:fs";
import {readFile, stat} from "node:fs/promises";
import {createServer} from "node:http";
import {extname, join, normalize, resolve, sep} from "node:path";
import {gzipSync} from "node:zlib";

const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".svg": "image/svg+xml",
  ".ico": "image/x-icon",
  ".png": "image/png",
  ".css": "text/css; charset=utf-8",
};

// What is worth compressing: text and WebAssembly, not the images, which are compressed already.
const COMPRESSED = new Set([".html", ".js", ".wasm", ".svg", ".css", ".json"]);

// Whether the request's Accept-Encoding names gzip, at a weight above 0.
const takesGzip = (request) =>
  (request.headers["accept-encoding"] || "").split(",").some((item) => {
    const [coding, ...parameters] = item.split(";").map((part) => part.trim().toLowerCase());
    const weight = parameters.find((p) => p.startsWith("q="));
    return coding === "gzip" && (weight === undefined || Number(weight.slice(2)) > 0);
  });

export function servePage(folder, port = 0) {
  const root = resolve(folder);
  // Each file's gzip'd copy, by path, with the time and size it was made from.
  const gzipped = new Map();
  const gzipOf = async (file, info) => {
    const kept = gzipped.get(file);
    if (kept && kept.mtimeMs === info.mtimeMs && kept.size === info.size) return kept.body;
    const body = gzipSync(await readFile(file), {level: 9});
    gzipped.set(file, {mtimeMs: info.mtimeMs, size: info.size, body});
    return body;
  };
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, "http://x").pathname);
    const file = normalize(join(root, path.endsWith("/") ? path + "index.html" : path));
    const inside = file === root || file.startsWith(root + sep);
    const info = inside ? await stat(file).catch(() => null) : null;
    if (request.method !== "GET" && request.method !== "HEAD") {
      response.writeHead(405, {Allow: "GET, HEAD"}).end();
    } else if (info === null || !info.isFile()) {
      response.writeHead(404, {"Content-Type": "text/plain"}).end("Not found\n");
    } else {
      const headers = {
        "Content-Type": TYPES[extname(file)] || "application/octet-stream",
        "Cache-Control": "no-store",
      };
      const compressible = COMPRESSED.has(extname(file));
      if (compressible) headers["Vary"] = "Accept-Encoding";
      if (compressible && takesGzip(request)) {
        const body = await gzipOf(file, info);
        response.writeHead(200, {...headers, "Content-Encoding": "gzip",
          "Content-Length": body.length});
        response.end(request.method === "HEAD" ? undefined : body);
        return;
      }
      response.writeHead(200, {...headers, "Content-Length": info.size});
      if (request.method === "HEAD") response.end();
      else createReadStream(file).pipe(response);
    }
  });
  return new Promise((done, failed) => {
    server.once("error", failed);
    server.listen(port, "127.0.0.1", () => done(server));
  });
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const options = process.argv.slice(2).filter((a) => a.startsWith("--"));
  const [folder, port] = process.argv.slice(2).filter((a) => !a.startsWith("--"));
  if (!folder) {
    console.error("usage: node serve.mjs FOLDER [PORT] [--open]");
    process.exit(2);
  }
  const server = await servePage(folder, Number(port || 0));
  const address = `http://127.0.0.1:${server.address().port}/`;
  console.log(`zorbel: serving ${folder} at ${address} until Ctrl-C`);
  if (options.includes("--open")) {
    const opener = spawn("xdg-open", [address], {stdio: "ignore", detached: true});
    opener.on("error", () => console.log(`zorbel: open ${address} in a browser`));
    opener.unref();
  }
}
