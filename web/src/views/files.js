// SPDX-License-Identifier: GPL-3.0-or-later
// "Output files": every file the analysis has written so far, grouped by the
// step that wrote it; a file that a later run wrote again with other bytes is
// kept, marked as replaced, beside the new one. Each file can be viewed (a
// report in a fixed-width font, a data file as a table) and downloaded; the
// current files all at once as a zip.
import { Zip, ZipPassThrough } from "fflate";
import { chunksOf, sameBytes, withBytes } from "../pieces.js";
import { $, dataStem, download, model } from "../state.js";

const latin1 = new TextDecoder("latin1");
const VIEWER_ROWS = 5000, VIEWER_CHARS = 4000000;

// Adds the files of one command to the list under its group (a file in
// pieces is joined when its bytes are first read).
export function addFiles(files, group) {
  for (const f of files.map(withBytes)) {
    const same = model.files.find((o) => !o.replaced && o.name === f.name);
    if (same && sameBytes(same, f)) continue;
    if (same) { same.replaced = true; same.replacedBy = group; }
    model.files.push(Object.assign(f, { group, replaced: false }));
  }
}

// Forgets the files of the given groups (or all).
export function dropFiles(keep = () => false) {
  model.files = model.files.filter((f) => keep(f.group));
}

export const currentFiles = () => model.files.filter((f) => !f.replaced);

export function renderFiles() {
  const list = $("file-list");
  list.replaceChildren();
  const groups = [...new Set(model.files.map((f) => f.group))];
  for (const g of groups) {
    const section = document.createElement("li");
    const h = document.createElement("h3");
    h.textContent = g;
    const ul = document.createElement("ul");
    for (const f of model.files.filter((x) => x.group === g)) {
      const li = document.createElement("li");
      if (f.replaced) li.className = "replaced";
      const view = document.createElement("button");
      view.type = "button";
      view.className = "link";
      view.textContent = f.name;
      view.setAttribute("aria-label", `View ${f.name}${f.replaced ? " (replaced)" : ""}`);
      view.onclick = () => openViewer(f);
      const save = document.createElement("button");
      save.type = "button";
      save.className = "small";
      save.textContent = "Download";
      save.setAttribute("aria-label", `Download ${f.name}`);
      save.onclick = () => download(f.name, new Blob(chunksOf(f), { type: "text/plain" }));
      li.append(view, " ", save);
      if (f.replaced) {
        const note = document.createElement("span");
        note.className = "replaced-note";
        note.textContent = ` replaced by the file of "${f.replacedBy}"`;
        li.append(note);
      }
      ul.append(li);
    }
    section.append(h, ul);
    list.append(section);
  }
  const n = currentFiles().length;
  $("files-count").textContent = model.files.length
    ? `${n} file${n === 1 ? "" : "s"}${model.files.length > n ? ` (and ${model.files.length - n} replaced)` : ""}.`
    : "No file has been written yet.";
  $("zip-all").disabled = n === 0;
  $("zip-all").title = n === 0 ? "No file has been written yet." : "";
}

// The zip of the current files, made as a stream: each file goes in as it
// is (stored), its pieces as they come, and the zip's pieces are gathered
// into blobs, so that neither a joined copy of a file in pieces nor the
// whole zip in one array is held beside the files. Stored, not compressed:
// the files of a bootstrap of 100000 replicates (249 MiB) take 0.5 s so,
// 4.9 s compressed fastest (90 MiB) and 15 s at the usual level (78 MiB),
// all of it on the page's thread.
function zipAll() {
  const parts = [];
  let pending = [];
  const zip = new Zip((err, chunk, final) => {
    if (err) throw err;
    pending.push(chunk);
    if (pending.length >= 64 || final) { parts.push(new Blob(pending)); pending = []; }
    if (final) download(`${dataStem()}.zip`, new Blob(parts, { type: "application/zip" }));
  });
  const mtime = new Date();
  for (const f of currentFiles()) {
    const entry = new ZipPassThrough(f.name);
    entry.mtime = mtime;
    zip.add(entry);
    const chunks = chunksOf(f);
    if (chunks.length === 0) entry.push(new Uint8Array(0), true);
    chunks.forEach((b, k) => entry.push(b, k === chunks.length - 1));
  }
  zip.end();
}

// A data file holds comma records; a report holds text laid out in columns.
function records(text) {
  const lines = text.split(/\r?\n/).filter((l) => l.trim());
  if (!lines.length || lines.filter((l) => l.includes(",")).length < lines.length * 0.6) return null;
  return lines.map((l) => {
    const cells = [];
    for (const m of l.matchAll(/\s*("([^"]*)"|[^,]*)\s*(,|$)/g)) {
      if (m.index >= l.length && cells.length) break;
      cells.push(m[2] ?? m[1].trim());
    }
    return cells;
  });
}

function openViewer(f) {
  const dialog = $("viewer");
  const text = latin1.decode(f.bytes);
  $("viewer-title").textContent = f.name + (f.replaced ? " (replaced)" : "");
  const body = $("viewer-body");
  const rows = records(text);
  const showText = () => {
    const pre = document.createElement("pre");
    pre.className = "report";
    pre.textContent = text.slice(0, VIEWER_CHARS).replace(/\x08/g, "");
    body.replaceChildren(...(text.length > VIEWER_CHARS ? [note(VIEWER_CHARS, text.length, "characters")] : []), pre);
  };
  // A long file (a bootstrap's file of every replicate) shows its beginning; the download holds it all.
  const note = (shown, all, what) => {
    const p = document.createElement("p");
    p.className = "hint";
    p.textContent = `The first ${shown} of its ${all} ${what}; "Download" saves the whole file.`;
    return p;
  };
  const showTable = () => {
    const table = document.createElement("table");
    table.className = "result-table";
    for (const r of rows.slice(0, VIEWER_ROWS)) {
      const tr = table.insertRow();
      for (const c of r) tr.insertCell().textContent = c;
    }
    body.replaceChildren(...(rows.length > VIEWER_ROWS ? [note(VIEWER_ROWS, rows.length, "lines")] : []), table);
  };
  $("viewer-as-table").hidden = !rows;
  $("viewer-as-text").hidden = !rows;
  $("viewer-as-table").onclick = showTable;
  $("viewer-as-text").onclick = showText;
  $("viewer-download").onclick = () => download(f.name, f.bytes);
  if (rows) showTable(); else showText();
  dialog.showModal();
}

export function initFiles() {
  $("zip-all").onclick = zipAll;
  $("viewer-close").onclick = () => $("viewer").close();
}
