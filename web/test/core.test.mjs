// SPDX-License-Identifier: GPL-3.0-or-later
// The WebAssembly core against kolmar-cli: on the same inputs both write the
// same files, byte for byte (the date and time of an "Analyzed on" line
// aside), and a data error gives the same title, text and place.
// KOLMAR_CLI: the native kolmar-cli (default build/kolmar-cli).
import { test, before } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { loadCore, sourceDir } from "./load-core.mjs";
import { runCommand } from "../src/core-session.js";
import { assertSameFiles, renamed, runCli, source } from "./cli-files.mjs";

let core;

before(async () => {
  core = await loadCore();
});

function run(inputs, options, cliArgs) {
  const wasm = runCommand(core, "run", inputs, options);
  assert.equal(wasm.result.ok, true, JSON.stringify(wasm.result));
  const native = runCli(["run", ...cliArgs], inputs);
  assert.equal(native.status, 0, native.stderr);
  assertSameFiles(wasm.files, native.files);
  return { wasm, native };
}

test("the Basic Run of the example writes kolmar-cli's files and shows its headline values", () => {
  const { wasm, native } = run([source("examples/ladybird.txt")], { dataFile: "ladybird.txt", timeUnit: "1" },
    ["ladybird.txt"]);
  const printed = native.stdout.split("\n").slice(0, 6);
  assert.deepEqual(wasm.result.headline.map((h) => `${h.label} ${h.value}`), printed);
  assert.equal(wasm.result.charts.sxj.length, wasm.result.charts.stages.length);
});

for (const cohort of fs.readdirSync(path.join(sourceDir, "tests/golden")).sort()) {
  const file = `tests/golden/${cohort}/cohort.txt`;
  if (!fs.existsSync(path.join(sourceDir, file))) continue;
  test(`golden cohort ${cohort}: Basic Run with the flow record`, () => {
    run([renamed(file, `${cohort}.txt`)], { dataFile: `${cohort}.txt`, flow: true }, [`${cohort}.txt`, "--flow"]);
  });
}

test("the example with a time unit of 0.5", () => {
  run([source("examples/ladybird.txt")], { dataFile: "ladybird.txt", timeUnit: "0.5" },
    ["ladybird.txt", "--time-unit", "0.5"]);
});

test("own samples with a seed: every file of the bootstrap", () => {
  const seen = [];
  const { wasm, native } = run([source("examples/ladybird.txt")],
    { dataFile: "ladybird.txt", bootstrap: { mode: "own", replicates: 3000, sampleSize: 30, seed: "12345" } },
    ["ladybird.txt", "--bootstrap", "own", "--replicates", "3000", "--sample-size", "30", "--seed", "12345"]);
  const b = wasm.result.bootstrap;
  assert.equal(b.seed, "12345");
  assert.match(native.stdout, new RegExp(`Bootstrap mean of C0: ${b.meanC0.replace(".", "\\.")}\\n`));
  assert.match(native.stdout, new RegExp(`Bootstrap SE of C0: ${b.seC0.replace(".", "\\.")}\\n`));
  assert.ok(b.frequency.counts.length > 0);
  assert.ok(wasm.files.some((f) => f.name.includes("_0B_Boot_Output")));
  void seen;
});

test("same samples with file no. 11 after step 3a, detailed, normal curves", () => {
  const inputs = [source("tests/golden/mite4/cohort.txt"), source("tests/golden/mite4_bootstrap/life_10A.txt"),
    source("tests/golden/mite4_bootstrap/life_11.txt")];
  const { wasm } = run(inputs,
    { dataFile: "cohort.txt", flow: true, sasd10a: "life_10A.txt",
      bootstrap: { mode: "same", file11: "life_11.txt", detailed: true, normalCurves: true } },
    ["cohort.txt", "--flow", "--sasd10a", "life_10A.txt", "--bootstrap", "same", "--file11", "life_11.txt",
      "--detailed", "--normal-curves"]);
  assert.equal(wasm.result.steps.length, 1);
  assert.ok(wasm.result.bootstrap.qpText.length > 0);
  assert.ok(wasm.result.charts.px.length > 0);
});

test("step 3 with the example's file 10A read as file no. 10, then the stable tables", () => {
  const inputs = [source("examples/ladybird.txt"), source("examples/ladybird-lifetable-10A.txt")];
  run(inputs, { dataFile: "ladybird.txt", sasd10a: "ladybird-lifetable-10A.txt", stableTables: true },
    ["ladybird.txt", "--sasd10a", "ladybird-lifetable-10A.txt", "--stable-tables"]);
});

