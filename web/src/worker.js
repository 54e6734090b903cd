// SPDX-License-Identifier: GPL-3.0-or-later
// The worker that owns the WebAssembly core. Messages in:
//   {id, command, inputs: [{name, bytes}], options}
// Messages out: {id, type: "progress", done, total, elapsed, left} while the
// bootstrap or the comparison runs, then {id, type: "done", result, files}.
// The page cancels by ending this worker and starting another: nothing of
// the cancelled run is kept.
import { runCommand } from "./core-session.js";

/* global importScripts, createKolmarCore */
importScripts("kolmar-core-web.js");
const ready = createKolmarCore();

self.onmessage = async (event) => {
  const { id, command, inputs, options } = event.data;
  const core = await ready;
  let last = 0;
  const progress = (done, total, elapsed, left) => {
    const now = Date.now();
    if (now - last >= 100 || done === total) {
      last = now;
      self.postMessage({ id, type: "progress", done, total, elapsed, left });
    }
    return false;
  };
  try {
    const { result, files } = runCommand(core, command, inputs, options, progress);
    self.postMessage({ id, type: "done", result, files }, files.map((f) => f.bytes.buffer));
  } catch (e) {
    self.postMessage({ id, type: "done", result: { ok: false, failure: String(e?.message ?? e) }, files: [] });
  }
};
self.postMessage({ type: "loaded" });
