// SPDX-License-Identifier: GPL-3.0-or-later
// The page: each view wires its own controls; the worker does the work.
import { CoreClient } from "./core-client.js";
import { initRun } from "./views/run.js";
import { initCompare } from "./views/compare.js";
import { initTools } from "./views/tools.js";

const client = new CoreClient();
initRun(client);
initCompare(client);
initTools(client);
document.body.dataset.ready = "true";
