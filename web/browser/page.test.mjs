// SPDX-License-Identifier: GPL-3.0-or-later
// The built page in headless Chromium: the example's Basic Run with its six
// headline values and every chart drawn, a small bootstrap, a cancelled one,
// a comparison of two treatments, the zip of the output files against
// kolmar-cli's file list, and a malformed file's message. A screenshot of
// each state goes to build-web/screenshots.
// KOLMAR_SITE_DIR: the built page (default build-web/site); KOLMAR_CLI;
// KOLMAR_CHROMIUM (default /usr/bin/chromium).
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import http from "node:http";
import os from "node:os";
import path from "node:path";
import { spawnSync } from "node:child_process";
import { fileURLToPath } from "node:url";
import puppeteer from "puppeteer-core";
import { unzipSync } from "fflate";

const source = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const site = path.resolve(process.env.KOLMAR_SITE_DIR ?? path.join(source, "build-web/site"));
const cli = path.resolve(process.env.KOLMAR_CLI ?? path.join(source, "build/kolmar-cli"));
const shots = path.join(source, "build-web/screenshots");
const work = fs.mkdtempSync(path.join(os.tmpdir(), "kolmar-page-"));
const types = { ".html": "text/html", ".js": "text/javascript", ".css": "text/css" };
let server, browser, page, address;

before(async () => {
  fs.mkdirSync(shots, { recursive: true });
  server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, "http://x").pathname).replace(/^\/$/, "/index.html");
    const file = path.join(site, path.normalize(name));
    if (!file.startsWith(site) || !fs.existsSync(file)) { res.writeHead(404); res.end(); return; }
    res.writeHead(200, { "Content-Type": types[path.extname(file)] ?? "application/octet-stream" });
    res.end(fs.readFileSync(file));
  });
  await new Promise((r) => server.listen(0, "127.0.0.1", r));
  address = `http://127.0.0.1:${server.address().port}/`;
  browser = await puppeteer.launch({ executablePath: process.env.KOLMAR_CHROMIUM ?? "/usr/bin/chromium",
    headless: true, args: ["--no-sandbox", "--disable-gpu"] });
  page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 900 });
  const errors = [];
  page.on("pageerror", (e) => errors.push(e.message));
  page.on("console", (m) => { if (m.type() === "error") errors.push(m.text()); });
  page.errors = errors;
  const cdp = await page.createCDPSession();
  await cdp.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: work });
  await page.goto(address);
  await page.waitForSelector("body[data-ready=true]");
});

after(async () => {
  await browser?.close();
  server?.close();
  fs.rmSync(work, { recursive: true, force: true });
});

const shot = (name) => page.screenshot({ path: path.join(shots, `${name}.png`) });

async function choose(selector, file) {
  const input = await page.$(selector);
  await input.uploadFile(file);
}

function cliRun(args, inputs) {
  const dir = fs.mkdtempSync(path.join(work, "cli-"));
  for (const f of inputs) fs.copyFileSync(f, path.join(dir, path.basename(f)));
  const r = spawnSync(cli, args, { cwd: dir, encoding: "latin1" });
  const names = fs.readdirSync(dir).filter((n) => !inputs.some((f) => path.basename(f) === n)).sort();
  return { ...r, names };
}

test("the page loads with its privacy line and nothing from elsewhere", async () => {
  const privacy = await page.$eval("#privacy", (e) => e.textContent);
  assert.match(privacy, /sends nothing anywhere/);
  const csp = await page.$eval("meta[http-equiv=Content-Security-Policy]", (e) => e.content);
  assert.match(csp, /connect-src 'none'/);
  await shot("01-loaded");
});

test("the Basic Run of the example shows the headline values and draws every chart; its zip holds kolmar-cli's files", async () => {
  const example = path.join(source, "examples/ladybird.txt");
  await choose("#data-file", example);
  await page.waitForFunction(() => !document.getElementById("basic-run").disabled);
  const t0 = Date.now();
  await page.click("#basic-run");
  await page.waitForFunction(() => document.querySelectorAll("#headline dd").length === 6);
  console.log(`# Basic Run of the example on the page: ${Date.now() - t0} ms`);
  const shown = await page.$$eval("#headline div", (ds) => ds.map((d) => `${d.querySelector("dt").textContent} ${d.querySelector("dd").textContent}`));
  const native = cliRun(["run", "ladybird.txt"], [example]);
  assert.equal(native.status, 0);
  const printed = native.stdout.split("\n").slice(0, 6).map((l) => l.replace(/\s+/g, " ").trim());
  assert.deepEqual(shown.map((l) => l.replace(/\s+/g, " ").trim()), printed);
  const canvases = await page.$$eval("#charts canvas", (cs) => cs.map((c) => {
    const d = c.getContext("2d").getImageData(0, 0, c.width, c.height).data;
    let ink = 0;
    for (let k = 3; k < d.length; k += 4) if (d[k] > 0) ++ink;
    return { label: c.getAttribute("aria-label"), ink };
  }));
  assert.deepEqual(canvases.map((c) => c.label), ["s(x,j)", "g(x,j)", "d(x,j)", "c(x,j)", "l(x)", "c(x)", "l(x)c(x)", "z(j)"]);
  for (const c of canvases) assert.ok(c.ink > 500, `${c.label} drew`);
  await page.$eval("#view-results", (e) => e.scrollIntoView());
  await shot("02-basic-run");

  await page.click("#zip-all");
  const zip = path.join(work, "ladybird.zip");
  for (let k = 0; k < 100 && !fs.existsSync(zip); ++k) await new Promise((r) => setTimeout(r, 100));
  const names = Object.keys(unzipSync(new Uint8Array(fs.readFileSync(zip)))).sort();
  assert.deepEqual(names, native.names);
});

