// Pictures: SVG files from the package, rasterised once per size they are drawn at.
import { packed } from "./build_files.js";
import { canvas, firstFrameAt } from "./canvas.js";
import { PictureBudget } from "./picture_budget.js";
import { EVICTED, FAILED, PictureSize, RASTERISING, READY, WANTED } from "./picture_size.js";
import { PictureStore } from "./picture_store.js";
import { view } from "./view.js";

// Bitmaps held at once: 40 MiB at four bytes a pixel, whatever the screen's density (a
// phone's browser drops a page that holds much more in the background). Pictures on the
// screen are never let go of, so one made then may pass the budget for a while; the margin
// keeps the page under 48 MiB even so.
const BITMAP_BUDGET_PIXELS = 40 * 1024 * 1024 / 4;
export const pictures = {
  paths: [], byPath: new Map(), entries: [], waiting: 0,
  budget: new PictureBudget(BITMAP_BUDGET_PIXELS),
  id(path) {
    let id = this.byPath.get(path);
    if (id === undefined) {
      id = this.paths.length;
      this.paths.push(path);
      this.byPath.set(path, id);
      // sizes: key -> PictureSize; best: the bitmap made last, drawn while a new size is made.
      this.entries.push({ loading: null, sizes: new Map(), best: null });
    }
    return id;
  },
  // The pixel size a picture of w x h units at scale `hint` is rasterised at: scales are
  // rounded up to quarter steps, so a breathing button does not make a picture per frame.
  size(w, h, hint) {
    const step = Math.max(0.25, Math.ceil(hint * 4) / 4) / hint;
    return [Math.max(1, Math.ceil(Math.abs(w) * step * view.scale)), Math.max(1, Math.ceil(Math.abs(h) * step * view.scale))];
  },
  // The picture, once the browser has read it: { image, src }, where src is the picture's
  // place in a sheet of several (null when it stands alone). Pictures asked for in one go
  // (a scene's, the start scene's) are read together, as one document: the browser sets
  // up a whole document for every SVG image, which costs more than reading the drawing.
  batch: [],
  image(id) {
    const e = this.entries[id];
    if (!e.loading) {
      e.loading = new Promise((resolve, reject) => this.batch.push({ id, resolve, reject }));
      if (this.batch.length === 1) queueMicrotask(() => this.readBatch());
    }
    return e.loading;
  },
  bytes(id) {
    const path = this.paths[id];
    return packed.get(path) || Module.FS.readFile(path);
  },
  readBatch() {
    const batch = [];
    for (const b of this.batch.splice(0)) {
      try { batch.push({ ...b, data: this.bytes(b.id) }); } catch (e) { b.reject(e); }
    }
    const sheet = batch.length > 1 ? svgSheet(batch.map((b) => b.data)) : null;
    if (!sheet) { for (const b of batch) this.readAlone(b); return; }
    loadSvg(sheet.text).then((image) => {
      batch.forEach((b, i) => b.resolve({ image, src: sheet.places[i] }));
    }, () => {
      for (const b of batch) this.readAlone(b);  // one bad file: each is read on its own
    });
  },
  readAlone(b) {
    loadSvg(b.data).then((image) => b.resolve({ image, src: null }), b.reject);
  },
  // The picture at this size, or null while it is not ready. `counted` requests are the
  // ones pending() answers for; the others wait until those are done, then follow.
  later: [],
  request(id, pw, ph, counted = true) {
    const e = this.entries[id];
    const key = pw + "x" + ph;
    let size = e.sizes.get(key);
    if (size && size.state === READY) return size.bitmap;  // the common case, every frame
    if (!size) {
      size = new PictureSize(pw, ph);
      e.sizes.set(key, size);
    } else if (size.state === EVICTED) {
      size.to(WANTED);
    } else if (size.state !== WANTED) {
      return null;  // being made, or failed
    }
    const queued = this.later.findIndex((l) => l.size === size);
    if (queued >= 0) {
      if (!counted) return null;  // wanted later already
      this.later.splice(queued, 1);  // needed now after all
    }
    if (counted) this.make(id, size, true);
    else this.later.push({ size, make: () => this.make(id, size, false) });
    return null;
  },
  make(id, size, counted) {
    const e = this.entries[id], { w: pw, h: ph } = size;
    size.to(RASTERISING);
    if (counted) this.waiting++;
    if (counted && !firstFrameAt) this.startMade.push({ id, size });
    const draw = () => this.image(id).then((picture) => rasterise(picture, pw, ph));
    // A bitmap kept from an earlier visit is decoded instead; one that will not decode is drawn.
    const kept = this.store && this.store.find(this.paths[id], pw, ph);
    const forget = () => { this.store.forget(this.paths[id], pw, ph); return draw(); };
    (kept ? kept.then((bitmap) => { this.fromStore++; return bitmap; }, forget) : draw()).then((made) => {
      size.to(READY, made);
      e.best = made;
      this.budget.add(e, size);
      if (canvas.drewWithout) view.stale = true;  // the screen lacks it, or shows a stand-in
    }, () => {
      size.to(FAILED);
      console.warn("PICTURE: [" + this.paths[id] + "] the browser could not draw it");
    }).finally(() => {
      if (counted) this.waiting--;
    });
  },
  // Bitmaps kept between visits (null where the browser cannot keep them); the pictures
  // made for the first frame, to keep; how many were decoded from what was kept.
  store: PictureStore.available() ? new PictureStore() : null,
  startMade: [],
  fromStore: 0,
  // Reads the start scene's pictures while the program still compiles: the kept bitmaps
  // when there are any for this screen, the SVG files of the others.
  readStart(paths) {
    const bytesOf = (path) => { try { return this.bytes(this.id(path)); } catch (e) { return null; } };
    const kept = this.store ? this.store.check(bytesOf) : new Set();
    for (const path of paths) if (!kept.has(path)) this.image(this.id(path)).catch(() => {});
  },
  // Keeps the first frame's pictures for the next visit.
  keepStart() {
    if (!this.store) return;
    this.store.release();
    const made = this.startMade.splice(0).map(({ id, size }) => ({ path: this.paths[id], bytes: this.bytes(id), bitmap: size.bitmap }));
    this.store.keep(made.filter((m) => m.bitmap)).catch((e) => console.warn("PICTURE: not kept for the next visit (" + e.message + ")"));
  },
  // A sprite the frame shows without painting it again (outside the parts painted).
  keep(id) { this.budget.shown(this.entries[id]); },
  prepare(id, w, h, hint, now) { const [pw, ph] = this.size(w, h, hint); this.request(id, pw, ph, now !== 0); },
  pending() { return this.waiting; },
  // Called after each frame: the browser reads SVG files on the page's own thread, so the
  // pictures wanted later are made a couple at a time, between frames, once nothing the
  // screen needs now is waiting.
  afterFrame() {
    if (this.waiting > 0) return;
    for (const l of this.later.splice(0, 2)) l.make();
  },
};

