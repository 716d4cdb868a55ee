// Downloads, checks and unpacks the page's gzipped build files off the page's own thread.
// Unpacking the program, the asset pack and the fonts costs a slow phone's page thread some
// 40 ms, and pumping their downloads through it some 30 more, all of it ahead of the first
// frame; here it runs beside the page's own work. Each message names a build file as stored
// with the build info's entry for it; the answer is the file's bytes (moved back, not
// copied), the program compiled as it comes (`compile`), or the one line that says what
// was wrong. The stored bytes are checked against the entry as they pass, as the page
// checks what it fetches itself.
"use strict";
importScripts("build_check.js");

self.onmessage = async ({ data: { id, stored, entry, compile } }) => {
  let why = "";
  try {
    const response = await fetch(stored);
    if (!response.ok) throw new Error(stored + ": " + response.status);
    const checked = response.body.pipeThrough(self.taveruBuildCheck.checking(stored, entry, (reason) => { why = reason; }));
    const file = entry.gz ? checked.pipeThrough(new DecompressionStream("gzip")) : checked;
    if (compile) {
      const wasm = new Response(file, { headers: { "Content-Type": "application/wasm" } });
      self.postMessage({ id, module: await WebAssembly.compileStreaming(wasm) });
      return;
    }
    const bytes = await new Response(file).arrayBuffer();
    self.postMessage({ id, bytes }, [bytes]);
  } catch (e) {
    self.postMessage({ id, error: why || (e && e.message ? e.message : String(e)) });
  }
};
