// SPDX-License-Identifier: GPL-3.0-or-later
// Headline values, the charts of the main window and the tables beside them.
// Every number shown is the core's text of it; each chart shows its values
// on hover and, from the keyboard, with the arrow keys, and is saved for a
// paper as PNG, SVG or PDF named after the data file.
import { Chart, BarController, BarElement, LineController, LineElement, PointElement, CategoryScale, LinearScale,
  Legend, Title, SubTitle, Tooltip, Filler } from "chart.js";
import { $, dataStem, download, model } from "../state.js";
import { chartPdf, chartPng, chartSvg } from "../chart-export.js";
import { copyText } from "./tables.js";

Chart.register(BarController, BarElement, LineController, LineElement, PointElement, CategoryScale, LinearScale,
  Legend, Title, SubTitle, Tooltip, Filler);

// The Basic Run's charts, the bootstrap's, the life table's, the projection's.
const charts = { main: [], bootstrap: [], lifetable: [], projection: [] };
export const destroy = (group) => { while (charts[group].length) charts[group].pop().destroy(); };
export const palette = ["#d62728", "#1f77b4", "#2ca02c", "#ff7f0e", "#9467bd", "#8c564b", "#e377c2", "#7f7f7f", "#bcbd22",
  "#17becf", "#393b79", "#637939", "#8c6d31", "#843c39", "#7b4173", "#3182bd"];

export function showHeadline(values, dataName) {
  $("results-of").textContent = `Results of ${dataName}`;
  const dl = $("headline");
  dl.replaceChildren();
  for (const v of values) {
    const div = document.createElement("div");
    const dt = document.createElement("dt");
    const dd = document.createElement("dd");
    dt.textContent = v.label.trim();
    dd.textContent = v.value;
    div.append(dt, dd);
    dl.append(div);
  }
}

export function button(text, label) {
  const b = document.createElement("button");
  b.type = "button";
  b.className = "small";
  b.textContent = text;
  b.setAttribute("aria-label", label);
  return b;
}

// The page's colours of text and grid lines, in the scheme the page shows now.
function inPageColours(o) {
  const style = getComputedStyle(document.body);
  const colour = style.color, grid = style.getPropertyValue("--line").trim() || "#ccc";
  o.color = colour;
  for (const a of ["x", "y"]) {
    o.scales[a].ticks = { ...o.scales[a].ticks, color: colour };
    o.scales[a].title.color = colour;
    o.scales[a].grid = { color: grid };
    o.scales[a].border = { color: colour };
  }
  o.plugins.title.color = colour;
  o.plugins.legend.labels.color = colour;
}

// A change of the colour scheme redraws every chart in its colours.
matchMedia("(prefers-color-scheme: dark)").addEventListener("change", () => {
  for (const chart of Object.values(charts).flat()) {
    inPageColours(chart.options);
    chart.update();
  }
});

