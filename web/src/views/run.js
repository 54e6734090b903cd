// SPDX-License-Identifier: GPL-3.0-or-later
// Step 1 (the data file), the Basic Run, steps 3 / 3a, the bootstrap and the
// specific-sample file. The core keeps nothing between commands, so each of
// them runs the whole sequence again with the answers given so far, as the
// desktop would have run it, reading the chosen files anew; its files join
// the list of output files under the step that asked for them.
import { $, allow, BUSY, model, readFile, render, say, wholeNumber } from "../state.js";
import { addTable, clearResults, showCharts, showFrequency, showHeadline } from "./results.js";
import { addFiles, dropFiles } from "./files.js";
import { clearResultTables, showResultTables } from "./tables.js";
import { initSession, saveSession } from "./session.js";
import { clearLifeTable, showLifeTable } from "./lifetable.js";

let client;

const STEP_NAMES = { sasd: "Step 3", sasd10a: "Step 3a", fecundity: "the life table" };

export function baseOptions() {
  return { dataFile: model.data.name, timeUnit: $("time-unit").value, flow: $("flow").checked };
}

// The files a run needs, read from disk now.
async function inputsOf(options) {
  const list = [await readFile(model.data.file)];
  if (options.sasd || options.sasd10a) list.push(await readFile(model.sasd));
  // A run after the life table reads the fecundity file that table was made from.
  if (options.fecundity) list.push(await readFile(options.fecundity === model.fecundity?.name ? model.fecundity : model.fecundityUsed));
  if (options.bootstrap?.file11) list.push(await readFile(model.file11));
  return list;
}

// Runs one command of the worker with fresh inputs; its message goes to box.
export async function command(name, options, box, inputs, onProgress, quiet = false) {
  if (client.busy) { say(box, { ok: false, failure: BUSY }); return null; }
  let files;
  try {
    files = await inputs();
  } catch (e) {
    say(box, { ok: false, failure: e.message });
    return null;
  }
  render();
  const r = client.run(name, files, options, onProgress);
  render();
  const done = await r;
  render();
  if (!(quiet && done.result.ok)) say(box, done.result);
  return done.result.ok ? done : null;
}

export async function go(options, box, group, onProgress) {
  $("status").textContent = "Running…";
  const started = performance.now();
  const done = await command("run", options, box, () => inputsOf(options), onProgress);
  $("status").textContent = "";
  if (!done) { render(); return null; }
  const { result, files } = done;
  $("status").textContent = `${group} of ${model.data.name} done in ${((performance.now() - started) / 1000).toFixed(2)} s.`;
  document.body.dataset.lastRun = String(Date.now());
  model.basicRun = true;
  model.lastRun = options;
  // A message of another step is about a run before this one.
  for (const id of ["message", "step-message", "lifetable-message", "boot-message"]) if (id !== box) say(id, null);
  if (!options.bootstrap && model.bootstrap && !$("boot-result").querySelector(".earlier")) {
    const note = document.createElement("p");
    note.className = "earlier hint";
    note.textContent = `These are the results of the bootstrap run before this ${group}; its files stay in the list below.`;
    $("boot-result").prepend(note);
  }
  showHeadline(result.headline, `${model.data.name} (time unit ${options.timeUnit} day${options.timeUnit === "1" ? "" : "s"})`);
  showCharts(result.charts);
  showResultTables(result.tables);
  addFiles(files, group);
  render();
  saveSession();
  return result;
}

// What step 1 found in the file: its counts and stage names.
async function summarise() {
  const d = model.data;
  const done = await command("check", { dataFile: d.name, timeUnit: $("time-unit").value }, "message",
    async () => [await readFile(d.file)], null, true);
  if (model.data !== d) return;
  d.summary = done ? done.result : null;
  d.checked = true;
  render();
}

// Another data file: what depended on the one before goes, with a line that says so.
async function setData(file) {
  // The running command belongs to the data file chosen before.
  if (client.busy) { say("message", { ok: false, failure: BUSY }); return; }
  const before = model.data;
  const lost = [];
  if (model.basicRun) lost.push("its results");
  if (model.sasd) lost.push("the file no. 10 / 10A");
  if (model.file11) lost.push("the file no. 11");
  if (model.fecundity) lost.push("the fecundity file");
  if (model.files.some((f) => f.group !== "Comparison")) lost.push("its output files");
  model.data = { file, name: file.name, size: file.size, summary: null };
  model.basicRun = false;
  model.step = null;
  model.bootstrap = false;
  model.sasd = model.file11 = model.record = model.lastRun = model.fecundity = model.fecundityUsed = null;
  for (const id of ["sasd-file", "file11", "record-file", "fecundity-file"]) $(id).value = "";
  dropFiles((g) => g === "Comparison");
  clearResults();
  clearResultTables();
  clearLifeTable();
  for (const id of ["step-result", "boot-result"]) $(id).replaceChildren();
  for (const id of ["message", "step-message", "lifetable-message", "boot-message", "tool-message", "sample-message"]) say(id, null);
  $("status").textContent = "";
  if (before && before.name !== file.name || before && lost.length)
    say("message", { notice: `${file.name} replaces ${before.name}${lost.length ? `: ${[lost.slice(0, -1).join(", "), lost.at(-1)].filter(Boolean).join(" and ")} ${lost.length > 1 ? "were" : "was"} cleared.` : "."}` });
  render();
  await summarise();
  saveSession();
}

