// Pictures: SVG drawings from the package, rasterised once per size they are drawn at. The
// build stacks them into sheets (scripts/picture_sheets.py), one SVG document each: the
// browser sets up a whole document for every SVG image it reads, which costs more than
// reading the drawing. The pictures a scene shows are in few sheets, read once each.
import { build, packed } from "./build_files.js";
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
  // The picture, once the browser has read its sheet: { image, src }, where src is the
  // picture's place in the sheet, [x, y, w, h].
  image(id) {
    const e = this.entries[id];
    if (!e.loading) {
      const place = this.place(this.paths[id]);
      e.loading = place ? this.sheet(place[0]).then((image) => ({ image, src: place.slice(1, 5) }))
        : Promise.reject(new Error("in no sheet"));
    }
    return e.loading;
  },
  // A file of the pack: its bytes, from the pack itself until its files stand in the game's
  // file system.
  file(path) { return packed.get(path) || Module.FS.readFile(path); },
  // Where the build put a picture: [sheet, x, y, w, h, hash of its file], or undefined. The
  // build info names the pack's file of every picture's place, and of each sheet.
  places: null,
  place(path) {
    if (!this.places) this.places = JSON.parse(new TextDecoder().decode(this.file(build.sheetIndex)));
    return this.places[path];
  },
  // The hash of a picture's file, which names the bitmaps kept of it; null for none.
  hash(path) { const place = this.place(path); return place ? place[5] : null; },
  sheets: new Map(),  // sheet number -> its image, loading
  sheet(n) {
    if (!this.sheets.has(n)) this.sheets.set(n, loadSvg(this.file(build.sheets[n])));
    return this.sheets.get(n);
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
    const kept = this.store ? this.store.check((path) => this.hash(path)) : new Set();
    for (const path of paths) if (!kept.has(path)) this.image(this.id(path)).catch(() => {});
  },
  // Keeps the first frame's pictures for the next visit.
  keepStart() {
    if (!this.store) return;
    this.store.release();
    const made = this.startMade.splice(0).map(({ id, size }) => ({ path: this.paths[id], hash: this.hash(this.paths[id]), bitmap: size.bitmap }));
    this.store.keep(made.filter((m) => m.bitmap && m.hash)).catch((e) => console.warn("PICTURE: not kept for the next visit (" + e.message + ")"));
  },
  // A sprite the frame shows without painting it again (outside the parts painted).
  keep(id) { this.budget.shown(this.entries[id]); },
  prepare(id, w, h, hint, now) { const [pw, ph] = this.size(w, h, hint); this.request(id, pw, ph, now !== 0); },
  pending() { return this.waiting; },
  // Called after each frame: the bitmaps past the budget that the screen no longer shows
  // go; and the browser reads SVG files on the page's own thread, so the pictures wanted
  // later are made a couple at a time, between frames, once nothing the screen needs now
  // is waiting.
  afterFrame() {
    this.budget.settle();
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
// pixels either way). A picture it makes no bitmap of goes through a canvas.
function rasterise({ image, src }, pw, ph) {
  const [sx, sy, sw, sh] = src;
  return createImageBitmap(image, sx, sy, sw, sh, { resizeWidth: pw, resizeHeight: ph, resizeQuality: "high" })
    .catch(() => {
      const c = document.createElement("canvas");
      c.width = pw; c.height = ph;
      c.getContext("2d").drawImage(image, sx, sy, sw, sh, 0, 0, pw, ph);
      return c;
    });
}
