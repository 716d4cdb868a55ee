// The page's side of unpack_worker.js, started as soon as the page's head is read: the worker
// downloads the build's gzipped files itself, checks them and unpacks them off the page's
// thread, and hands each back whole (moved, not copied), or the program compiled. Had the
// page fetched them and moved their streams to the worker, its own thread would still have
// pumped every chunk across, some 30 ms of a slow phone's start. The files every start needs
// are asked for here at once, well before the page's modules run; asking again later gets
// the same download. A browser that cannot start a worker or unpack a stream gets no
// unpacker (null), and the page fetches and unpacks on its own thread.
"use strict";

self.taveruUnpacker = (() => {
  const build = self.TAVERU_BUILD;
  if (!build || typeof Worker !== "function" || typeof DecompressionStream !== "function") return null;
  let worker;
  try {
    worker = new Worker("unpack_worker.js");
  } catch (e) {
    return null;
  }
  // Where a compiled program cannot be moved between threads, the page compiles it itself.
  let compiles = true;
  try {
    new MessageChannel().port1.postMessage(new WebAssembly.Module(new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0])));
  } catch (e) {
    compiles = false;
  }

  const waiting = new Map();  // id -> { resolve, reject }
  const asked = new Map();    // file name, and whether compiled -> its answer
  let next = 0;
  worker.onmessage = ({ data }) => {
    const w = waiting.get(data.id);
    waiting.delete(data.id);
    if (data.error) w.reject(new Error(data.error));
    else w.resolve(data.module || data.bytes);
  };
  // A worker that cannot start fails every file it was given, with the reason.
  worker.onerror = (e) => {
    for (const w of waiting.values()) w.reject(new Error("unpack_worker.js: " + (e.message || "did not start")));
    waiting.clear();
  };

  const takes = (name) => !!(build.files[name] && build.files[name].gz);
  // The bytes of the gzipped build file `name`, or with `compile` the program in it,
  // compiled (a WebAssembly.Module); downloaded once, whoever asks first.
  function get(name, compile = false) {
    const key = name + (compile ? " compiled" : "");
    if (!asked.has(key)) {
      const id = next++;
      const answer = new Promise((resolve, reject) => {
        waiting.set(id, { resolve, reject });
        worker.postMessage({ id, stored: name + ".gz", entry: build.files[name], compile });
      });
      answer.catch(() => {});  // whoever asks hears of a failure; none goes unheard meanwhile
      asked.set(key, answer);
    }
    return asked.get(key);
  }

  // What every start needs, as boot.js asks for it: the program, the data pack, the runtime
  // script and the fonts.
  if (takes("taveru.wasm") && compiles) get("taveru.wasm", true);
  for (const name of ["assets.pack", "taveru.js", ...build.fonts.map((f) => "fonts/" + f)]) if (takes(name)) get(name);

  return { compiles, takes, get };
})();
