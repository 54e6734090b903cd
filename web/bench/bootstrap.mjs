// SPDX-License-Identifier: GPL-3.0-or-later
// The own-samples bootstrap (B = 100000, n = 290, a seed, every file of the
// run) of the 290-individual long-lived cohort, in Node's WebAssembly beside
// native kolmar-cli on one thread, run in turns in the same session: medians
// of the wall time and of the peak resident memory of each whole process.
// The WebAssembly core runs once per count of workers given (--workers, a
// list; default 1,4): 1 is the session's core alone, as the page on a
// one-core machine; more share the replicates out among threads with their
// own instance of the core, as the page's workers (web/src/shares.js).
// Run by hand (it takes minutes), after a Release build of kolmar-cli and
// make_inputs and a build of the WebAssembly core:
//   node web/bench/bootstrap.mjs [--runs N] [--replicates B] [--workers 1,4]
// KOLMAR_CLI (default build/kolmar-cli), KOLMAR_MAKE_INPUTS (default
// build/bench/make_inputs), KOLMAR_WASM_DIR (default build-wasm/wasm).
// The files go to the system's temporary folder (TMPDIR): TMPDIR=/dev/shm
// keeps the disk out of both programs' times.
// The files of the first WebAssembly run are compared with those of an extra
// kolmar-cli run (Kolmar's correctly rounded functions give the same bits).
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { spawnSync } from "node:child_process";
import { fileURLToPath } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));
const sourceDir = path.resolve(here, "../..");
const arg = (name, fallback) => {
  const k = process.argv.indexOf(name);
  return k >= 0 ? process.argv[k + 1] : fallback;
};

// The child: one WebAssembly run in a process of its own, its files written
// to the folder given (so the whole process is measured, as kolmar-cli is).
if (process.argv[2] === "--child") {
  const [, , , data, replicates, out, workers] = process.argv;
  const { loadCore } = await import("../test/load-core.mjs");
  const { runCommand } = await import("../src/core-session.js");
  const { runShared } = await import("../test/node-shares.mjs");
  const t0 = performance.now();
  const core = await loadCore();
  const t1 = performance.now();
  const inputs = [{ name: path.basename(data), bytes: fs.readFileSync(data) }];
  const options = { dataFile: path.basename(data), bootstrap: { mode: "own", replicates: Number(replicates), seed: "2024" } };
  const { result, files } = Number(workers) > 1 ? await runShared(core, inputs, options, Number(workers))
    : runCommand(core, "run", inputs, options);
  if (!result.ok) {
    console.error(JSON.stringify(result));
    process.exit(1);
  }
  const t2 = performance.now();
  for (const f of files) {
    const fd = fs.openSync(path.join(out, f.name), "w");
    for (const b of f.pieces ?? [f.bytes])
      for (let at = 0; at < b.length;) at += fs.writeSync(fd, b, at);
    fs.closeSync(fd);
  }
  const t3 = performance.now();
  console.log(JSON.stringify({ load: (t1 - t0) / 1000, run: (t2 - t1) / 1000, write: (t3 - t2) / 1000 }));
  process.exit(0);
}

const runs = Number(arg("--runs", "5"));
const workerCounts = arg("--workers", "1,4").split(",").map(Number);
const replicates = arg("--replicates", "100000");
const cli = path.resolve(process.env.KOLMAR_CLI ?? path.join(sourceDir, "build/kolmar-cli"));
const makeInputs = path.resolve(process.env.KOLMAR_MAKE_INPUTS ?? path.join(sourceDir, "build/bench/make_inputs"));
const work = fs.mkdtempSync(path.join(os.tmpdir(), "kolmar-bench-"));
process.on("exit", () => fs.rmSync(work, { recursive: true, force: true }));

const made = spawnSync(makeInputs, [path.join(work, "in")], { stdio: "inherit" });
if (made.status !== 0) throw new Error(`${makeInputs} failed`);
const cohort = path.join(work, "in/long290.txt");

