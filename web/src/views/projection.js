// SPDX-License-Identifier: GPL-3.0-or-later
// "Projection": after the life table, the population and its consumption
// projected over the horizon from eggs of age 0, the stable age-stage
// distribution or a release of adults, with the 95% bands after the
// bootstrap of the life table (B samples drawn from its seed). The core
// reads the form's texts as the desktop's dialog does and makes the
// figures, the tables (rounded, every digit in the tooltip, Copy and CSV)
// and the series of the charts; the page only draws them. The projection
// runs in the worker as one command; its bands are one request of B
// samples, so that a later page can split the samples among workers.
import { $, allow, BUSY, model, readFile, render, say } from "../state.js";
import { addChart, destroy, palette } from "./results.js";
import { addFiles } from "./files.js";
import { addCoreTable } from "./lifetable.js";
import { baseOptions, command } from "./run.js";

let client;
let shownFor = null; // the run whose projection is shown
let seedShown = null; // the bootstrap's seed last put in the seed field

const DAY = "Day";
const BAND = "rgba(31, 119, 180, 0.22)";

// The bootstrap of the life table shown, whose samples the bands draw again.
function bandsOffered() {
  const run = model.lastRun;
  return model.step === "fecundity" && Boolean(run?.fecundity && run.bootstrap && model.lifeTableSeed);
}

export function projectionRequest() {
  const o = { ...baseOptions(), fecundity: model.fecundityUsed.name };
  o.projection = {
    horizon: $("projection-horizon").value, start: $("projection-start").value, size: $("projection-size").value,
    females: $("projection-females").value, males: $("projection-males").value,
    bands: bandsOffered() && $("projection-bands").checked,
    samples: $("projection-samples").value, seed: $("projection-seed").value,
  };
  return o;
}

// A figure's chart: the value drawn over its 2.5%, 50% and 97.5%
// percentiles, the 95% band between 2.5% and 97.5% shaded.
function figureChart(f, title, name, stem, days, container) {
  const texts = (values) => values.map((v) => (Number.isFinite(v) ? String(v) : "-"));
  // The first series is drawn last, over the others; the band is named in
  // the legend by a series of its colour without values.
  const series = [{ label: name, values: f.values, texts: texts(f.values), colour: palette[1] }];
  if (f.bands) {
    const none = f.values.map(() => NaN);
    series.push({ label: "95% band", values: none, texts: texts(none), colour: BAND });
  }
  for (const [k, values] of (f.bands ?? []).entries())
    series.push({ label: ["2.5%", "50%", "97.5%"][k], values, texts: texts(values),
      colour: [palette[3], palette[2], palette[3]][k], fill: k === 0 ? "+2" : undefined, fillColour: BAND });
  addChart({ group: "projection", title, stem, yTitle: name, xTitle: DAY, type: "line", labels: days, series }, container);
}

function showCharts(c, container, log) {
  destroy("projection");
  container.replaceChildren();
  const days = c.days;
  const stages = log ? c.logNj : c.Nj;
  addChart({ group: "projection", title: `Projected population of each stage${log ? " (log scale)" : ""}`,
    stem: log ? "projection_stages" : "projection_stages_linear", yTitle: log ? "log10 N_j(t)" : "N_j(t)", xTitle: DAY,
    type: "line", labels: days, series: stages.map((values, j) => ({ label: c.stages[j], values,
      texts: values.map((v) => (Number.isFinite(v) ? String(v) : "-")), colour: palette[j % palette.length] })) }, container);
  figureChart(c.N, "Projected population size", "N(t)", "projection_N", days, container);
  figureChart(c.C, "Projected consumption per time unit", "C(t)", "projection_C", days, container);
  figureChart(c.cumulative, "Projected cumulative consumption", "Cumulative C", "projection_cumulative", days, container);
}