test("the bootstrap reports progress and stops, keeping nothing, when the progress answers true", () => {
  const calls = [];
  const wasm = runCommand(core, "run", [source("examples/ladybird.txt")],
    { dataFile: "ladybird.txt", bootstrap: { mode: "own", replicates: 5000, seed: "1" } },
    (done, total) => { calls.push([done, total]); return done >= 2000; });
  assert.equal(wasm.result.ok, false);
  assert.equal(wasm.result.cancelled, true);
  assert.ok(calls.length >= 2 && calls.every(([, t]) => t === 5000), JSON.stringify(calls));
  assert.deepEqual(wasm.files.map((f) => f.name), []);
});

test("a comparison of two treatments writes kolmar-cli's three files", () => {
  const inputs = [source("examples/ladybird.txt"), renamed("tests/golden/mite4/cohort.txt", "mite4.txt")];
  const progress = [];
  const wasm = runCommand(core, "compare", inputs,
    { dataFiles: ["ladybird.txt", "mite4.txt"], replicates: 200, seed: "99" }, (d, t) => { progress.push([d, t]); });
  assert.equal(wasm.result.ok, true, JSON.stringify(wasm.result));
  const native = runCli(["compare", "ladybird.txt", "mite4.txt", "--replicates", "200", "--seed", "99"], inputs);
  assert.equal(native.status, 0, native.stderr);
  assertSameFiles(wasm.files, native.files);
  assert.equal(wasm.files.length, 3);
  assert.ok(wasm.result.letters.length > 0 && wasm.result.pairs.length > 0);
  assert.deepEqual(progress.at(-1), [400, 400]);
});

test("the data-file tools write kolmar-cli's new data files", () => {
  const data = source("examples/ladybird.txt");
  const cases = [
    ["group", { dataFile: "ladybird.txt", start: "1", end: "2", name: "Young" },
      ["group", "ladybird.txt", "--start", "1", "--end", "2", "--name", "Young"]],
    ["rescale", { dataFile: "ladybird.txt", multiplier: "0.01" }, ["rescale", "ladybird.txt", "--multiplier", "0.01"]],
    ["split", { dataFile: "ladybird.txt", factor: "2" }, ["split", "ladybird.txt", "--factor", "2"]],
  ];
  for (const [command, options, args] of cases) {
    const wasm = runCommand(core, command, [data], options);
    assert.equal(wasm.result.ok, true, `${command}: ${JSON.stringify(wasm.result)}`);
    const native = runCli(args, [data]);
    assert.equal(native.status, 0, native.stderr);
    assertSameFiles(wasm.files, native.files);
    assert.ok(wasm.files.some((f) => f.name === wasm.result.written), command);
  }
});

test("a malformed data file gives kolmar-cli's title, text and place, and writes nothing", () => {
  const bad = { name: "broken.txt", bytes: Buffer.from(fs.readFileSync(path.join(sourceDir, "examples/ladybird.txt"), "latin1")
    .replace(/\r\n40\r\n/, "\r\nforty\r\n"), "latin1") };
  const cases = [
    ["run", { dataFile: "broken.txt" }, ["run", "broken.txt"]],
    ["check", { dataFile: "broken.txt" }, ["check", "broken.txt"]],
    ["run", { dataFile: "garbage.txt" }, ["run", "garbage.txt"], { name: "garbage.txt", bytes: Buffer.from("x\r\n") }],
  ];
  for (const [command, options, args, input = bad] of cases) {
    const wasm = runCommand(core, command, [input], options);
    const native = runCli(args, [input]);
    assert.equal(native.status, 3, native.stderr);
    assert.equal(wasm.result.ok, false);
    const m = wasm.result.message;
    assert.ok(m, JSON.stringify(wasm.result));
    assert.equal(native.stderr, `${m.title}\n${m.text}\n${m.where ? m.where + "\n" : ""}`);
    assert.deepEqual(wasm.files, []);
    assert.deepEqual(native.files, []);
  }
});

