// Checks a downloaded build file against the build info: the bytes as stored (gzipped or
// not) must have the size and SHA-256 the build wrote down. The page checks what it starts
// with, the service worker every file before it keeps a build. A browser without SHA-256
// here (a page over plain HTTP from another machine) gets the size checked alone.
"use strict";

self.taveruBuildCheck = (() => {
  const hex = (digest) => Array.from(new Uint8Array(digest), (b) => b.toString(16).padStart(2, "0")).join("");
  const sha256 = (bytes) => self.crypto && self.crypto.subtle ? self.crypto.subtle.digest("SHA-256", bytes).then(hex) : null;

  // Answers "" when `bytes` are the file `entry` describes, else one line saying why not.
  async function problem(name, bytes, entry) {
    if (!entry) return name + ": not a file of this build";
    if (bytes.byteLength !== entry.stored) return `${name}: ${bytes.byteLength} bytes, the build has ${entry.stored}`;
    const digest = await sha256(bytes);
    if (digest !== null && digest !== entry.sha256) return `${name}: SHA-256 ${digest}, the build has ${entry.sha256}`;
    return "";
  }

  // A stream that hands a file's bytes on as they come and, at their end, fails when they
  // are not the file: whatever reads it (an unpacker, the program's compiler) fails too, and
  // never sees the end of a wrong file as a whole one. Some readers fail with a reason of
  // their own, so the true one goes to `report` first.
  function checking(name, entry, report) {
    const chunks = [];
    return new TransformStream({
      transform(chunk, out) { chunks.push(chunk); out.enqueue(chunk); },
      async flush() {
        const why = await problem(name, await new Blob(chunks).arrayBuffer(), entry);
        if (!why) return;
        report(why);
        throw new Error(why);
      },
    });
  }

  return { problem, checking };
})();
