// SPDX-License-Identifier: GPL-3.0-or-later
// "Compare treatments": data files, each with an optional file no. 11 and
// file 10A; B and seed; then the letters table and the pairs table.
import { $, readFile, showMessage } from "../state.js";
import { addTable } from "./results.js";
import { showFiles } from "./files.js";
import { bootProgress } from "./run.js";

let rows = 0;

// One row per treatment: its name, then the three files side by side, each
// under its label (the treatment's name is part of each label for screen
// readers).
function addRow() {
  const k = ++rows;
  const div = document.createElement("div");
  div.className = "compare-row";
  div.setAttribute("role", "group");
  div.setAttribute("aria-labelledby", `compare-name-${k}`);
  const name = document.createElement("span");
  name.className = "compare-name";
  name.id = `compare-name-${k}`;
  name.textContent = `Treatment ${k}`;
  div.append(name);
  for (const [kind, label] of [["data", "Data file"], ["f11", "File no. 11"], ["f10a", "File 10A"]]) {
    const id = `compare-${kind}-${k}`;
    const cell = document.createElement("div");
    cell.className = "compare-pick";
    const l = document.createElement("label");
    l.htmlFor = id;
    const hidden = document.createElement("span");
    hidden.className = "offscreen";
    hidden.textContent = `Treatment ${k}: `;
    l.append(hidden, label);
    const input = document.createElement("input");
    input.type = "file";
    input.id = id;
    input.dataset.kind = kind;
    input.accept = ".txt,text/plain";
    cell.append(l, input);
    div.append(cell);
  }
  $("compare-rows").append(div);
}

const fmt = (v) => (Number.isFinite(v) ? String(Math.round(v * 1e4) / 1e4) : "-");

export function initCompare(client) {
  addRow();
  addRow();
  $("compare-add").onclick = addRow;
  $("compare-cancel").onclick = () => client.cancel();
  $("run-compare").onclick = async () => {
    const data = [], f11 = [], f10a = [];
    for (const row of $("compare-rows").children) {
      const pick = (kind) => row.querySelector(`input[data-kind=${kind}]`).files[0];
      if (!pick("data")) continue;
      data.push(await readFile(pick("data")));
      if (pick("f11")) f11.push(await readFile(pick("f11")));
      if (pick("f10a")) f10a.push(await readFile(pick("f10a")));
    }
    const options = { dataFiles: data.map((f) => f.name), replicates: Number($("compare-b").value),
      file11: f11.map((f) => f.name), sasd10a: f10a.map((f) => f.name), timeUnit: $("time-unit").value };
    if (!f11.length) options.seed = $("compare-seed").value.trim();
    $("compare-progress-row").hidden = false;
    $("run-compare").disabled = true;
    const box = $("compare-result");
    box.replaceChildren();
    try {
      const { result, files } = await client.run("compare", [...data, ...f11, ...f10a], options,
        bootProgress("compare-progress", "compare-progress-text"));
      showMessage(result);
      if (!result.ok) return;
      const p = document.createElement("p");
      p.textContent = `${result.ownSamples ? `Random seed = ${result.seed}. ` : ""}Bootstrap number B = ${result.B}.`;
      box.append(p);
      addTable("Letters", "compare_letters", ["Parameter", "Treatment", "Estimate", "SE", "Letters"],
        result.letters.map((l) => [l.parameter, l.treatment, fmt(l.estimate), fmt(l.se), l.letters]), box);
      addTable("Pairs", "compare_pairs", ["Parameter", "Treatment A", "Treatment B", "Difference", "SE", "95% lower", "95% upper", "p", "Significant"],
        result.pairs.map((q) => [q.parameter, q.treatmentA, q.treatmentB, fmt(q.difference), fmt(q.seD), fmt(q.lower), fmt(q.upper), fmt(q.p), q.significant ? "*" : ""]), box);
      showFiles(files, "comparison.zip");
    } finally {
      $("compare-progress-row").hidden = true;
      $("run-compare").disabled = false;
    }
  };
}