function stepOptions() {
  const o = baseOptions();
  o[$("sasd-kind").value] = model.sasd.name;
  o.stableTables = $("stable-tables").checked;
  return o;
}

export function showStep(result) {
  const box = $("step-result");
  box.replaceChildren();
  for (const s of result.steps ?? []) {
    const p = document.createElement("p");
    p.textContent = s.message;
    box.append(p);
  }
}

// Progress of a run of B replicates per treatment (n treatments).
export function bootProgress(bar, label, perTreatment = null) {
  return (m) => {
    $(bar).value = m.total ? m.done / m.total : 0;
    const left = m.left > 0 ? `, about ${Math.ceil(m.left)} s left` : "";
    if (!perTreatment) { $(label).textContent = `${m.done} of ${m.total} replicates${left}`; return; }
    const n = perTreatment.length, B = m.total / n;
    const k = Math.min(n - 1, Math.floor(m.done / B));
    $(label).textContent = `Treatment ${k + 1} of ${n} (${perTreatment[k]}): ${m.done - k * B} of ${B} replicates${left}`;
  };
}

// Whether the bootstrap will use the life table's samples: always after
// step 3 or 3a or the life table, as the desktop does; otherwise as chosen.
export const sameSamples = () => model.step !== null || $("boot-same").checked;

async function runBootstrap() {
  const box = "boot-message";
  const same = sameSamples();
  const o = model.step ? { ...model.lastRun } : baseOptions();
  delete o.bootstrap;
  if (model.step === "fecundity") {
    // Kolmar draws the samples of the life table and the consumption itself.
    const B = wholeNumber("boot-b", "B");
    if (B.error) { say(box, { ok: false, failure: B.error }); return; }
    o.bootstrap = { mode: "same", replicates: B.value, seed: $("boot-seed").value.trim(), detailed: $("boot-detailed").checked, normalCurves: $("boot-normal").checked };
  } else if (same) {
    o.bootstrap = { mode: "same", file11: model.file11.name, detailed: $("boot-detailed").checked, normalCurves: $("boot-normal").checked };
  } else {
    const B = wholeNumber("boot-b", "B");
    if (B.error) { say(box, { ok: false, failure: B.error }); return; }
    let n = { value: 0 };
    if ($("boot-n").value.trim()) n = wholeNumber("boot-n", "The sample size n");
    if (n.error) { say(box, { ok: false, failure: n.error }); return; }
    o.bootstrap = { mode: "own", replicates: B.value, sampleSize: n.value, seed: $("boot-seed").value.trim(), detailed: $("boot-detailed").checked };
  }
  say(box, null);
  $("boot-progress-row").hidden = false;
  $("boot-progress").value = 0;
  $("boot-progress-text").textContent = "Starting…";
  try {
    const r = await go(o, box, "Bootstrap", bootProgress("boot-progress", "boot-progress-text"));
    if (!r) return;
    model.bootstrap = true;
    model.lifeTableSeed = r.lifeTable ? r.bootstrap.seed : null;
    if (r.lifeTable) showLifeTable(r.lifeTable);
    else if (r.steps?.length) showStep(r);
    const b = r.bootstrap;
    const out = $("boot-result");
    out.replaceChildren();
    const p = document.createElement("p");
    p.textContent = `${model.data.name}: ${b.seed ? `Random seed = ${b.seed}${r.lifeTable ? ", the same samples for the life table and the consumption" : ""}. ` : "the life table's samples. "}B = ${b.B}. Bootstrap mean of C0: ${b.meanC0}; SE: ${b.seC0}.` +
      (b.qpText ? ` Transf. rate (Qp): ${b.qpText}. Conversion rate (Pc): ${b.pcText}.` : "");
    out.append(p);
    addTable("Bootstrap: mean, SE and 95% intervals", "bootstrap_intervals",
      ["Parameter", "Estimate", "Mean", "SE", "Percentile", "BCa"],
      b.intervals.map((v) => [v.name, v.text.estimate, v.text.mean, v.text.se, v.percentile.text, v.bca.text]), out);
    const charts = document.createElement("div");
    charts.className = "charts";
    out.append(charts);
    showFrequency(b.frequency, charts, out);
  } finally {
    $("boot-progress-row").hidden = true;
    render();
  }
}