// An SVG document as an image, loaded, not decoded: decoding would rasterise it at its
// own size first, and it is drawn at other sizes.
function loadSvg(data) {
  const url = URL.createObjectURL(new Blob([data], { type: "image/svg+xml" }));
  const img = new Image();
  return new Promise((resolve, reject) => {
    img.onload = () => resolve(img);
    img.onerror = () => reject(new Error("unreadable"));
    img.src = url;
  }).finally(() => URL.revokeObjectURL(url));
}

// The picture drawn at pw x ph pixels, as a bitmap: the browser draws the SVG straight into
// it, which costs less than drawing it on a canvas that is then drawn out again (the same
// pixels either way). A picture it makes no bitmap of (one without a size of its own) goes
// through a canvas.
function rasterise({ image, src }, pw, ph) {
  const [sx, sy, sw, sh] = src || [0, 0, image.naturalWidth, image.naturalHeight];
  return createImageBitmap(image, sx, sy, sw, sh, { resizeWidth: pw, resizeHeight: ph, resizeQuality: "high" })
    .catch(() => {
      const c = document.createElement("canvas");
      c.width = pw; c.height = ph;
      if (src) c.getContext("2d").drawImage(image, ...src, 0, 0, pw, ph);
      else c.getContext("2d").drawImage(image, 0, 0, pw, ph);
      return c;
    });
}

// Several SVG files as one: each becomes an <svg> element of its own size, one below the
// other, its ids made its own. Answers the text and each picture's [x, y, w, h] in the
// sheet, or null when a file is not the plain kind this can stack (then each is read alone).
function svgSheet(files) {
  const decoder = new TextDecoder();
  const parts = [], places = [];
  let top = 0, width = 0;
  for (let i = 0; i < files.length; i++) {
    const text = decoder.decode(files[i]);
    const root = /<svg\b([^>]*)>/.exec(text);
    // Whole sizes only: a bitmap is cut from the sheet at whole pixels of its own size.
    const size = root && /\swidth="(\d+)"[^>]*\sheight="(\d+)"/.exec(root[1]);
    const end = text.lastIndexOf("</svg>");
    // Ids are renamed in the one spelling these files use; another could escape that. A
    // style sheet would reach every picture of the sheet, so a file with one stands alone.
    if (!size || end < root.index || /\bid\s*=\s*'|\bid\s+=|\bid=\s|url\(['"]|href='|<style/.test(text)) return null;
    const [w, h] = [Number(size[1]), Number(size[2])];
    const attrs = root[1].replace(/\s(?:x|y|width|height)="[^"]*"/g, "");
    const body = text.slice(root.index + root[0].length, end)
      .replace(/\bid="/g, `id="p${i}-`).replace(/url\(#/g, `url(#p${i}-`).replace(/href="#/g, `href="#p${i}-`);
    parts.push(`<svg x="0" y="${top}" width="${w}" height="${h}"${attrs}>${body}</svg>`);
    places.push([0, top, w, h]);
    top += h;
    width = Math.max(width, w);
  }
  const text = `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${top}">${parts.join("")}</svg>`;
  return { text, places };
}
