// SPDX-License-Identifier: GPL-3.0-or-later
// The page: each view wires its own controls and draws them from the one
// model (state.js); the worker does the work. A service worker keeps the
// page for offline use; leaving the page with results asks first.
import { CoreClient } from "./core-client.js";
import { model, onRender } from "./state.js";
import { initRun, renderRun } from "./views/run.js";
import { initLifeTable, renderLifeTable } from "./views/lifetable.js";
import { initProjection, renderProjection } from "./views/projection.js";
import { initCompare, renderCompare } from "./views/compare.js";
import { initTools, renderTools } from "./views/tools.js";
import { initTables } from "./views/tables.js";
import { initFiles, renderFiles } from "./views/files.js";

const client = new CoreClient();
onRender(() => {
  renderRun();
  renderLifeTable();
  renderProjection();
  renderTools();
  renderCompare();
  renderFiles();
});
initRun(client);
initLifeTable(client);
initProjection(client);
initTables();
initCompare(client);
initTools(client);
initFiles();
renderRun();
renderTools();
renderCompare();
renderLifeTable();
renderProjection();
renderFiles();

window.addEventListener("beforeunload", (e) => {
  if (!model.files.length && !client.busy) return;
  e.preventDefault();
  e.returnValue = "";
});

if ("serviceWorker" in navigator)
  navigator.serviceWorker.register("sw.js").then(() => navigator.serviceWorker.ready)
    .then(() => { document.body.dataset.offline = "ready"; })
    .catch(() => { document.body.dataset.offline = "unavailable"; });
document.body.dataset.ready = "true";
