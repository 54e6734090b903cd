// SPDX-License-Identifier: GPL-3.0-or-later
// The built page in headless Chromium: the example's Basic Run with its six
// headline values, step 1's counts and every chart drawn, the tables of the
// results window (cells against kolmar-cli's files, Copy, Download CSV, the
// headings in view while scrolling), the charts' files for a paper and their
// values on hover and from the keyboard, step 3a and the life table's
// samples, a small bootstrap, a cancelled one, a comparison of two
// treatments at its defaults, the zip and the viewer of the output files, a
// data file changed or replaced, a malformed file's message beside its
// button, the page at phone width, the life table from the example's
// fecundity file with the bootstrap on its samples, the projection after it
// (without and with its bands), and offline. A screenshot of each state
// goes to build-web/screenshots.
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
  page.dialogs = [];
  page.on("dialog", (d) => { page.dialogs.push(d.type()); d.accept(); });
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

// A file dropped on the element of selector, as a user drops it from the desktop.
const dropOn = (selector, name, text, type = "text/plain") => page.evaluate((sel, n, t, ty) => {
  const dt = new DataTransfer();
  dt.items.add(new File([t], n, { type: ty }));
  document.querySelector(sel).dispatchEvent(new DragEvent("drop", { dataTransfer: dt, bubbles: true, cancelable: true }));
}, selector, name, text, type);
// The page's question answered with the button labelled label; returns the question.
async function answer(label, shotName = null) {
  await page.waitForSelector("#ask[open]");
  const question = await page.$eval("#ask-question", (e) => e.textContent);
  if (shotName) await shot(shotName);
  await page.$$eval("#ask-answers button", (b, l) => b.find((x) => x.textContent === l).click(), label);
  await page.waitForSelector("#ask:not([open])");
  return question;
}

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

test("the page loads with its privacy line, nothing from elsewhere and a manual that is there", async () => {
  const privacy = await page.$eval("#privacy", (e) => e.textContent);
  assert.match(privacy, /sends nothing anywhere/);
  const csp = await page.$eval("meta[http-equiv=Content-Security-Policy]", (e) => e.content);
  assert.match(csp, /connect-src 'none'/);
  const manual = await page.$eval(".manual-link a", (a) => a.href);
  const status = await new Promise((r) => http.get(manual, (res) => { res.resume(); r(res.statusCode); }));
  assert.equal(status, 200, manual);
  // Disabled controls say why.
  assert.equal(await page.$eval("#basic-run-why", (e) => e.textContent), "Choose a data file first.");
  assert.equal(await page.$eval("#run-group", (e) => e.title), "Choose a data file in step 1 first.");
  await shot("01-loaded");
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

// The page's messages stand beside the button that caused them, in view.
const inViewNear = async (box, button) => {
  const r = await page.evaluate((b, n) => {
    const m = document.getElementById(b).getBoundingClientRect(), k = document.getElementById(n).getBoundingClientRect();
    return { hidden: document.getElementById(b).hidden, top: m.top, bottom: m.bottom, button: k.bottom, height: innerHeight,
      live: document.getElementById(b).getAttribute("aria-live") };
  }, box, button);
  const ok = !r.hidden && r.top >= -1 && r.bottom <= r.height + 1 && Math.abs(r.top - r.button) < 400 && r.live === "polite";
  if (!ok) console.log(`# ${box} beside ${button}: ${JSON.stringify(r)}`);
  return ok;
};
const messageOf = (id) => page.$eval(`#${id}`, (e) => (e.hidden ? "" : e.textContent));
const significant = (t) => t.replace(/[eE].*$/, "").replace(/\D/g, "").replace(/^0+/, "").length;
const decimals = (t) => (/^-?\d+(\.(\d+))?$/.exec(t)?.[2] ?? "").length;

test("the Basic Run of the example shows step 1's counts, the headline values and every chart; its zip holds kolmar-cli's files", async () => {
  const example = path.join(source, "examples/ladybird.txt");
  await choose("#data-file", example);
  await page.waitForFunction(() => /type N/.test(document.getElementById("data-summary").textContent));
  const counts = cliRun(["check", "ladybird.txt"], [example]).stdout.match(/Females: (\d+), Males: (\d+), N-type: (\d+), Cohort: (\d+)/);
  assert.match(await page.$eval("#data-summary", (e) => e.textContent),
    new RegExp(`${counts[4]} individuals, ${counts[1]} females, ${counts[2]} males and ${counts[3]} of type N`));
  const t0 = Date.now();
  await page.click("#basic-run");
  await page.waitForFunction(() => document.querySelectorAll("#headline dd").length === 6);
  console.log(`# Basic Run of the example on the page: ${Date.now() - t0} ms`);
  assert.equal(await page.$eval("#results-of", (e) => e.textContent), "Results of ladybird.txt (time unit 1 day)");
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
    return { chart: c.dataset.chart, ink };
  }));
  assert.deepEqual(canvases.map((c) => c.chart), ["sxj", "gxj", "dxj", "cxj", "lx", "cx", "lxcx", "zj"]);
  for (const c of canvases) assert.ok(c.ink > 500, `${c.chart} drew`);
  await page.$eval("#view-results", (e) => e.scrollIntoView());
  await shot("02-basic-run");

  await page.click("#zip-all");
  const zip = path.join(work, "ladybird.zip");
  for (let k = 0; k < 100 && !fs.existsSync(zip); ++k) await new Promise((r) => setTimeout(r, 100));
  const entries = unzipSync(new Uint8Array(fs.readFileSync(zip)));
  assert.deepEqual(Object.keys(entries).sort(), native.names);
  const undated = (t) => t.replace(/Analyzed on : [^\r\n]*/g, "");
  for (const name of native.names)
    assert.equal(undated(Buffer.from(entries[name]).toString("latin1")),
      undated(fs.readFileSync(path.join(native.dir, name), "latin1")), name);
  assert.deepEqual(await page.$$eval("#file-list h3", (h) => h.map((x) => x.textContent)), ["Basic Run"]);
});

const waitFile = async (name) => {
  const file = path.join(work, name);
  for (let k = 0; k < 100 && !fs.existsSync(file); ++k) await new Promise((r) => setTimeout(r, 100));
  assert.ok(fs.existsSync(file), `${name} was downloaded`);
  await new Promise((r) => setTimeout(r, 100));
  return fs.readFileSync(file);
};

