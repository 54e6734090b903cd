// SPDX-License-Identifier: GPL-3.0-or-later
// Headline values, the charts of the main window and the result tables.
import { Chart, BarController, BarElement, LineController, LineElement, PointElement, LinearScale,
  CategoryScale, Legend, Title, Tooltip } from "chart.js";
import { $, download, fmt } from "../state.js";

Chart.register(BarController, BarElement, LineController, LineElement, PointElement, LinearScale, CategoryScale,
  Legend, Title, Tooltip);

const charts = [];
const palette = ["#d62728", "#1f77b4", "#2ca02c", "#ff7f0e", "#9467bd", "#8c564b", "#e377c2", "#7f7f7f", "#bcbd22",
  "#17becf", "#393b79", "#637939", "#8c6d31", "#843c39", "#7b4173", "#3182bd"];

export function showHeadline(values) {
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

function textColour() { return getComputedStyle(document.body).color; }

function addChart(title, fileStem, config, table) {
  const figure = document.createElement("figure");
  const canvas = document.createElement("canvas");
  canvas.setAttribute("role", "img");
  canvas.setAttribute("aria-label", title);
  const caption = document.createElement("figcaption");
  const png = document.createElement("button");
  png.type = "button"; png.textContent = "Save PNG"; png.setAttribute("aria-label", `Save ${title} as PNG`);
  const svg = document.createElement("button");
  svg.type = "button"; svg.textContent = "Save SVG"; svg.setAttribute("aria-label", `Save ${title} as SVG`);
  caption.append(png, svg);
  const plot = document.createElement("div");
  plot.className = "plot";
  plot.append(canvas);
  figure.append(plot, caption);
  $("charts").append(figure);
  const colour = textColour();
  config.options = { responsive: true, maintainAspectRatio: false, animation: false,
    plugins: { title: { display: true, text: title, color: colour }, legend: { display: config.data.datasets.length > 1, labels: { color: colour, boxWidth: 12 } } },
    scales: { x: { ticks: { color: colour, maxTicksLimit: 12 }, title: { display: true, text: config.xTitle ?? "Age (x)", color: colour } },
      y: { ticks: { color: colour }, beginAtZero: true } }, ...config.options };
  const chart = new Chart(canvas, config);
  charts.push(chart);
  canvas.dataset.drawn = "true";
  png.onclick = () => canvas.toBlob((b) => download(`${fileStem}.png`, b, "image/png"));
  svg.onclick = () => download(`${fileStem}.svg`, chartSvg(chart, title), "image/svg+xml");
  if (table) addTable(title, fileStem, table.head, table.rows);
}

// The chart as SVG: the series drawn as vector paths and bars in the
// chart's own scales, with its axes and title.
function chartSvg(chart, title) {
  const { width, height } = chart;
  const area = chart.chartArea;
  const x = chart.scales.x, y = chart.scales.y;
  const esc = (s) => String(s).replace(/&/g, "&amp;").replace(/</g, "&lt;");
  const parts = [`<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" viewBox="0 0 ${width} ${height}" font-family="sans-serif" font-size="11">`,
    `<rect width="100%" height="100%" fill="#fff"/>`,
    `<text x="${width / 2}" y="16" text-anchor="middle" font-size="13">${esc(title)}</text>`,
    `<path d="M${area.left} ${area.top}V${area.bottom}H${area.right}" fill="none" stroke="#000"/>`];
  for (const t of y.ticks) { const py = y.getPixelForValue(t.value); parts.push(`<text x="${area.left - 4}" y="${py + 4}" text-anchor="end">${esc(t.label ?? t.value)}</text>`); }
  chart.data.datasets.forEach((ds, k) => {
    const meta = chart.getDatasetMeta(k);
    if (meta.type === "bar") {
      for (const el of meta.data) parts.push(`<rect x="${el.x - el.width / 2}" y="${Math.min(el.y, el.base)}" width="${el.width}" height="${Math.abs(el.base - el.y)}" fill="${ds.backgroundColor}" stroke="#000"/>`);
      meta.data.forEach((el, i) => parts.push(`<text x="${el.x}" y="${area.bottom + 14}" text-anchor="middle">${esc(chart.data.labels[i])}</text>`));
    } else {
      const d = meta.data.filter((p) => Number.isFinite(p.y)).map((p, i) => `${i ? "L" : "M"}${p.x.toFixed(2)} ${p.y.toFixed(2)}`).join("");
      parts.push(`<path d="${d}" fill="none" stroke="${ds.borderColor}" stroke-width="1.5"/>`);
    }
  });
  if (chart.getDatasetMeta(0).type !== "bar")
    for (const t of x.ticks) { const px = x.getPixelForValue(t.value); parts.push(`<text x="${px}" y="${area.bottom + 14}" text-anchor="middle">${esc(x.getLabelForValue(t.value))}</text>`); }
  parts.push("</svg>");
  return parts.join("\n");
}

function csvCell(v) { const s = String(v); return /[",\r\n]/.test(s) ? `"${s.replace(/"/g, '""')}"` : s; }

export function addTable(title, stem, head, rows, container = $("tables")) {
  const section = document.createElement("details");
  const h = document.createElement("summary");
  h.textContent = title;
  const copy = document.createElement("button");
  copy.type = "button"; copy.textContent = "Copy"; copy.setAttribute("aria-label", `Copy the table ${title}`);
  const csvButton = document.createElement("button");
  csvButton.type = "button"; csvButton.textContent = "Download CSV"; csvButton.setAttribute("aria-label", `Download the table ${title} as CSV`);
  const wrap = document.createElement("div");
  wrap.className = "table-wrap";
  wrap.tabIndex = 0;
  wrap.setAttribute("aria-label", title);
  const table = document.createElement("table");
  const thead = table.createTHead().insertRow();
  for (const c of head) { const th = document.createElement("th"); th.scope = "col"; th.textContent = c; thead.append(th); }
  const body = table.createTBody();
  for (const r of rows) { const tr = body.insertRow(); for (const c of r) tr.insertCell().textContent = c; }
  wrap.append(table);
  section.append(h, copy, csvButton, wrap);
  container.append(section);
  const csv = () => [head, ...rows].map((r) => r.map(csvCell).join(",")).join("\r\n") + "\r\n";
  copy.onclick = () => navigator.clipboard?.writeText(csv());
  csvButton.onclick = () => download(`${stem}.csv`, csv(), "text/csv");
}

export function clearResults() {
  while (charts.length) charts.pop().destroy();
  $("charts").replaceChildren();
  $("tables").replaceChildren();
}

const ages = (c) => Array.from({ length: c.maxAge + 1 }, (_, x) => x);

function ageStageChart(c, key, title, stem) {
  const x = ages(c);
  addChart(title, stem, { type: "line", data: { labels: x, datasets: c[key].map((col, j) => ({
    label: c.stages[j], data: col, borderColor: palette[j % palette.length], pointRadius: 0, borderWidth: 1.5 })) } },
  { head: ["x", ...c.stages], rows: x.map((a) => [a, ...c[key].map((col) => fmt(col[a], 6))]) });
}

function ageChart(c, key, title, stem) {
  const x = ages(c);
  addChart(title, stem, { type: "line", data: { labels: x, datasets: [{ label: title, data: c[key], borderColor: palette[1], pointRadius: 0, borderWidth: 1.5 }] } },
    { head: ["x", title], rows: x.map((a) => [a, fmt(c[key][a], 6)]) });
}

export function showCharts(c) {
  clearResults();
  ageStageChart(c, "sxj", "s(x,j)", "sxj");
  ageStageChart(c, "gxj", "g(x,j)", "gxj");
  ageStageChart(c, "dxj", "d(x,j)", "dxj");
  ageStageChart(c, "cxj", "c(x,j)", "cxj");
  ageChart(c, "lx", "l(x)", "lx");
  ageChart(c, "cx", "c(x)", "cx");
  ageChart(c, "lxcx", "l(x)c(x)", "lxcx");
  addChart("z(j)", "zj", { type: "bar", xTitle: "Stage", data: { labels: c.stages, datasets: [{ label: "z(j)", data: c.zj, backgroundColor: "#d62728", borderColor: "#000", borderWidth: 1 }] } },
    { head: ["Stage", "z(j)"], rows: c.stages.map((s, j) => [s, fmt(c.zj[j], 6)]) });
  if (c.px) ageChart(c, "px", "P(x)", "px");
}

export function showFrequency(f) {
  addChart(f.title || "C0 frequency", "c0_frequency", { type: "bar", xTitle: "C0", data: { labels: f.labels,
    datasets: [{ label: "Frequency", data: f.counts, backgroundColor: "#1f77b4", borderColor: "#000", borderWidth: 1 }] } },
  { head: ["Class", "Frequency"], rows: f.labels.map((l, k) => [l, f.counts[k]]) });
}
