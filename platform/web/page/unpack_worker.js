// Unpacks the page's gzipped downloads off the page's own thread. Unpacking the program,
// the asset pack and the fonts costs a slow phone's page thread some 40 ms, all of it ahead
// of the first frame; here it runs beside the page's own work. Each message is a download's
// body as it comes (a stream, moved here) with the build info's entry for it; the answer is
// the file's bytes (moved back, not copied), the program compiled as it unpacks (`compile`),
// or the one line that says what was wrong. The stored bytes are checked against the entry
// as they pass, as the page checks them itself.
"use strict";
importScripts("build_check.js");

self.onmessage = async ({ data: { id, stored, entry, body, compile } }) => {
  let why = "";
  try {
    const checked = body.pipeThrough(self.taveruBuildCheck.checking(stored, entry, (reason) => { why = reason; }));
    const file = entry.gz ? checked.pipeThrough(new DecompressionStream("gzip")) : checked;
    if (compile) {
      const wasm = new Response(file, { headers: { "Content-Type": "application/wasm" } });
      self.postMessage({ id, module: await WebAssembly.compileStreaming(wasm) });
      return;
    }
    const bytes = await new Response(file).arrayBuffer();
    self.postMessage({ id, bytes }, [bytes]);
  } catch (e) {
    self.postMessage({ id, error: why || stored + ": " + (e && e.message ? e.message : e) });
  }
};
