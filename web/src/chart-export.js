// SPDX-License-Identifier: GPL-3.0-or-later
// A chart as a file for a paper, whatever the page's colour scheme: drawn
// again off screen on opaque white with dark text, then saved as
//   PNG  2000 px wide, marked 300 dpi (the pHYs chunk),
//   SVG  and PDF: vector drawings of the same chart (title, axis titles,
//        ticks, grid, legend, curves, shaded bands or bars) in the chart's own geometry.
// The PDF is written here: one page, the base font Helvetica, no images.
import { Chart } from "chart.js";

const INK = "#111";
const GRID = "#d0d0d0";
const WIDTH = 1000, HEIGHT = 600, PNG_SCALE = 2; // 2000 x 1200 px

const whiteBackground = {
  id: "whiteBackground",
  beforeDraw(chart) {
    const { ctx, width, height } = chart;
    ctx.save();
    ctx.fillStyle = "#fff";
    ctx.fillRect(0, 0, width, height);
    ctx.restore();
  },
};

// The page's chart configuration in the colours and sizes of the file.
function paperConfig(config, ratio) {
  const o = config.options;
  const axis = (a) => ({ ...a, ticks: { ...a.ticks, color: INK, font: { size: 14 } }, grid: { color: GRID },
    border: { color: INK }, title: { ...a.title, color: INK, font: { size: 16 } } });
  return {
    type: config.type,
    data: config.data,
    plugins: [whiteBackground],
    options: {
      ...o, responsive: false, animation: false, devicePixelRatio: ratio, events: [],
      plugins: { ...o.plugins, tooltip: { enabled: false },
        title: { ...o.plugins.title, color: INK, font: { size: 20, weight: "bold" } },
        subtitle: { display: Boolean(o.fileName), text: o.fileName ?? "", color: INK, font: { size: 13 } },
        legend: { ...o.plugins.legend, labels: { ...o.plugins.legend.labels, color: INK, font: { size: 14 } } } },
      scales: { x: axis(o.scales.x), y: axis(o.scales.y) },
    },
  };
}

function drawOffscreen(config, ratio) {
  const canvas = document.createElement("canvas");
  canvas.width = WIDTH;
  canvas.height = HEIGHT;
  canvas.style.width = `${WIDTH}px`;
  canvas.style.height = `${HEIGHT}px`;
  return new Chart(canvas, paperConfig(config, ratio));
}

// ---- PNG ------------------------------------------------------------------

