// SPDX-License-Identifier: GPL-3.0-or-later
// The bootstrap's replicates on several workers: each worker runs the same
// command on its own instance of the core, computes one share of the
// replicates and formats its part of the column files and of the sample
// record (the core's "replicateShare"), handing on its rows as soon as they
// are computed; the session's worker gathers every share's rows and runs the
// command with them (options.shares) while the shares format their parts,
// its run writing the other files and leaving those empty; the shares'
// parts, in order, take their place (the same bytes for any number of
// workers). The life table's bootstrap from the fecundity file draws its
// samples in the session's worker alone.
import { runCommand } from "./core-session.js";

// Whether the command computes bootstrap replicates that can be shared out.
export function shareable(command, options) {
  return command === "run" && options.bootstrap != null && !options.fecundity;
}

// The workers to use for a command: options.workers when given; otherwise up
// to 4 for an own-samples bootstrap of at least 30000 replicates (none given:
// the core's default B, defaultB), one for any other; never more than the
// machine's cores. Measured (web/bench/bootstrap.mjs, n = 290, every file,
// medians of 5 in turns, whole process): B = 100000 takes 0.88 s with 4
// workers, 0.99 s with 2, 1.53 s alone (native one thread 0.66 s); B = 30000
// 0.54 s with 4, 0.65 s alone; B = 10000 0.38 s with 4, 0.33 s alone: each
// worker loads the core and runs the analysis up to the replicates again
// before its share. The same samples of file no. 11 stay with the session's
// worker unless asked: every worker would read the whole file.
export const kDefaultShares = 4, kSharedFrom = 30000;
export function shareCount(options, cores, defaultB) {
  const b = options.bootstrap;
  const B = Number(b?.replicates) > 0 ? Number(b.replicates) : defaultB;
  const wanted = options.workers != null ? Math.floor(Number(options.workers) || 1)
    : b?.mode === "own" && B >= kSharedFrom ? kDefaultShares : 1;
  return Math.max(1, Math.min(wanted, Math.floor(Number(cores) || 1)));
}

// Runs count shares, startShare(k, count, progress, rowsReady) giving a
// promise of share k's result (its parts of the files) and calling
// rowsReady(rows) as soon as its rows are computed, progress(done, total)
// called with the replicates done of all shares together. Returns {rows,
// parts}: promises of every share's rows, and of every share's result, in
// replicate order; each null when a share did not reach the replicates or
// failed (the session's own run then gives the command's message).
export function gatherShares(count, startShare, progress) {
  const done = new Array(count).fill(0), totals = new Array(count).fill(0);
  const sum = (a) => a.reduce((x, y) => x + y, 0);
  const rows = [], results = [];
  for (let k = 0; k < count; ++k) {
    let ready;
    rows.push(new Promise((resolve) => { ready = resolve; }));
    results.push(startShare(k, count, (d, t) => {
      done[k] = d;
      totals[k] = t;
      if (totals.every((x) => x > 0)) progress?.(sum(done), sum(totals));
    }, ready).then((r) => {
      ready(r?.ok ? r : null);
      return r;
    }));
  }
  return {
    rows: Promise.all(rows).then((all) => (all.every((r) => r?.rows) ? all : null)),
    parts: Promise.all(results).then((all) => (all.every((r) => r?.ok) ? all : null)),
  };
}

// The command run with the shares of count workers on the session's core:
// runCommand's {result, files}, the files that the shares have parts of
// made of those parts (withPieces); the session's core alone when a share did not
// reach the replicates or failed. startShare as gatherShares takes it.
export async function runWithShares(core, command, inputs, options, count, startShare, progress, shareProgress) {
  const gathered = gatherShares(count, startShare, shareProgress);
  const rows = await gathered.rows;
  if (rows) {
    const run = runCommand(core, command, inputs, { ...options, shares: rows }, progress);
    if (!run.result.ok) return run;
    const parts = await gathered.parts;
    if (parts) return { result: run.result, files: withPieces(run.files, parts) };
  }
  return runCommand(core, command, inputs, options, progress);
}

// options with the share k of count asked.
export const shareOptions = (options, k, count) => ({ ...options, share: { k, count } });

// The buffers of a share's result, to hand it on without copying.
export const shareBuffers = (share) =>
  [share.rows?.buffer, ...(share.parts ?? []).flatMap((p) => p.pieces.map((b) => b.buffer))].filter(Boolean);

// The files of the session's run with shares (runCommand's files), each file
// that the shares have parts of as {name, pieces}: the pieces of those
// parts in share order (src/pieces.js joins them).
export function withPieces(files, shares) {
  const pieces = new Map();
  for (const share of shares)
    for (const p of share.parts ?? []) {
      if (!pieces.has(p.name)) pieces.set(p.name, []);
      pieces.get(p.name).push(...p.pieces);
    }
  return files.map((f) => (pieces.has(f.name) ? { name: f.name, pieces: pieces.get(f.name) } : f));
}
