// SPDX-License-Identifier: GPL-3.0-or-later
// The bootstrap's replicates shared out among 1, 2 and 4 threads, each with
// its own instance of the core, as the page's workers do: every file the same,
// byte for byte, as the session's core computing them alone (the date and
// time of an "Analyzed on" line aside), with own samples (their sample
// record gathered in order, an uneven split) and with the same samples of
// file no. 11 after step 3a; a share that ends before the replicates leaves
// the session's own message.
import { test, before } from "node:test";
import assert from "node:assert/strict";
import { loadCore } from "./load-core.mjs";
import { runCommand } from "../src/core-session.js";
import { runShared } from "./node-shares.mjs";
import { shareCount } from "../src/shares.js";
import { withBytes } from "../src/pieces.js";
import { assertSameFiles, source } from "./cli-files.mjs";

let core;
before(async () => {
  core = await loadCore();
});

const cases = [
  ["own samples, B not a multiple of the workers", [source("examples/ladybird.txt")],
    { dataFile: "ladybird.txt", bootstrap: { mode: "own", replicates: 2003, sampleSize: 30, seed: "12345", detailed: true } }],
  ["same samples of file no. 11 after step 3a", [source("tests/golden/mite4/cohort.txt"),
    source("tests/golden/mite4_bootstrap/life_10A.txt"), source("tests/golden/mite4_bootstrap/life_11.txt")],
    { dataFile: "cohort.txt", sasd10a: "life_10A.txt",
      bootstrap: { mode: "same", file11: "life_11.txt", detailed: true, normalCurves: true } }],
];

for (const [name, inputs, options] of cases) {
  test(`${name}: the same files for 1, 2 and 4 workers`, async () => {
    const alone = runCommand(core, "run", inputs, options);
    assert.equal(alone.result.ok, true, JSON.stringify(alone.result));
    assert.ok(alone.files.some((f) => f.name.includes("_0B_Boot_Output")));
    for (const workers of [1, 2, 4]) {
      const seen = [];
      const shared = await runShared(core, inputs, options, workers, (done, total) => seen.push([done, total]));
      assert.equal(shared.result.ok, true, JSON.stringify(shared.result));
      assertSameFiles(shared.files.map(withBytes), alone.files.map((f) => ({ name: f.name, bytes: Buffer.from(f.bytes) })));
      assert.deepEqual(seen.at(-1), [alone.result.bootstrap.B, alone.result.bootstrap.B]);
      assert.equal(shared.result.bootstrap.meanC0, alone.result.bootstrap.meanC0);
    }
  });
}

test("a share that ends before the replicates: the session's message, no bootstrap file", async () => {
  const inputs = [source("examples/ladybird.txt")];
  const options = { dataFile: "ladybird.txt", bootstrap: { mode: "same", file11: "missing_11.txt" } };
  const alone = runCommand(core, "run", inputs, options);
  const shared = await runShared(core, inputs, options, 2);
  assert.deepEqual(shared.result, alone.result);
  assert.deepEqual(shared.files.map((f) => f.name), alone.files.map((f) => f.name));
});

test("the workers a command takes: 4 for a long own-samples bootstrap, the cores at most, the number asked", () => {
  const own = (replicates) => ({ bootstrap: { mode: "own", replicates } });
  const cases = [
    [own(100000), 8, 4], [own(100000), 2, 2], [own(100000), undefined, 1], [own(0), 8, 4], [own(30000), 8, 4],
    [own(29999), 8, 1], [{ bootstrap: { mode: "same", file11: "x_11.txt" } }, 8, 1], [{}, 8, 1],
    [{ ...own(1000), workers: 3 }, 8, 3], [{ ...own(100000), workers: 1 }, 8, 1], [{ ...own(100000), workers: 16 }, 6, 6],
  ];
  for (const [options, cores, count] of cases)
    assert.equal(shareCount(options, cores, 100000), count, JSON.stringify([options, cores]));
});
