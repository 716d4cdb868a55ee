// Fonts: the game's TTF files as font faces, measured by the canvas.
import { build, fetchBuildFile } from "./build_files.js";

const measureCtx = document.createElement("canvas").getContext("2d");
export const fonts = {
  defs: new Map(),
  family(file) { return "taveru-" + file.replace(/\.[^.]*$/, ""); },
  define(name, file, size) {
    const css = `${size}px "${this.family(file)}"`;
    measureCtx.font = css;
    const m = measureCtx.measureText("Hg");
    this.defs.set(name, { css, size, ascent: m.fontBoundingBoxAscent, line: m.fontBoundingBoxAscent + m.fontBoundingBoxDescent });
  },
  get(name) {
    return this.defs.get(name) || { css: "16px sans-serif", size: 16, ascent: 13, line: 20 };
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
