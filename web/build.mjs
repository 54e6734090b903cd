// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the page into one folder of static files (default ../build-web/site):
// index.html, kolmar.css, app.js (the page), worker.js and kolmar-core-web.js
// (the WebAssembly core, from KOLMAR_WASM_DIR, default ../build-wasm/wasm),
// manual/ (the user manual, from KOLMAR_MANUAL_DIR, default
// ../build-docs/html, when it is built; otherwise a page that says how to
// build it) and sw.js, the service worker that keeps all of them for offline
// use (web/service-worker.mjs).
import fs from "node:fs";
import path from "node:path";
import { createRequire } from "node:module";
import { fileURLToPath } from "node:url";
import * as esbuild from "esbuild";
import { writeServiceWorker } from "./service-worker.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const out = path.resolve(process.env.KOLMAR_SITE_DIR ?? path.join(here, "../build-web/site"));
const wasmDir = path.resolve(process.env.KOLMAR_WASM_DIR ?? path.join(here, "../build-wasm/wasm"));
fs.rmSync(out, { recursive: true, force: true });
fs.mkdirSync(out, { recursive: true });
const common = { bundle: true, minify: true, legalComments: "eof", target: "es2020", logLevel: "warning" };
await esbuild.build({ ...common, entryPoints: [path.join(here, "src/main.js")], outfile: path.join(out, "app.js"), format: "esm" });
for (const w of ["worker", "share-worker"])
  await esbuild.build({ ...common, entryPoints: [path.join(here, `src/${w}.js`)], outfile: path.join(out, `${w}.js`), format: "iife" });
fs.copyFileSync(path.join(here, "kolmar.css"), path.join(out, "kolmar.css"));
// B's bounds and default in the page's text are the core's own constants.
const core = await createRequire(import.meta.url)(path.join(wasmDir, "kolmar-core.js"))({
  wasmBinary: fs.readFileSync(path.join(wasmDir, "kolmar-core.wasm")),
});
const counts = core.bootCounts();
const page = fs.readFileSync(path.join(here, "index.html"), "utf8")
  .replaceAll("{{B_DEFAULT}}", String(counts.otherwise)).replaceAll("{{B_LOW}}", String(counts.low))
  .replaceAll("{{B_HIGH}}", String(counts.high));
fs.writeFileSync(path.join(out, "index.html"), page);
fs.copyFileSync(path.join(wasmDir, "kolmar-core-web.js"), path.join(out, "kolmar-core-web.js"));

// The user manual, when it has been built (scripts/build-docs.sh), is shipped beside the page.
const manual = path.resolve(process.env.KOLMAR_MANUAL_DIR ?? path.join(here, "../build-docs/html"));
if (fs.existsSync(path.join(manual, "index.html"))) {
  fs.cpSync(manual, path.join(out, "manual"), { recursive: true });
} else {
  fs.mkdirSync(path.join(out, "manual"));
  fs.copyFileSync(path.join(here, "manual-missing.html"), path.join(out, "manual/index.html"));
}

// The service worker, with every file of the site (written again by
// scripts/build-docs.sh when the manual is copied in afterwards).
const count = writeServiceWorker(out);
console.log(`The page is in ${out} (${count} files)`);