// The controls of these steps, drawn from the model.
export function renderRun() {
  const d = model.data;
  const busy = client.busy ? BUSY : null;
  const s = d?.summary;
  $("data-summary").textContent = !d ? "No data file is chosen yet."
    : `${d.name} (${d.size} bytes)` + (s ? `: ${s.cohort} individuals, ${s.females} females, ${s.males} males and ${s.ntype} of type N (died before the adult stage); stages ${s.stages.slice(0, -2).join(", ")}, then the adults.`
      : d.checked ? ": it did not pass the checks of step 1 (the message below says where)." : ".");
  allow("basic-run", !d ? "Choose a data file first." : busy);
  for (const id of ["view-results", "view-steps", "view-bootstrap"]) $(id).hidden = !model.basicRun;
  allow("run-step", !model.basicRun ? "Run the Basic Run first." : !model.sasd ? "Choose the file no. 10 or 10A first." : busy);
  const forced = model.step !== null;
  const drawn = model.step === "fecundity"; // Kolmar draws the same samples itself
  if (forced) $("boot-same").checked = true;
  $("boot-own").disabled = forced;
  const why = $("boot-mode-why");
  why.textContent = drawn ? "After the life table Kolmar draws each sample itself, the same individuals for the life table and the consumption: give B and the seed; every sample holds the whole cohort."
    : forced ? `After ${STEP_NAMES[model.step]} the bootstrap uses the life table's samples of file no. 11, as on the desktop.` : "";
  why.hidden = !forced;
  const same = sameSamples();
  for (const id of ["boot-b", "boot-n", "boot-seed"]) {
    const fixed = same && !(drawn && id !== "boot-n");
    $(id).disabled = fixed;
    $(id).title = !fixed ? "" : drawn ? "Every sample holds the whole cohort." : "The life table's samples fix B and n.";
  }
  $("file11").disabled = !same || drawn;
  $("file11").title = drawn ? "Kolmar draws the samples itself: no file no. 11 is read." : same ? "" : "Only for the life table's samples.";
  $("boot-normal").disabled = !forced;
  $("boot-normal").title = forced ? "" : "Normal curves need step 3 or 3a.";
  allow("run-bootstrap", !model.basicRun ? "Run the Basic Run first." : same && !drawn && !model.file11 ? "Choose the life table's file no. 11 first." : busy);
  allow("run-sample", !d ? "Choose a data file first." : !model.record ? "Choose the sample record first." : busy);
}

export function initRun(c) {
  client = c;
  const drop = $("drop");
  const input = $("data-file");
  // Choosing the same file again is a new choice: it is read again.
  input.onclick = () => { input.value = ""; };
  input.onchange = () => input.files[0] && setData(input.files[0]);
  // A drop anywhere on the page (outside the comparison's pickers) is a new data file.
  window.addEventListener("dragover", (e) => {
    if (e.target.closest?.("input[type=file]")) return;
    e.preventDefault();
    drop.classList.add("over");
  });
  window.addEventListener("dragleave", (e) => { if (!e.relatedTarget) drop.classList.remove("over"); });
  window.addEventListener("drop", (e) => {
    if (e.target.closest?.("input[type=file]")) return;
    e.preventDefault();
    drop.classList.remove("over");
    const f = e.dataTransfer?.files[0];
    if (f) setData(f);
  });
  drop.onkeydown = (e) => { if (e.key === "Enter" || e.key === " ") { e.preventDefault(); input.click(); } };
  $("time-unit").onchange = () => model.data && summarise();

  $("basic-run").onclick = async () => {
    $("step-result").replaceChildren();
    clearLifeTable();
    const r = await go(baseOptions(), "message", "Basic Run");
    if (r) model.step = null;
    render();
  };

  $("sasd-file").onchange = (e) => { model.sasd = e.target.files[0] ?? null; say("step-message", null); render(); };
  $("run-step").onclick = async () => {
    const kind = $("sasd-kind").value;
    const r = await go(stepOptions(), "step-message", STEP_NAMES[kind]);
    if (!r) return;
    model.step = kind;
    clearLifeTable();
    showStep(r);
    render();
  };

  const seed = $("boot-seed");
  if (!seed.value) seed.value = String(Date.now() % 4294967296);
  $("file11").onchange = (e) => { model.file11 = e.target.files[0] ?? null; render(); };
  for (const r of document.querySelectorAll("input[name=boot-mode]")) r.onchange = render;
  $("run-bootstrap").onclick = runBootstrap;
  $("boot-cancel").onclick = () => client.cancel();

  initSession(setData);
  $("record-file").onchange = (e) => { model.record = e.target.files[0] ?? null; render(); };
  $("run-sample").onclick = async () => {
    const options = { dataFile: model.data.name, record: model.record.name };
    const done = await command("sample", options, "sample-message", async () =>
      (options.record === options.dataFile ? [await readFile(model.data.file)] : [await readFile(model.data.file), await readFile(model.record)]));
    if (!done) return;
    addFiles(done.files, "Specific sample");
    say("sample-message", { notice: `Written: ${done.files.map((f) => f.name).join(", ")}` });
    render();
  };
}
