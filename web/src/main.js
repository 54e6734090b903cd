// SPDX-License-Identifier: GPL-3.0-or-later
// The page: each view wires its own controls; the worker does the work.
import { CoreClient } from "./core-client.js";
import { initRun } from "./views/run.js";
import { initCompare } from "./views/compare.js";
import { initTools } from "./views/tools.js";
import { initTables } from "./views/tables.js";

const client = new CoreClient();
initRun(client);
initTables();
initCompare(client);
initTools(client);
document.body.dataset.ready = "true";
