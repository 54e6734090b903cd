// SPDX-License-Identifier: GPL-3.0-or-later
// The three data-file tools on the data file chosen in step 1.
import { $, state, showMessage } from "../state.js";
import { showFiles } from "./files.js";

export function initTools(client) {
  const run = async (command, options) => {
    if (!state.data) { showMessage({ ok: false, failure: "Choose a data file first." }); return; }
    const { result, files } = await client.run(command, [state.data], { dataFile: state.data.name, ...options });
    showMessage(result);
    $("tool-result").textContent = result.ok ? `Written: ${result.written}` : "";
    if (result.ok) showFiles(files, `${command}.zip`);
  };
  $("run-group").onclick = () => run("group", { start: $("group-start").value, end: $("group-end").value,
    name: $("group-name").value, timeUnit: $("time-unit").value });
  $("run-rescale").onclick = () => run("rescale", { multiplier: $("rescale-multiplier").value });
  $("run-split").onclick = () => run("split", { factor: $("split-factor").value });
}