test("the charts name the stages in full, show their values from the keyboard and are saved for a paper, in dark mode too", async () => {
  const legend = await page.$$eval("#tables details", (ds) => [...ds[0].querySelectorAll("th")].map((t) => t.textContent));
  assert.deepEqual(legend, ["x", "Egg", "L1", "L2", "L3", "L4", "Pupa", "Female", "Male"]);
  // Every number of the charts' tables is the core's text: no float noise.
  const cells = await page.$$eval("#tables td", (td) => td.map((c) => c.textContent));
  assert.ok(cells.length > 1000);
  for (const c of cells) assert.ok(c === "-" || significant(c) <= 15, c);
  // The cells of c(x,j) are those of kolmar-cli's _1_Fig_Cxj.txt (in the windows' form, 0.5 for .5).
  const cxjCells = await page.$$eval("#tables details", (ds) => [...ds[3].querySelectorAll("tbody tr")].map((r) => [...r.cells].map((c) => c.textContent)));
  const file = fs.readFileSync(path.join(basicRun.dir, "ladybird_1_Fig_Cxj.txt"), "latin1").split("\r\n");
  cxjCells.forEach((r, x) => assert.deepEqual(r.map((c) => c.replace(/^(-?)0\./, "$1.")), fields(file[x + 2]), `age ${x}`));
  // From the keyboard: the values at the age reached.
  await page.focus("canvas[data-chart=cxj]");
  for (let k = 0; k < 30; ++k) await page.keyboard.press("ArrowRight");
  const readout = await page.$eval("canvas[data-chart=cxj]", (c) => c.closest("figure").querySelector(".readout").textContent);
  assert.equal(readout, `Age (x) 30: ${["Egg", "L1", "L2", "L3", "L4", "Pupa", "Female", "Male"].map((n, j) => `${n} ${cxjCells[30][j + 1]}`).join("; ")}`);
  // On hover: the values at the age under the pointer.
  const box = await page.$eval("canvas[data-chart=lx]", (c) => { c.scrollIntoView(); const r = c.getBoundingClientRect(); return { x: r.x + r.width / 3, y: r.y + r.height / 2 }; });
  await page.mouse.move(box.x, box.y);
  await page.waitForFunction(() => /^Age \(x\) \d+: l\(x\) \S+$/.test(document.querySelector("canvas[data-chart=lx]").closest("figure").querySelector(".readout").textContent));
  await page.$eval("canvas[data-chart=cxj]", (c) => c.scrollIntoView());
  await shot("08-chart-values");

  await page.emulateMediaFeatures([{ name: "prefers-color-scheme", value: "dark" }]);
  const figure = async (chart, kind) => page.$eval(`canvas[data-chart=${chart}]`, (c, k) => [...c.closest("figure").querySelectorAll("button")].find((b) => b.textContent === k).click(), kind);
  await figure("sxj", "PNG");
  const png = await waitFile("ladybird_sxj.png");
  fs.writeFileSync(path.join(shots, "08-chart-file-sxj.png"), png);
  assert.equal(png.readUInt32BE(16), 2000, "2000 px wide");
  const phys = png.indexOf("pHYs");
  assert.ok(phys > 0 && png.readUInt32BE(phys + 4) === 11811 && png[phys + 12] === 1, "300 dpi");
  const pixels = await page.evaluate(async (b64) => {
    const img = await createImageBitmap(new Blob([Uint8Array.from(atob(b64), (c) => c.charCodeAt(0))], { type: "image/png" }));
    const c = new OffscreenCanvas(img.width, img.height).getContext("2d");
    c.drawImage(img, 0, 0);
    const d = c.getImageData(0, 0, img.width, img.height).data;
    let dark = 0, transparent = 0;
    for (let k = 0; k < d.length; k += 4) { if (d[k + 3] < 255) ++transparent; if (d[k] < 60 && d[k + 1] < 60 && d[k + 2] < 60) ++dark; }
    return { corner: [...d.slice(0, 4)], dark, transparent, height: img.height };
  }, png.toString("base64"));
  assert.deepEqual(pixels.corner, [255, 255, 255, 255]);
  assert.equal(pixels.transparent, 0, "opaque");
  assert.ok(pixels.dark > 2000, `dark text (${pixels.dark} px)`);
  await figure("sxj", "SVG");
  const svg = (await waitFile("ladybird_sxj.svg")).toString("utf8");
  fs.writeFileSync(path.join(shots, "08-chart-file-sxj.svg"), svg);
  for (const text of ["Survival rate to each age-stage group", ">s(x,j)<", ">Age (x)<", ">Female<", ">Pupa<", "Data file: ladybird.txt"])
    assert.ok(svg.includes(text), text);
  await figure("zj", "PDF");
  const pdf = (await waitFile("ladybird_zj.pdf")).toString("latin1");
  assert.match(pdf, /^%PDF-1\.4/);
  for (const text of ["(Stage net predation rate)", "(z\\(j\\))", "(Stage)", "(Data file: ladybird.txt)"]) assert.ok(pdf.includes(text), text);
  // Each object where the cross-reference table says it is.
  const xref = Number(pdf.match(/startxref\n(\d+)\n%%EOF\n$/)[1]);
  const offsets = pdf.slice(xref).match(/^\d{10} 00000 n $/gm).map((l) => Number(l.slice(0, 10)));
  offsets.forEach((at, k) => assert.ok(pdf.startsWith(`${k + 1} 0 obj`, at), `object ${k + 1}`));
  fs.writeFileSync(path.join(shots, "08-chart-file-zj.pdf"), pdf, "latin1");
  await page.$eval("canvas[data-chart=sxj]", (c) => c.scrollIntoView());
  await shot("08-charts-dark");
  await page.emulateMediaFeatures([{ name: "prefers-color-scheme", value: "light" }]);
  // A chart table's Copy gives tabs, as the result tables do.
  await page.browserContext().overridePermissions(address.replace(/\/$/, ""), ["clipboard-read", "clipboard-write", "clipboard-sanitized-write"]);
  await page.$eval("#tables details", (d) => { d.open = true; d.querySelector("button").click(); });
  await page.waitForFunction(() => /Copied/.test(document.querySelector("#tables details [role=status]").textContent));
  const copied = await page.evaluate(() => navigator.clipboard.readText());
  assert.equal(copied.split("\n")[0], legend.join("\t"));
});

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
  // Rounded to 2 decimals as the stages' consumption; the full value in the tooltip.
  assert.ok(agrees(mean[1][1], Number(c0), 2) && mean[1][1].split(".")[1]?.length <= 2, `${mean[1][1]} vs ${c0}`);
  // (no tooltip where the shown text is the whole value, as here: C0 = 2770.7)
  assert.equal(await page.$eval("#table-scroll table", (t) => t.rows[1].cells[1].title) || mean[1][1], c0);
  await page.$eval("#view-tables", (e) => e.scrollIntoView());
  await shot("05-result-tables-mean-consumption");

  // c(x,j) against kolmar-cli's _1_Fig_Cxj.txt: the headings, every age, every value shown.
  await openTab("Matrix C");
  const cxj = await shownTable();
  const file = fs.readFileSync(path.join(basicRun.dir, "ladybird_1_Fig_Cxj.txt"), "latin1").split("\n").filter((l) => l.trim());
  // The page names the stages in full; the file keeps the reports' four letters.
  assert.deepEqual(cxj[0].map((h) => h.slice(0, 4)), fields(file[1]));
  assert.deepEqual(cxj[0].slice(-2), ["Female", "Male"]);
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
  assert.deepEqual(means.map((r) => r[0]), ["Stage", "Egg", "L1", "L2", "L3", "L4", "Pupa", "Adult"], "no empty rows at the end");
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

