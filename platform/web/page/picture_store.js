// The start scene's bitmaps kept between visits, so that a later visit decodes them (in a
// worker, off the page's thread) instead of rasterising their SVG files on it. Each is a
// PNG in Cache Storage keyed by its file's content hash (which the build writes down) and
// its size in pixels; the index
// of what is kept, with the rasteriser (this code's version and the browser's), is a small
// local-storage entry the page reads at once. Only the last visit's start pictures are
// kept, and whatever cannot be read is rasterised as if it had never been kept.
export class PictureStore {
  constructor() {
    // A new way of rasterising, or another browser, makes every kept bitmap a stranger.
    this.rasteriser = "svg-bitmap-1 " + navigator.userAgent;
    this.index = [];          // what is kept: [{ path, hash, w, h, url }]
    this.found = new Map();   // path + size -> a promise of the kept bitmap
    try {
      const saved = JSON.parse(localStorage.getItem(PictureStore.INDEX) || "null");
      if (saved && saved.rasteriser === this.rasteriser && Array.isArray(saved.pictures)) this.index = saved.pictures;
    } catch (e) { /* no storage, or a broken entry: nothing is kept */ }
  }

  static available() {
    try { return typeof caches !== "undefined" && typeof Worker !== "undefined" && !!window.localStorage; } catch (e) { return false; }
  }

  // Starts decoding every bitmap the index lists, before the files they were made from are
  // here to be checked; each answers on its own, and one that fails is drawn instead.
  open() {
    if (!this.index.length) return;
    const waiting = new Map();
    for (const kept of this.index) {
      this.found.set(kept.path + " " + kept.w + "x" + kept.h, new Promise((resolve, reject) => waiting.set(kept.url, { resolve, reject })));
    }
    for (const p of this.found.values()) p.catch(() => {});
    // The worker's script carries what it reads, so it starts at once: a worker fetched by
    // address, or one waiting for a message, waits for the page's thread, busy starting the game.
    const source = "(" + PictureStore.readKept + ")(" + JSON.stringify(PictureStore.CACHE) + ", " + JSON.stringify(this.index.map((k) => k.url)) + ");";
    const script = URL.createObjectURL(new Blob([source], { type: "text/javascript" }));
    const worker = new Worker(script);
    const done = () => { worker.terminate(); URL.revokeObjectURL(script); };
    worker.onmessage = ({ data }) => {
      const w = waiting.get(data.url);
      if (!w) return;
      if (data.bitmap) w.resolve(data.bitmap);
      else w.reject(new Error(data.error));
      waiting.delete(data.url);
      if (!waiting.size) done();
    };
    worker.onerror = () => {
      for (const w of waiting.values()) w.reject(new Error("no worker"));
      waiting.clear();
      done();
    };
  }

  // Once the pack is here (`hashOf(path)`: the hash of a picture's file now): keeps only the
  // bitmaps whose file is still the one they were made from; answers their paths.
  check(hashOf) {
    const same = new Set();
    for (const kept of this.index) {
      const hash = hashOf(kept.path);
      if (hash && hash === kept.hash) { same.add(kept.path); continue; }
      const key = kept.path + " " + kept.w + "x" + kept.h;
      if (this.found.has(key)) this.found.get(key).then((bitmap) => bitmap.close(), () => {});
      this.found.delete(key);
    }
    return same;
  }

  // The kept bitmap of `path` at w x h, decoding; null when none is kept. Each is handed out
  // once: the page may let go of (close) it later, and then rasterises it anew.
  find(path, w, h) {
    const key = path + " " + w + "x" + h;
    const kept = this.found.get(key) || null;
    this.found.delete(key);
    return kept;
  }

  // Closes the kept bitmaps nobody asked for (the screen changed size since they were kept).
  release() {
    for (const kept of this.found.values()) kept.then((bitmap) => bitmap.close(), () => {});
    this.found.clear();
  }

  // A kept bitmap that would not decode: it is kept afresh with the others.
  forget(path, w, h) { this.index = this.index.filter((k) => !(k.path === path && k.w === w && k.h === h)); }

  // Keeps `pictures` ([{ path, hash, bitmap }]) for the next visit in place of what was
  // kept, one PNG at a time while the page is idle; nothing when they are kept already.
  async keep(pictures) {
    const wanted = pictures.map((p) => ({ path: p.path, hash: p.hash, w: p.bitmap.width, h: p.bitmap.height, bitmap: p.bitmap }));
    const same = (a, b) => a.path === b.path && a.hash === b.hash && a.w === b.w && a.h === b.h;
    if (wanted.length === this.index.length && wanted.every((w) => this.index.some((k) => same(k, w)))) return;
    const cache = await caches.open(PictureStore.CACHE);
    const listed = [];
    for (const w of wanted) {
      const url = new URL("taveru-picture/" + w.hash + "-" + w.w + "x" + w.h + ".png", location.href).href;
      if (!this.index.some((k) => same(k, w))) {  // new, or one that would not decode
        await new Promise((resolve) => (window.requestIdleCallback || setTimeout)(resolve));
        const blob = await PictureStore.png(w.bitmap);
        if (!blob) continue;  // let go of meanwhile: it is simply not kept
        await cache.put(url, new Response(blob, { headers: { "Content-Type": "image/png" } }));
      }
      listed.push({ path: w.path, hash: w.hash, w: w.w, h: w.h, url });
    }
    localStorage.setItem(PictureStore.INDEX, JSON.stringify({ rasteriser: this.rasteriser, pictures: listed }));
    this.index = listed;
    // Only what the index lists stays.
    const urls = new Set(listed.map((k) => k.url));
    for (const request of await cache.keys()) if (!urls.has(request.url)) await cache.delete(request);
  }

  // A bitmap as PNG bytes; null when it was closed (an ImageBitmap let go of has no size).
  static png(bitmap) {
    if (!bitmap.width || !bitmap.height) return Promise.resolve(null);
    const c = new OffscreenCanvas(bitmap.width, bitmap.height);
    c.getContext("2d").drawImage(bitmap, 0, 0);
    return c.convertToBlob({ type: "image/png" });
  }
}

// The worker's whole script: reads the kept bitmaps at `urls` from Cache Storage and decodes
// them off the page's thread, each going back to the page on its own as { url, bitmap }, or
// { url, error } when it is gone or will not decode.
PictureStore.readKept = async function readKept(cacheName, urls) {
  let cache = null;
  try { cache = await caches.open(cacheName); } catch (e) { /* answered below, one by one */ }
  await Promise.all(urls.map(async (url) => {
    try {
      const response = cache && (await cache.match(url));
      if (!response) throw new Error("not kept");
      const bitmap = await createImageBitmap(await response.blob());
      self.postMessage({ url, bitmap }, [bitmap]);
    } catch (e) {
      self.postMessage({ url, error: String(e && e.message ? e.message : e) });
    }
  }));
};

// Not "taveru-…": the service worker drops its own older caches by that prefix.
PictureStore.CACHE = "taveru.pictures";
PictureStore.INDEX = "taveru/pictures";
