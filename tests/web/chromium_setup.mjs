// What the browser test and the page bench both need to start: Debian's Chromium and a
// free local port for the static server.
import { execFileSync } from "node:child_process";
import { createServer } from "node:net";

export function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ["chromium", "chromium-browser"]) {
    try { return execFileSync("which", [name], { encoding: "utf8" }).trim(); } catch { /* next */ }
  }
  throw new Error("no chromium on PATH; install Debian's chromium or set CHROMIUM");
}

export function freePort() {
  return new Promise((resolve) => {
    const s = createServer();
    s.listen(0, "127.0.0.1", () => { const { port } = s.address(); s.close(() => resolve(port)); });
  });
}
