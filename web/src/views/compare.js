// SPDX-License-Identifier: GPL-3.0-or-later
// "Compare treatments": data files, each with an optional file no. 11 and
// file 10A, or a fecundity file (its own life table and samples), in rows that can be removed and moved; B (empty: the core's
// default, the files' own B with files no. 11) and seed; then the letters
// table and the pairs table in the core's text of each number.
import { $, allow, BUSY, readFile, render, say } from "../state.js";
import { addTable } from "./results.js";
import { addFiles } from "./files.js";
import { answerFaults, bootProgress } from "./run.js";

let client;
let made = 0;

function pickButton(text, label, onclick) {
  const b = document.createElement("button");
  b.type = "button";
  b.className = "small";
  b.textContent = text;
  b.setAttribute("aria-label", label);
  b.onclick = onclick;
  return b;
}

// Names the rows "Treatment 1..n" in their order and enables their buttons.
function renumber() {
  const rows = [...$("compare-rows").children];
  rows.forEach((row, i) => {
    const name = `Treatment ${i + 1}`;
    row.querySelector(".compare-name").textContent = name;
    for (const hidden of row.querySelectorAll(".offscreen")) hidden.textContent = `${name}: `;
    const [up, down, remove] = row.querySelectorAll(".compare-move button");
    up.disabled = i === 0;
    down.disabled = i === rows.length - 1;
    remove.disabled = rows.length <= 2;
    remove.title = rows.length <= 2 ? "A comparison needs two treatments." : "";
    up.setAttribute("aria-label", `Move ${name} up`);
    down.setAttribute("aria-label", `Move ${name} down`);
    remove.setAttribute("aria-label", `Remove ${name}`);
  });
}

// One row per treatment: its name, the three files side by side, each under
// its label (the treatment's name is part of each label for screen readers),
// and the buttons that move or remove it.
function addRow() {
  const k = ++made;
  const div = document.createElement("div");
  div.className = "compare-row";
  div.setAttribute("role", "group");
  div.setAttribute("aria-labelledby", `compare-name-${k}`);
  const name = document.createElement("span");
  name.className = "compare-name";
  name.id = `compare-name-${k}`;
  div.append(name);
  for (const [kind, label] of [["data", "Data file"], ["f11", "File no. 11"], ["f10a", "File 10A"], ["eggs", "Fecundity file"]]) {
    const id = `compare-${kind}-${k}`;
    const cell = document.createElement("div");
    cell.className = "compare-pick";
    const l = document.createElement("label");
    l.htmlFor = id;
    const hidden = document.createElement("span");
    hidden.className = "offscreen";
    l.append(hidden, label);
    const input = document.createElement("input");
    input.type = "file";
    input.id = id;
    input.dataset.kind = kind;
    input.accept = ".txt,text/plain";
    // The whole name of the file chosen, wrapped under the picker (a long
    // name is cut off inside the picker itself); a new choice mends what
    // the comparison's message was about, so the message goes.
    const name = document.createElement("span");
    name.className = "compare-file";
    input.onchange = () => {
      const file = input.files[0];
      name.textContent = file?.name ?? "";
      input.title = file?.name ?? "";
      say("compare-message", null);
    };
    cell.append(l, input, name);
    div.append(cell);
  }
  const move = document.createElement("div");
  move.className = "compare-move";
  move.append(
    pickButton("↑", "", () => { div.previousElementSibling?.before(div); renumber(); }),
    pickButton("↓", "", () => { div.nextElementSibling?.after(div); renumber(); }),
    pickButton("Remove", "", () => { div.remove(); renumber(); say("compare-message", null); }));
  div.append(move);
  $("compare-rows").append(div);
  renumber();
}

export function renderCompare() {
  allow("run-compare", client.busy ? BUSY : null);
}

async function compare() {
  const box = "compare-message";
  if (client.busy) { say(box, { ok: false, failure: BUSY }); return; }
  const data = [], f11 = [], f10a = [], eggs = [];
  try {
    for (const row of $("compare-rows").children) {
      const pick = (kind) => row.querySelector(`input[data-kind=${kind}]`).files[0];
      if (!pick("data")) continue;
      data.push(await readFile(pick("data")));
      if (pick("f11")) f11.push(await readFile(pick("f11")));
      if (pick("f10a")) f10a.push(await readFile(pick("f10a")));
      if (pick("eggs")) eggs.push(await readFile(pick("eggs")));
    }
  } catch (e) {
    say(box, { ok: false, failure: e.message });
    return;
  }
  const options = { dataFiles: data.map((f) => f.name), file11: f11.map((f) => f.name), sasd10a: f10a.map((f) => f.name),
    fecundity: eggs.map((f) => f.name), timeUnit: $("time-unit").value };
  if ($("compare-b").value.trim()) {
    const B = $("compare-b").value.trim();
    const faults = await answerFaults({ replicates: B });
    if (faults.length) { say(box, { ok: false, failure: faults.join(" ") }); return; }
    options.replicates = Number(B);
  }
  if (!f11.length) options.seed = $("compare-seed").value.trim();
  say(box, null);
  $("compare-progress-row").hidden = false;
  $("compare-progress").value = 0;
  $("compare-progress-text").textContent = "Starting…";
  const out = $("compare-result");
  out.replaceChildren();
  try {
    const pending = client.run("compare", [...data, ...f11, ...f10a, ...eggs], options,
      bootProgress("compare-progress", "compare-progress-text", data.map((f) => f.name.replace(/\.[^.]*$/, ""))));
    render();
    const { result, files } = await pending;
    say(box, result);
    if (!result.ok) return;
    const p = document.createElement("p");
    p.textContent = `${result.treatments.join(", ")}: ${result.ownSamples ? `random seed = ${result.seed}, own samples` : result.lifeTableSamples ? `random seed = ${result.seed}, the samples Kolmar drew with each treatment's life table` : "the life tables' samples"}; bootstrap number B = ${result.B}.`;
    out.append(p);
    addTable("Letters", "compare_letters", ["Parameter", "Treatment", "Estimate", "SE", "Letters"],
      result.letters.map((l) => [l.parameter, l.treatment, l.text.estimate, l.text.se, l.letters]), out);
    addTable("Pairs", "compare_pairs", ["Parameter", "Treatment A", "Treatment B", "Difference", "SE", "95% lower", "95% upper", "p", "Significant"],
      result.pairs.map((q) => [q.parameter, q.treatmentA, q.treatmentB, q.text.difference, q.text.seD, q.text.lower, q.text.upper, q.text.p, q.significant ? "*" : ""]), out);
    for (const d of out.querySelectorAll("details")) d.open = true;
    addFiles(files, "Comparison");
  } finally {
    $("compare-progress-row").hidden = true;
    render();
  }
}

export function initCompare(c) {
  client = c;
  addRow();
  addRow();
  $("compare-add").onclick = addRow;
  for (const id of ["compare-b", "compare-seed"]) $(id).addEventListener("input", () => say("compare-message", null));
  $("compare-cancel").onclick = () => client.cancel();
  $("run-compare").onclick = compare;
}
