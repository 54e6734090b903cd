// SPDX-License-Identifier: GPL-3.0-or-later
// Step 1 (the data file), the Basic Run, steps 3 / 3a, the life table's
// template and run (shown by views/lifetable.js), the bootstrap and the
// specific-sample file. The core keeps nothing between commands, so each of
// them runs the whole sequence again with the answers given so far, as the
// desktop would have run it, reading the chosen files anew; its files join
// the list of output files under the step that asked for them.
import { $, allow, BUSY, download, model, readFile, render, say } from "../state.js";
import { addTable, clearResults, intervalRows, showCharts, showFrequency, showHeadline, showStep } from "./results.js";
import { addFiles, dropFiles } from "./files.js";
import { clearResultTables, showResultTables } from "./tables.js";
import { initSession, saveSession } from "./session.js";
import { addPicker, initDrops, renderPickers } from "./pickers.js";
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
  if (options.fecundity) list.push(await readFile(options.bootstrap && model.step === "fecundity" ? model.fecundityUsed : model.fecundity));
  if (options.bootstrap?.file11) list.push(await readFile(model.file11));
  return list;
}

// The session's text for each typed answer it refuses, in the order given
// (none: every answer is taken): {replicates, sampleSize} as typed.
export async function answerFaults(answers) {
  const { result } = await client.run("answerFaults", [], answers);
  return Object.keys(answers).map((k) => result[k]).filter(Boolean);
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

// The result blocks each run shows, by the message box of its button.
const BLOCKS = { message: ["view-results", "view-tables"], "step-message": ["step-result"],
  "lifetable-message": ["lifetable-result"], "boot-message": ["boot-result"] };

// Marks a block that shows an earlier run's results as such (nothing when
// it is empty): a line first that says why, the results below it dimmed.
export function markEarlier(id, why) {
  const block = $(id);
  block.querySelector(":scope > .earlier")?.remove();
  const shown = [...block.children].some((c) => c.tagName !== "H2" && (c.childElementCount > 0 || c.textContent));
  if (!shown) return;
  const note = document.createElement("p");
  note.className = "earlier";
  note.textContent = why;
  const heading = block.querySelector(":scope > h2");
  if (heading) heading.after(note);
  else block.prepend(note);
  block.classList.add("stale");
}

// A block that shows the run just done.
function markCurrent(id) {
  $(id).querySelector(":scope > .earlier")?.remove();
  $(id).classList.remove("stale");
}

async function go(options, box, group, onProgress) {
  $("status").textContent = "Running…";
  const started = performance.now();
  for (const id of BLOCKS[box] ?? []) if (box === "boot-message")
    markEarlier(id, `These are the results of the bootstrap before this one, which is running now.`);
  const done = await command("run", options, box, () => inputsOf(options), onProgress);
  $("status").textContent = "";
  if (!done) {
    // The bootstrap of the life table shown is the life table's too.
    const blocks = box === "message" ? Object.values(BLOCKS).flat()
      : box === "lifetable-message" && model.step === "fecundity" ? [...BLOCKS[box], "boot-result"] : BLOCKS[box] ?? [];
    for (const id of blocks)
      markEarlier(id, `These are the results of the run before: this ${group} did not complete (see the message above).`);
    render();
    return null;
  }
  for (const id of BLOCKS[box] ?? []) markCurrent(id);
  const { result, files } = done;
  $("status").textContent = `${group} of ${model.data.name} done in ${((performance.now() - started) / 1000).toFixed(2)} s.`;
  document.body.dataset.lastRun = String(Date.now());
  model.basicRun = true;
  model.lastRun = options;
  // A message of another step is about a run before this one.
  for (const id of ["message", "step-message", "lifetable-message", "boot-message"]) if (id !== box) say(id, null);
  if (!options.bootstrap && model.bootstrap && !$("boot-result").querySelector(".earlier"))
    markEarlier("boot-result", `These are the results of the bootstrap run before this ${group}; its files stay in the list below.`);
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

// What another data file clears: what depended on the one before.
function lostWithData() {
  const lost = [];
  if (model.basicRun) lost.push("its results");
  if (model.sasd) lost.push("the file no. 10 / 10A");
  if (model.file11) lost.push("the file no. 11");
  if (model.fecundity) lost.push("the fecundity file");
  if (model.files.some((f) => f.group !== "Comparison")) lost.push("its output files");
  return lost;
}
const listed = (items) => [items.slice(0, -1).join(", "), items.at(-1)].filter(Boolean).join(" and ");

// Another data file: what depended on the one before goes, with a line that says so.
async function setData(file) {
  // The running command belongs to the data file chosen before.
  if (client.busy) { say("message", { ok: false, failure: BUSY }); return; }
  const before = model.data;
  const lost = lostWithData();
  model.data = { file, name: file.name, size: file.size, summary: null };
  model.basicRun = false;
  model.step = null;
  model.bootstrap = false;
  model.sasd = model.file11 = model.record = model.lastRun = model.fecundity = model.fecundityUsed = null;
  dropFiles((g) => g === "Comparison");
  clearResults();
  clearResultTables();
  clearLifeTable();
  for (const id of ["step-result", "boot-result"]) $(id).replaceChildren();
  for (const id of ["message", "step-message", "lifetable-message", "boot-message", "tool-message", "sample-message"]) say(id, null);
  $("status").textContent = "";
  if (before && before.name !== file.name || before && lost.length)
    say("message", { notice: `${file.name} replaces ${before.name}${lost.length ? `: ${listed(lost)} ${lost.length > 1 ? "were" : "was"} cleared.` : "."}` });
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
  const refused = (text) => {
    say(box, { ok: false, failure: text });
    markEarlier("boot-result", "These are the results of the bootstrap before: the answers above were refused (see the message).");
  };
  const o = model.step ? { ...model.lastRun } : baseOptions();
  delete o.bootstrap;
  if (model.step === "fecundity") {
    // Kolmar draws the samples of the life table and the consumption itself.
    const B = $("boot-b").value.trim();
    const faults = await answerFaults({ replicates: B });
    if (faults.length) { refused(faults.join(" ")); return; }
    o.bootstrap = { mode: "same", replicates: Number(B), seed: $("boot-seed").value.trim(), detailed: $("boot-detailed").checked, normalCurves: $("boot-normal").checked };
  } else if (same) {
    o.bootstrap = { mode: "same", file11: model.file11.name, detailed: $("boot-detailed").checked, normalCurves: $("boot-normal").checked };
  } else {
    const B = $("boot-b").value.trim(), n = $("boot-n").value.trim();
    // Only the answers typed are checked: an empty n is the cohort size.
    const faults = await answerFaults(n ? { replicates: B, sampleSize: n } : { replicates: B });
    if (faults.length) { refused(faults.join(" ")); return; }
    o.bootstrap = { mode: "own", replicates: Number(B), sampleSize: n ? Number(n) : 0, seed: $("boot-seed").value.trim(), detailed: $("boot-detailed").checked };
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
    if (r.lifeTable) showLifeTable(r.lifeTable, r.steps);
    else if (r.steps?.length) showStep(r, $("step-result"), `${STEP_NAMES[model.step]} of ${model.data.name} with ${o[model.step]}`);
    const b = r.bootstrap;
    const out = $("boot-result");
    out.replaceChildren();
    const p = document.createElement("p");
    p.textContent = `${model.data.name}: ${b.seed ? `Random seed = ${b.seed}${r.lifeTable ? ", the same samples for the life table and the consumption" : ""}. ` : "the life table's samples. "}B = ${b.B}. Bootstrap mean of C0: ${b.meanC0}; SE: ${b.seC0}.` +
      (b.qpText ? ` Transf. rate (Qp): ${b.qpText}. Conversion rate (Pc): ${b.pcText}.` : "");
    out.append(p);
    addTable("Bootstrap: mean, SE and 95% intervals", "bootstrap_intervals",
      ["Parameter", "Estimate", "Mean", "SE", "Percentile", "BCa"],
      intervalRows(b.intervals), out);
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
  renderPickers();
}

// The life table's place after a run that replaced it: what replaced it and why.
function replacedLifeTable(run, fecundity) {
  const p = document.createElement("p");
  p.className = "earlier";
  p.textContent = `${run} replaced the life table of ${fecundity.name}: the bootstrap now follows ${run === "The Basic Run"
    ? "the Basic Run" : "that step"} and its file, not the life table. Choose "Life table" again to show it and to bootstrap it.`;
  $("lifetable-result").append(p);
}

// The life table's commands: the fecundity file's template, and the run.
function initLifeTableRun() {
  $("fecundity-template").onclick = async () => {
    const d = model.data;
    const done = await command("fecundityTemplate", { dataFile: d.name, timeUnit: $("time-unit").value }, "lifetable-message",
      async () => [await readFile(d.file)], null, true);
    if (!done) return;
    const file = done.files.find((f) => f.name === done.result.written) ?? done.files[0];
    download(file.name, file.bytes, "text/plain");
    addFiles(done.files, "Life table");
    say("lifetable-message", { notice: `${file.name} was downloaded: fill in each female's eggs and choose it above.` });
    render();
  };
  $("run-lifetable").onclick = async () => {
    const o = { ...baseOptions(), fecundity: model.fecundity.name, stableTables: $("lifetable-stable-tables").checked };
    const r = await go(o, "lifetable-message", "Life table");
    if (!r) return;
    model.step = "fecundity";
    model.fecundityUsed = model.fecundity;
    $("step-result").replaceChildren();
    showLifeTable(r.lifeTable, r.steps);
    render();
  };
}

export function initRun(c) {
  client = c;
  const drop = $("drop");
  addPicker("data-file", "The data file", {
    onFile: setData, current: () => model.data?.file,
    clears: (file) => {
      const lost = lostWithData();
      // While a command runs, the data file is refused (setData says why): nothing to ask.
      return model.data && lost.length && !client.busy ? { text: `${file.name} as the data file in place of ${model.data.name}?`,
        detail: `${listed(lost)} of ${model.data.name} will be cleared.`, answer: "Replace the data file" } : null;
    } });
  addPicker("sasd-file", "File no. 10 / 10A", {
    onFile: (f) => { model.sasd = f; say("step-message", null); render(); saveSession(); }, current: () => model.sasd,
    shown: () => model.basicRun });
  addPicker("file11", "File no. 11", {
    onFile: (f) => { model.file11 = f; say("boot-message", null); render(); }, current: () => model.file11,
    shown: () => model.basicRun });
  addPicker("record-file", "The sample record", {
    onFile: (f) => { model.record = f; say("sample-message", null); render(); }, current: () => model.record,
    shown: () => $("record-file").closest("details").open });
  initDrops();
  drop.onkeydown = (e) => { if (e.key === "Enter" || e.key === " ") { e.preventDefault(); $("data-file").click(); } };
  $("time-unit").onchange = () => model.data && summarise();

  $("basic-run").onclick = async () => {
    const r = await go(baseOptions(), "message", "Basic Run");
    if (r) {
      const lifeTable = model.step === "fecundity" ? model.fecundityUsed : null;
      model.step = null;
      $("step-result").replaceChildren();
      clearLifeTable();
      if (lifeTable) replacedLifeTable("The Basic Run", lifeTable);
    }
    render();
  };

  $("run-step").onclick = async () => {
    const kind = $("sasd-kind").value;
    const r = await go(stepOptions(), "step-message", STEP_NAMES[kind]);
    if (!r) {
      // A file 10A read as file no. 10 fails its checks: the choice to change is named.
      const box = $("step-message");
      if (kind === "sasd" && box.classList.contains("error") && box.querySelector("strong")) {
        const hint = document.createElement("p");
        hint.className = "hint";
        hint.textContent = `"The file is" says no. 10 (step 3): if ${model.sasd.name} is a file no. 10A, choose "no. 10A (step 3a)" there and run the step again.`;
        box.append(hint);
      }
      return;
    }
    const lifeTable = model.step === "fecundity" ? model.fecundityUsed : null;
    model.step = kind;
    clearLifeTable();
    if (lifeTable) replacedLifeTable(`${STEP_NAMES[kind]} with ${model.sasd.name}`, lifeTable);
    showStep(r, $("step-result"), `${STEP_NAMES[kind]} of ${model.data.name} with ${model.sasd.name}`);
    render();
  };

  const seed = $("boot-seed");
  if (!seed.value) seed.value = String(Date.now() % 4294967296);
  for (const r of document.querySelectorAll("input[name=boot-mode]")) r.onchange = render;
  $("run-bootstrap").onclick = runBootstrap;
  $("boot-cancel").onclick = () => client.cancel();

  initLifeTableRun();
  initSession(setData);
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
