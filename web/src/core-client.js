// SPDX-License-Identifier: GPL-3.0-or-later
// The page's side of the worker: one command at a time, a promise for its
// result, progress to a callback, and cancel by ending the worker.
export class CoreClient {
  constructor() { this.#start(); }
  #worker; #next = 0; #pending = null;

  #start() {
    this.#worker = new Worker("worker.js");
    this.#worker.onmessage = (e) => {
      const m = e.data;
      if (!this.#pending || m.id !== this.#pending.id) return;
      if (m.type === "progress") this.#pending.onProgress?.(m);
      else if (m.type === "done") { const p = this.#pending; this.#pending = null; p.resolve(m); }
    };
  }

  get busy() { return this.#pending !== null; }

  run(command, inputs, options, onProgress) {
    if (this.#pending) return Promise.reject(new Error("Another command is running."));
    return new Promise((resolve) => {
      const id = ++this.#next;
      this.#pending = { id, resolve, onProgress };
      // Copies of the bytes go to the worker; the page keeps its own.
      this.#worker.postMessage({ id, command, inputs: inputs.map((f) => ({ name: f.name, bytes: f.bytes.slice() })), options });
    });
  }

  cancel() {
    if (!this.#pending) return;
    this.#worker.terminate();
    const p = this.#pending;
    this.#pending = null;
    this.#start();
    p.resolve({ result: { ok: false, cancelled: true }, files: [] });
  }
}
