// The page around the game: loads the build, then answers the game's calls (window.taveru)
// for drawing, pictures, fonts, input, sound, storage and links. The game itself is C++.
import { build, compileProgram, fetchBuildFile, packed, report } from "./build_files.js";
import { fonts } from "./fonts.js";
import { pictures } from "./pictures.js";
import "./calls.js";
// The page's comforts beside the game, once window.taveru stands.
import "./comforts.js";

// --- start: everything fetched side by side ------------------------------------------
// The program compiles while it downloads; the asset pack's layouts, settings and texts and
// the fonts go into the game's file system before main() runs; its pictures stay in the pack.
const program = compileProgram("taveru.wasm");
// The bitmaps kept from the last visit decode while the files download.
if (pictures.store) pictures.store.open();
// The pack's files by path, as soon as it is here; the start scene's pictures are read
// at once, while the program is still compiling.
const assets = Promise.all([fetchBuildFile("assets.pack").then((pack) => {
  const bytes = new Uint8Array(pack);
  for (const [file, start, length] of build.pack) packed.set(file, bytes.subarray(start, start + length));
  pictures.readStart(build.startPictures);
}), fonts.load()]);
// A start that fails says so in the page; the console keeps the details.
const fail = (e) => {
  report(e && e.message ? e.message : e);
  taveruLoadError.show();
};
window.Module = {
  instantiateWasm(imports, receive) {
    program.then((module) => WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module)))
      .catch(fail);
    return {};
  },
  preRun: [() => {
    Module.addRunDependency("taveru-assets");
    assets.then(() => {
      unpack(Module.FS);
      fonts.install(Module.FS);
      Module.removeRunDependency("taveru-assets");
    }).catch(fail);
  }],
  onAbort: fail,
  print: (line) => console.log(line),
  printErr: (line) => console.warn(line),
};
// The runtime's script, fetched like every build file (so it may come gzipped) and run
// from memory; it needs no address of its own, as the page hands it everything it loads.
// Its text goes in the script element, which runs it the moment it is added; a script
// from a blob address would wait for that address to be read, behind whatever the page
// is busy with.
fetchBuildFile("taveru.js").then((code) => {
  const script = document.createElement("script");
  script.text = new TextDecoder().decode(code);
  document.body.appendChild(script);
}).catch(fail);

// The pack is the files one after another; build_info lists each path, start and length.
// Each folder is made once (making a path tries every folder on it, and most files share
// theirs); the files keep the pack's bytes instead of copying them. The pictures stay out:
// the program reads their sizes from taveru.pack and the page draws them from there, and
// making their four hundred files cost the start more than all the others.
function unpack(FS) {
  const folders = new Set();
  for (const [file, bytes] of packed) {
    if (file.endsWith(".svg") || file === build.sheetIndex) continue;
    const folder = file.slice(0, file.lastIndexOf("/"));
    if (!folders.has(folder)) { FS.mkdirTree(folder); folders.add(folder); }
    FS.createDataFile(folder, file.slice(folder.length + 1), bytes, true, true, true);
  }
}

if ("serviceWorker" in navigator) {
  window.addEventListener("load", () => {
    // The browser asks the server for the worker and its scripts at every check, never its
    // own kept copy, so a deploy reaches the page whatever cache headers the server sends.
    navigator.serviceWorker.register("sw.js", { updateViaCache: "none" }).catch((e) => console.warn("OFFLINE: not available (" + e.message + ")"));
  });
}

// Every module of the page came and ran: the start is under way.
taveruLoadError.started();
