// SPDX-License-Identifier: GPL-3.0-or-later
// The bootstrap's replicates on several workers: each worker runs the same
// command on its own instance of the core and computes one share of the
// replicates (the core's "replicateShare"); the session's worker gathers
// every share and runs the command with them (options.shares), writing the
// files as if it had computed them itself (the same bytes for any number of
// workers). The life table's bootstrap from the fecundity file draws its
// samples in the session's worker alone.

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
export const shareBuffers = (share) => [share.rows?.buffer].filter(Boolean);