const crcTable = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
function crc32(bytes) {
  let c = 0xffffffff;
  for (const b of bytes) c = crcTable[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

// The PNG with a pHYs chunk of 300 dpi (11811 pixels per metre) after IHDR.
function at300dpi(png) {
  const chunk = new Uint8Array(21);
  const v = new DataView(chunk.buffer);
  v.setUint32(0, 9);
  chunk.set([0x70, 0x48, 0x59, 0x73], 4); // "pHYs"
  v.setUint32(8, 11811);
  v.setUint32(12, 11811);
  chunk[16] = 1; // the unit is the metre
  v.setUint32(17, crc32(chunk.subarray(4, 17)));
  const ihdrEnd = 8 + 25;
  const out = new Uint8Array(png.length + chunk.length);
  out.set(png.subarray(0, ihdrEnd));
  out.set(chunk, ihdrEnd);
  out.set(png.subarray(ihdrEnd), ihdrEnd + chunk.length);
  return out;
}

export async function chartPng(config) {
  const chart = drawOffscreen(config, PNG_SCALE);
  const blob = await new Promise((resolve) => chart.canvas.toBlob(resolve, "image/png"));
  chart.destroy();
  return at300dpi(new Uint8Array(await blob.arrayBuffer()));
}

// ---- The drawing: shapes in the chart's pixels ------------------------------

// A colour, a translucent one as it shows on white: "#rrggbb".
function onWhite(colour) {
  const c = document.createElement("canvas").getContext("2d");
  c.fillStyle = colour;
  const normal = c.fillStyle; // "#rrggbb" or "rgba(r, g, b, a)"
  if (normal.startsWith("#")) return normal;
  const [r, g, b, a = 1] = normal.match(/[\d.]+/g).map(Number);
  return `#${[r, g, b].map((v) => Math.round(255 - a * (255 - v)).toString(16).padStart(2, "0")).join("")}`;
}

// [{kind: "line", points: [[x, y]...], colour, width, dash}, {kind: "rect", x, y, w, h, fill, stroke},
//  {kind: "area", points: [[x, y]...], fill} (a closed polygon, filled, no edge),
//  {kind: "text", x, y, text, size, anchor: "start"|"middle"|"end", bold, rotate}]
function drawing(chart) {
  const shapes = [];
  const area = chart.chartArea;
  const font = (size, bold) => `${bold ? "bold " : ""}${size}px Helvetica, Arial, sans-serif`;
  const o = chart.options;
  const title = chart.titleBlock;
  if (title?.options.display)
    shapes.push({ kind: "text", x: chart.width / 2, y: title.top + title.height * 0.7, text: o.plugins.title.text, size: 20, bold: true, anchor: "middle" });
  const subtitle = chart.boxes.find((b) => b.options?.text === o.plugins.subtitle?.text && b !== title && b.options?.display);
  if (subtitle)
    shapes.push({ kind: "text", x: chart.width / 2, y: subtitle.top + subtitle.height * 0.7, text: o.plugins.subtitle.text, size: 13, anchor: "middle" });
  for (const id of ["x", "y"]) {
    const s = chart.scales[id];
    s.ticks.forEach((t, i) => {
      const p = s.getPixelForTick(i);
      const label = Array.isArray(t.label) ? t.label.join(" ") : String(t.label ?? "");
      if (id === "x") {
        shapes.push({ kind: "line", points: [[p, area.top], [p, area.bottom]], colour: GRID, width: 1 });
        shapes.push({ kind: "text", x: p, y: area.bottom + 18, text: label, size: 14, anchor: "middle" });
      } else {
        shapes.push({ kind: "line", points: [[area.left, p], [area.right, p]], colour: GRID, width: 1 });
        shapes.push({ kind: "text", x: area.left - 8, y: p + 5, text: label, size: 14, anchor: "end" });
      }
    });
    const t = s.options.title;
    if (t?.display && t.text) {
      if (id === "x") shapes.push({ kind: "text", x: (area.left + area.right) / 2, y: s.bottom - 6, text: t.text, size: 16, anchor: "middle" });
      else shapes.push({ kind: "text", x: s.left + 16, y: (area.top + area.bottom) / 2, text: t.text, size: 16, anchor: "middle", rotate: true });
    }
  }
  shapes.push({ kind: "line", points: [[area.left, area.top], [area.left, area.bottom], [area.right, area.bottom]], colour: INK, width: 1 });
  // The shaded areas under every line: a line filled to another ("+n": the nth after it).
  const linePoints = (k) => chart.getDatasetMeta(k).data.filter((p) => Number.isFinite(p.x) && Number.isFinite(p.y)).map((p) => [p.x, p.y]);
  chart.data.datasets.forEach((ds, k) => {
    const to = typeof ds.fill === "string" && /^[+-]\d+$/.test(ds.fill) ? k + Number(ds.fill) : -1;
    if (!chart.data.datasets[to] || chart.getDatasetMeta(k).type === "bar") return;
    const edge = linePoints(k), other = linePoints(to);
    if (edge.length && other.length) shapes.push({ kind: "area", points: [...edge, ...other.reverse()], fill: onWhite(ds.backgroundColor) });
  });
  // The datasets as the chart draws them: the first one last, on top.
  [...chart.data.datasets.entries()].reverse().forEach(([k, ds]) => {
    const meta = chart.getDatasetMeta(k);
    if (meta.type === "bar") {
      for (const el of meta.data)
        shapes.push({ kind: "rect", x: el.x - el.width / 2, y: Math.min(el.y, el.base), w: el.width, h: Math.abs(el.base - el.y), fill: ds.backgroundColor, stroke: "#000" });
    } else {
      const points = meta.data.filter((p) => Number.isFinite(p.x) && Number.isFinite(p.y)).map((p) => [p.x, p.y]);
      if (points.length) shapes.push({ kind: "line", points, colour: ds.borderColor, width: 2 });
    }
  });
  const legend = chart.legend;
  if (legend?.options.display && legend.legendItems)
    legend.legendItems.forEach((item, i) => {
      const box = legend.legendHitBoxes[i];
      if (!box) return;
      const bw = legend.options.labels.boxWidth ?? 12;
      shapes.push({ kind: "rect", x: box.left, y: box.top + box.height / 2 - 5, w: bw, h: 10, fill: onWhite(item.fillStyle ?? item.strokeStyle), stroke: item.strokeStyle });
      shapes.push({ kind: "text", x: box.left + bw + 6, y: box.top + box.height / 2 + 5, text: item.text, size: 14, anchor: "start" });
    });
  const ctx = chart.ctx;
  for (const s of shapes)
    if (s.kind === "text") { ctx.font = font(s.size, s.bold); s.width = ctx.measureText(s.text).width; }
  return shapes;
}

// ---- SVG ------------------------------------------------------------------

const esc = (s) => String(s).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;");
const n = (v) => (Math.round(v * 100) / 100).toString();

export function chartSvg(config) {
  const chart = drawOffscreen(config, 1);
  const shapes = drawing(chart);
  chart.destroy();
  const out = [`<svg xmlns="http://www.w3.org/2000/svg" width="${WIDTH}" height="${HEIGHT}" viewBox="0 0 ${WIDTH} ${HEIGHT}" font-family="Helvetica, Arial, sans-serif">`,
    `<rect width="${WIDTH}" height="${HEIGHT}" fill="#fff"/>`];
  for (const s of shapes) {
    if (s.kind === "line")
      out.push(`<polyline points="${s.points.map(([x, y]) => `${n(x)},${n(y)}`).join(" ")}" fill="none" stroke="${s.colour}" stroke-width="${s.width}"/>`);
    else if (s.kind === "area")
      out.push(`<polygon points="${s.points.map(([x, y]) => `${n(x)},${n(y)}`).join(" ")}" fill="${s.fill}" stroke="none"/>`);
    else if (s.kind === "rect")
      out.push(`<rect x="${n(s.x)}" y="${n(s.y)}" width="${n(s.w)}" height="${n(s.h)}" fill="${s.fill}" stroke="${s.stroke}"/>`);
    else
      out.push(`<text x="${n(s.x)}" y="${n(s.y)}" font-size="${s.size}" fill="${INK}" text-anchor="${s.anchor}"${s.bold ? ' font-weight="bold"' : ""}${s.rotate ? ` transform="rotate(-90 ${n(s.x)} ${n(s.y)})"` : ""}>${esc(s.text)}</text>`);
  }
  out.push("</svg>", "");
  return out.join("\n");
}

// ---- PDF ------------------------------------------------------------------

function rgb(colour) {
  const c = document.createElement("canvas").getContext("2d");
  c.fillStyle = colour;
  const hex = c.fillStyle; // "#rrggbb" or "rgba(...)"
  const m = hex.startsWith("#") ? [1, 3, 5].map((k) => parseInt(hex.slice(k, k + 2), 16)) : hex.match(/[\d.]+/g).slice(0, 3).map(Number);
  return m.map((v) => (v / 255).toFixed(3)).join(" ");
}

// A text of the page as a PDF string in the base font's single-byte encoding.
function pdfString(text) {
  let s = "";
  for (const ch of text) {
    const c = ch.codePointAt(0);
    const b = c < 256 ? ch : "?";
    s += b === "(" || b === ")" || b === "\\" ? `\\${b}` : b;
  }
  return `(${s})`;
}

export function chartPdf(config) {
  const chart = drawOffscreen(config, 1);
  const shapes = drawing(chart);
  chart.destroy();
  const k = 0.6; // chart pixels to points: a page of 600 x 360 pt
  const W = WIDTH * k, H = HEIGHT * k;
  const X = (x) => (x * k).toFixed(2), Y = (y) => (H - y * k).toFixed(2);
  const ops = ["1 1 1 rg", `0 0 ${W} ${H} re f`];
  for (const s of shapes) {
    if (s.kind === "line") {
      ops.push(`${rgb(s.colour)} RG ${(s.width * k).toFixed(2)} w`);
      ops.push(s.points.map(([x, y], i) => `${X(x)} ${Y(y)} ${i ? "l" : "m"}`).join(" ") + " S");
    } else if (s.kind === "area") {
      ops.push(`${rgb(s.fill)} rg`);
      ops.push(s.points.map(([x, y], i) => `${X(x)} ${Y(y)} ${i ? "l" : "m"}`).join(" ") + " h f");
    } else if (s.kind === "rect") {
      ops.push(`${rgb(s.fill)} rg ${rgb(s.stroke)} RG ${(0.75 * k).toFixed(2)} w ${X(s.x)} ${Y(s.y + s.h)} ${(s.w * k).toFixed(2)} ${(s.h * k).toFixed(2)} re B`);
    } else {
      const shift = s.anchor === "middle" ? s.width / 2 : s.anchor === "end" ? s.width : 0;
      const size = (s.size * k).toFixed(2);
      const m = s.rotate ? `0 1 -1 0 ${X(s.x)} ${(H - (s.y + shift) * k).toFixed(2)}` : `1 0 0 1 ${X(s.x - shift)} ${Y(s.y)}`;
      ops.push(`${rgb(INK)} rg BT /${s.bold ? "F2" : "F1"} ${size} Tf ${m} Tm ${pdfString(s.text)} Tj ET`);
    }
  }
  const content = ops.join("\n");
  const objects = [
    "<< /Type /Catalog /Pages 2 0 R >>",
    "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
    `<< /Type /Page /Parent 2 0 R /MediaBox [0 0 ${W} ${H}] /Resources << /Font << /F1 5 0 R /F2 6 0 R >> >> /Contents 4 0 R >>`,
    `<< /Length ${content.length} >>\nstream\n${content}\nendstream`,
    "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>",
    "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold /Encoding /WinAnsiEncoding >>",
    `<< /Title ${pdfString(config.options.plugins.title.text)} /Producer (Kolmar) >>`,
  ];
  let pdf = "%PDF-1.4\n";
  const offsets = [];
  objects.forEach((body, i) => { offsets.push(pdf.length); pdf += `${i + 1} 0 obj\n${body}\nendobj\n`; });
  const xref = pdf.length;
  pdf += `xref\n0 ${objects.length + 1}\n0000000000 65535 f \n${offsets.map((o) => `${String(o).padStart(10, "0")} 00000 n \n`).join("")}`;
  pdf += `trailer\n<< /Size ${objects.length + 1} /Root 1 0 R /Info ${objects.length} 0 R >>\nstartxref\n${xref}\n%%EOF\n`;
  return Uint8Array.from(pdf, (c) => c.charCodeAt(0) & 0xff);
}
