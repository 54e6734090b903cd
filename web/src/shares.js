// SPDX-License-Identifier: GPL-3.0-or-later
// The bootstrap's replicates on several workers: each worker runs the same
// command on its own instance of the core, computes one share of the
// replicates and formats its part of the column files and of the sample
// record (the core's "replicateShare"); the session's worker gathers every
// share, runs the command with them (options.shares), which writes the
// other files and leaves those empty, and joins the shares' parts in their
// place (the same bytes for any number of workers). The life table's
// bootstrap from the fecundity file draws its samples in the session's
// worker alone.

// Whether the command computes bootstrap replicates that can be shared out.
export function shareable(command, options) {
  return command === "run" && options.bootstrap != null && !options.fecundity;
}

// The workers to use for a command: options.workers when given, up to the
// machine's cores; otherwise one, the session's worker alone. Shares do not
// pay yet (web/bench/bootstrap.mjs, B = 100000, n = 290, every file: 2.39 s
// alone, 2.72 s with 2 workers, 2.66 s with 4; the same samples of a
// 115 MB file no. 11 after step 3: 3.8 s alone, 3.6 s and 3.6 times the
// memory with 4): each worker runs the analysis up to the replicates again
// (the Basic Run, file no. 11 read whole), and writing the files, which
// stays in the session's worker, takes most of the time.
export function shareCount(options, cores) {
  const wanted = Math.floor(Number(options.workers) || 1);
  return Math.max(1, Math.min(wanted, Math.floor(Number(cores) || 1)));
}

// Runs count shares, startShare(k, count, progress) giving a promise of
// share k's result, progress(done, total) called with the replicates done
// of all shares together. Resolves to the shares in replicate order, or to
// null when one did not reach the replicates (the session's own run then
// gives the command's message).
export async function gatherShares(count, startShare, progress) {
  const done = new Array(count).fill(0), totals = new Array(count).fill(0);
  const sum = (a) => a.reduce((x, y) => x + y, 0);
  const results = await Promise.all(Array.from({ length: count }, (_, k) => startShare(k, count, (d, t) => {
    done[k] = d;
    totals[k] = t;
    if (totals.every((x) => x > 0)) progress?.(sum(done), sum(totals));
  })));
  return results.every((r) => r?.ok) ? results : null;
}

// options with the share k of count asked.
export const shareOptions = (options, k, count) => ({ ...options, share: { k, count } });

// The buffers of a share's result, to hand it on without copying.
export const shareBuffers = (share) => [share.rows?.buffer, ...(share.parts ?? []).map((p) => p.bytes.buffer)]
  .filter(Boolean);

// The files of the session's run with shares (runCommand's files), each file
// that the shares have parts of made of those parts in share order; the
// parts are let go of as they are joined.
export function joinParts(files, shares) {
  const parts = new Map();
  for (const share of shares)
    for (const p of share.parts ?? []) {
      if (!parts.has(p.name)) parts.set(p.name, []);
      parts.get(p.name).push(p);
    }
  return files.map((f) => {
    const list = parts.get(f.name);
    if (!list) return f;
    const bytes = new Uint8Array(list.reduce((n, p) => n + p.bytes.length, 0));
    let at = 0;
    for (const p of list) {
      bytes.set(p.bytes, at);
      at += p.bytes.length;
      p.bytes = null;
    }
    return { name: f.name, bytes };
  });
}