// spec: {title, stem, yTitle, xTitle, type, labels, series: [{label, values, texts, colour, fill, fillColour}], table}
// (fill: a line's area shaded to another line, "+2" the second after it, in fillColour)
export function addChart(spec, container = $("charts")) {
  const figure = document.createElement("figure");
  const canvas = document.createElement("canvas");
  canvas.setAttribute("role", "img");
  canvas.setAttribute("aria-label", `${spec.title}: use the arrow keys to read the values`);
  canvas.tabIndex = 0;
  canvas.dataset.chart = spec.stem;
  const plot = document.createElement("div");
  plot.className = "plot";
  plot.append(canvas);
  const readout = document.createElement("p");
  readout.className = "readout";
  readout.setAttribute("aria-live", "polite");
  const caption = document.createElement("figcaption");
  const name = `${dataStem()}_${spec.stem}`;
  const png = button("PNG", `Save ${spec.title} as PNG`);
  const svg = button("SVG", `Save ${spec.title} as SVG`);
  const pdf = button("PDF", `Save ${spec.title} as PDF`);
  caption.append("Save: ", png, svg, pdf);
  figure.append(plot, readout, caption);
  container.append(figure);

  const bars = spec.type === "bar";
  const config = {
    type: spec.type,
    data: { labels: spec.labels, datasets: spec.series.map((s) => (bars
      ? { label: s.label, data: s.values, backgroundColor: s.colour, borderColor: "#000", borderWidth: 1 }
      : { label: s.label, data: s.values, borderColor: s.colour, backgroundColor: s.fillColour ?? s.colour, fill: s.fill ?? false,
        pointRadius: 0, pointHitRadius: 6, borderWidth: 1.5 })) },
    options: {
      fileName: `Data file: ${model.data?.name ?? ""}`,
      interaction: { mode: "index", intersect: false },
      plugins: {
        title: { display: true, text: spec.title },
        legend: { display: spec.series.length > 1, position: "right", labels: { boxWidth: 12 } },
        tooltip: { callbacks: { title: (items) => `${bars ? "" : `${spec.xTitle} `}${items[0]?.label ?? ""}`, label: (item) => `${item.dataset.label}: ${spec.series[item.datasetIndex].texts[item.dataIndex]}` } },
      },
      scales: {
        x: { ticks: { maxTicksLimit: 12 }, title: { display: true, text: spec.xTitle } },
        y: { beginAtZero: true, title: { display: true, text: spec.yTitle } },
      },
    },
  };
  const onPage = structuredClone({ ...config, options: { ...config.options, plugins: { ...config.options.plugins, tooltip: {} } } });
  onPage.options.plugins.tooltip = config.options.plugins.tooltip;
  onPage.options.responsive = true;
  onPage.options.maintainAspectRatio = false;
  onPage.options.animation = false;
  inPageColours(onPage.options);
  const readAt = (i) => {
    readout.textContent = `${bars ? "" : `${spec.xTitle} `}${spec.labels[i]}: ` +
      spec.series.map((s) => `${s.label} ${s.texts[i]}`).join("; ");
  };
  onPage.options.onHover = (_, elements) => { if (elements.length) readAt(elements[0].index); };
  const chart = new Chart(canvas, onPage);
  charts[spec.group ?? "main"].push(chart);
  canvas.dataset.drawn = "true";

  // The values at one age (or stage) from the keyboard.
  let at = -1;
  const show = (i) => {
    at = Math.max(0, Math.min(spec.labels.length - 1, i));
    const active = spec.series.map((_, k) => ({ datasetIndex: k, index: at }));
    chart.setActiveElements(active);
    chart.tooltip.setActiveElements(active, { x: 0, y: 0 });
    chart.update();
    readAt(at);
  };
  canvas.onkeydown = (e) => {
    const moves = { ArrowRight: at + 1, ArrowLeft: at - 1, Home: 0, End: spec.labels.length - 1 };
    if (!(e.key in moves)) return;
    e.preventDefault();
    show(moves[e.key]);
  };
  canvas.onfocus = () => show(at < 0 ? 0 : at);

  png.onclick = async () => download(`${name}.png`, await chartPng(config), "image/png");
  svg.onclick = () => download(`${name}.svg`, chartSvg(config), "image/svg+xml");
  pdf.onclick = () => download(`${name}.pdf`, chartPdf(config), "application/pdf");
  if (spec.table) addTable(spec.title, spec.stem, spec.table.head, spec.table.rows, spec.tables ?? $("tables"));
}