// Runs COMMAND in a fresh folder holding the cohort under /usr/bin/time;
// returns {wall (s), cpu (user + system, s), peak (MiB), dir, stdout}.
function measured(command, args, env = process.env) {
  const dir = fs.mkdtempSync(path.join(work, "run-"));
  fs.copyFileSync(cohort, path.join(dir, "long290.txt"));
  const times = path.join(work, "time.txt");
  const r = spawnSync("/usr/bin/time", ["-f", "%e %U %S %M", "-o", times, command, ...args.map((a) => a.replace("@", dir))],
    { cwd: dir, env, encoding: "utf8" });
  if (r.status !== 0) throw new Error(`${command} failed: ${r.stderr}`);
  const [wall, user, system, kib] = fs.readFileSync(times, "utf8").trim().split(/\s+/).map(Number);
  return { wall, cpu: user + system, peak: kib / 1024, dir, stdout: r.stdout };
}

const native = () => measured(cli, ["run", "long290.txt", "--bootstrap", "own", "--replicates", replicates,
  "--sample-size", "290", "--seed", "2024", "--threads", "1"]);
const wasm = (workers) => measured(process.execPath, [fileURLToPath(import.meta.url), "--child",
  "@/long290.txt", replicates, "@", String(workers)]);

const outputs = (dir) => fs.readdirSync(dir).filter((n) => n !== "long290.txt").sort();
const clock = /(\r\n {4}Analyzed on : )[^\r\n]*/g;
const text = (dir, name) => fs.readFileSync(path.join(dir, name), "latin1").replace(clock, "$1");

const n = [], w = workerCounts.map(() => []);
let compared = "";
for (let k = 0; k < runs; ++k) {
  n.push(native());
  let line = `run ${k + 1}: native ${n.at(-1).wall.toFixed(2)} s (CPU ${n.at(-1).cpu.toFixed(2)} s) ` +
    `${n.at(-1).peak.toFixed(0)} MiB`;
  for (const [c, workers] of workerCounts.entries()) {
    w[c].push(wasm(workers));
    const r = w[c].at(-1), phases = JSON.parse(r.stdout);
    line += `; WebAssembly, ${workers} worker(s) ${r.wall.toFixed(2)} s (CPU ${r.cpu.toFixed(2)} s) ` +
      `${r.peak.toFixed(0)} MiB: load ${phases.load.toFixed(2)} s, run ${phases.run.toFixed(2)} s, ` +
      `files to disk ${phases.write.toFixed(2)} s`;
  }
  if (k === 0) {
    const portable = measured(cli, ["run", "long290.txt", "--bootstrap", "own", "--replicates", replicates,
      "--sample-size", "290", "--seed", "2024", "--threads", "1"]);
    const b = outputs(portable.dir);
    compared = workerCounts.map((workers, c) => {
      const a = outputs(w[c][0].dir);
      const differ = b.filter((name) => !a.includes(name) || text(w[c][0].dir, name) !== text(portable.dir, name));
      return `${workers} worker(s): ${b.length} files of kolmar-cli, ${a.length} of the WebAssembly core; ` +
        (differ.length ? `differing: ${differ.join(", ")}` : "all equal");
    }).join("; ");
    fs.rmSync(portable.dir, { recursive: true, force: true });
  }
  for (const r of [n.at(-1), ...w.map((x) => x.at(-1))]) fs.rmSync(r.dir, { recursive: true, force: true });
  console.log(line);
}

const median = (xs) => {
  const s = [...xs].sort((x, y) => x - y);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};
const nw = median(n.map((r) => r.wall)), nc = median(n.map((r) => r.cpu));
console.log(`own samples, B = ${replicates}, n = 290, seed 2024, all files; medians of ${runs} runs in turns:`);
console.log(`  native kolmar-cli, 1 thread: wall ${nw.toFixed(2)} s, CPU ${nc.toFixed(2)} s, ` +
  `peak ${median(n.map((r) => r.peak)).toFixed(0)} MiB`);
for (const [c, workers] of workerCounts.entries()) {
  const ww = median(w[c].map((r) => r.wall)), wc = median(w[c].map((r) => r.cpu));
  const ratios = median(n.map((r, k) => w[c][k].wall / r.wall));
  console.log(`  Node WebAssembly, ${workers} worker(s): wall ${ww.toFixed(2)} s, CPU ${wc.toFixed(2)} s, ` +
    `peak ${median(w[c].map((r) => r.peak)).toFixed(0)} MiB; / native: wall ${(ww / nw).toFixed(2)}x ` +
    `(median of the paired ratios ${ratios.toFixed(2)}x), CPU ${(wc / nc).toFixed(2)}x`);
}
console.log(`  files: ${compared}`);
