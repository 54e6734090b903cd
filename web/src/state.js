// SPDX-License-Identifier: GPL-3.0-or-later
// What the page holds: the data file, the files chosen for the steps and
// the files the last command wrote.
export const state = {
  data: null,       // {name, bytes}
  sasd: null,       // {name, bytes, kind: "sasd" | "sasd10a"}
  file11: null,
  lastRun: null,    // the options of the last completed run
  outputs: [],      // [{name, bytes}]
};

export async function readFile(file) {
  return { name: file.name, bytes: new Uint8Array(await file.arrayBuffer()) };
}

export const $ = (id) => document.getElementById(id);

export function download(name, bytes, type = "text/plain") {
  const url = URL.createObjectURL(new Blob([bytes], { type }));
  const a = document.createElement("a");
  a.href = url;
  a.download = name;
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(url), 10000);
}

export function showMessage(result) {
  const box = $("message");
  box.replaceChildren();
  if (result.ok) { box.hidden = true; return; }
  const m = result.message;
  if (m) {
    const title = document.createElement("strong");
    title.textContent = m.title;
    box.append(title, document.createTextNode(m.text));
    if (m.where) {
      const where = document.createElement("div");
      where.className = "where";
      where.textContent = m.where;
      box.append(where);
    }
  } else {
    box.textContent = result.cancelled ? "Cancelled: nothing was kept." : (result.failure ?? "The command failed.");
  }
  box.hidden = false;
}

export function fmt(v, digits = 4) {
  return Number.isFinite(v) ? String(Math.round(v * 10 ** digits) / 10 ** digits) : "-";
}
