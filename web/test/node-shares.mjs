// SPDX-License-Identifier: GPL-3.0-or-later
// The page's shared-out bootstrap (src/shares.js) in Node: each share in a
// thread of its own (worker_threads) with its own instance of the core, as
// the page's workers; then the command in the calling thread with every
// share. runShared(core, inputs, options, count) returns runCommand's
// {result, files}, the files that the shares have parts of as {name, pieces}
// (src/pieces.js).
import { Worker, isMainThread, parentPort, workerData } from "node:worker_threads";
import { fileURLToPath } from "node:url";
import { runCommand } from "../src/core-session.js";
import { runWithShares, shareBuffers, shareOptions } from "../src/shares.js";

if (!isMainThread && workerData?.kolmarShare) {
  const { loadCore } = await import("./load-core.mjs");
  const core = await loadCore();
  const { inputs, options } = workerData;
  const progress = (done, total) => {
    if (done % 5000 === 0 || done === total) parentPort.postMessage({ type: "progress", done, total });
    return false;
  };
  const rowsReady = (rows) => parentPort.postMessage({ type: "rows", rows }, [rows.rows.buffer]);
  const { result } = runCommand(core, "replicateShare", inputs, { ...options, rowsReady }, progress);
  parentPort.postMessage({ type: "done", result }, result.ok ? shareBuffers(result) : []);
}

function shareInThread(inputs, options, k, count, progress, rowsReady) {
  return new Promise((resolve, reject) => {
    const w = new Worker(fileURLToPath(import.meta.url),
      { workerData: { kolmarShare: true, inputs, options: shareOptions(options, k, count) } });
    w.on("message", (m) => {
      if (m.type === "progress") progress(m.done, m.total);
      else if (m.type === "rows") rowsReady(m.rows);
      else { resolve(m.result); w.terminate(); }
    });
    w.on("error", reject);
  });
}

export function runShared(core, inputs, options, count, progress) {
  return runWithShares(core, "run", inputs, options, count,
    (k, n, p, rowsReady) => shareInThread(inputs, options, k, n, p, rowsReady), undefined, progress);
}
