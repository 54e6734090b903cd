// SPDX-License-Identifier: GPL-3.0-or-later
// The file pickers of the analysis: each names the file in use beside it
// (the picker itself is emptied after each choice, so that choosing the same
// file again, after it changed on disk, is read again), and takes a file
// dropped on it. A file dropped anywhere else on the page is asked about:
// which of the pickers shown it is for, or none; one that would clear
// results asks first. The comparison's pickers take their own drops.
import { $ } from "../state.js";

// id -> {what, onFile, current, shown, clears}
const pickers = new Map();

// A picker: what it takes ("The data file"), onFile(file) when one is
// chosen or dropped, current() the file in use, shown() whether it is on the
// page now, clears(file) the question to ask first when the file would clear
// results (none: nothing to ask).
export function addPicker(id, what, { onFile, current, shown = () => true, clears = () => null }) {
  const input = $(id);
  pickers.set(id, { what, onFile, current, shown, clears });
  input.classList.add("picker");
  input.closest(".drop, .field").dataset.picker = id;
  const inUse = document.createElement("span");
  inUse.className = "in-use";
  inUse.id = `${id}-in-use`;
  inUse.setAttribute("aria-live", "polite");
  input.after(inUse);
  input.onchange = () => {
    const file = input.files[0];
    input.value = "";
    if (file) onFile(file);
  };
}

// Each picker's file in use, by name (the whole name also in its tooltip).
export function renderPickers() {
  for (const [id, p] of pickers) {
    const file = p.current();
    const el = $(`${id}-in-use`);
    el.textContent = file ? file.name : "none chosen";
    el.title = file ? `In use: ${file.name}` : "";
    el.classList.toggle("none", !file);
    $(id).setAttribute("aria-description", file ? `In use: ${file.name}` : "No file chosen");
  }
}

// The page's question with its answers: resolves to the value of the
// answer clicked, or null (Cancel, Escape).
export function ask(question, detail, answers) {
  const dialog = $("ask");
  $("ask-question").textContent = question;
  $("ask-detail").textContent = detail ?? "";
  $("ask-detail").hidden = !detail;
  const box = $("ask-answers");
  box.replaceChildren();
  return new Promise((resolve) => {
    const done = (value) => { dialog.onclose = null; dialog.close(); resolve(value); };
    for (const [label, value] of [...answers, ["Cancel", null]]) {
      const b = document.createElement("button");
      b.type = "button";
      b.textContent = label;
      if (value === null) b.className = "secondary";
      b.onclick = () => done(value);
      box.append(b);
    }
    dialog.onclose = () => resolve(null);
    dialog.showModal();
    box.firstElementChild.focus();
  });
}

// A file for the picker id: asks first where it would clear results.
async function deliver(id, file) {
  const p = pickers.get(id);
  const question = p.clears(file);
  if (question && (await ask(question.text, question.detail, [[question.answer, true]])) !== true) return;
  p.onFile(file);
}

// A file dropped outside every picker: what is it?
async function askWhat(file) {
  const answers = [...pickers].filter(([, p]) => p.shown()).map(([id, p]) => [p.what, id]);
  const id = await ask(`What is ${file.name}?`, "Choose the picker it is for; Cancel keeps every file as it is.", answers);
  if (id) await deliver(id, file);
}

export function initDrops() {
  let over = null;
  const mark = (zone) => {
    if (zone === over) return;
    over?.classList.remove("over");
    over = zone;
    over?.classList.add("over");
  };
  const own = (e) => !(e.target.closest?.("input[type=file]") && !e.target.closest("[data-picker]"));
  window.addEventListener("dragover", (e) => {
    if (!own(e)) return;
    e.preventDefault();
    mark(e.target.closest?.("[data-picker]") ?? null);
  });
  window.addEventListener("dragleave", (e) => { if (!e.relatedTarget) mark(null); });
  window.addEventListener("drop", (e) => {
    if (!own(e)) return;
    e.preventDefault();
    mark(null);
    const file = e.dataTransfer?.files[0];
    if (!file) return;
    const zone = e.target.closest?.("[data-picker]");
    if (zone) deliver(zone.dataset.picker, file);
    else askWhat(file);
  });
}
