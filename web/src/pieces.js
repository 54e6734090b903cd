// SPDX-License-Identifier: GPL-3.0-or-later
// A file that comes in pieces (the parts of the bootstrap's shares, in
// order: src/shares.js) as one array of bytes, joined only when its bytes are
// first read, so that a run's files are not held twice over meanwhile.

// The pieces joined into one array.
export function joinPieces(pieces) {
  const bytes = new Uint8Array(pieces.reduce((n, b) => n + b.length, 0));
  let at = 0;
  for (const b of pieces) {
    bytes.set(b, at);
    at += b.length;
  }
  return bytes;
}

// A file {name, bytes} or {name, pieces} as one whose bytes can be read:
// the file itself, or a file whose bytes are its pieces joined when first
// read (the pieces then let go of); chunks() gives its pieces, or its bytes
// once joined, without joining them.
export function withBytes(f) {
  if (!f.pieces) return f;
  let pieces = f.pieces, bytes = null;
  return {
    name: f.name,
    get bytes() {
      if (!bytes) {
        bytes = joinPieces(pieces);
        pieces = null;
      }
      return bytes;
    },
    chunks: () => pieces ?? [bytes],
  };
}

// The bytes of a file as withBytes gives it, as one or more arrays in order.
export const chunksOf = (f) => f.chunks?.() ?? [f.bytes];

// Whether two files as withBytes gives them hold the same bytes, read
// piece by piece (neither is joined).
export function sameBytes(f, g) {
  const a = chunksOf(f), b = chunksOf(g);
  const size = (cs) => cs.reduce((n, c) => n + c.length, 0);
  if (size(a) !== size(b)) return false;
  let i = 0, j = 0, x = 0, y = 0;
  while (i < a.length && j < b.length) {
    const p = a[i], q = b[j];
    const n = Math.min(p.length - x, q.length - y);
    for (let k = 0; k < n; ++k) if (p[x + k] !== q[y + k]) return false;
    x += n;
    y += n;
    if (x === p.length) { ++i; x = 0; }
    if (y === q.length) { ++j; y = 0; }
  }
  return true;
}

// The buffers of files {name, bytes} or {name, pieces}, to hand them on without copying.
export const fileBuffers = (files) => files.flatMap((f) => (f.pieces ?? [f.bytes]).map((b) => b.buffer));