test("a small bootstrap with a seed, then one cancelled", async () => {
  await page.$eval("#boot-b", (e) => { e.value = "500"; });
  await page.$eval("#boot-seed", (e) => { e.value = "4321"; });
  await page.click("#run-bootstrap");
  await page.waitForFunction(() => document.querySelector("#boot-result p"), { timeout: 60000 });
  const text = await page.$eval("#boot-result p", (e) => e.textContent);
  const native = cliRun(["run", "ladybird.txt", "--bootstrap", "own", "--replicates", "500", "--seed", "4321"],
    [path.join(source, "examples/ladybird.txt")]);
  const mean = native.stdout.match(/Bootstrap mean of C0: (\S+)/)[1];
  assert.match(text, new RegExp(`Random seed = 4321\\. B = 500\\. Bootstrap mean of C0: ${mean.replace(".", "\\.")};`));
  assert.ok(await page.$eval("#charts", (e) => [...e.querySelectorAll("canvas")].some((c) => c.getAttribute("aria-label").includes("C0"))));
  await page.$eval("#view-bootstrap", (e) => e.scrollIntoView());
  await shot("03-bootstrap");

  // A long run (B = 100000 samples of 290), cancelled while it runs.
  await page.$eval("#boot-b", (e) => { e.value = "100000"; });
  await page.$eval("#boot-n", (e) => { e.value = "290"; });
  await page.click("#run-bootstrap");
  const before = await page.$$eval("#file-list button", (b) => b.map((x) => x.textContent));
  await page.waitForFunction(() => !document.getElementById("boot-progress-row").hidden);
  await page.$eval("#boot-cancel", (e) => e.click());
  await page.waitForFunction(() => /Cancelled/.test(document.getElementById("message").textContent));
  assert.equal(await page.$eval("#boot-progress-row", (e) => e.hidden), true);
  assert.deepEqual(await page.$$eval("#file-list button", (b) => b.map((x) => x.textContent)), before, "nothing kept");
  await page.$eval("#view-data", (e) => e.scrollIntoView());
  await shot("04-bootstrap-cancelled");
});

test("a comparison of two treatments shows the letters and the pairs", async () => {
  const mite = path.join(work, "mite4.txt");
  fs.copyFileSync(path.join(source, "tests/golden/mite4/cohort.txt"), mite);
  await choose("#compare-data-1", path.join(source, "examples/ladybird.txt"));
  await choose("#compare-data-2", mite);
  await page.$eval("#compare-b", (e) => { e.value = "200"; });
  await page.$eval("#compare-seed", (e) => { e.value = "99"; });
  await page.click("#run-compare");
  await page.waitForFunction(() => document.querySelectorAll("#compare-result table").length === 2, { timeout: 120000 });
  const letters = await page.$$eval("#compare-result table", (t) => t.map((x) => x.tBodies[0].rows.length));
  assert.ok(letters[0] > 0 && letters[1] > 0);
  const files = await page.$$eval("#file-list button", (b) => b.map((x) => x.textContent));
  assert.equal(files.length, 3);
  await page.$eval("#view-compare", (e) => e.scrollIntoView());
  await shot("06-compare");
});

test("a malformed data file shows kolmar-cli's title, text and place", async () => {
  const broken = path.join(work, "broken.txt");
  fs.writeFileSync(broken, fs.readFileSync(path.join(source, "examples/ladybird.txt"), "latin1").replace(/\r\n40\r\n/, "\r\nforty\r\n"), "latin1");
  await choose("#data-file", broken);
  await page.waitForFunction(() => /broken\.txt/.test(document.getElementById("status").textContent));
  await page.click("#basic-run");
  await page.waitForFunction(() => !document.getElementById("message").hidden);
  const shown = await page.$eval("#message", (e) => [e.querySelector("strong").textContent, e.querySelector(".where")?.textContent ?? ""]);
  const native = cliRun(["run", "broken.txt"], [broken]);
  assert.equal(native.status, 3);
  const lines = native.stderr.replace(/\n$/, "").split("\n");
  const title = lines[0], where = lines.at(-1), text = lines.slice(1, -1).join("\n");
  assert.equal(shown[0], title);
  assert.equal(shown[1], where);
  assert.equal(await page.$eval("#message", (e) => e.childNodes[1].textContent), text);
  await page.$eval("#view-data", (e) => e.scrollIntoView());
  await shot("07-data-error");
  assert.deepEqual(page.errors, []);
});
