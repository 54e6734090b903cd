// SPDX-License-Identifier: GPL-3.0-or-later
// One command of the WebAssembly core on its in-memory file system: the
// input files are put in a folder of their own, which becomes the current
// folder; the command runs; every other file in the folder afterwards is a
// file it wrote. Used by the page's worker and by the Node tests.

let jobCount = 0;

// core: the module made by createKolmarCore(); command: "run", "check",
// "compare", "group", "rescale" or "split"; inputs: [{name, bytes}];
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
    result = command === "run" || command === "compare"
      ? core[command](options, progress ?? null)
      : core[command](options);
  } finally {
    FS.chdir("/");
  }
  const files = [];
  for (const name of FS.readdir(dir).sort()) {
    if (name === "." || name === "..") continue;
    const path = `${dir}/${name}`;
    if (!given.has(name) && FS.isFile(FS.stat(path).mode))
      files.push({ name, bytes: FS.readFile(path) });
    FS.unlink(path);
  }
  FS.rmdir(dir);
  return { result, files };
}
