// The build's files as the page fetches them: each checked against the build info on the
// way (build_check.js), unpacked when the build stored it gzipped (by a worker that fetches
// it itself where there can be one, unpacker.js, so the page's thread is free for its own
// start meanwhile); and the asset pack's files by path, from the moment the pack is here
// until they stand in the game's file system.
// The check is a classic script the workers import too; here it comes with the page's modules.
import "./build_check.js";

// The unpacker is a classic script of the page's head (it starts the downloads before any
// module runs); null where the browser cannot have one.
const unpacker = self.taveruUnpacker;

export const build = window.TAVERU_BUILD;
export const report = (why) => console.error("TAVERU could not load: " + why);

// The response for a build file as stored (gzipped or not); a failed download throws.
async function fetchStored(name) {
  const entry = build.files[name];
  if (!entry) throw new Error(name + ": not a file of this build");
  const stored = entry.gz ? name + ".gz" : name;
  const response = await fetch(stored);
  if (!response.ok) throw new Error(stored + ": " + response.status);
  return { entry, stored, response };
}

// A response whose body is the build file itself, unpacked on the way when the build
// stored it gzipped. The body fails at its end when the bytes that came are not the file
// the build info describes (cut short, corrupt, another build's).
function checkedResponse({ entry, stored, response }) {
  const body = response.body.pipeThrough(taveruBuildCheck.checking(stored, entry, report));
  return new Response(entry.gz ? body.pipeThrough(new DecompressionStream("gzip")) : body);
}


// A build file's bytes.
export async function fetchBuildFile(name) {
  if (unpacker && unpacker.takes(name)) return unpacker.get(name);
  return checkedResponse(await fetchStored(name)).arrayBuffer();
}

// The program, compiled as it downloads: by the worker as it unpacks it where a compiled
// program can be handed over, else here.
export async function compileProgram(name) {
  if (unpacker && unpacker.compiles && unpacker.takes(name)) return unpacker.get(name, true);
  const got = await fetchStored(name);
  return WebAssembly.compileStreaming(new Response(checkedResponse(got).body, { headers: { "Content-Type": "application/wasm" } }));
}

// The pack's files by path, as soon as it is here (boot.js fills it). Its pictures and the
// sheets' index are read from here alone; the other files stand in the game's file system
// too, on the same bytes.
export const packed = new Map();
// The pack as the program reads it (taveru.pack): the paths it holds and a file's bytes.
export const pack = { paths: () => [...packed.keys()], file: (path) => packed.get(path) };
