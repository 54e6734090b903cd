// SPDX-License-Identifier: GPL-3.0-or-later
// The session kept in this browser's own storage: the data file, the time
// unit, the flow record answer, the file no. 10 / 10A with its kind and the
// fecundity file, saved after each choice and run. After a reload the page offers them back; only a
// click restores them, and nothing runs until the user asks.
import { $, model } from "../state.js";

const KEY = "kolmar-session";

const toBase64 = (bytes) => { let s = ""; for (const b of bytes) s += String.fromCharCode(b); return btoa(s); };
const fromBase64 = (text) => Uint8Array.from(atob(text), (c) => c.charCodeAt(0));

export async function saveSession() {
  if (!model.data) return;
  try {
    const kept = { saved: new Date().toISOString(), timeUnit: $("time-unit").value, flow: $("flow").checked,
      data: { name: model.data.name, bytes: toBase64(new Uint8Array(await model.data.file.arrayBuffer())) } };
    if (model.sasd)
      kept.sasd = { name: model.sasd.name, kind: $("sasd-kind").value, bytes: toBase64(new Uint8Array(await model.sasd.arrayBuffer())) };
    if (model.fecundity)
      kept.fecundity = { name: model.fecundity.name, bytes: toBase64(new Uint8Array(await model.fecundity.arrayBuffer())) };
    localStorage.setItem(KEY, JSON.stringify(kept));
  } catch {
    // A file changed on disk, or storage full or refused: the session is not kept.
  }
}

// Puts a file into a picker as if the user had chosen it (its change
// handler takes it, as views/pickers.js does with every choice).
function pick(id, file) {
  const dt = new DataTransfer();
  dt.items.add(file);
  $(id).files = dt.files;
}

export function initSession(setData) {
  let kept = null;
  try { kept = JSON.parse(localStorage.getItem(KEY) ?? "null"); } catch { kept = null; }
  const box = $("session");
  if (!kept?.data) { box.hidden = true; return; }
  const companions = [kept.sasd?.name, kept.fecundity && `the fecundity file ${kept.fecundity.name}`].filter(Boolean);
  $("session-text").textContent = `The last session in this browser: ${kept.data.name}` +
    `${companions.length ? ` with ${companions.join(" and ")}` : ""}, saved ${new Date(kept.saved).toLocaleString()}.`;
  box.hidden = false;
  $("session-restore").onclick = async () => {
    box.hidden = true;
    $("time-unit").value = kept.timeUnit;
    $("flow").checked = kept.flow;
    const data = new File([fromBase64(kept.data.bytes)], kept.data.name, { type: "text/plain" });
    await setData(data);
    if (kept.sasd) {
      const sasd = new File([fromBase64(kept.sasd.bytes)], kept.sasd.name, { type: "text/plain" });
      pick("sasd-file", sasd);
      $("sasd-kind").value = kept.sasd.kind;
      $("sasd-file").dispatchEvent(new Event("change"));
    }
    if (kept.fecundity) {
      pick("fecundity-file", new File([fromBase64(kept.fecundity.bytes)], kept.fecundity.name, { type: "text/plain" }));
      $("fecundity-file").dispatchEvent(new Event("change"));
    }
  };
  $("session-forget").onclick = () => { localStorage.removeItem(KEY); box.hidden = true; };
}