test("a small bootstrap with a seed, then one cancelled, each saying so beside its button; B and n refused with kolmar-cli's text", async () => {
  // Each refused answer in the session's one text, the one kolmar-cli gives (after its option's name);
  // only the answers typed are named.
  const refusal = (args) => {
    const r = cliRun(["run", "ladybird.txt", "--bootstrap", "own", "--seed", "1", ...args], [path.join(source, "examples/ladybird.txt")]);
    assert.notEqual(r.status, 0);
    return r.stderr.split("\n")[0].replace(/^--[\w-]+: /, "");
  };
  for (const [B, n, args] of [["2.5", "", ["--replicates", "2.5"]], ["-5", "", ["--replicates", "-5"]],
    ["500", "0", ["--replicates", "500", "--sample-size", "0"]], ["500", "39.5", ["--replicates", "500", "--sample-size", "39.5"]]]) {
    await page.$eval("#boot-b", (e, v) => { e.value = v; }, B);
    await page.$eval("#boot-n", (e, v) => { e.value = v; }, n);
    await page.$eval("#boot-message", (e) => { e.textContent = ""; });
    await page.click("#run-bootstrap");
    await page.waitForFunction(() => document.getElementById("boot-message").textContent !== "");
    assert.equal(await messageOf("boot-message"), refusal(args), `B ${B}, n ${n}`);
  }
  assert.ok(await inViewNear("boot-message", "run-bootstrap"));
  await page.$eval("#boot-n", (e) => { e.value = ""; });
  await page.$eval("#boot-seed", (e) => { e.value = "4321"; });
  await page.click("#run-bootstrap");
  await page.waitForFunction(() => document.querySelector("#boot-result p"), { timeout: 60000 });
  const text = await page.$eval("#boot-result p", (e) => e.textContent);
  const native = cliRun(["run", "ladybird.txt", "--bootstrap", "own", "--replicates", "500", "--seed", "4321"],
    [path.join(source, "examples/ladybird.txt")]);
  const mean = native.stdout.match(/Bootstrap mean of C0: (\S+)/)[1];
  assert.match(text, new RegExp(`^ladybird\\.txt: Random seed = 4321\\. B = 500\\. Bootstrap mean of C0: ${mean.replace(".", "\\.")};`));
  assert.ok(await page.$("#boot-result canvas[data-chart=c0_frequency]"));
  // The intervals in the core's text: what the bootstrap report prints, never float noise.
  const intervals = await page.$$eval("#boot-result table", (t) => [...t[0].tBodies[0].rows].map((r) => [...r.cells].map((c) => c.textContent)));
  assert.ok(intervals.length > 3);
  // Each statistic rounded to 4 decimals as the views round them; the full value in its tooltip and in Copy.
  for (const r of intervals) for (const c of r.slice(1, 4)) assert.ok(c === "-" || (/^-?\d+(\.\d+)?$/.test(c) && decimals(c) <= 4), c);
  const co = basicRun.stdout.match(/Net predat\. rate \(Co\): (\S+)/)[1];
  assert.ok(agrees(intervals[0][1], Number(co), 4), `${intervals[0][1]} / ${co}`);
  const title = await page.$eval("#boot-result table tbody td:nth-child(2)", (c) => c.title || c.textContent);
  assert.equal(Number(title), Number(co));
  // The Basic Run's files stay in the list beside the bootstrap's.
  assert.deepEqual(await page.$$eval("#file-list h3", (h) => h.map((x) => x.textContent)), ["Basic Run", "Bootstrap"]);
  assert.equal(await page.$$eval("#file-list li li", (l) => l.length), native.names.length);
  await page.$eval("#view-bootstrap", (e) => e.scrollIntoView());
  await shot("03-bootstrap");

  // A long run (B = 100000 samples of 290), cancelled while it runs.
  await page.$eval("#boot-b", (e) => { e.value = "100000"; });
  await page.$eval("#boot-n", (e) => { e.value = "290"; });
  const before = await page.$$eval("#file-list li li", (b) => b.map((x) => x.textContent));
  await page.click("#run-bootstrap");
  // While it runs, the other commands say why they wait.
  await page.waitForFunction(() => document.getElementById("basic-run").title.startsWith("Another command is running") &&
    !document.getElementById("boot-progress-row").hidden);
  // A data file dropped meanwhile is asked about, then refused: the run belongs to the file before.
  await dropOn("body", "other.txt", "x");
  assert.equal(await answer("The data file"), "What is other.txt?");
  assert.match(await messageOf("message"), /^Another command is running/);
  assert.match(await page.$eval("#data-summary", (e) => e.textContent), /^ladybird\.txt/);
  await page.$eval("#boot-cancel", (e) => e.click());
  await page.waitForFunction(() => /Cancelled/.test(document.getElementById("boot-message").textContent));
  assert.ok(await inViewNear("boot-message", "run-bootstrap"));
  assert.doesNotMatch(await messageOf("message"), /Cancelled/, "the step-1 box holds step 1's messages only");
  assert.equal(await page.$eval("#boot-progress-row", (e) => e.hidden), true);
  assert.deepEqual(await page.$$eval("#file-list li li", (b) => b.map((x) => x.textContent)), before, "nothing kept");
  await shot("04-bootstrap-cancelled");
  await page.$eval("#boot-n", (e) => { e.value = ""; });
});

