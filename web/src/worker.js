// SPDX-License-Identifier: GPL-3.0-or-later
// The worker that owns the WebAssembly core and the session. Messages in:
//   {id, command, inputs: [{name, bytes}], options}
// Messages out: {id, type: "progress", done, total, elapsed, left} while the
// bootstrap or the comparison runs, then {id, type: "done", result, files}
// (a file {name, bytes}, or {name, pieces}: src/pieces.js).
// A long own-samples bootstrap (or any, with options.workers) has its
// replicates computed by workers of its own, one share each (src/shares.js),
// up to the machine's cores.
// The page cancels by ending this worker and starting another: nothing of
// the cancelled run is kept (its share workers end with it).
import { runCommand } from "./core-session.js";
import { fileBuffers } from "./pieces.js";
import { runWithShares, shareable, shareCount, shareOptions } from "./shares.js";

/* global importScripts, createKolmarCore */
importScripts("kolmar-core-web.js");
const ready = createKolmarCore();

// Share k of count in a worker of its own, ended when it is done.
function shareInWorker(inputs, options, k, count, progress, rowsReady) {
  return new Promise((resolve) => {
    const w = new Worker("share-worker.js");
    const end = (result) => { w.terminate(); resolve(result); };
    w.onmessage = (e) => {
      if (e.data.type === "progress") progress(e.data.done, e.data.total);
      else if (e.data.type === "rows") rowsReady(e.data.rows);
      else end(e.data.result);
    };
    w.onerror = () => end(null);
    w.postMessage({ inputs, options: shareOptions(options, k, count) });
  });
}

self.onmessage = async (event) => {
  const { id, command, inputs } = event.data;
  const { options } = event.data;
  const core = await ready;
  const started = Date.now();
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
    const count = shareCount(options, self.navigator?.hardwareConcurrency, core.bootCounts().otherwise);
    const { result, files } = shareable(command, options) && count > 1
      ? await runWithShares(core, command, inputs, options, count,
        (k, n, p, rowsReady) => shareInWorker(inputs, options, k, n, p, rowsReady), progress, (done, total) => {
          const elapsed = (Date.now() - started) / 1000;
          progress(Math.min(done, total - 1), total, elapsed, done > 0 ? elapsed * (total - done) / done : 0);
        })
      : runCommand(core, command, inputs, options, progress);
    self.postMessage({ id, type: "done", result, files }, fileBuffers(files));
  } catch (e) {
    self.postMessage({ id, type: "done", result: { ok: false, failure: String(e?.message ?? e) }, files: [] });
  }
};
self.postMessage({ type: "loaded" });
