// SPDX-License-Identifier: GPL-3.0-or-later
// Included in kolmar-core.js after Emscripten's runtime (--post-js). A file
// of the in-memory file system lives in one typed array that is replaced by a
// larger one, and copied, whenever a write does not fit. The runtime grows
// files beyond 1 MiB by an eighth each time, so a file of B bootstrap samples
// (over 100 MB) is copied about forty times over while it is written, and
// each copy touches fresh memory, which costs far more than the copying.
// Here a file grows fourfold: a few copies in all; the unused end of the
// array is never touched, so it takes address space but no memory.
MEMFS.expandFileStorage = function (node, newCapacity) {
  const prevCapacity = node.contents ? node.contents.length : 0;
  if (prevCapacity >= newCapacity) return;
  newCapacity = Math.max(newCapacity, prevCapacity * 4, 256);
  const oldContents = node.contents;
  node.contents = new Uint8Array(newCapacity);
  if (node.usedBytes > 0) node.contents.set(oldContents.subarray(0, node.usedBytes), 0);
};
