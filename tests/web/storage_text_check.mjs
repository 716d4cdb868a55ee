// The page's progress text between local storage and the game's bytes: the bytes a desktop
// file holds for the same line, and every string of code units back as it was. Run under
// Node.js by scripts/web_test.sh; prints each mismatch and exits 1 on any.
//
//   node tests/web/storage_text_check.mjs
import { fromBytes, toBytes } from "../../platform/web/page/storage_text.js";

const hex = (bytes) => Buffer.from(bytes).toString("hex");
const failures = [];

// Strings and the bytes a desktop vn.ini holds for them.
const AS_BYTES = [
  ["a NUL", "a\u0000b", "610062"],
  ["a byte-order mark", "\ufeff[score]", "efbbbf5b73636f72655d"],
  ["a lone high surrogate before a space stays three bytes", "\ud800 ", "eda08020"],
  ["a lone low surrogate", "\udc00", "edb080"],
  ["a pair backwards is two lone ones", "\udc00\ud800", "edb080eda080"],
  ["a pair is one four-byte character", "\ud83d\ude00", "f09f9880"],
  ["a high surrogate at the very end", "x\udbff", "78edafbf"],
  ["the last two-byte and three-byte characters", "\u07ff\uffff", "dfbfefbfbf"],
];
for (const [what, text, bytes] of AS_BYTES) {
  if (hex(toBytes(text)) !== bytes) failures.push(`${what}: ${hex(toBytes(text))}, expected ${bytes}`);
  if (fromBytes(Buffer.from(bytes, "hex")) !== text) failures.push(`${what}: ${bytes} reads as ${JSON.stringify(fromBytes(Buffer.from(bytes, "hex")))}`);
}

// Bytes no string gives read as U+FFFD a byte, and the bytes after them as they are.
const NOT_FROM_A_STRING = [
  ["a byte that starts nothing", "ff41", "\ufffdA"],
  ["an overlong NUL", "c080", "\ufffd\ufffd"],
  ["an overlong three-byte form", "e08080", "\ufffd\ufffd\ufffd"],
  ["a sequence cut off at the end", "41e282", "A\ufffd\ufffd"],
  ["a sequence cut off by a plain byte", "e24141", "\ufffdAA"],
  ["a code point past U+10FFFF", "f4908080", "\ufffd\ufffd\ufffd\ufffd"],
];
for (const [what, bytes, text] of NOT_FROM_A_STRING) {
  const read = fromBytes(Buffer.from(bytes, "hex"));
  if (read !== text) failures.push(`${what}: ${bytes} reads as ${JSON.stringify(read)}, expected ${JSON.stringify(text)}`);
}

// Seeded random strings, heavy in surrogates, NULs and the edges of each byte length.
let seed = 20270103;
const random = (n) => { seed = (seed * 1103515245 + 12345) >>> 0; return (seed >>> 8) % n; };
const UNITS = [0, 0x7f, 0x80, 0x7ff, 0x800, 0xfeff, 0xffff, 0xd800, 0xdbff, 0xdc00, 0xdfff, 0x0a, 0x3d];
for (let t = 0; t < 20000; t++) {
  let text = "";
  for (let i = random(10); i > 0; i--) {
    const r = random(3);
    text += String.fromCharCode(r === 0 ? UNITS[random(UNITS.length)] : r === 1 ? 0xd800 + random(0x800) : random(0x10000));
  }
  const back = fromBytes(toBytes(text));
  if (back !== text) { failures.push(`${JSON.stringify(text)} comes back as ${JSON.stringify(back)}`); break; }
}

for (const f of failures) console.log("FAIL " + f);
console.log((failures.length ? "FAIL" : "ok  ") + " the page's progress text keeps every code unit");
process.exit(failures.length ? 1 : 0);
