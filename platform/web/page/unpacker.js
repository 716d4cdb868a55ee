// The page's side of unpack_worker.js: a download's body goes to the worker, which checks
// and unpacks it, and its bytes (or the program, compiled) come back. A browser that cannot
// move a stream to a worker, or start one, gets no unpacker, and the page unpacks on its
// own thread.
class Unpacker {
  constructor(worker, compiles) {
    this.worker = worker;
    this.compiles = compiles;  // compile() works
    this.waiting = new Map();  // id -> { resolve, reject }
    this.next = 0;
    worker.onmessage = ({ data }) => {
      const w = this.waiting.get(data.id);
      this.waiting.delete(data.id);
      if (data.error) w.reject(new Error(data.error));
      else w.resolve(data.module || data.bytes);
    };
    // A worker that cannot start fails every file it was given, with the reason.
    worker.onerror = (e) => {
      for (const w of this.waiting.values()) w.reject(new Error("unpack_worker.js: " + (e.message || "did not start")));
      this.waiting.clear();
    };
  }

  // The bytes of the build file stored as `stored` (described by `entry`), from its response.
  unpack(stored, entry, response) { return this.ask(stored, entry, response, false); }
  // The program in that file, compiled (a WebAssembly.Module) as it comes; only if `compiles`.
  compile(stored, entry, response) { return this.ask(stored, entry, response, true); }

  ask(stored, entry, response, compile) {
    const id = this.next++;
    return new Promise((resolve, reject) => {
      this.waiting.set(id, { resolve, reject });
      this.worker.postMessage({ id, stored, entry, body: response.body, compile }, [response.body]);
    });
  }
}

function open() {
  if (typeof Worker !== "function" || typeof DecompressionStream !== "function") return null;
  try {
    // A stream that cannot be moved throws here, before any download depends on it. Where a
    // compiled program cannot be moved, the page compiles the program itself.
    const probe = new ReadableStream();
    const port = new MessageChannel().port1;
    port.postMessage(probe, [probe]);
    let compiles = true;
    try { port.postMessage(new WebAssembly.Module(new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0]))); } catch (e) { compiles = false; }
    return new Unpacker(new Worker("unpack_worker.js"), compiles);
  } catch (e) {
    return null;
  }
}

export const unpacker = open();
