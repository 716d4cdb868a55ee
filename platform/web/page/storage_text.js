// The progress file's text between local storage (a string of UTF-16 code units) and the
// game (bytes, as a file on a desktop holds them). Every string maps to bytes and back to
// the same string: a NUL is a byte like any other, a byte-order mark stays where it stands,
// and a lone surrogate is three bytes of its own (as a desktop file keeps it), never merged
// with its neighbour. A save therefore changes only the line the game changed.
export function toBytes(text) {
  const out = new Uint8Array(text.length * 3);
  let n = 0;
  for (let i = 0; i < text.length; i++) {
    let c = text.charCodeAt(i);
    const next = text.charCodeAt(i + 1);  // NaN past the end
    if (c >= 0xd800 && c <= 0xdbff && next >= 0xdc00 && next <= 0xdfff) {
      c = 0x10000 + ((c - 0xd800) << 10) + (next - 0xdc00);
      i++;
    }
    if (c < 0x80) {
      out[n++] = c;
    } else if (c < 0x800) {
      out[n++] = 0xc0 | (c >> 6);
      out[n++] = 0x80 | (c & 0x3f);
    } else if (c < 0x10000) {
      out[n++] = 0xe0 | (c >> 12);
      out[n++] = 0x80 | ((c >> 6) & 0x3f);
      out[n++] = 0x80 | (c & 0x3f);
    } else {
      out[n++] = 0xf0 | (c >> 18);
      out[n++] = 0x80 | ((c >> 12) & 0x3f);
      out[n++] = 0x80 | ((c >> 6) & 0x3f);
      out[n++] = 0x80 | (c & 0x3f);
    }
  }
  return out.subarray(0, n);
}

// The lead byte's sequence length and the smallest code point it may carry (a longer
// form than needed is not the character's).
const SEQUENCES = [[0xc2, 0xdf, 2, 0x80], [0xe0, 0xef, 3, 0x800], [0xf0, 0xf4, 4, 0x10000]];

// Bytes that no string gives (the game only writes back what it read and its own ASCII
// line) still read: each such byte as U+FFFD.
export function fromBytes(bytes) {
  const units = [];
  for (let i = 0; i < bytes.length;) {
    const b = bytes[i];
    const seq = b < 0x80 ? null : SEQUENCES.find(([lo, hi]) => b >= lo && b <= hi);
    let c = b < 0x80 ? b : 0xfffd, used = 1;
    if (seq && i + seq[2] <= bytes.length) {
      let v = b & (0x7f >> seq[2]);
      let whole = true;
      for (let k = 1; k < seq[2]; k++) {
        const t = bytes[i + k];
        if ((t & 0xc0) !== 0x80) { whole = false; break; }
        v = (v << 6) | (t & 0x3f);
      }
      if (whole && v >= seq[3] && v <= 0x10ffff) { c = v; used = seq[2]; }
    }
    if (c >= 0x10000) units.push(0xd800 + ((c - 0x10000) >> 10), 0xdc00 + ((c - 0x10000) & 0x3ff));
    else units.push(c);
    i += used;
  }
  let text = "";
  for (let i = 0; i < units.length; i += 8192) text += String.fromCharCode.apply(null, units.slice(i, i + 8192));
  return text;
}
