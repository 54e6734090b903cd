// SPDX-License-Identifier: GPL-3.0-or-later
// A file in pieces (src/pieces.js): joined only when its bytes are read,
// its pieces given until then, and compared with another file piece by
// piece, whatever the places where either is cut.
import { test } from "node:test";
import assert from "node:assert/strict";
import { chunksOf, sameBytes, withBytes } from "../src/pieces.js";

const bytes = (s) => Uint8Array.from(s, (c) => c.charCodeAt(0));
const inPieces = (...parts) => withBytes({ name: "f.txt", pieces: parts.map(bytes) });
const whole = (s) => ({ name: "f.txt", bytes: bytes(s) });

test("a file in pieces gives its pieces until its bytes are read, then its joined bytes", () => {
  const f = inPieces("ab", "", "cde");
  assert.deepEqual(chunksOf(f).map((c) => c.length), [2, 0, 3]);
  assert.deepEqual(f.bytes, bytes("abcde"));
  assert.deepEqual(chunksOf(f), [bytes("abcde")]);
  assert.deepEqual(chunksOf(whole("xy")), [bytes("xy")]);
});

test("two files are the same bytes read piece by piece, wherever they are cut", () => {
  const cases = [
    [inPieces("abc", "def"), whole("abcdef"), true],
    [inPieces("a", "bcde", "f"), inPieces("abc", "", "def"), true],
    [inPieces("", ""), whole(""), true],
    [inPieces("abc", "dXf"), whole("abcdef"), false], // one byte differs
    [inPieces("abc", "de"), whole("abcdef"), false], // shorter
    [inPieces("abcdef"), inPieces("abc", "defg"), false],
  ];
  for (const [f, g, same] of cases) {
    const names = [f, g].map((x) => chunksOf(x).map((c) => String.fromCharCode(...c)).join("|"));
    assert.equal(sameBytes(f, g), same, names.join(" / "));
    assert.equal(sameBytes(g, f), same, names.join(" / "));
  }
});
