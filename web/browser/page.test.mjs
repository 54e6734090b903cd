// SPDX-License-Identifier: GPL-3.0-or-later
// The built page in headless Chromium: the example's Basic Run with its six
// headline values and every chart drawn, the tables of the results window
// (cells against kolmar-cli's files, Copy, Download CSV, the headings in
// view while scrolling), a small bootstrap, a cancelled one,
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
let server, browser, page, address, basicRun;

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
  return { ...r, names, dir };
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
  basicRun = native;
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

// The table of the selected tab: its rows of cell texts, row 0 the headings.
const shownTable = () => page.$eval("#table-scroll table", (t) => [...t.rows].map((r) => [...r.cells].map((c) => c.textContent)));
const openTab = async (label) => {
  const tabs = await page.$$("#table-tabs [role=tab]");
  for (const tab of tabs)
    if ((await tab.evaluate((e) => e.textContent)) === label) { await tab.click(); return; }
  assert.fail(`no tab ${label}`);
};
const fields = (line) => line.replace(/\r$/, "").split(",").map((f) => f.trim().replace(/^"|"$/g, ""));
// A cell agrees with a file value when it is that value rounded to d decimals
// (the file keeps 15 significant digits: a value just below a half may be
// written as the half itself, so within half a unit of the last decimal).
const agrees = (shown, value, decimals) => Math.abs(Number(shown) - value) <= 0.5 * 10 ** -decimals * (1 + 1e-9);
const csvOf = (rows) => rows.map((r) => r.map((c) => (/[",\r\n]/.test(c) ? `"${c.replace(/"/g, '""')}"` : c)).join(",")).join("\r\n") + "\r\n";

test("the result tables show the desktop's pages; Copy and Download CSV give the table; the headings stay in view", async () => {
  await page.waitForFunction(() => !document.getElementById("view-tables").hidden);
  const labels = await page.$$eval("#table-tabs [role=tab]", (ts) => ts.map((t) => t.textContent));
  assert.deepEqual(labels, ["Matrix S", "Matrix G", "Matrix D", "Matrix C", "Consumption", "Stage mean",
    "l(x): survival rate", "c(x): age-specific", "k(x)=c(x)*l(x)", "Mean consumption", "Mean of stage"]);
  // As the desktop's window opens: the mean total consumption, whose mean is C0.
  assert.equal(await page.$eval("#table-tabs [aria-selected=true]", (t) => t.textContent), "Mean consumption");
  const c0 = basicRun.stdout.match(/Net predat\. rate \(Co\): (\S+)/)[1];
  const mean = await shownTable();
  assert.deepEqual(mean.map((r) => r[0]), ["", "Mean", "SD", "SE"]);
  assert.equal(mean[0][1], "Total consumption");
  assert.equal(mean[1][1], c0);

  // c(x,j) against kolmar-cli's _1_Fig_Cxj.txt: the headings, every age, every value shown.
  await openTab("Matrix C");
  const cxj = await shownTable();
  const file = fs.readFileSync(path.join(basicRun.dir, "ladybird_1_Fig_Cxj.txt"), "latin1").split("\n").filter((l) => l.trim());
  assert.deepEqual(cxj[0], fields(file[1]));
  assert.ok(cxj.length > 80 && cxj.length <= file.length - 1, `${cxj.length} rows`); // the file may hold one age more
  let compared = 0;
  for (let x = 1; x < cxj.length; ++x) {
    const values = fields(file[x + 1]);
    assert.equal(cxj[x][0], values[0]);
    for (let j = 1; j < cxj[x].length; ++j) {
      if (cxj[x][j] === "-") { assert.equal(Number(values[j]), 0); continue; }
      assert.ok(agrees(cxj[x][j], Number(values[j]), 2), `c(${values[0]}, ${j}): ${cxj[x][j]} vs ${values[j]}`);
      ++compared;
    }
  }
  assert.ok(compared > 60, `${compared} values compared`);
  // l(x) against the age-specific figure file; the stage means end with "Adult".
  await openTab("l(x): survival rate");
  const lx = await shownTable();
  const ageLines = fs.readFileSync(path.join(basicRun.dir, "ladybird_2_Fig_Age_lx_Kx_qx.txt"), "latin1").split("\n").slice(4).filter((l) => l.trim());
  assert.deepEqual(lx[0], ["Age", "l(x)"]);
  assert.equal(lx.length, cxj.length);
  for (let x = 1; x < lx.length; ++x) {
    const values = fields(ageLines[x - 1]);
    assert.equal(lx[x][0], values[0]);
    assert.ok(agrees(lx[x][1], Number(values[1]), 4), `l(${values[0]}): ${lx[x][1]} vs ${values[1]}`);
  }
  await openTab("Mean of stage");
  const means = await shownTable();
  assert.deepEqual(means[0], ["Stage", "Mean", "SE"]);
  assert.equal(means.filter((r) => r[0] === "Adult").length, 1);
  assert.match(await page.$eval("#table-heading", (e) => e.textContent), /details in ladybird_00_Basic_Output\.txt/);
  await page.$eval("#view-tables", (e) => e.scrollIntoView());
  await shot("05-result-tables-stage-means");

  // The arrow keys move between the tabs.
  await page.focus("#table-tabs [aria-selected=true]");
  await page.keyboard.press("Home");
  await page.keyboard.press("ArrowRight");
  assert.equal(await page.evaluate(() => document.activeElement.textContent), "Matrix G");
  assert.equal(await page.$eval("#table-tabs [aria-selected=true]", (t) => t.textContent), "Matrix G");

  // Copy puts the tab-separated table on the clipboard; Download CSV saves its comma-separated form.
  await openTab("Matrix D");
  const dxj = await shownTable();
  assert.equal(dxj[0].filter((h) => h === "P->F" || h === "P->M").length, 2);
  await page.browserContext().overridePermissions(address.replace(/\/$/, ""), ["clipboard-read", "clipboard-write", "clipboard-sanitized-write"]);
  await page.click("#table-copy");
  await page.waitForFunction(() => /copied/.test(document.getElementById("table-status").textContent));
  const copied = await page.evaluate(() => navigator.clipboard.readText());
  assert.equal(copied, dxj.map((r) => r.join("\t")).join("\n") + "\n");
  await page.click("#table-csv");
  const csv = path.join(work, "ladybird_Matrix_D.csv");
  for (let k = 0; k < 100 && !fs.existsSync(csv); ++k) await new Promise((r) => setTimeout(r, 100));
  assert.equal(fs.readFileSync(csv, "latin1"), csvOf(dxj));

  // Scrolled down and right, the heading row and the ages stay at the edges of the table's box.
  await openTab("Matrix S");
  await page.$eval("#view-tables", (e) => e.scrollIntoView());
  await shot("05-result-tables");
  const edges = await page.$eval("#table-scroll", (box) => {
    box.scrollTo(box.scrollWidth, 400);
    const b = box.getBoundingClientRect();
    const head = box.querySelector("thead th:nth-child(2)").getBoundingClientRect();
    const age = box.querySelector("tbody tr:nth-child(30) th").getBoundingClientRect();
    return { top: head.top - b.top, left: age.left - b.left, scrolled: box.scrollTop };
  });
  assert.ok(edges.scrolled > 0, "the table scrolls");
  assert.ok(Math.abs(edges.top - 1) <= 1 && Math.abs(edges.left - 1) <= 1, JSON.stringify(edges));
  await shot("05-result-tables-scrolled");
  await page.emulateMediaFeatures([{ name: "prefers-color-scheme", value: "dark" }]);
  await openTab("Consumption");
  await shot("05-result-tables-dark");
  await page.emulateMediaFeatures([{ name: "prefers-color-scheme", value: "light" }]);
});

test("the Basic Run of the example on the page, timed (printed, not a test of speed)", async () => {
  const times = [];
  for (let k = 0; k < 7; ++k) {
    const last = await page.evaluate(() => document.body.dataset.lastRun);
    const t0 = Date.now();
    await page.click("#basic-run");
    await page.waitForFunction((l) => document.body.dataset.lastRun !== l && !document.getElementById("view-tables").hidden, {}, last);
    times.push(Date.now() - t0);
  }
  times.sort((a, b) => a - b);
  console.log(`# Basic Run of the example on the page, click to values, charts and tables: median ${times[3]} ms (${times.join(", ")})`);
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
  // At 1280 px each treatment's pickers stay on one line; on a tablet too.
  const rowHeights = () => page.$$eval(".compare-row", (rs) => rs.map((r) => {
    const picks = [...r.querySelectorAll("input[type=file]")].map((i) => i.getBoundingClientRect().top);
    return Math.max(...picks) - Math.min(...picks);
  }));
  for (const h of await rowHeights()) assert.ok(h < 2, `pickers of a row on one line (${h} px apart)`);
  await page.setViewport({ width: 820, height: 1180 });
  for (const h of await rowHeights()) assert.ok(h < 2, `pickers of a row on one line on a tablet (${h} px apart)`);
  await page.$eval("#view-compare", (e) => e.scrollIntoView());
  await shot("06-compare-tablet");
  await page.setViewport({ width: 1280, height: 900 });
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