// The tables of the desktop's results window come with every run: the texts
// of the core's result tables, the tab-separated text that "Copy" gives and
// the CSV bytes the desktop saves. A stage name in single-byte text shows
// its letter and stays one byte in the CSV file, as on the desktop.
test("a run returns the result tables: their cells, copied text and CSV bytes", () => {
  const text = fs.readFileSync(path.join(sourceDir, "examples/ladybird.txt"), "latin1");
  const lines = text.split("\r\n");
  for (let k = 5; k <= 8; ++k) lines[k] = lines[k].replace(/(^|,)L1(?=,|$)/, "$1L\u00e9");
  const data = { name: "accent.txt", bytes: Buffer.from(lines.join("\r\n"), "latin1") };
  const wasm = runCommand(core, "run", [data], { dataFile: "accent.txt" });
  assert.equal(wasm.result.ok, true, JSON.stringify(wasm.result));
  const { pages, stageMeans, shownPage } = wasm.result.tables;
  assert.equal(shownPage, 10);
  assert.deepEqual(pages.map((p) => p.caption), ["Matrix S", "Matrix G", "Matrix D", "Matrix C", "Consumption",
    "Stage mean", "&l(x): survival rate", "&c(x): age-specific ", "k(x)=c(x)*l(x)", " Mean consumption"]);
  assert.deepEqual(pages.map((p) => p.label).slice(6), ["l(x): survival rate", "c(x): age-specific", "k(x)=c(x)*l(x)", "Mean consumption"]);
  assert.deepEqual(pages.map((p) => p.accessKey).slice(5, 9), ["", "l", "c", ""]);
  assert.equal(pages[8].fileName, "k(x)=c(x)_l(x)");
  assert.equal(stageMeans.caption, "Mean of stage");
  assert.equal(stageMeans.title, "Table of stage means and SEs");
  assert.match(stageMeans.heading, /^Ladybird beetle.*\(details in accent_00_Basic_Output\.txt\)$/);
  // The page's tables and charts name the stages in full, as the data file does.
  assert.deepEqual(pages[0].rows[0], ["Age", "Egg", "L\u00e9", "L2", "L3", "L4", "Pupa", "Female", "Male"]);
  assert.deepEqual(wasm.result.charts.stages, pages[0].rows[0].slice(1));
  for (const t of [...pages, stageMeans]) {
    const width = t.rows[0].length;
    assert.ok(t.rows.every((r) => r.length === width), t.label);
    // Copy and CSV give the full value behind a rounded cell.
    const whole = t.rows.map((r, i) => r.map((c, j) => t.full[i][j] || c));
    assert.equal(t.tsv, whole.map((r) => r.join("\t")).join("\n") + "\n", t.label);
    const csv = whole.map((r) => r.map((c) => (/[",\r\n]/.test(c) ? `"${c.replace(/"/g, '""')}"` : c)).join(",")).join("\r\n") + "\r\n";
    assert.deepEqual(Buffer.from(t.csv), Buffer.from(csv, "latin1"), t.label);
  }
  // The values of the Basic Run's files: c(x,j) to 2 decimals, l(x) to 4.
  const cxj = Buffer.from(wasm.files.find((f) => f.name === "accent_1_Fig_Cxj.txt").bytes).toString("latin1").split("\r\n");
  const shown = pages[3].rows;
  assert.ok(shown.length > 80 && shown.length <= cxj.filter((l) => l.trim()).length - 1, `${shown.length} rows`);
  for (let x = 1; x < shown.length; ++x) {
    const values = cxj[x + 1].split(",").map(Number);
    assert.equal(shown[x][0], String(values[0]));
    shown[x].slice(1).forEach((c, j) => assert.ok(c === "-" ? values[j + 1] === 0
      : Math.abs(Number(c) - values[j + 1]) <= 0.005 * (1 + 1e-9), `c(${x - 1}, ${j + 1}) ${c} vs ${values[j + 1]}`));
  }
});

// The data file of one specific bootstrap sample, as kolmar-cli sample writes it.
test("the specific-sample data file is kolmar-cli's, byte for byte", () => {
  const data = source("examples/ladybird.txt");
  const record = { name: "record.txt", bytes: Buffer.from("\"Ladybird bootstrap\"\r\n\"A. User\"\r\n\"Lab\"\r\n\"Cohort\",40\r\n" +
    "\"Sample size\",40\r\n\"Sample no.\",17\r\n" + Array.from({ length: 40 }, (_, k) => 1 + ((k * 7) % 40)).join(",") + "\r\n" +
    "\"Lambda\",1.2\r\n\"r\",.18\r\n", "latin1") };
  const wasm = runCommand(core, "sample", [data, record], { dataFile: "ladybird.txt", record: "record.txt" });
  assert.equal(wasm.result.ok, true, JSON.stringify(wasm.result));
  const native = runCli(["sample", "ladybird.txt", "--record", "record.txt"], [data, record]);
  assert.equal(native.status, 0, native.stderr);
  assertSameFiles(wasm.files, native.files);
  assert.equal(native.stdout, `${wasm.result.written}\n`);
  const same = runCommand(core, "sample", [data], { dataFile: "ladybird.txt", record: "ladybird.txt" });
  assert.equal(same.result.ok, false);
  assert.deepEqual(same.files, []);
});

// The page's numbers are the core's texts: the charts' values as the data
// files print them (at most 15 significant digits), the full stage names of
// the data file, and step 1's sex counts.
test("a run's chart values come with the core's text of each; check gives the counts and the full stage names", () => {
  const data = source("examples/ladybird.txt");
  const wasm = runCommand(core, "run", [data], { dataFile: "ladybird.txt" });
  const c = wasm.result.charts;
  const cxj = Buffer.from(wasm.files.find((f) => f.name === "ladybird_1_Fig_Cxj.txt").bytes).toString("latin1").split("\r\n");
  for (let x = 0; x <= c.maxAge; ++x) {
    const fields = cxj[x + 2].split(",");
    c.text.cxj.forEach((col, j) => {
      const file = fields[j + 1].trim();
      assert.equal(col[x].replace(/^(-?)0\./, "$1."), file, `c(${x}, ${j + 1})`);
    });
  }
  for (const key of ["sxj", "gxj", "dxj", "cxj"])
    for (const col of c.text[key]) for (const t of col) assert.ok(t === "-" || t.replace(/\D/g, "").replace(/^0+/, "").length <= 15, t);
  // Each chart's titles are the core's, as the desktop draws them.
  assert.deepEqual(c.titles.sxj, { title: "Survival rate to each age-stage group", yTitle: "S(i,j)", xTitle: "age" });
  assert.equal(c.titles.lxcx.title, "Age-specific net consumption");
  assert.ok(c.titles.zj.title.startsWith("Stage net predation rate\n"));
  assert.equal(c.titles.px, undefined); // P(x) after step 3 or 3a only
  assert.equal(core.numberText(2770.699999999999), "2770.7");
  assert.equal(core.roundedNumberText(70.19125, 4), "70.1912");
  const check = runCommand(core, "check", [data], { dataFile: "ladybird.txt" });
  const native = runCli(["check", "ladybird.txt"], [data]);
  for (const [key, count] of [["females", check.result.females], ["males", check.result.males], ["ntype", check.result.ntype]])
    assert.ok(native.stdout.includes(String(count)), `${key} ${count}: ${native.stdout}`);
  assert.equal(check.result.stages.length, check.result.stageCount + 1);
  assert.deepEqual(check.result.stages, c.stages);
});

test("B as typed is checked by the session's rule: the page's core and kolmar-cli refuse it with one text", () => {
  const data = source("examples/ladybird.txt");
  const text = "B must be a whole number from 2 to 100000";
  for (const replicates of ["abc", "2.5", "0", 2.5, 0, "100001"]) {
    const wasm = runCommand(core, "run", [data], { dataFile: "ladybird.txt", bootstrap: { mode: "own", replicates, seed: "1" } });
    assert.equal(wasm.result.ok, false, String(replicates));
    assert.equal(wasm.result.failure, text, String(replicates));
    assert.deepEqual(wasm.files, [], String(replicates));
    const compare = runCommand(core, "compare", [data, renamed("tests/golden/mite4/cohort.txt", "mite4.txt")],
      { dataFiles: ["ladybird.txt", "mite4.txt"], replicates, seed: "1" });
    assert.equal(compare.result.failure, text, String(replicates));
  }
  for (const replicates of ["abc", "2.5", "0"]) {
    const native = runCli(["run", "ladybird.txt", "--bootstrap", "own", "--replicates", replicates], [data]);
    assert.equal(native.status, 2, native.stderr);
    assert.equal(native.stderr.split("\n")[0], `--replicates: ${text}`);
  }
});

test("the session decides the bootstrap's samples from the steps of a run", () => {
  assert.equal(core.bootstrapSamples({}), "own");
  assert.equal(core.bootstrapSamples({ sameSamples: true }), "file11");
  assert.equal(core.bootstrapSamples({ sasd10a: "ladybird-lifetable-10A.txt" }), "file11");
  assert.equal(core.bootstrapSamples({ sasd: "x.txt", sameSamples: false }), "file11");
  assert.equal(core.bootstrapSamples({ fecundity: "ladybird-fecundity.txt" }), "lifeTable");
  assert.deepEqual({ ...core.bootCounts() }, { low: 2, high: 100000, otherwise: 100000 });
});

test("the page's B default and range are the core's constants, written into the built page", (t) => {
  const built = path.join(sourceDir, "build-web/site/index.html");
  if (!fs.existsSync(built)) return t.skip("the page is not built (scripts/build-web.sh)");
  const page = fs.readFileSync(built, "utf8");
  const { low, high, otherwise } = core.bootCounts();
  assert.ok(!page.includes("{{"), "a placeholder is left");
  assert.match(page, new RegExp(`id="boot-b"[^>]*value="${otherwise}"`));
  assert.ok(page.includes(`B samples (${low} to ${high})`));
});
