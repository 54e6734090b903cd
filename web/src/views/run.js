// SPDX-License-Identifier: GPL-3.0-or-later
// The data file, the Basic Run, steps 3 / 3a and the bootstrap. The core
// keeps nothing between commands, so each of them runs the whole sequence
// again with the answers given so far, as the desktop would have run it, and
// its files replace the list of output files.
import { $, state, readFile, showMessage } from "../state.js";
import { showCharts, showFrequency, showHeadline, addTable, clearResults } from "./results.js";
import { showFiles } from "./files.js";
import { showResultTables, clearResultTables } from "./tables.js";

let client;

function baseOptions() {
  return { dataFile: state.data.name, timeUnit: $("time-unit").value, flow: $("flow").checked };
}

function inputs() {
  const list = [state.data];
  if (state.sasd) list.push(state.sasd);
  if (state.file11) list.push(state.file11);
  return list;
}

function stem() { return state.data.name.replace(/\.[^.]*$/, ""); }

async function go(options, onProgress) {
  $("status").textContent = "Running…";
  const started = performance.now();
  const { result, files } = await client.run("run", inputs(), options, onProgress);
  showMessage(result);
  if (!result.ok) {
    $("status").textContent = "";
    return null;
  }
  $("status").textContent = `Done in ${((performance.now() - started) / 1000).toFixed(2)} s.`;
  document.body.dataset.lastRun = String(Date.now());
  showHeadline(result.headline);
  showCharts(result.charts);
  showResultTables(result.tables, stem());
  for (const id of ["view-results", "view-steps", "view-bootstrap"]) $(id).hidden = false;
  showFiles(files, `${stem()}.zip`);
  state.lastRun = options;
  return result;
}

async function setData(file) {
  state.data = await readFile(file);
  state.sasd = state.file11 = state.lastRun = null;
  // The results of another file are not shown with this one.
  for (const id of ["view-results", "view-steps", "view-bootstrap"]) $(id).hidden = true;
  clearResults();
  clearResultTables();
  showFiles([], "");
  $("basic-run").disabled = false;
  $("status").textContent = `${state.data.name} (${state.data.bytes.length} bytes) is ready.`;
  $("message").hidden = true;
}

function stepOptions() {
  const o = baseOptions();
  if (state.sasd) {
    o[state.sasd.kind] = state.sasd.name;
    o.stableTables = $("stable-tables").checked;
  }
  return o;
}

function showStep(result) {
  const box = $("step-result");
  box.replaceChildren();
  for (const s of result.steps ?? []) {
    const p = document.createElement("p");
    p.textContent = s.message;
    box.append(p);
  }
}

function progressText(m) {
  const left = m.left > 0 ? `, about ${Math.ceil(m.left)} s left` : "";
  return `${m.done} of ${m.total} replicates${left}`;
}

export function bootProgress(bar, label) {
  return (m) => { $(bar).value = m.total ? m.done / m.total : 0; $(label).textContent = progressText(m); };
}

export function initRun(c) {
  client = c;
  const drop = $("drop");
  $("data-file").onchange = (e) => e.target.files[0] && setData(e.target.files[0]);
  drop.ondragover = (e) => { e.preventDefault(); drop.classList.add("over"); };
  drop.ondragleave = () => drop.classList.remove("over");
  drop.ondrop = (e) => { e.preventDefault(); drop.classList.remove("over"); const f = e.dataTransfer.files[0]; if (f) setData(f); };
  drop.onkeydown = (e) => { if (e.key === "Enter" || e.key === " ") { e.preventDefault(); $("data-file").click(); } };

  $("basic-run").onclick = async () => {
    state.sasd = state.file11 = null;
    $("step-result").replaceChildren();
    $("boot-result").replaceChildren();
    await go(baseOptions());
  };

  $("sasd-file").onchange = async (e) => {
    if (!e.target.files[0]) return;
    state.sasd = { ...(await readFile(e.target.files[0])), kind: $("sasd-kind").value };
    $("run-step").disabled = false;
  };
  $("sasd-kind").onchange = () => { if (state.sasd) state.sasd.kind = $("sasd-kind").value; };
  $("run-step").onclick = async () => {
    const r = await go(stepOptions());
    if (r) showStep(r);
  };

  const seed = $("boot-seed");
  if (!seed.value) seed.value = String(Date.now() % 4294967296);
  $("file11").onchange = async (e) => { state.file11 = e.target.files[0] ? await readFile(e.target.files[0]) : null; updateBootButton(); };
  for (const r of document.querySelectorAll("input[name=boot-mode]")) r.onchange = updateBootButton;
  $("run-bootstrap").onclick = runBootstrap;
  $("boot-cancel").onclick = () => client.cancel();
  $("basic-run").addEventListener("click", updateBootButton);
}

function sameSamples() {
  return document.querySelector("input[name=boot-mode]:checked").value === "same" || (state.sasd && state.lastRun?.[state.sasd.kind]);
}

function updateBootButton() {
  $("run-bootstrap").disabled = !state.data || (sameSamples() && !state.file11);
}

async function runBootstrap() {
  const o = state.lastRun?.sasd || state.lastRun?.sasd10a ? stepOptions() : baseOptions();
  const same = sameSamples();
  o.bootstrap = same
    ? { mode: "same", file11: state.file11?.name, detailed: $("boot-detailed").checked, normalCurves: $("boot-normal").checked }
    : { mode: "own", replicates: Number($("boot-b").value), sampleSize: Number($("boot-n").value || 0),
      seed: $("boot-seed").value.trim(), detailed: $("boot-detailed").checked };
  $("boot-progress-row").hidden = false;
  $("boot-progress").value = 0;
  $("boot-progress-text").textContent = "Starting…";
  $("run-bootstrap").disabled = true;
  try {
    const r = await go(o, bootProgress("boot-progress", "boot-progress-text"));
    const box = $("boot-result");
    box.replaceChildren();
    if (!r) return;
    if (r.steps?.length) showStep(r);
    const b = r.bootstrap;
    const p = document.createElement("p");
    p.textContent = `${b.seed ? `Random seed = ${b.seed}. ` : ""}B = ${b.B}. Bootstrap mean of C0: ${b.meanC0}; SE: ${b.seC0}.` +
      (b.qpText ? ` Transf. rate (Qp): ${b.qpText}. Conversion rate (Pc): ${b.pcText}.` : "");
    box.append(p);
    addTable("Bootstrap: mean, SE and 95% intervals", "bootstrap_intervals",
      ["Parameter", "Estimate", "Mean", "SE", "Percentile", "BCa"],
      b.intervals.map((v) => [v.name, String(v.estimate), String(v.mean), String(v.se), v.percentile.text, v.bca.text]));
    showFrequency(b.frequency);
  } finally {
    $("boot-progress-row").hidden = true;
    updateBootButton();
  }
}
