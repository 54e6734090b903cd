// SPDX-License-Identifier: GPL-3.0-or-later
// A worker of the session's worker with its own instance of the core: one
// share of the bootstrap's replicates (src/shares.js). Message in:
// {inputs, options} (options.share = {k, count}); out: {type: "progress",
// done, total}, {type: "rows", rows} as soon as the share's rows are
// computed, and {type: "done", result} with its parts of the files.
import { runCommand } from "./core-session.js";
import { shareBuffers } from "./shares.js";

/* global importScripts, createKolmarCore */
importScripts("kolmar-core-web.js");
const ready = createKolmarCore();

self.onmessage = async (event) => {
  const { inputs, options } = event.data;
  const core = await ready;
  let last = 0;
  const progress = (done, total) => {
    const now = Date.now();
    if (now - last >= 100 || done === total) {
      last = now;
      self.postMessage({ type: "progress", done, total });
    }
    return false;
  };
  let result;
  try {
    const rowsReady = (rows) => self.postMessage({ type: "rows", rows }, [rows.rows.buffer]);
    result = runCommand(core, "replicateShare", inputs, { ...options, rowsReady }, progress).result;
  } catch (e) {
    result = { ok: false, failure: String(e?.message ?? e) };
  }
  self.postMessage({ type: "done", result }, result.ok ? shareBuffers(result) : []);
};
