// SPDX-License-Identifier: GPL-3.0-or-later
// The projection in the WebAssembly core against kolmar-cli: from eggs, the
// stable distribution and a release, without and with the bands of the
// bootstrap's samples, its three files are kolmar-cli's byte for byte; the
// figures and tables are the core's (rounded, every digit beside); the
// bands' progress reaches its total; a form's fault is the session's
// message and writes nothing.
import { test, before } from "node:test";
import assert from "node:assert/strict";
import { loadCore } from "./load-core.mjs";
import { runCommand } from "../src/core-session.js";
import { assertSameFiles, runCli, source } from "./cli-files.mjs";

let core;

before(async () => {
  core = await loadCore();
});

const data = source("examples/ladybird.txt");
const eggs = source("examples/ladybird-fecundity.txt");
const base = { dataFile: "ladybird.txt", fecundity: "ladybird-fecundity.txt" };
const isProjection = (f) => f.name.startsWith("ladybird_0P");

function project(projection, progress) {
  const r = runCommand(core, "project", [data, eggs], { ...base, projection }, progress);
  return { ...r, files: r.files.filter(isProjection) };
}

function cli(args) {
  const r = runCli(["run", "ladybird.txt", "--fecundity", "ladybird-fecundity.txt", ...args], [data, eggs]);
  assert.equal(r.status, 0, r.stderr);
  return { ...r, files: r.files.filter(isProjection) };
}

test("the projection's files are kolmar-cli's, from each start", () => {
  const cases = [
    [{ horizon: "90" }, ["--project", "90"]],
    [{ horizon: "45.5", start: "stable", size: "250" }, ["--project", "45.5", "--project-start", "stable", "--project-size", "250"]],
    [{ horizon: "60", start: "release", females: "5", males: "3" },
      ["--project", "60", "--project-start", "release", "--project-females", "5", "--project-males", "3"]],
  ];
  for (const [projection, args] of cases) {
    const wasm = project(projection);
    assert.equal(wasm.result.ok, true, JSON.stringify(wasm.result));
    assert.equal(wasm.files.length, 3);
    const native = cli(args);
    assertSameFiles(wasm.files, native.files);
    const p = wasm.result.projection;
    assert.deepEqual(p.files.map((f) => f.replace(/^.*\//, "")).sort(), wasm.files.map((f) => f.name));
    assert.ok(native.stdout.includes(`Projection from ${p.start}\n`), native.stdout);
    assert.ok(native.stdout.includes(`N at day ${p.day}: ${p.figures[1].value}\n`), `${p.figures[1].value} in ${native.stdout}`);
    assert.equal(p.B, undefined);
    assert.equal(p.charts.days.length, p.charts.N.values.length);
    assert.equal(p.charts.Nj.length, p.charts.stages.length);
  }
});

test("the bands of the bootstrap's samples: kolmar-cli's files, the progress to its total", () => {
  const progress = [];
  const wasm = project({ horizon: "90", bands: true, samples: "300", seed: "2025" }, (d, t) => { progress.push([d, t]); });
  assert.equal(wasm.result.ok, true, JSON.stringify(wasm.result));
  const native = cli(["--bootstrap", "same", "--replicates", "300", "--seed", "2025", "--project", "90",
    "--project-samples", "300"]);
  assertSameFiles(wasm.files, native.files);
  const p = wasm.result.projection;
  assert.equal(p.B, 300);
  assert.equal(p.seed, "2025");
  assert.ok(native.stdout.includes(`95% band of N at day 90: ${p.figures[1].band}\n`), native.stdout);
  assert.deepEqual(progress.at(-1), [300, 300]);
  for (const key of ["N", "C", "cumulative"]) assert.equal(p.charts[key].bands.length, 3);

  // The tables: rounded cells shown, every digit in the tooltip, Copy and CSV.
  const [every, byStage, consumption] = p.tables;
  assert.deepEqual(p.tables.map((t) => t.label), ["Every 10 days", "By stage", "Consumption"]);
  assert.deepEqual(every.rows[0].slice(0, 5), ["Day", "N(t)", "N(t) 2.5%", "N(t) 50%", "N(t) 97.5%"]);
  assert.equal(every.rows.length, 1 + 10);
  assert.equal(byStage.rows.length, 1 + 91);
  const last = byStage.rows.length - 1;
  assert.equal(byStage.rows[last].at(-1), p.figures[1].value);
  assert.ok(byStage.full[last].at(-1).length > byStage.rows[last].at(-1).length);
  assert.equal(byStage.tsv.split("\n")[last].split("\t").at(-1), byStage.full[last].at(-1));
  assert.ok(Buffer.from(consumption.csv).toString("latin1").startsWith("Day,t,C(t),C(t) per day,Cumulative C\r\n"));
});

test("faults of the form: the session's message, nothing written", () => {
  const faults = [
    [{ horizon: "ninety" }, "The horizon of the projection must be a number of days greater than 0."],
    [{ horizon: "0" }, "The horizon of the projection must be a number of days greater than 0."],
    [{ horizon: "90", size: "-1" }, "The number N0 the projection starts from must be a number greater than 0."],
    [{ horizon: "90", start: "release" }, "A release needs at least one female or male: both numbers released are 0."],
    [{ horizon: "90", bands: true, samples: "1", seed: "1" }, "The number of samples of the bands must be 2 to 100000."],
  ];
  for (const [projection, message] of faults) {
    const r = runCommand(core, "project", [data, eggs], { ...base, projection });
    assert.equal(r.result.ok, false, JSON.stringify(projection));
    assert.equal(r.result.failure, message);
    assert.deepEqual(r.files, []);
  }
});
