// Questions a test may ask the running game: the scene, its frame, and where an object
// stands on the page in CSS pixels.
import { pictures } from "./pictures.js";
import { READY } from "./picture_size.js";
import { layoutToPage } from "./view.js";

export const probe = {
  scene: () => Module.ccall("taveru_probe_scene", "string", [], []),
  sceneFrame: () => Module.ccall("taveru_probe_scene_frame", "number", [], []),
  frameOf: (type) => Module.ccall("taveru_probe_frame", "number", ["string"], [type]),
  // Milliseconds one game frame took (step and drawing), on average since the last reset.
  frameCost: (reset) => Module.ccall("taveru_probe_frame_cost", "number", ["number"], [reset ? 1 : 0]),
  toPage(x, y) { const [px, py] = layoutToPage(x, y); return { x: px, y: py }; },
  // Every bitmap the page holds: [{ path, w, h, bitmap }].
  bitmaps() {
    return pictures.entries.flatMap((e, id) => [...e.sizes.values()].filter((s) => s.state === READY)
      .map((s) => ({ path: pictures.paths[id], w: s.w, h: s.h, bitmap: s.bitmap })));
  },
  where(type) {
    const xy = Module._malloc(16);
    try {
      if (!Module.ccall("taveru_probe_center", "number", ["string", "number"], [type, xy])) return null;
      return this.toPage(Module.HEAPF64[xy >> 3], Module.HEAPF64[(xy >> 3) + 1]);
    } finally { Module._free(xy); }
  },
};