test("step 3a makes the bootstrap use the life table's samples and says so; a file no. 11 bootstrap follows", async () => {
  await choose("#sasd-file", path.join(source, "examples/ladybird-lifetable-10A.txt"));
  // Read as file no. 10, the file 10A fails its checks: the message says which choice to change.
  await page.select("#sasd-kind", "sasd");
  await page.click("#run-step");
  await page.waitForFunction(() => document.getElementById("step-message").classList.contains("error"));
  assert.match(await page.$eval("#step-message .hint", (e) => e.textContent), /^"The file is" says no\. 10 \(step 3\): if ladybird-lifetable-10A\.txt is a file no\. 10A, choose "no\. 10A \(step 3a\)" there/);
  await page.select("#sasd-kind", "sasd10a");
  await page.click("#run-step");
  await page.waitForFunction(() => document.querySelector("#step-result p"), { timeout: 30000 });
  // ψ, ω and ln ω in tiles of their own, rounded to 4 decimals, the message's full values in their tooltips.
  const message = await page.$eval("#step-result p", (e) => e.textContent);
  const rates = await page.$$eval("#step-result .rate-tiles div", (d) => d.map((x) => [x.querySelector("dt").textContent,
    x.querySelector("dd").textContent, x.querySelector("dd").title]));
  assert.deepEqual(rates.map((x) => x[0]), ["ψ", "ω", "ln ω"]);
  for (const [, shown, full] of rates) assert.ok(decimals(shown) <= 4 && agrees(shown, Number(full || shown), 4), `${shown} / ${full}`);
  for (const [, , full] of rates.slice(0, 2)) assert.ok(message.includes(`=${full}`), `${full} in ${message}`);
  assert.deepEqual(await page.$$eval("#file-list h3", (h) => h.map((x) => x.textContent)), ["Basic Run", "Bootstrap", "Step 3a"]);
  // The mode that will run is the one shown, with the reason.
  assert.equal(await page.$eval("#boot-same", (e) => e.checked), true);
  assert.equal(await page.$eval("#boot-own", (e) => e.disabled), true);
  assert.match(await page.$eval("#boot-mode-why", (e) => e.textContent), /After Step 3a the bootstrap uses the life table's samples/);
  assert.equal(await page.$eval("#boot-b", (e) => e.disabled), true);
  assert.equal(await page.$eval("#run-bootstrap-why", (e) => e.textContent), "Choose the life table's file no. 11 first.");
  await page.$eval("#view-bootstrap", (e) => e.scrollIntoView());
  await shot("09-step3a-same-samples");
  await choose("#file11", path.join(source, "examples/ladybird-lifetable-11_Boot_samples.txt"));
  await page.waitForFunction(() => !document.getElementById("run-bootstrap").disabled);
  await page.click("#run-bootstrap");
  await page.waitForFunction(() => /life table's samples/.test(document.querySelector("#boot-result p")?.textContent ?? ""), { timeout: 60000 });
  const native = cliRun(["run", "ladybird.txt", "--sasd10a", "ladybird-lifetable-10A.txt", "--bootstrap", "same", "--file11", "ladybird-lifetable-11_Boot_samples.txt"],
    ["examples/ladybird.txt", "examples/ladybird-lifetable-10A.txt", "examples/ladybird-lifetable-11_Boot_samples.txt"].map((f) => path.join(source, f)));
  assert.equal(native.status, 0, native.stderr);
  const listed = await page.$$eval("#file-list li li:not(.replaced) button.link", (b) => b.map((x) => x.textContent).sort());
  // Every file the analysis wrote: this run's, and the own samples' record of the bootstrap before.
  assert.deepEqual(listed, [...native.names, "ladybird_11_Boot_samples.txt"].sort());
  assert.ok(await page.$$eval("#file-list li.replaced", (l) => l.length) > 0, "the own-samples files the same samples replaced are marked");
});

test("the output files are read in the page: the report in a fixed-width font, a data file as a table", async () => {
  await page.$$eval("#file-list button.link", (b) => b.find((x) => x.textContent === "ladybird_00_Basic_Output.txt").click());
  await page.waitForFunction(() => document.getElementById("viewer").open);
  const report = await page.$eval("#viewer-body pre", (e) => ({ text: e.textContent, font: getComputedStyle(e).fontFamily }));
  assert.match(report.font, /mono/i);
  assert.equal(report.text, fs.readFileSync(path.join(basicRun.dir, "ladybird_00_Basic_Output.txt"), "latin1").replace(/\x08/g, ""));
  await shot("10-viewer-report");
  await page.click("#viewer-close");
  await page.$$eval("#file-list button.link", (b) => b.find((x) => x.textContent === "ladybird_1_Fig_Cxj.txt").click());
  const rows = await page.$eval("#viewer-body table", (t) => [...t.rows].map((r) => [...r.cells].map((c) => c.textContent)));
  const lines = fs.readFileSync(path.join(basicRun.dir, "ladybird_1_Fig_Cxj.txt"), "latin1").split("\r\n").filter((l) => l.trim());
  assert.equal(rows.length, lines.length);
  assert.deepEqual(rows[5], fields(lines[5]));
  await shot("10-viewer-table");
  await page.click("#viewer-close");
});

test("another data file clears what depended on the one before, with a line that says so; a drop anywhere is caught", async () => {
  const mite = path.join(work, "mite4.txt");
  fs.copyFileSync(path.join(source, "tests/golden/mite4/cohort.txt"), mite);
  await choose("#data-file", mite);
  await page.waitForFunction(() => /mite4\.txt replaces ladybird\.txt/.test(document.getElementById("message").textContent));
  assert.match(await messageOf("message"), /: its results, the file no\. 10 \/ 10A, the file no\. 11 and its output files were cleared\.$/);
  const state = await page.evaluate(() => ({
    sasd: document.getElementById("sasd-file-in-use").textContent, file11: document.getElementById("file11-in-use").textContent,
    steps: document.getElementById("view-steps").hidden, files: document.querySelectorAll("#file-list li li").length,
    own: document.getElementById("boot-own").disabled, charts: document.querySelectorAll("#charts canvas").length }));
  assert.deepEqual(state, { sasd: "none chosen", file11: "none chosen", steps: true, files: 0, own: false, charts: 0 });
  await page.waitForFunction(() => /mite4\.txt \(\d+ bytes\): \d+ individuals/.test(document.getElementById("data-summary").textContent));
  // The grouping's stages come from the file's stage names.
  const starts = await page.$$eval("#group-start option", (o) => o.map((x) => x.textContent));
  const m = await page.evaluate(() => document.querySelectorAll("#group-end option").length);
  assert.ok(starts.length >= 1 && m >= 1 && starts.every((t) => /^\d+ \S/.test(t)), JSON.stringify(starts));
  await page.$eval("#view-data", (e) => e.scrollIntoView());
  await shot("11-data-file-changed");
  // The grouping of the stages chosen from the lists writes kolmar-cli's file.
  await page.select("#group-start", "1");
  await page.select("#group-end", "2");
  await page.type("#group-name", "Young");
  await page.click("#run-group");
  await page.waitForFunction(() => /^Written: /.test(document.getElementById("tool-message").textContent));
  assert.ok(await inViewNear("tool-message", "run-split"));
  const grouped = cliRun(["group", "mite4.txt", "--start", "1", "--end", "2", "--name", "Young"], [mite]);
  assert.equal(grouped.status, 0, grouped.stderr);
  assert.deepEqual(await page.$$eval("#file-list h3", (h) => h.map((x) => x.textContent)), ["Stage grouping"]);
  assert.deepEqual(await page.$$eval("#file-list button.link", (b) => b.map((x) => x.textContent).sort()), grouped.names);
  await page.$eval("#view-tools", (e) => e.scrollIntoView());
  await shot("11-grouping");
  // A picture dropped on the page's heading by mistake: the page asks what it is, and Cancel keeps everything.
  const kept = await page.$$eval("#file-list button.link", (b) => b.map((x) => x.textContent));
  await dropOn("h1", "figure 1.png", "\x89PNG", "image/png");
  await page.waitForSelector("#ask[open]");
  assert.deepEqual(await page.$$eval("#ask-answers button", (b) => b.map((x) => x.textContent)),
    ["The data file", "Cancel"], "before the Basic Run only the data file's picker is shown");
  assert.equal(await answer("Cancel", "11-drop-asks"), "What is figure 1.png?");
  assert.match(await page.$eval("#data-summary", (e) => e.textContent), /^mite4\.txt/);
  assert.deepEqual(await page.$$eval("#file-list button.link", (b) => b.map((x) => x.textContent)), kept);
  // Dropped on the data file's picker: the example replaces mite4.txt once the user agrees to lose its files.
  await dropOn("#drop", "dropped.txt", fs.readFileSync(path.join(source, "examples/ladybird.txt"), "latin1"));
  assert.equal(await answer("Replace the data file"), "dropped.txt as the data file in place of mite4.txt?");
  await page.waitForFunction(() => /^dropped\.txt \(\d+ bytes\): 40 individuals/.test(document.getElementById("data-summary").textContent));
  assert.equal(await page.$eval("#data-file-in-use", (e) => e.textContent), "dropped.txt");
});

test("a data file fixed on disk is read again; choosing it again reads it too; the message stands beside the button", async () => {
  const fixable = path.join(work, "fixable.txt");
  const good = fs.readFileSync(path.join(source, "examples/ladybird.txt"), "latin1");
  fs.writeFileSync(fixable, good.replace(/\r\n40\r\n/, "\r\nforty\r\n"), "latin1");
  await choose("#data-file", fixable);
  await page.waitForFunction(() => /^fixable\.txt/.test(document.getElementById("data-summary").textContent));
  await page.click("#basic-run");
  await page.waitForFunction(() => document.getElementById("message").classList.contains("error"));
  assert.ok(await inViewNear("message", "basic-run"));
  fs.writeFileSync(fixable, good, "latin1");
  await page.click("#basic-run");
  // The browser gives the page the new bytes, or asks for the file to be chosen again; never the old error.
  await page.waitForFunction(() => document.querySelectorAll("#headline dd").length === 6 || /choose it again/.test(document.getElementById("message").textContent));
  if (await page.$$eval("#headline dd", (d) => d.length) !== 6) {
    assert.ok(await inViewNear("message", "basic-run"));
    // Chosen again as a user does it, through the file chooser: the same name is a new choice.
    const [chooser] = await Promise.all([page.waitForFileChooser(), page.click("#data-file")]);
    await chooser.accept([fixable]);
    await page.waitForFunction(() => /fixable\.txt \(\d+ bytes\): 40 individuals/.test(document.getElementById("data-summary").textContent));
    await page.click("#basic-run");
    await page.waitForFunction(() => document.querySelectorAll("#headline dd").length === 6);
  }
  assert.equal(await page.$eval("#results-of", (e) => e.textContent), "Results of fixable.txt (time unit 1 day)");
});

test("a comparison at its defaults takes the files' own B; rows are removed and moved; progress counts per treatment", async () => {
  const second = path.join(work, "ladybird2.txt");
  fs.copyFileSync(path.join(source, "examples/ladybird.txt"), second);
  const f11 = path.join(source, "examples/ladybird-lifetable-11_Boot_samples.txt");
  await page.click("#compare-add");
  assert.equal(await page.$$eval(".compare-row", (r) => r.length), 3);
  await page.$eval(".compare-row:nth-child(3) .compare-move button:nth-child(3)", (b) => b.click());
  assert.equal(await page.$$eval(".compare-row", (r) => r.length), 2);
  assert.equal(await page.$eval(".compare-row:nth-child(1) .compare-move button:nth-child(3)", (b) => b.disabled), true, "two rows stay");
  await choose("#compare-data-1", second);
  await choose("#compare-f11-1", f11);
  await choose("#compare-data-2", path.join(source, "examples/ladybird.txt"));
  await choose("#compare-f11-2", f11);
  // Moved down: the example becomes treatment 1.
  await page.$eval(".compare-row:nth-child(1) .compare-move button:nth-child(2)", (b) => b.click());
  assert.deepEqual(await page.$$eval(".compare-name", (n) => n.map((x) => x.textContent)), ["Treatment 1", "Treatment 2"]);
  assert.equal(await page.$eval("#compare-b", (e) => e.value), "");
  await page.evaluate(() => {
    window.progressSeen = [];
    new MutationObserver(() => window.progressSeen.push(document.getElementById("compare-progress-text").textContent))
      .observe(document.getElementById("compare-progress-text"), { childList: true, characterData: true, subtree: true });
  });
  await page.click("#run-compare");
  await page.waitForFunction(() => document.querySelectorAll("#compare-result table").length === 2, { timeout: 120000 });
  const intro = await page.$eval("#compare-result p", (e) => e.textContent);
  assert.match(intro, /^ladybird, ladybird2: the life tables' samples; bootstrap number B = 1000\.$/);
  const seen = await page.evaluate(() => window.progressSeen);
  assert.ok(seen.some((t) => /^Treatment [12] of 2 \(ladybird2?\): \d+ of 1000 replicates/.test(t)), JSON.stringify(seen.slice(-3)));
  assert.ok(seen.every((t) => !/of 2000/.test(t)));
  const native = cliRun(["compare", "ladybird.txt", "ladybird2.txt", "--file11", path.basename(f11), path.basename(f11)],
    [path.join(source, "examples/ladybird.txt"), second, f11]);
  assert.equal(native.status, 0, native.stderr);
  const listed = await page.$$eval("#file-list h3", (h) => h.map((x) => x.textContent));
  assert.ok(listed.includes("Comparison"));
  // The pairs table's numbers are the report's (rounded to 4 decimals as it prints them).
  const pairs = await page.$$eval("#compare-result table", (t) => [...t[1].tBodies[0].rows].map((r) => [...r.cells].map((c) => c.textContent)));
  const report = fs.readFileSync(path.join(native.dir, native.names.find((n) => / test\.txt$/.test(n))), "latin1");
  for (const r of pairs) for (const c of r.slice(3, 8)) if (c !== "-") assert.ok(significant(c) <= 15 && (c === "0" || report.includes(c.replace(/^(-?)0\./, "$1.")) || report.includes(c)), c);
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

test("a malformed data file shows kolmar-cli's title, text and place beside Basic Run", async () => {
  const broken = path.join(work, "broken.txt");
  fs.writeFileSync(broken, fs.readFileSync(path.join(source, "examples/ladybird.txt"), "latin1").replace(/\r\n40\r\n/, "\r\nforty\r\n"), "latin1");
  await choose("#data-file", broken);
  await page.waitForFunction(() => /broken\.txt/.test(document.getElementById("data-summary").textContent));
  await page.click("#basic-run");
  await page.waitForFunction(() => document.getElementById("message").classList.contains("error"));
  const shown = await page.$eval("#message", (e) => [e.querySelector("strong").textContent, e.querySelector(".where")?.textContent ?? ""]);
  const native = cliRun(["run", "broken.txt"], [broken]);
  assert.equal(native.status, 3);
  const lines = native.stderr.replace(/\n$/, "").split("\n");
  const title = lines[0], where = lines.at(-1), text = lines.slice(1, -1).join("\n");
  assert.equal(shown[0], title);
  assert.equal(shown[1], where);
  assert.equal(await page.$eval("#message", (e) => e.childNodes[1].textContent), text);
  assert.ok(await inViewNear("message", "basic-run"));
  await shot("07-data-error");
});

test("at phone width nothing scrolls sideways", async () => {
  await choose("#data-file", path.join(source, "examples/ladybird.txt"));
  await page.waitForFunction(() => /^ladybird\.txt.*40 individuals/.test(document.getElementById("data-summary").textContent));
  await page.click("#basic-run");
  await page.waitForFunction(() => document.querySelectorAll("#headline dd").length === 6);
  await page.setViewport({ width: 400, height: 800 });
  await page.$$eval("#tables details", (ds) => ds.forEach((d) => { d.open = true; }));
  // The charts follow the width of their box on the next frames.
  await page.waitForFunction(() => document.documentElement.scrollWidth <= 400, { timeout: 5000 }).catch(() => {});
  const width = await page.evaluate(() => document.documentElement.scrollWidth);
  const wide = await page.evaluate(() => [...document.querySelectorAll("body *")].filter((e) => e.getBoundingClientRect().right > 401 && getComputedStyle(e).position !== "fixed")
    .slice(0, 3).map((e) => `${e.tagName}#${e.id}.${e.className}`));
  assert.ok(width <= 400, `${width} px wide: ${wide.join(", ")}`);
  await page.$eval("#view-results", (e) => e.scrollIntoView());
  await shot("12-phone-results");
  await page.$eval("#view-compare", (e) => e.scrollIntoView());
  await shot("12-phone-compare");
  await page.$eval("#view-data", (e) => e.scrollIntoView());
  await shot("12-phone-data");
  await page.$eval("#view-files", (e) => e.scrollIntoView());
  await shot("12-phone-files");
  await page.setViewport({ width: 1280, height: 900 });
});

test("the data file of one specific bootstrap sample is kolmar-cli's and joins the output files", async () => {
  const record = path.join(work, "record.txt");
  fs.writeFileSync(record, "\"Ladybird bootstrap\"\r\n\"A. User\"\r\n\"Lab\"\r\n\"Cohort\",40\r\n\"Sample size\",40\r\n\"Sample no.\",17\r\n" +
    Array.from({ length: 40 }, (_, k) => 1 + ((k * 7) % 40)).join(",") + "\r\n\"Lambda\",1.2\r\n\"r\",.18\r\n", "latin1");
  await page.$eval("details.sample", (d) => { d.open = true; });
  assert.equal(await page.$eval("#run-sample-why", (e) => e.textContent), "Choose the sample record first.");
  await choose("#record-file", record);
  await page.waitForFunction(() => !document.getElementById("run-sample").disabled);
  await page.click("#run-sample");
  await page.waitForFunction(() => /^Written: /.test(document.getElementById("sample-message").textContent));
  const native = cliRun(["sample", "ladybird.txt", "--record", "record.txt"], [path.join(source, "examples/ladybird.txt"), record]);
  assert.equal(native.status, 0, native.stderr);
  assert.equal(await messageOf("sample-message"), `Written: ${native.names.join(", ")}`);
  const shown = await page.$$eval("#file-list li", (l) => l.filter((x) => x.querySelector("h3")?.textContent === "Specific sample")
    .map((x) => [...x.querySelectorAll("button.link")].map((b) => b.textContent)));
  assert.deepEqual(shown, [native.names]);
  await page.$eval("details.sample", (e) => e.scrollIntoView());
  await shot("14-specific-sample");
});

// The projection's files of the page, downloaded from the list of output
// files, against kolmar-cli's of the same inputs (the clock of a report aside).
const clock = /(\r\n {4}Analyzed on : )[^\r\n]*/g;
async function assertProjectionFiles(native) {
  const names = native.names.filter((n) => n.includes("_0P"));
  assert.equal(names.length, 3, native.names.join(", "));
  for (const name of names) {
    fs.rmSync(path.join(work, name), { force: true });
    await page.$$eval("#file-list li li:not(.replaced) button", (b, n) => b.find((x) => x.getAttribute("aria-label") === `Download ${n}`).click(), name);
    const shown = (await waitFile(name)).toString("latin1").replace(clock, "$1");
    assert.equal(shown, fs.readFileSync(path.join(native.dir, name), "latin1").replace(clock, "$1"), name);
  }
}

// The section at a desktop's and a phone's width: nothing wider than the screen.
async function projectionShots(name) {
  for (const [width, suffix] of [[1366, ""], [390, "-phone"]]) {
    await page.setViewport({ width, height: width > 1000 ? 900 : 844 });
    await page.$eval("#view-projection", (e) => e.scrollIntoView());
    // The page lays itself out anew after the change of width: wait for it.
    const fits = () => document.documentElement.scrollWidth <= innerWidth + 1;
    await page.waitForFunction(fits, { timeout: 5000 }).catch(() => {});
    const wide = await page.evaluate(() => document.documentElement.scrollWidth);
    assert.ok(await page.evaluate(fits), `${name} at ${width} px fits (${wide} px wide)`);
    await shot(`${name}${suffix}`);
    await page.$eval("#projection-charts", (e) => e.scrollIntoView());
    await shot(`${name}-charts${suffix}`);
  }
  await page.setViewport({ width: 1280, height: 900 });
}

// "Project", until its command has ended.
async function project() {
  const before = await page.$eval("body", (b) => b.dataset.projected ?? "");
  await page.click("#run-projection");
  await page.waitForFunction((t) => (document.body.dataset.projected ?? "") !== t, { timeout: 60000 }, before);
}

test("the life table from the example's fecundity file: its template, parameters, tables, charts, then the bootstrap on the same samples", async () => {
  const data = path.join(source, "examples/ladybird.txt"), eggs = path.join(source, "examples/ladybird-fecundity.txt");
  await choose("#data-file", data);
  await page.waitForFunction(() => /^ladybird\.txt.*40 individuals/.test(document.getElementById("data-summary").textContent) &&
    !document.getElementById("basic-run").disabled);
  const runBefore = await page.$eval("body", (b) => b.dataset.lastRun ?? "");
  await page.click("#basic-run");
  await page.waitForFunction((t) => document.body.dataset.lastRun !== t && !document.getElementById("view-lifetable").hidden &&
    !document.getElementById("fecundity-template").disabled, {}, runBefore);
  assert.equal(await page.$eval("#run-lifetable-why", (e) => e.textContent), "Choose the fecundity file first.");
  // The template is kolmar-cli's, byte for byte.
  await page.click("#fecundity-template");
  const template = await waitFile("ladybird_Fecundity template.txt");
  const nativeTemplate = cliRun(["fecundity-template", "ladybird.txt"], [data]);
  assert.equal(nativeTemplate.status, 0, nativeTemplate.stderr);
  assert.ok(template.equals(fs.readFileSync(path.join(nativeTemplate.dir, "ladybird_Fecundity template.txt"))));
  assert.ok(await inViewNear("lifetable-message", "run-lifetable"));

  // Dropped outside the pickers and named by the user, the fecundity file goes to its picker, which names it.
  await dropOn("h1", "ladybird-fecundity.txt", fs.readFileSync(eggs, "latin1"));
  await page.waitForSelector("#ask[open]");
  assert.deepEqual(await page.$$eval("#ask-answers button", (b) => b.map((x) => x.textContent)),
    ["The data file", "File no. 10 / 10A", "File no. 11", "The sample record", "The fecundity file", "Cancel"]);
  await answer("The fecundity file", "15-lifetable-drop-asks");
  assert.equal(await page.$eval("#fecundity-file-in-use", (e) => e.textContent), "ladybird-fecundity.txt");
  assert.match(await page.$eval("#data-summary", (e) => e.textContent), /^ladybird\.txt/);
  await page.waitForFunction(() => !document.getElementById("run-lifetable").disabled);
  await page.click("#run-lifetable");
  await page.waitForFunction(() => document.querySelectorAll("#lifetable-parameters dd").length === 10, { timeout: 30000 });
  const native = cliRun(["run", "ladybird.txt", "--fecundity", "ladybird-fecundity.txt"], [data, eggs]);
  assert.equal(native.status, 0, native.stderr);
  const shown = await page.$$eval("#lifetable-parameters div", (d) => Object.fromEntries(d.map((x) => [x.querySelector("dt").textContent, x.querySelector("dd").textContent])));
  assert.equal(shown.r, native.stdout.match(/\(r\): (\S+)/)[1]);
  assert.equal(shown.lambda, native.stdout.match(/\(lambda\): (\S+)/)[1]);
  // Step 3a on the life table's own file 10A: its message, and P(x) among the charts.
  const psi = native.stdout.split("\n").find((l) => l.startsWith("Psi ="));
  assert.ok((await page.$eval("#lifetable-result", (e) => e.textContent)).includes(psi), psi);
  assert.ok(await page.$("#charts canvas[data-chart=px]"));
  const listed = await page.$$eval("#file-list li", (l) => l.filter((x) => x.querySelector("h3")?.textContent === "Life table")
    .flatMap((x) => [...x.querySelectorAll("li:not(.replaced) button.link")].map((b) => b.textContent)).sort());
  for (const name of ["ladybird_Fecundity template.txt", "ladybird_0L_Life table.txt", "ladybird_10A_SASD and Ovip. age_for_KOLMAR.txt"])
    assert.ok(listed.includes(name), name);
  // Every file of kolmar-cli's run is listed (those equal to the Basic Run's once, under it).
  const everyFile = await page.$$eval("#file-list li li:not(.replaced) button.link", (b) => b.map((x) => x.textContent));
  for (const name of native.names) assert.ok(everyFile.includes(name), name);
  // The tables: l(x), m(x), l(x)m(x), R(x) in the core's text, as in the comma file; its CSV is the table.
  const byAgeFile = fs.readFileSync(path.join(native.dir, "ladybird_0L1_Life table by age.txt"), "latin1").split("\n").slice(4).filter(Boolean).map(fields);
  const rows = await page.$$eval("#lifetable-tables details", (d) => { d[1].open = true; return [...d[1].querySelector("table").rows].map((r) => [...r.cells].map((c) => c.textContent)); });
  assert.equal(rows.length - 1, byAgeFile.length);
  // Shown rounded to 4 decimals, the full value of the comma file in the tooltip and in the CSV.
  const fullRows = await page.$$eval("#lifetable-tables details", (d) => [...d[1].querySelector("table").rows].map((r) => [...r.cells].map((c) => c.title || c.textContent)));
  for (const [k, r] of byAgeFile.entries()) for (let c = 1; c < 5; ++c) {
    assert.ok(agrees(rows[k + 1][c], Number(r[c]), 4) && decimals(rows[k + 1][c]) <= 4, `${r[0]}, column ${c}: ${rows[k + 1][c]}`);
    assert.equal(Number(fullRows[k + 1][c]), Number(r[c]), `${r[0]}, column ${c}`);
  }
  await page.$$eval("#lifetable-tables details", (d) => [...d[1].querySelectorAll("button")].find((b) => b.textContent === "Download CSV").click());
  assert.equal((await waitFile("ladybird_l(x)_m(x)_l(x)m(x)_R(x).csv")).toString("latin1"), csvOf(fullRows));
  // No table of the life table shows more digits than the views' table of decimals: a(x,j) 4 significant, the others 4 decimals.
  const grids = await page.$$eval("#lifetable-tables details", (d) => d.slice(2).map((x) => ({
    label: x.querySelector("summary").textContent, cells: [...x.querySelectorAll("tbody td")].map((c) => c.textContent) })));
  assert.ok(grids.length >= 3);
  for (const g of grids) for (const c of g.cells) {
    if (!/^-?[\d.]+(E-?\d+)?$/i.test(c)) continue;
    assert.ok(/a\(x,j\)/.test(g.label) ? significant(c) <= 4 : decimals(c) <= 4, `${g.label}: ${c}`);
  }
  // ψ, ω and ln ω of the life table's step 3a in tiles of their own.
  assert.deepEqual(await page.$$eval("#lifetable-result .rate-tiles dt", (d) => d.map((x) => x.textContent)), ["ψ", "ω", "ln ω"]);
  const psiTile = await page.$eval("#lifetable-result .rate-tiles dd", (d) => [d.textContent, d.title]);
  assert.ok(decimals(psiTile[0]) <= 4 && psi.includes(psiTile[1] || psiTile[0]), `${psiTile} / ${psi}`);
  // The charts are drawn and saved like the others.
  for (const chart of ["lx_mx_lxmx", "exj", "vxj"])
    assert.equal(await page.$eval(`#lifetable-result canvas[data-chart=${chart}]`, (c) => c.dataset.drawn), "true", chart);
  await page.$eval("canvas[data-chart=vxj]", (c) => [...c.closest("figure").querySelectorAll("button")].find((b) => b.textContent === "SVG").click());
  const svg = (await waitFile("ladybird_vxj.svg")).toString("utf8");
  for (const text of ["Age-stage specific reproductive value", ">v(x,j)<", ">Female<"]) assert.ok(svg.includes(text), text);
  await page.$eval("#view-lifetable", (e) => e.scrollIntoView());
  await shot("15-lifetable");
  await page.$eval("#lifetable-result .charts", (e) => e.scrollIntoView());
  await shot("15-lifetable-charts");

  // The projection after the life table: its fields with their help, a
  // horizon's fault beside the button, then the figures, tables and charts,
  // its files kolmar-cli's; the bands wait for the bootstrap.
  assert.equal(await page.$eval("#view-projection", (e) => e.hidden), false);
  assert.equal(await page.$eval("#projection-bands", (e) => e.disabled), true);
  assert.equal(await page.$eval("#projection-bands-why", (e) => e.textContent), "The bands come after the bootstrap of the life table.");
  assert.deepEqual(await page.$$eval(["#projection-horizon", "#projection-size"].join(","), (e) => e.map((x) => x.value)), ["90", "10"]);
  await page.$eval("#projection-horizon", (e) => { e.value = "ninety"; });
  await project();
  assert.equal(await messageOf("projection-message"), "The horizon of the projection must be a number of days greater than 0.");
  assert.ok(await inViewNear("projection-message", "run-projection"));
  await page.$eval("#projection-horizon", (e) => { e.value = "90"; });
  await project();
  await page.waitForFunction(() => document.querySelectorAll("#projection-figures dd").length === 3);
  const projected = cliRun(["run", "ladybird.txt", "--fecundity", "ladybird-fecundity.txt", "--project", "90"], [data, eggs]);
  assert.equal(projected.status, 0, projected.stderr);
  const atHorizon = await page.$$eval("#projection-figures dd", (d) => d.map((x) => [x.textContent, x.title]));
  assert.ok(projected.stdout.includes(`N at day 90: ${atHorizon[0][0]}\n`), `${atHorizon[0][0]} in ${projected.stdout}`);
  assert.ok(atHorizon[0][1].length > atHorizon[0][0].length, "every digit in the tooltip");
  await assertProjectionFiles(projected);
  const stageRows = await page.$$eval("#projection-tables details", (d) => { d[1].open = true; return d[1].querySelectorAll("tbody tr").length; });
  assert.equal(stageRows, 91);
  for (const chart of ["projection_stages", "projection_N", "projection_C", "projection_cumulative"])
    assert.equal(await page.$eval(`#projection-result canvas[data-chart=${chart}]`, (c) => c.dataset.drawn), "true", chart);
  await page.click("#projection-log");
  assert.ok(await page.$("#projection-result canvas[data-chart=projection_stages_linear]"));
  await page.click("#projection-log");
  await projectionShots("16-projection");

  // The bootstrap then draws Kolmar's own same samples: B and the seed, no file no. 11.
  assert.equal(await page.$eval("#boot-same", (e) => e.checked), true);
  assert.match(await page.$eval("#boot-mode-why", (e) => e.textContent), /^After the life table Kolmar draws each sample itself/);
  assert.deepEqual(await page.$$eval(["#boot-b", "#boot-seed", "#boot-n", "#file11"].join(","), (e) => e.map((x) => x.disabled)), [false, true, false, true]);
  assert.equal(await page.$eval("#run-bootstrap", (e) => e.disabled), false);
  await page.$eval("#boot-b", (e) => { e.value = "200"; });
  await page.$eval("#boot-seed", (e) => { e.value = "2025"; });
  await page.click("#run-bootstrap");
  await page.waitForFunction(() => /same samples for the life table/.test(document.querySelector("#boot-result p")?.textContent ?? ""), { timeout: 60000 });
  const boot = cliRun(["run", "ladybird.txt", "--fecundity", "ladybird-fecundity.txt", "--bootstrap", "same", "--replicates", "200", "--seed", "2025"], [data, eggs]);
  assert.equal(boot.status, 0, boot.stderr);
  const qp = boot.stdout.match(/Transf\. rate \(Qp\): ([^\n]+)/)?.[1];
  const text = await page.$eval("#boot-result p", (e) => e.textContent);
  assert.match(text, /^ladybird\.txt: Random seed = 2025, the same samples for the life table and the consumption\. B = 200\./);
  if (qp) assert.ok(text.includes(qp), `${qp} in ${text}`);
  const intervals = await page.$$eval("#lifetable-result details[open] table", (t) => [...t[0].tBodies[0].rows].map((r) => r.cells[0].textContent));
  assert.deepEqual(intervals, ["r", "lambda", "R0", "T", "GRR"]);
  const r = boot.stdout.match(/95% percentile interval of r: ([^\n]+)/)[1];
  assert.ok((await page.$eval("#lifetable-result", (e) => e.textContent)).includes(r), r);
  // The parameters' tiles now show the bootstrap's SE and interval of r, λ, R0, T and GRR.
  const tiles = await page.$$eval("#lifetable-parameters div", (d) => Object.fromEntries(d.map((x) => [x.querySelector("dt").textContent,
    [...x.querySelectorAll("dd")].map((e) => e.textContent)])));
  for (const p of ["r", "lambda", "R0", "T", "GRR"]) {
    assert.match(tiles[p][0], /^\S+ \(SE [\d.]+\)$/, p);
    assert.match(tiles[p][1], /^95% \S+ to \S+$/, p);
  }
  assert.equal(tiles.r[1], `95% ${r}`);
  const all = await page.$$eval("#file-list li li:not(.replaced) button.link", (b) => b.map((x) => x.textContent));
  for (const name of boot.names) assert.ok(all.includes(name), name);
  await page.$eval("#view-bootstrap", (e) => e.scrollIntoView());
  await shot("15-lifetable-bootstrap");

  // After the bootstrap the bands: B and the bootstrap's seed, the progress
  // with Cancel, the band shaded in the charts and their files.
  assert.equal(await page.$eval("#projection-result", (e) => e.childElementCount), 0, "the projection of the run before is gone");
  assert.equal(await page.$eval("#projection-bands", (e) => e.disabled || !e.checked), false);
  assert.equal(await page.$eval("#projection-seed", (e) => e.value), "2025");
  await page.$eval("#projection-horizon", (e) => { e.value = "3000"; });
  await page.click("#run-projection");
  await page.waitForFunction(() => !document.getElementById("projection-progress-row").hidden);
  await page.$eval("#view-projection", (e) => e.scrollIntoView());
  await shot("16-projection-running");
  await page.click("#projection-cancel");
  await page.waitForFunction(() => /^Cancelled/.test(document.getElementById("projection-message").textContent));
  assert.equal(await page.$eval("#projection-progress-row", (e) => e.hidden), true);
  await page.$eval("#projection-horizon", (e) => { e.value = "90"; });
  await page.$eval("#projection-samples", (e) => { e.value = "200"; });
  await project();
  await page.waitForFunction(() => document.querySelectorAll("#projection-figures dd.band").length === 3, { timeout: 60000 });
  const banded = cliRun(["run", "ladybird.txt", "--fecundity", "ladybird-fecundity.txt", "--bootstrap", "same", "--replicates", "200",
    "--seed", "2025", "--project", "90", "--project-samples", "200"], [data, eggs]);
  assert.equal(banded.status, 0, banded.stderr);
  const band = await page.$eval("#projection-figures dd.band", (d) => d.textContent);
  assert.equal(band, `95% band ${banded.stdout.match(/95% band of N at day 90: ([^\n]+)/)[1]}`);
  await assertProjectionFiles(banded);
  await page.$eval("canvas[data-chart=projection_N]", (c) => [...c.closest("figure").querySelectorAll("button")].find((b) => b.textContent === "SVG").click());
  const bandSvg = (await waitFile("ladybird_projection_N.svg")).toString("utf8");
  for (const text of ["Projected population size", "<polygon", ">95% band<", ">97.5%<", ">N(t)<"]) assert.ok(bandSvg.includes(text), text);
  await page.$eval("canvas[data-chart=projection_C]", (c) => [...c.closest("figure").querySelectorAll("button")].find((b) => b.textContent === "PDF").click());
  assert.ok((await waitFile("ladybird_projection_C.pdf")).toString("latin1").includes("(Projected consumption per time unit)"));
  await projectionShots("16-projection-bands");

  // Compare treatments with a fecundity file per treatment: r, λ, R0 and T join the test.
  for (const k of [1, 2]) {
    await page.$eval(`#compare-f11-${k}`, (e) => { e.value = ""; });
    await choose(`#compare-eggs-${k}`, eggs);
  }
  await page.$eval("#compare-b", (e) => { e.value = "200"; });
  await page.$eval("#compare-seed", (e) => { e.value = "7"; });
  await page.click("#run-compare");
  await page.waitForFunction(() => /lambda/.test(document.querySelector("#compare-result table")?.textContent ?? ""), { timeout: 120000 });
  const compared = await page.$$eval("#compare-result table", (t) => [...t[0].tBodies[0].rows].map((r) => r.cells[0].textContent));
  for (const p of ["r", "lambda", "R0", "T", "Qp", "Pc"]) assert.ok(compared.includes(p), p);
  assert.match(await page.$eval("#compare-result p", (e) => e.textContent), /random seed = 7, the samples Kolmar drew with each treatment's life table/);
  await page.$eval("#view-compare", (e) => e.scrollIntoView());
  await shot("15-lifetable-compare");

  // A fault of the fecundity file: kolmar-cli's title, text and place, beside the button.
  const bad = path.join(work, "bad-eggs.txt");
  fs.writeFileSync(bad, fs.readFileSync(eggs, "latin1").replace("\n3,-1", "\n3,0,-1"), "latin1");
  await choose("#fecundity-file", bad);
  await page.click("#run-lifetable");
  await page.waitForFunction(() => document.getElementById("lifetable-message").classList.contains("error"));
  const faulty = cliRun(["run", "ladybird.txt", "--fecundity", "bad-eggs.txt"], [data, bad]);
  assert.equal(faulty.status, 3);
  const lines = faulty.stderr.replace(/\n$/, "").split("\n");
  const message = await page.$eval("#lifetable-message", (e) => [e.querySelector("strong").textContent, e.querySelector(".where")?.textContent ?? ""]);
  assert.equal(message[0], lines[0]);
  assert.ok(message[1].includes(lines.at(-1)) || lines.at(-1).includes(message[1]), `${message[1]} / ${lines.at(-1)}`);
  assert.ok(await inViewNear("lifetable-message", "run-lifetable"));
  // No result of the life table before is shown as if it were this file's: each says it is the earlier run's.
  for (const id of ["lifetable-result", "boot-result"]) {
    assert.equal(await page.$eval(`#${id}`, (e) => e.classList.contains("stale")), true, id);
    assert.match(await page.$eval(`#${id} > .earlier`, (e) => e.textContent), /the run before: this Life table did not complete/, id);
  }
  assert.equal(await page.$eval("#fecundity-file-in-use", (e) => e.textContent), "bad-eggs.txt");
  await page.$eval("#view-lifetable", (e) => e.scrollIntoView());
  await shot("15-lifetable-fault");
});

test("leaving the page with results asks first; offline, the page comes back from its service worker with the session to restore", async () => {
  await page.waitForSelector("body[data-offline=ready]", { timeout: 30000 });
  await page.setOfflineMode(true);
  await page.reload();
  await page.waitForSelector("body[data-ready=true]");
  assert.ok(page.dialogs.includes("beforeunload"), JSON.stringify(page.dialogs));
  assert.equal(await page.$eval("#basic-run-why", (e) => e.textContent), "Choose a data file first.");
  // The session kept in the browser is offered, and restored on request; offline, a Basic Run still works.
  assert.match(await page.$eval("#session-text", (e) => e.textContent),
    /^The last session in this browser: ladybird\.txt with the fecundity file bad-eggs\.txt, saved /);
  await page.evaluate(() => scrollTo(0, 0));
  await shot("13-offline-session");
  await page.click("#session-restore");
  const size = fs.statSync(path.join(source, "examples/ladybird.txt")).size;
  await page.waitForFunction((n) => document.getElementById("data-summary").textContent.startsWith(`ladybird.txt (${n} bytes): 40 individuals`), {}, size);
  assert.equal(await page.$eval("#data-file-in-use", (e) => e.textContent), "ladybird.txt");
  await page.click("#basic-run");
  await page.waitForFunction(() => document.querySelectorAll("#headline dd").length === 6);
  assert.equal(await page.$eval("#fecundity-file-in-use", (e) => e.textContent), "bad-eggs.txt", "Restore brings back the fecundity file");
  await shot("13-offline");
  await page.setOfflineMode(false);
  assert.deepEqual(page.errors.filter((e) => !/ERR_INTERNET_DISCONNECTED/.test(e)), []);
});

test("the manual's pages and images open offline, whether the manual was built before the page or copied in after it", async () => {
  // A small manual of two pages and an image, the second page never opened online.
  const manual = path.join(work, "manual-html");
  fs.mkdirSync(path.join(manual, "_images"), { recursive: true });
  fs.writeFileSync(path.join(manual, "index.html"), "<!doctype html><title>Manual</title><p>Contents</p>");
  fs.writeFileSync(path.join(manual, "bootstrap.html"), "<!doctype html><title>Bootstrap</title><p>The bootstrap page</p><img src=\"_images/shot.png\">");
  fs.copyFileSync(path.join(shots, "01-loaded.png"), path.join(manual, "_images/shot.png"));
  const node = process.execPath;
  // Docs first: the page's build finds the manual. Page first: the manual's build copies it in and lists it again.
  const docsFirst = path.join(work, "site-docs-first"), pageFirst = path.join(work, "site-page-first");
  const built = spawnSync(node, [path.join(source, "web/build.mjs")],
    { env: { ...process.env, KOLMAR_SITE_DIR: docsFirst, KOLMAR_MANUAL_DIR: manual }, encoding: "utf8" });
  assert.equal(built.status, 0, built.stderr);
  fs.cpSync(site, pageFirst, { recursive: true });
  fs.rmSync(path.join(pageFirst, "manual"), { recursive: true, force: true });
  fs.cpSync(manual, path.join(pageFirst, "manual"), { recursive: true });
  const listed = spawnSync(node, [path.join(source, "web/service-worker.mjs"), pageFirst], { encoding: "utf8" });
  assert.equal(listed.status, 0, listed.stderr);
  for (const dir of [docsFirst, pageFirst]) {
    const other = http.createServer((req, res) => {
      const name = decodeURIComponent(new URL(req.url, "http://x").pathname).replace(/\/$/, "/index.html");
      const file = path.join(dir, path.normalize(name));
      if (!file.startsWith(dir) || !fs.existsSync(file)) { res.writeHead(404); res.end(); return; }
      res.writeHead(200, { "Content-Type": types[path.extname(file)] ?? "application/octet-stream" });
      res.end(fs.readFileSync(file));
    });
    await new Promise((r) => other.listen(0, "127.0.0.1", r));
    const tab = await browser.newPage();
    try {
      await tab.goto(`http://127.0.0.1:${other.address().port}/`);
      await tab.waitForSelector("body[data-offline=ready]", { timeout: 30000 });
      await tab.setOfflineMode(true);
      await tab.goto(`http://127.0.0.1:${other.address().port}/manual/bootstrap.html`);
      assert.equal(await tab.$eval("p", (p) => p.textContent), "The bootstrap page", dir);
      await tab.waitForFunction(() => document.querySelector("img").complete);
      assert.ok(await tab.$eval("img", (i) => i.naturalWidth) > 0, `the image offline, ${dir}`);
    } finally {
      await tab.close();
      other.close();
    }
  }
});

test("the page's worker shares the bootstrap's replicates out among workers of its own: the same files as alone", async () => {
  const text = fs.readFileSync(path.join(source, "examples/ladybird.txt"), "latin1");
  // Alone, with 3 workers asked (an uneven split), and with the workers a long bootstrap takes by itself.
  const runs = await page.evaluate(async (data) => {
    const bytes = Uint8Array.from(data, (c) => c.charCodeAt(0));
    const digest = async (file) => {
      // A file of the shares comes in pieces (src/pieces.js).
      const pieces = file.pieces ?? [file.bytes], f = { name: file.name, bytes: new Uint8Array(pieces.reduce((n, b) => n + b.length, 0)) };
      pieces.reduce((at, b) => (f.bytes.set(b, at), at + b.length), 0);
      const t = new TextDecoder("latin1").decode(f.bytes);
      const dated = t.includes("Analyzed on : ");
      const d = await crypto.subtle.digest("SHA-256", dated
        ? Uint8Array.from(t.replace(/Analyzed on : [^\r\n]*/g, ""), (c) => c.charCodeAt(0)) : f.bytes);
      return [f.name, f.bytes.length, [...new Uint8Array(d)].map((x) => x.toString(16).padStart(2, "0")).join("")];
    };
    const run = (workers, replicates) => new Promise((resolve) => {
      const w = new Worker("worker.js");
      w.onmessage = async (e) => {
        if (e.data.type !== "done") return;
        w.terminate();
        resolve({ ok: e.data.result.ok, failure: e.data.result.failure ?? "",
          files: await Promise.all(e.data.files.map(digest)) });
      };
      w.postMessage({ id: 1, command: "run", inputs: [{ name: "ladybird.txt", bytes }],
        options: { dataFile: "ladybird.txt", workers, bootstrap: { mode: "own", replicates, sampleSize: 20, seed: "99" } } });
    });
    return { cores: navigator.hardwareConcurrency,
      runs: [await run(1, 30000), await run(3, 30000), await run(undefined, 30000)] };
  }, text);
  assert.ok(runs.cores > 1, "the browser offers more than one core");
  const [alone, ...shared] = runs.runs;
  assert.equal(alone.ok, true, alone.failure);
  assert.ok(alone.files.some(([name]) => name.includes("_0B_Boot_Output")));
  for (const r of shared) {
    assert.equal(r.ok, true, r.failure);
    assert.deepEqual(r.files, alone.files);
  }
});