function csvCell(v) { const s = String(v); return /[",\r\n]/.test(s) ? `"${s.replace(/"/g, '""')}"` : s; }

// A table of texts with Copy (tab-separated, as spreadsheets paste it) and
// Download CSV.
// A cell of addTable: a text, or {shown, full}: a number shown rounded with
// its full value in the tooltip, Copy and CSV.
const shownOf = (c) => (typeof c === "object" && c !== null ? c.shown : c);
const fullOf = (c) => (typeof c === "object" && c !== null ? c.full : c);

export function addTable(title, stem, head, rows, container = $("tables")) {
  const section = document.createElement("details");
  const h = document.createElement("summary");
  h.textContent = title;
  const copy = button("Copy", `Copy the table ${title}`);
  const csvButton = button("Download CSV", `Download the table ${title} as CSV`);
  const status = document.createElement("span");
  status.setAttribute("role", "status");
  const wrap = document.createElement("div");
  wrap.className = "table-wrap";
  wrap.tabIndex = 0;
  wrap.setAttribute("role", "region");
  wrap.setAttribute("aria-label", title);
  const table = document.createElement("table");
  const thead = table.createTHead().insertRow();
  for (const c of head) { const th = document.createElement("th"); th.scope = "col"; th.textContent = c; thead.append(th); }
  const body = table.createTBody();
  for (const r of rows) {
    const tr = body.insertRow();
    for (const c of r) {
      const td = tr.insertCell();
      td.textContent = shownOf(c);
      if (fullOf(c) !== shownOf(c)) td.title = fullOf(c);
    }
  }
  wrap.append(table);
  section.append(h, copy, csvButton, status, wrap);
  container.append(section);
  const all = [head, ...rows.map((r) => r.map(fullOf))];
  copy.onclick = async () => {
    const copied = await copyText(all.map((r) => r.join("\t")).join("\n") + "\n");
    status.textContent = copied ? "Copied." : "The browser did not allow copying.";
  };
  csvButton.onclick = () => download(`${dataStem()}_${stem}.csv`, all.map((r) => r.map(csvCell).join(",")).join("\r\n") + "\r\n", "text/csv");
}

export function clearResults() {
  destroy("main");
  destroy("bootstrap");
  destroy("lifetable");
  $("charts").replaceChildren();
  $("tables").replaceChildren();
  $("headline").replaceChildren();
  $("results-of").textContent = "Results";
}

const ages = (c) => Array.from({ length: c.maxAge + 1 }, (_, x) => x);
const AGE = "Age (x)";

function ageStageChart(c, key, title, yTitle, stem) {
  const x = ages(c);
  const series = c[key].map((col, j) => ({ label: c.stages[j], values: col, texts: c.text[key][j], colour: palette[j % palette.length] }));
  addChart({ title, stem, yTitle, xTitle: AGE, type: "line", labels: x, series,
    table: { head: ["x", ...c.stages], rows: x.map((a) => [String(a), ...series.map((s) => s.texts[a])]) } });
}

function ageChart(c, key, title, yTitle, stem, colour = palette[1]) {
  const x = ages(c);
  const series = [{ label: yTitle, values: c[key], texts: c.text[key], colour }];
  addChart({ title, stem, yTitle, xTitle: AGE, type: "line", labels: x, series,
    table: { head: ["x", yTitle], rows: x.map((a) => [String(a), series[0].texts[a]]) } });
}

export function showCharts(c) {
  destroy("main");
  $("charts").replaceChildren();
  $("tables").replaceChildren();
  ageStageChart(c, "sxj", "Survival rate to each age-stage group", "s(x,j)", "sxj");
  ageStageChart(c, "gxj", "Age-stage specific growth probability", "g(x,j)", "gxj");
  ageStageChart(c, "dxj", "Age-stage specific development probability", "d(x,j)", "dxj");
  ageStageChart(c, "cxj", "Age-stage specific consumption rate", "c(x,j)", "cxj");
  ageChart(c, "lx", "Age-specific survival rate", "l(x)", "lx", palette[0]);
  ageChart(c, "cx", "Age-specific consumption rate", "c(x)", "cx");
  ageChart(c, "lxcx", "Age-specific net consumption", "l(x)c(x)", "lxcx");
  addChart({ title: "Stage net predation rate", stem: "zj", yTitle: "z(j)", xTitle: "Stage", type: "bar", labels: c.stages,
    series: [{ label: "z(j)", values: c.zj, texts: c.text.zj, colour: "#d62728" }],
    table: { head: ["Stage", "z(j)"], rows: c.stages.map((s, j) => [s, c.text.zj[j]]) } });
  if (c.px) ageChart(c, "px", "Age-specific cumulative conversion rate", "P(x)", "px", palette[0]);
}

export function showFrequency(f, container, tables) {
  destroy("bootstrap");
  addChart({ tables, group: "bootstrap", title: f.title || "Frequency of the bootstrap C0", stem: "c0_frequency", yTitle: "Frequency", xTitle: "C0",
    type: "bar", labels: f.labels, series: [{ label: "Frequency", values: f.counts, texts: f.counts.map(String), colour: "#1f77b4" }],
    table: { head: ["Class", "Frequency"], rows: f.labels.map((l, k) => [l, String(f.counts[k])]) } }, container);
}

// The result of step 3 or 3a (or of the life table's step 3a), under the
// run it belongs to (of) when given: its message
// as the desktop shows it, then ψ, ω and ln ω rounded as the views round
// them, each with its full value in the tooltip.
export function showStep(result, container = $("step-result"), of = null) {
  if (container.id === "step-result") container.replaceChildren();
  if (of) {
    // The run these results belong to.
    const h = document.createElement("h3");
    h.className = "run-of";
    h.textContent = of;
    container.append(h);
  }
  for (const s of result.steps ?? []) {
    const p = document.createElement("p");
    p.textContent = s.message;
    container.append(p, rateTiles(s));
  }
}

function rateTiles(step) {
  const dl = document.createElement("dl");
  dl.className = "headline rate-tiles";
  for (const [key, label, meaning] of [["psi", "ψ", "stable predation rate"], ["omega", "ω", "finite predation rate"],
    ["lnOmega", "ln ω", "intrinsic predation rate"]]) {
    const div = document.createElement("div");
    const dt = document.createElement("dt");
    const dd = document.createElement("dd");
    dt.textContent = label;
    dt.title = meaning;
    dd.textContent = step.text[key];
    if (step.full[key] !== step.text[key]) dd.title = step.full[key];
    div.dataset.value = key;
    div.append(dt, dd);
    dl.append(div);
  }
  return dl;
}

// The rows of a bootstrap's table of intervals: each number rounded, with its full value.
export const intervalRows = (intervals) => intervals.map((v) => [v.name,
  ...["estimate", "mean", "se"].map((k) => ({ shown: v.text[k], full: v.full[k] })),
  ...["percentile", "bca"].map((k) => ({ shown: v[k].text, full: v[k].full }))]);
