// SPDX-License-Identifier: GPL-3.0-or-later
// One command of the WebAssembly core on its in-memory file system: the
// input files are put in a folder of their own, which becomes the current
// folder; the command runs; every other file in the folder afterwards is a
// file it wrote. Used by the page's worker and by the Node tests.

let jobCount = 0;

// The bytes of a file of the in-memory file system without copying them: the
// file's own array (a view of its used part), which the file system lets go
// of when the file is removed right after. A copy where the file is not held
// in one array.
function fileBytes(FS, path) {
  const { contents, usedBytes } = FS.lookupPath(path).node;
  if (ArrayBuffer.isView(contents) && contents.byteLength >= usedBytes)
    return new Uint8Array(contents.buffer, contents.byteOffset, usedBytes);
  return FS.readFile(path);
}

// Beside each number of a result that the page shows, the core's text of
// it: the numbers of the Basic Run's charts as the data files print them;
// those of the life table, of ψ and ω and of the bootstrap's statistics
// rounded by the core's table of view decimals (text), with their full
// value (full); those of the comparison rounded to 4 decimals as its report
// does.
function addNumberTexts(core, command, result) {
  const text = (v) => core.numberText(v);
  const texts = (a) => a.map(text);
  const view = (name) => (v) => core.viewText(v, name);
  if (command === "run") {
    const c = result.charts;
    c.text = {};
    for (const key of ["sxj", "gxj", "dxj", "cxj"]) c.text[key] = c[key].map(texts);
    for (const key of ["lx", "cx", "lxcx", "zj", "px"]) if (c[key]) c.text[key] = texts(c[key]);
    const lt = result.lifeTable;
    if (lt) {
      lt.charts.text = {};
      const names = { lx: "l(x)", mx: "m(x)", lxmx: "l(x)m(x)", exj: "e(x,j)", vxj: "v(x,j)" };
      for (const key of ["lx", "mx", "lxmx"]) lt.charts.text[key] = lt.charts[key].map(view(names[key]));
      for (const key of ["exj", "vxj"]) if (lt.charts[key]) lt.charts.text[key] = lt.charts[key].map((col) => col.map(view(names[key])));
    }
    const statistic = view("bootstrap");
    for (const v of [...result.bootstrap?.intervals ?? [], ...lt?.intervals ?? []]) {
      v.text = { estimate: statistic(v.estimate), mean: statistic(v.mean), se: statistic(v.se) };
      v.full = { estimate: text(v.estimate), mean: text(v.mean), se: text(v.se) };
    }
    for (const s of result.steps ?? []) {
      s.text = { psi: view("psi")(s.psi), omega: view("omega")(s.omega), lnOmega: view("ln omega")(s.lnOmega) };
      s.full = { psi: text(s.psi), omega: text(s.omega), lnOmega: text(s.lnOmega) };
    }
  } else if (command === "compare") {
    const rounded = (v) => core.roundedNumberText(v, 4);
    for (const l of result.letters) l.text = { estimate: rounded(l.estimate), se: rounded(l.se) };
    for (const q of result.pairs)
      q.text = Object.fromEntries(["difference", "seD", "lower", "upper", "p"].map((k) => [k, rounded(q[k])]));
  }
}

// core: the module made by createKolmarCore(); command: "run", "check" (with
// the full stage names), "project" (the projection after the life table),
// "compare", "group", "rescale", "split", "sample",
// "fecundityTemplate", "answerFaults" (the session's refusals of typed
// answers) or "replicateShare" (a share of the bootstrap's replicates,
// src/shares.js; it keeps no file); inputs: [{name, bytes}];
// options: the command's options (file names as in inputs); progress:
// (done, total, elapsed, left) => true to cancel.
// Returns {result, files: [{name, bytes}]}, files sorted by name.
export function runCommand(core, command, inputs, options, progress) {
  const FS = core.FS;
  const dir = `/job${++jobCount}`;
  FS.mkdir(dir);
  const given = new Set();
  for (const f of inputs) {
    FS.writeFile(`${dir}/${f.name}`, f.bytes);
    given.add(f.name);
  }
  FS.chdir(dir);
  let result;
  try {
    result = command === "run" || command === "compare" || command === "project"
        || command === "replicateShare"
      ? core[command](options, progress ?? null)
      : core[command](options);
    if (command === "check" && result.ok) result.stages = core.stageNames(options).stages;
    if (result.ok && command !== "replicateShare") addNumberTexts(core, command, result);
  } finally {
    FS.chdir("/");
  }
  const files = [];
  for (const name of FS.readdir(dir).sort()) {
    if (name === "." || name === "..") continue;
    const path = `${dir}/${name}`;
    if (!given.has(name) && command !== "replicateShare" && FS.isFile(FS.stat(path).mode))
      files.push({ name, bytes: fileBytes(FS, path) });
    FS.unlink(path);
  }
  FS.rmdir(dir);
  return { result, files };
}
