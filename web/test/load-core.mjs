// SPDX-License-Identifier: GPL-3.0-or-later
// Loads the WebAssembly core in Node: KOLMAR_WASM_DIR (default
// build-wasm/wasm) holds kolmar-core.js and kolmar-core.wasm.
import fs from "node:fs";
import path from "node:path";
import { createRequire } from "node:module";
import { fileURLToPath } from "node:url";

export const sourceDir = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");

export async function loadCore() {
  const dir = path.resolve(process.env.KOLMAR_WASM_DIR ?? path.join(sourceDir, "build-wasm/wasm"));
  const createKolmarCore = createRequire(import.meta.url)(path.join(dir, "kolmar-core.js"));
  return createKolmarCore({ wasmBinary: fs.readFileSync(path.join(dir, "kolmar-core.wasm")) });
}
