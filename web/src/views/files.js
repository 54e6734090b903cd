// SPDX-License-Identifier: GPL-3.0-or-later
// "Output files": every file of the last command by name, and all as a zip.
import { zipSync } from "fflate";
import { $, download, state } from "../state.js";

export function showFiles(files, zipName) {
  state.outputs = files;
  const list = $("file-list");
  list.replaceChildren();
  for (const f of files) {
    const li = document.createElement("li");
    const a = document.createElement("button");
    a.type = "button";
    a.className = "link";
    a.textContent = f.name;
    a.setAttribute("aria-label", `Download ${f.name}`);
    a.onclick = () => download(f.name, f.bytes);
    li.append(a);
    list.append(li);
  }
  const zip = $("zip-all");
  zip.disabled = files.length === 0;
  zip.onclick = () => {
    const entries = {};
    for (const f of files) entries[f.name] = [f.bytes, { mtime: new Date() }];
    download(zipName, zipSync(entries, { level: 6 }), "application/zip");
  };
}
