// SPDX-License-Identifier: GPL-3.0-or-later
// The page's modules import one another without a circle: a view that runs
// a command calls the views that show its results, never the other way round.
import { test } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { sourceDir } from "./load-core.mjs";

test("the modules of web/src import no circle", () => {
  const root = path.join(sourceDir, "web/src");
  const imports = new Map();
  const walk = (dir) => {
    for (const e of fs.readdirSync(dir, { withFileTypes: true })) {
      const p = path.join(dir, e.name);
      if (e.isDirectory()) walk(p);
      else if (p.endsWith(".js"))
        imports.set(p, [...fs.readFileSync(p, "utf8").matchAll(/^import [^;]*?from "(\.[^"]+)"/gms)]
          .map((m) => path.resolve(dir, m[1])));
    }
  };
  walk(root);
  assert.ok(imports.size > 10);
  const state = new Map(); // 1: on the path, 2: done
  const visit = (file, trail) => {
    if (state.get(file) === 2) return;
    assert.notEqual(state.get(file), 1, `import circle: ${[...trail, file].map((f) => path.relative(root, f)).join(" -> ")}`);
    state.set(file, 1);
    for (const next of imports.get(file) ?? []) visit(next, [...trail, file]);
    state.set(file, 2);
  };
  for (const file of imports.keys()) visit(file, []);
});
