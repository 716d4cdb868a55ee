// Fonts: the game's TTF files as font faces, measured by the canvas.
import { build, fetchBuildFile } from "./build_files.js";

const measureCtx = document.createElement("canvas").getContext("2d");
export const fonts = {
  defs: new Map(),
  family(file) { return "taveru-" + file.replace(/\.[^.]*$/, ""); },
  // A font is measured when it is first used: the start defines every font, and the title
  // draws with few of them.
  define(name, file, size) {
    this.defs.set(name, { css: `${size}px "${this.family(file)}"`, size });
  },
  get(name) {
    const def = this.defs.get(name);
    if (!def) return { css: "16px sans-serif", size: 16, ascent: 13, line: 20 };
    if (def.line === undefined) {
      measureCtx.font = def.css;
      const m = measureCtx.measureText("Hg");
      def.ascent = m.fontBoundingBoxAscent;
      def.line = m.fontBoundingBoxAscent + m.fontBoundingBoxDescent;
    }
    return def;
  },
  width(name, text) {
    measureCtx.font = this.get(name).css;
    return measureCtx.measureText(text).width;
  },
  lineHeight(name) { return this.get(name).line; },
  bytes: new Map(),  // file -> its TTF, also handed to the game's file system
  async load() {
    await Promise.all(build.fonts.map(async (file) => {
      const bytes = await fetchBuildFile("fonts/" + file);
      this.bytes.set(file, new Uint8Array(bytes.slice(0)));
      const face = new FontFace(this.family(file), bytes);
      document.fonts.add(await face.load());
    }));
  },
  // The game's font table names these files; they stand where it looks for them.
  install(FS) {
    FS.mkdirTree("/assets/fonts");
    for (const [file, bytes] of this.bytes) FS.writeFile("/assets/fonts/" + file, bytes);
  },
};