export function showProjection(p) {
  const out = $("projection-result");
  out.replaceChildren();
  const intro = document.createElement("p");
  intro.textContent = `From ${p.start}, to day ${p.day}.` +
    (p.B ? ` Bands over B = ${p.B} samples of the cohort drawn from the seed ${p.seed}.` : " The 95% bands come after the bootstrap of the life table.");
  const dl = document.createElement("dl");
  dl.className = "headline";
  dl.id = "projection-figures";
  for (const f of p.figures.slice(1)) {
    const div = document.createElement("div");
    const dt = document.createElement("dt");
    const dd = document.createElement("dd");
    dt.textContent = `${f.label} at day ${p.day}`;
    dd.textContent = f.value;
    dd.title = f.full;
    div.append(dt, dd);
    if (f.band) {
      const band = document.createElement("dd");
      band.className = "band";
      band.textContent = `95% band ${f.band}`;
      band.title = `95% band ${f.bandFull}`;
      div.append(band);
    }
    dl.append(div);
  }
  out.append(intro, dl);
  const tables = document.createElement("div");
  tables.id = "projection-tables";
  out.append(tables);
  p.tables.forEach((t, k) => {
    addCoreTable(t, tables, k === 0);
    // Every digit of a rounded cell in its tooltip.
    const rows = tables.lastElementChild.querySelectorAll("tbody tr");
    rows.forEach((tr, r) => [...tr.cells].forEach((cell, c) => { cell.title = t.full[r + 1][c]; }));
  });
  const scale = document.createElement("label");
  scale.className = "field";
  const log = document.createElement("input");
  log.type = "checkbox";
  log.id = "projection-log";
  log.checked = true;
  scale.append(log, " N_j(t) on a log scale");
  const charts = document.createElement("div");
  charts.className = "charts";
  charts.id = "projection-charts";
  out.append(scale, charts);
  showCharts(p.charts, charts, true);
  log.onchange = () => showCharts(p.charts, charts, log.checked);
}

export function clearProjection() {
  destroy("projection");
  $("projection-result").replaceChildren();
  shownFor = null;
}

export function renderProjection() {
  const offered = model.step === "fecundity" && Boolean(model.fecundityUsed);
  $("view-projection").hidden = !offered;
  // A projection belongs to the run it was made after.
  if (shownFor && shownFor !== model.lastRun) clearProjection();
  const bands = bandsOffered();
  if (model.lifeTableSeed !== seedShown) {
    seedShown = model.lifeTableSeed;
    $("projection-seed").value = seedShown ?? "";
    $("projection-bands").checked = true;
  }
  $("projection-bands").disabled = !bands;
  if (!bands) $("projection-bands").checked = false;
  $("projection-bands-why").textContent = bands ? "" : "The bands come after the bootstrap of the life table.";
  $("projection-bands-why").hidden = bands;
  $("projection-bands-help").hidden = !bands;
  for (const id of ["projection-samples", "projection-seed"]) $(id).disabled = !bands || !$("projection-bands").checked;
  const release = $("projection-start").value === "release";
  $("projection-size-row").hidden = release;
  $("projection-release-rows").hidden = !release;
  allow("run-projection", !offered ? "Compute the life table first." : client.busy ? BUSY : null);
}

export function initProjection(c) {
  client = c;
  $("projection-start").onchange = render;
  $("projection-bands").onchange = render;
  $("projection-cancel").onclick = () => client.cancel();
  $("run-projection").onclick = async () => {
    const o = projectionRequest();
    say("projection-message", null);
    const row = $("projection-progress-row");
    row.hidden = !o.projection.bands;
    $("projection-progress").value = 0;
    $("projection-progress-text").textContent = "Starting…";
    const onProgress = (m) => {
      $("projection-progress").max = m.total;
      $("projection-progress").value = m.done;
      $("projection-progress-text").textContent = `${m.done} of ${m.total} sample projections`;
    };
    const run = model.lastRun;
    let done;
    try {
      done = await command("project", o, "projection-message",
        async () => [await readFile(model.data.file), await readFile(model.fecundityUsed)], onProgress, true);
    } finally {
      row.hidden = true;
      document.body.dataset.projected = String(Date.now());
    }
    if (!done) { render(); return; }
    const p = done.result.projection;
    const names = new Set(p.files.map((f) => f.replace(/^.*\//, "")));
    addFiles(done.files.filter((f) => names.has(f.name)), "Projection");
    showProjection(p);
    shownFor = run;
    say("projection-message", { notice: `The projection's files were added to the output files: ${[...names].join(", ")}.` });
    render();
  };
}
