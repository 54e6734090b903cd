// SPDX-License-Identifier: GPL-3.0-or-later
// The page's one model of the analysis: the data file (the File the user
// chose, read anew at each run) with what step 1 found in it, the time unit
// of the last run, the steps done, the companion files chosen, and every
// file the analysis has written, grouped by the step that wrote it. Every
// control is drawn from it (render(), set by main.js).
export const model = {
  data: null,        // {file, name, size, summary: {cohort, females, males, ntype, stages}}
  basicRun: false,   // the Basic Run of this data file is done
  step: null,        // "sasd" | "sasd10a": the step 3 / 3a done with its file; "fecundity": the life table
  fecundity: null,   // the chosen fecundity file (File)
  fecundityUsed: null, // the fecundity file of the life table shown (File)
  bootstrap: false,  // a bootstrap of this data file is done
  lifeTableSeed: null, // the seed of the last bootstrap of the life table (the projection's bands)
  sasd: null,        // the chosen file no. 10 / 10A (File)
  file11: null,      // the chosen file no. 11 (File)
  record: null,      // the chosen specific-sample record (File)
  lastRun: null,     // the options of the last completed run
  files: [],         // [{name, bytes, group, replaced}] in the order written
};

let renderAll = () => {};
export function onRender(f) { renderAll = f; }
export function render() { renderAll(); }

export const $ = (id) => document.getElementById(id);

// Why a command waits, and why one is refused, while another runs.
export const BUSY = "Another command is running: wait for it to end, or cancel it.";

// The bytes of a chosen file as they are on disk now. A browser lets the page
// read a file again only while it has not changed since it was chosen.
export async function readFile(file) {
  try {
    return { name: file.name, bytes: new Uint8Array(await file.arrayBuffer()) };
  } catch {
    throw new Error(`${file.name} has changed since it was chosen (or cannot be read): choose it again.`);
  }
}

export function download(name, bytes, type = "text/plain") {
  const url = URL.createObjectURL(bytes instanceof Blob ? bytes : new Blob([bytes], { type }));
  const a = document.createElement("a");
  a.href = url;
  a.download = name;
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(url), 10000);
}

// The data file's name without its extension: the first part of every file
// name the page proposes.
export function dataStem() { return model.data ? model.data.name.replace(/\.[^.]*$/, "") : "kolmar"; }

// A message beside the control that caused it: box is the message element of
// that control's section (a live region). result is a command's result, or
// {notice: text} for a line that reports, or null to clear.
export function say(box, result) {
  const el = typeof box === "string" ? $(box) : box;
  el.replaceChildren();
  el.classList.remove("error", "notice");
  if (!result || (result.ok && !result.notice)) { el.hidden = true; return; }
  if (result.notice) {
    el.textContent = result.notice;
    el.classList.add("notice");
  } else if (result.message) {
    const m = result.message;
    const title = document.createElement("strong");
    title.textContent = m.title;
    el.append(title, document.createTextNode(m.text));
    if (m.where) {
      const where = document.createElement("div");
      where.className = "where";
      where.textContent = m.where;
      el.append(where);
    }
    el.classList.add("error");
  } else {
    el.textContent = result.cancelled ? "Cancelled: nothing was kept." : (result.failure ?? "The command failed.");
    el.classList.add(result.cancelled ? "notice" : "error");
  }
  el.hidden = false;
  el.scrollIntoView({ block: "nearest" });
}

// Enables a control, or disables it with the reason shown beside it (the
// element id + "-why") and given as its tooltip.
export function allow(id, reason) {
  const el = $(id);
  el.disabled = Boolean(reason);
  el.title = reason ?? "";
  const why = $(`${id}-why`);
  if (why) { why.textContent = reason ?? ""; why.hidden = !reason; }
}
