// SPDX-License-Identifier: GPL-3.0-or-later
// The page's shared-out bootstrap (src/shares.js) in Node: each share in a
// thread of its own (worker_threads) with its own instance of the core, as
// the page's workers; then the command in the calling thread with every
// share. runShared(core, inputs, options, count) returns runCommand's
// {result, files}.
import { Worker, isMainThread, parentPort, workerData } from "node:worker_threads";
import { fileURLToPath } from "node:url";
import { runCommand } from "../src/core-session.js";
import { gatherShares, joinParts, shareBuffers, shareOptions } from "../src/shares.js";

if (!isMainThread && workerData?.kolmarShare) {
  const { loadCore } = await import("./load-core.mjs");
  const core = await loadCore();
  const { inputs, options } = workerData;
  const progress = (done, total) => {
    if (done % 5000 === 0 || done === total) parentPort.postMessage({ type: "progress", done, total });
    return false;
  };
  const { result } = runCommand(core, "replicateShare", inputs, options, progress);
  parentPort.postMessage({ type: "done", result }, result.ok ? shareBuffers(result) : []);
}

function shareInThread(inputs, options, k, count, progress) {
  return new Promise((resolve, reject) => {
    const w = new Worker(fileURLToPath(import.meta.url),
      { workerData: { kolmarShare: true, inputs, options: shareOptions(options, k, count) } });
    w.on("message", (m) => {
      if (m.type === "progress") progress(m.done, m.total);
      else { resolve(m.result); w.terminate(); }
    });
    w.on("error", reject);
  });
}

export async function runShared(core, inputs, options, count, progress) {
  const shares = await gatherShares(count, (k, n, p) => shareInThread(inputs, options, k, n, p), progress);
  const run = runCommand(core, "run", inputs, shares ? { ...options, shares } : options);
  return shares && run.result.ok ? { result: run.result, files: joinParts(run.files, shares) } : run;
}
