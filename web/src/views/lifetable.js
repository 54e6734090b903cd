// SPDX-License-Identifier: GPL-3.0-or-later
// "Life table": the fecundity file (the eggs of each female per adult time
// unit) chosen, and the two-sex life table of a run shown (the runs, the
// template's among them, are views/run.js's: it calls this view), with
// step 3a's message on its own file 10A and, after the bootstrap, the
// bootstrap on the same samples. The parameters, the tables (with Copy and CSV, the
// core's texts and bytes) and the charts l(x), m(x), l(x)m(x), e(x,j) and
// v(x,j) are the core's; the page only draws them.
import { $, allow, BUSY, dataStem, download, model, render, say } from "../state.js";
import { addChart, addTable, button, destroy, intervalRows, palette, showStep } from "./results.js";
import { copyText, coreTableElement } from "./tables.js";
import { addPicker } from "./pickers.js";
import { saveSession } from "./session.js";

let client;

// One table of the core: its cells (row 0 and column 0 the headings, kept in
// view while it scrolls), Copy (the core's tab-separated text) and Download
// CSV (the core's bytes).
export function addCoreTable(t, container, open) {
  const section = document.createElement("details");
  section.open = open;
  const summary = document.createElement("summary");
  summary.textContent = t.label;
  const copy = button("Copy", `Copy the table ${t.label}`);
  const csv = button("Download CSV", `Download the table ${t.label} as CSV`);
  const status = document.createElement("span");
  status.setAttribute("role", "status");
  const scroll = document.createElement("div");
  scroll.className = "table-scroll";
  scroll.tabIndex = 0;
  scroll.setAttribute("role", "region");
  scroll.setAttribute("aria-label", `${t.label}, scrollable`);
  const table = coreTableElement(t);
  scroll.append(table);
  section.append(summary, copy, csv, status, scroll);
  container.append(section);
  copy.onclick = async () => {
    status.textContent = (await copyText(t.tsv)) ? "Copied." : "The browser did not allow copying.";
  };
  csv.onclick = () => {
    const name = `${dataStem()}_${t.fileName}.csv`;
    download(name, t.csv, "text/csv");
    status.textContent = `${name} was downloaded.`;
  };
}

const AGE = "Age (x)";

function showCharts(c, container) {
  destroy("lifetable");
  const ages = Array.from({ length: c.maxAge + 1 }, (_, x) => x);
  addChart({ group: "lifetable", title: "Age-specific survival rate and fecundity", stem: "lx_mx_lxmx", yTitle: "l(x), m(x), l(x)m(x)",
    xTitle: AGE, type: "line", labels: ages, series: [
      { label: "l(x)", values: c.lx, texts: c.text.lx, colour: palette[0] },
      { label: "m(x)", values: c.mx, texts: c.text.mx, colour: palette[1] },
      { label: "l(x)m(x)", values: c.lxmx, texts: c.text.lxmx, colour: palette[2] }] }, container);
  const byStage = (key, title, yTitle, stem) => addChart({ group: "lifetable", title, stem, yTitle, xTitle: AGE, type: "line",
    labels: ages, series: c[key].map((col, j) => ({ label: c.stages[j], values: col, texts: c.text[key][j], colour: palette[j % palette.length] })) },
  container);
  byStage("exj", "Age-stage specific life expectancy", "e(x,j)", "exj");
  if (c.vxj) byStage("vxj", "Age-stage specific reproductive value", "v(x,j)", "vxj");
}

// The life table of a run: its parameters (after a bootstrap with their
// SEs and percentile intervals), step 3a's message with ψ, ω and ln ω
// (steps: the run's steps), the bootstrap intervals of r, λ, R0, T and GRR
// after a bootstrap, the tables and charts. Every number rounded as the
// views round it, its full value in the tooltip, Copy and CSV.
export function showLifeTable(lt, steps = null) {
  const out = $("lifetable-result");
  out.replaceChildren();
  const intro = document.createElement("p");
  intro.textContent = `${model.data.name} with ${(model.fecundityUsed ?? model.fecundity)?.name ?? "its fecundity file"} ("${lt.title}"): ` +
    `${lt.females} females, ${lt.reproductiveFemales} of them laid ${lt.totalEggs} eggs.`;
  const dl = document.createElement("dl");
  dl.className = "headline";
  dl.id = "lifetable-parameters";
  for (const p of lt.parameters) {
    const div = document.createElement("div");
    const dt = document.createElement("dt");
    const dd = document.createElement("dd");
    dt.textContent = p.symbol;
    dt.title = p.meaning;
    const se = p.se && p.se !== "-";
    dd.textContent = p.value;
    if (se) {
      const span = document.createElement("span");
      span.className = "se";
      span.textContent = `(SE ${p.se})`;
      dd.append(" ", span);
    }
    dd.title = `${p.fullValue}${se ? ` (SE ${p.fullSe})` : ""}`;
    div.append(dt, dd);
    if (p.percentile && p.percentile !== "-") {
      const interval = document.createElement("dd");
      interval.className = "interval";
      interval.textContent = `95% ${p.percentile}`;
      interval.title = `Percentile 95% interval: ${p.fullPercentile}`;
      div.append(interval);
    }
    dl.append(div);
  }
  out.append(intro, dl);
  if (steps?.length) showStep({ steps }, out);
  else if (lt.message) {
    const m = document.createElement("p");
    m.textContent = lt.message;
    out.append(m);
  }
  if (lt.intervals) {
    const h = document.createElement("h3");
    h.textContent = "Bootstrap of the life table on the same samples";
    out.append(h);
    addTable("Bootstrap of the life table: mean, SE and 95% intervals", "life_table_bootstrap",
      ["Parameter", "Estimate", "Mean", "SE", "Percentile", "BCa"],
      intervalRows(lt.intervals), out);
    out.lastElementChild.open = true;
    if (lt.redrawn > 0) {
      const p = document.createElement("p");
      p.textContent = `Samples without eggs (no r) were drawn again ${lt.redrawn} times.`;
      out.append(p);
    }
  }
  const tables = document.createElement("div");
  tables.id = "lifetable-tables";
  out.append(tables);
  lt.tables.forEach((t, k) => addCoreTable(t, tables, k === 0));
  const charts = document.createElement("div");
  charts.className = "charts";
  out.append(charts);
  showCharts(lt.charts, charts);
}

export function clearLifeTable() {
  destroy("lifetable");
  $("lifetable-result").replaceChildren();
}

export function renderLifeTable() {
  const busy = client.busy ? BUSY : null;
  $("view-lifetable").hidden = !model.basicRun;
  allow("fecundity-template", !model.data ? "Choose a data file first." : busy);
  allow("run-lifetable", !model.basicRun ? "Run the Basic Run first." : !model.fecundity ? "Choose the fecundity file first." : busy);
}

export function initLifeTable(c) {
  client = c;
  addPicker("fecundity-file", "The fecundity file", {
    onFile: (f) => { model.fecundity = f; say("lifetable-message", null); render(); saveSession(); }, current: () => model.fecundity,
    shown: () => model.basicRun });
}
