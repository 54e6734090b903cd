// SPDX-License-Identifier: GPL-3.0-or-later
// Writes sw.js, the page's service worker, into the site's folder: the list
// of every file of the site (every page and image of the manual among them)
// and a version made from their names and contents, ahead of src/sw.js.
// web/build.mjs calls it; so does scripts/build-docs.sh after it copies the
// manual into a page built before (node web/service-worker.mjs SITE), so the
// manual is kept for offline use whichever is built first.
import crypto from "node:crypto";
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));

// The files under dir, sorted, sw.js itself left out.
function siteFiles(dir) {
  const files = [];
  const walk = (d) => {
    for (const e of fs.readdirSync(d, { withFileTypes: true })) {
      const p = path.join(d, e.name);
      if (e.isDirectory()) walk(p);
      else if (path.relative(dir, p) !== "sw.js") files.push(p);
    }
  };
  walk(dir);
  return files.sort();
}

// Returns the number of addresses the service worker keeps.
export function writeServiceWorker(site) {
  const files = siteFiles(site);
  const hash = crypto.createHash("sha256");
  for (const f of files) hash.update(path.relative(site, f)).update(fs.readFileSync(f));
  const urls = ["./", ...files.map((f) => `./${path.relative(site, f).split(path.sep).join("/")}`)];
  fs.writeFileSync(path.join(site, "sw.js"),
    `const VERSION = ${JSON.stringify(hash.digest("hex").slice(0, 16))};\nconst FILES = ${JSON.stringify(urls)};\n` +
    fs.readFileSync(path.join(here, "src/sw.js"), "utf8"));
  return urls.length;
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const site = path.resolve(process.argv[2] ?? path.join(here, "../build-web/site"));
  console.log(`${path.join(site, "sw.js")}: ${writeServiceWorker(site)} files kept for offline use`);
}
