// SPDX-License-Identifier: GPL-3.0-or-later
// The tables of the desktop's results window (its ten pages) and its table
// of stage means, one tab each. The core gives every cell's text (a number
// rounded as the views round it, with its full value for the tooltip), the
// tab-separated text that "Copy" puts on the clipboard and the bytes of the
// CSV file (full values), so the page shows, copies and saves what the
// desktop does. Row 0
// and column 0 are the headings; they stay in view while the table scrolls.
import { $, dataStem, download } from "../state.js";

let tables = null;   // the last run's tables: {pages, shownPage, stageMeans}
let selected = null; // the index of the selected tab, kept while the same data file is used

const allTables = () => [...tables.pages, tables.stageMeans];

function tabOf(k) { return $(`table-tab-${k}`); }

function select(k, focus = false) {
  const list = allTables();
  selected = k;
  list.forEach((_, i) => {
    const tab = tabOf(i);
    tab.setAttribute("aria-selected", String(i === k));
    tab.tabIndex = i === k ? 0 : -1;
  });
  $("table-panel").setAttribute("aria-labelledby", `table-tab-${k}`);
  showTable(list[k]);
  $("table-status").textContent = "";
  if (focus) tabOf(k).focus();
}

function cell(tag, text, scope) {
  const c = document.createElement(tag);
  c.textContent = text;
  if (scope) c.scope = scope;
  return c;
}

// A table of the core's cells: row 0 the column headings, column 0 the row
// headings (kept in view while its box scrolls, by the style sheet).
export function coreTableElement(t) {
  const table = document.createElement("table");
  table.className = "result-table";
  const [head = [], ...rows] = t.rows;
  const headRow = table.createTHead().insertRow();
  for (const text of head) headRow.append(cell("th", text, "col"));
  const body = table.createTBody();
  rows.forEach((r, k) => {
    const tr = body.insertRow();
    r.forEach((text, c) => {
      const el = c === 0 ? cell("th", text, "row") : cell("td", text);
      // A rounded number: its full value in the tooltip (Copy and CSV give it too).
      const full = t.full?.[k + 1]?.[c];
      if (full) el.title = full;
      tr.append(el);
    });
  });
  return table;
}

function showTable(t) {
  const table = coreTableElement(t);
  const caption = table.createCaption();
  caption.className = "offscreen"; // shown above the table's box, which scrolls
  caption.textContent = t.title ?? t.label;
  const scroll = $("table-scroll");
  scroll.replaceChildren(table);
  scroll.scrollTo(0, 0);
  scroll.setAttribute("aria-label", `${t.label}, scrollable`);
  $("table-title").textContent = t.title ?? t.label;
  $("table-heading").textContent = t.heading ?? "";
  $("table-heading").hidden = !t.heading;
  $("table-copy").setAttribute("aria-label", `Copy the table ${t.label}`);
  $("table-csv").setAttribute("aria-label", `Download the table ${t.label} as CSV`);
}

// The clipboard of the browser where the page may use it (a secure context);
// otherwise the older copy command on a hidden text field.
export async function copyText(text) {
  if (navigator.clipboard?.writeText) {
    try { await navigator.clipboard.writeText(text); return true; } catch { /* the older way below */ }
  }
  const area = document.createElement("textarea");
  area.value = text;
  area.setAttribute("readonly", "");
  area.className = "offscreen";
  document.body.append(area);
  area.select();
  let done = false;
  try { done = document.execCommand("copy"); } catch { done = false; }
  area.remove();
  return done;
}

// A table without the empty rows at its end (the desktop's grid of stage
// means has nine rows whatever the stage count), in every form.
const emptyRow = (r) => r.every((c) => c === "");
function withoutEmptyRows(t) {
  let n = t.rows.length;
  while (n > 1 && emptyRow(t.rows[n - 1])) --n;
  if (n === t.rows.length) return t;
  const cut = t.rows.length - n;
  const lines = (text, end) => text.split(end).slice(0, -1);
  const tsv = lines(t.tsv, "\n");
  const csvText = Array.from(t.csv, (b) => String.fromCharCode(b)).join("");
  const csv = lines(csvText, "\r\n");
  return { ...t, rows: t.rows.slice(0, n), tsv: tsv.slice(0, tsv.length - cut).join("\n") + "\n",
    csv: Uint8Array.from(csv.slice(0, csv.length - cut).join("\r\n") + "\r\n", (c) => c.charCodeAt(0) & 0xff) };
}

function current() { return allTables()[selected]; }

function onTabKey(e) {
  const n = allTables().length;
  const moves = { ArrowRight: selected + 1, ArrowLeft: selected - 1, Home: 0, End: n - 1 };
  if (!(e.key in moves)) return;
  e.preventDefault();
  select((moves[e.key] + n) % n, true);
}

export function initTables() {
  $("table-copy").onclick = async () => {
    const t = current();
    const ok = await copyText(t.tsv);
    $("table-status").textContent = ok ? `The table ${t.label} was copied.` : "The browser did not allow copying.";
  };
  $("table-csv").onclick = () => {
    const t = current();
    const name = `${dataStem()}_${t.fileName}.csv`;
    download(name, t.csv, "text/csv");
    $("table-status").textContent = `${name} was downloaded.`;
  };
  $("table-tabs").onkeydown = onTabKey;
}

// Shows the tables of a run. The tab chosen before stays chosen; at first
// the page the desktop's window opens with.
export function showResultTables(t) {
  tables = { ...t, pages: t.pages.map(withoutEmptyRows), stageMeans: withoutEmptyRows(t.stageMeans) };
  const tabs = $("table-tabs");
  tabs.replaceChildren();
  allTables().forEach((table, k) => {
    const tab = document.createElement("button");
    tab.type = "button";
    tab.id = `table-tab-${k}`;
    tab.setAttribute("role", "tab");
    tab.setAttribute("aria-controls", "table-panel");
    tab.textContent = table.label;
    tab.onclick = () => select(k);
    tabs.append(tab);
  });
  if (selected === null || selected >= tabs.children.length) selected = t.shownPage - 1;
  select(selected);
  $("view-tables").hidden = false;
}

export function clearResultTables() {
  tables = null;
  selected = null;
  $("table-tabs").replaceChildren();
  $("table-scroll").replaceChildren();
  $("view-tables").hidden = true;
}
