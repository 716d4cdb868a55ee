// The page around the game: loads the build, then answers the game's calls (window.taveru)
// for drawing, pictures, fonts, input, sound, storage and links. The game itself is C++.
"use strict";

(function () {
  const LAYOUT_W = 1024, LAYOUT_H = 680;  // the game's layout size in units
  const build = window.TAVERU_BUILD;
  const canvasEl = document.getElementById("game");
  const ctx = canvasEl.getContext("2d", { alpha: false });
  const measureCtx = document.createElement("canvas").getContext("2d");

  // Fetches a build file as a response whose body is the file itself, unpacked on the way
  // when the build stored it gzipped. The body fails at its end when the bytes that came
  // are not the file the build info describes (cut short, corrupt, another build's).
  async function fetchBuildResponse(name) {
    const entry = build.files[name];
    if (!entry) throw new Error(name + ": not a file of this build");
    const stored = entry.gz ? name + ".gz" : name;
    const response = await fetch(stored);
    if (!response.ok) throw new Error(stored + ": " + response.status);
    const body = response.body.pipeThrough(taveruBuildCheck.checking(stored, entry, report));
    return new Response(entry.gz ? body.pipeThrough(new DecompressionStream("gzip")) : body);
  }
  const report = (why) => console.error("TAVERU could not load: " + why);
  const fetchBuildFile = (name) => fetchBuildResponse(name).then((r) => r.arrayBuffer());

  // --- view: the layout fitted to the screen with letterboxing, at devicePixelRatio -------
  // `stale`: the canvas lost what it showed (a new size clears it), so it is painted whole.
  const view = { scale: 1, ox: 0, oy: 0, dpr: 1, stale: true };
  function fit() {
    view.dpr = window.devicePixelRatio || 1;
    const w = Math.max(1, Math.round(window.innerWidth * view.dpr));
    const h = Math.max(1, Math.round(window.innerHeight * view.dpr));
    if (canvasEl.width !== w) { canvasEl.width = w; view.stale = true; }
    if (canvasEl.height !== h) { canvasEl.height = h; view.stale = true; }
    view.scale = Math.min(w / LAYOUT_W, h / LAYOUT_H);
    view.ox = (w - LAYOUT_W * view.scale) / 2;
    view.oy = (h - LAYOUT_H * view.scale) / 2;
  }
  window.addEventListener("resize", fit);
  fit();

  // --- pictures: SVG files from the package, rasterised once per size they are drawn at ---
  // Bitmaps held at once: 40 MiB at four bytes a pixel, whatever the screen's density (a
  // phone's browser drops a page that holds much more in the background). Pictures on the
  // screen are never let go of, so one made then may pass the budget for a while; the margin
  // keeps the page under 48 MiB even so.
  const BITMAP_BUDGET_PIXELS = 40 * 1024 * 1024 / 4;
  const pictures = {
    paths: [], byPath: new Map(), entries: [], waiting: 0,
    budget: new window.TaveruPictureBudget(BITMAP_BUDGET_PIXELS),
    id(path) {
      let id = this.byPath.get(path);
      if (id === undefined) {
        id = this.paths.length;
        this.paths.push(path);
        this.byPath.set(path, id);
        this.entries.push({ loading: null, sizes: new Map() });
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
    // The picture at this size, or null while it is being made. `counted` requests are the
    // ones pending() answers for; the others wait until those are done, then follow.
    later: [],
    request(id, pw, ph, counted = true) {
      const e = this.entries[id];
      const key = pw + "x" + ph;
      const made = e.sizes.get(key);
      if (made) return made;  // the common case, every frame: nothing to look up further
      const deferred = this.later.findIndex((l) => l.e === e && l.key === key);
      if (deferred >= 0 && counted) this.later.splice(deferred, 1);  // needed now after all
      else if (e.sizes.has(key)) return e.sizes.get(key);
      e.sizes.set(key, null);
      if (!counted) {
        this.later.push({ e, key, make: () => this.make(e, id, key, pw, ph, false) });
        return null;
      }
      this.make(e, id, key, pw, ph, counted);
      return null;
    },
    make(e, id, key, pw, ph, counted) {
      if (counted) this.waiting++;
      if (counted && !firstFrameAt) this.startMade.push({ e, id, key });
      const draw = () => this.image(id).then((picture) => rasterise(picture, pw, ph));
      // A bitmap kept from an earlier visit is decoded instead; one that will not decode is drawn.
      const kept = this.store && this.store.find(this.paths[id], pw, ph);
      const forget = () => { this.store.forget(this.paths[id], pw, ph); return draw(); };
      (kept ? kept.then((bitmap) => { this.fromStore++; return bitmap; }, forget) : draw()).then((made) => {
        e.sizes.set(key, made);
        e.best = made;
        this.budget.add(e, key, made);
        if (canvas.drewWithout) view.stale = true;  // the screen lacks it, or shows a stand-in
      }).catch(() => {
        console.warn("PICTURE: [" + this.paths[id] + "] the browser could not draw it");
      }).finally(() => {
        if (counted) this.waiting--;
      });
    },
    // Bitmaps kept between visits (null where the browser cannot keep them); the pictures
    // made for the first frame, to keep; how many were decoded from what was kept.
    store: window.TaveruPictureStore.available() ? new window.TaveruPictureStore() : null,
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
      const made = this.startMade.splice(0).map(({ e, id, key }) => ({ path: this.paths[id], bytes: this.bytes(id), bitmap: e.sizes.get(key) }));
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

  // --- canvas: the draw list, in layout units under the view's transform ------------------
  let firstFrameAt = 0;
  const canvas = {
    // A sprite was drawn without its picture at its size since the last whole painting.
    drewWithout: false,
    // Frames shown so far: painted whole, painted in parts, or left as they were.
    painted: { whole: 0, parts: 0, unchanged: 0 },
    // Whether the next frame must be painted whole (asked before each frame is shown).
    wholeNeeded() {
      fit();
      return view.stale;
    },
    begin(r, g, b) {
      fit();
      view.stale = false;
      this.drewWithout = false;
      this.painted.whole++;
      pictures.budget.tick();
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.globalAlpha = 1;
      ctx.fillStyle = "#000";
      ctx.fillRect(0, 0, canvasEl.width, canvasEl.height);
      ctx.save();
      this.background(r, g, b);
    },
    // Paints only inside `boxes` (layout units, four numbers each), exactly as begin() and
    // the frame's commands would there: each box is widened to whole device pixels, so
    // the pixels at its edge are painted afresh and never blended with what they showed.
    beginParts(r, g, b, boxes) {
      this.painted.parts++;
      pictures.budget.tick();
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.globalAlpha = 1;
      ctx.save();
      ctx.beginPath();
      for (let i = 0; i < boxes.length; i += 4) {
        const x0 = Math.max(0, Math.floor(boxes[i] * view.scale + view.ox));
        const y0 = Math.max(0, Math.floor(boxes[i + 1] * view.scale + view.oy));
        const x1 = Math.min(canvasEl.width, Math.ceil(boxes[i + 2] * view.scale + view.ox));
        const y1 = Math.min(canvasEl.height, Math.ceil(boxes[i + 3] * view.scale + view.oy));
        if (x1 > x0 && y1 > y0) ctx.rect(x0, y0, x1 - x0, y1 - y0);
      }
      ctx.clip();
      ctx.fillStyle = "#000";
      ctx.fillRect(0, 0, canvasEl.width, canvasEl.height);
      this.background(r, g, b);
    },
    background(r, g, b) {
      ctx.setTransform(view.scale, 0, 0, view.scale, view.ox, view.oy);
      ctx.beginPath();
      ctx.rect(0, 0, LAYOUT_W, LAYOUT_H);
      ctx.clip();
      ctx.fillStyle = `rgb(${r},${g},${b})`;
      ctx.fillRect(0, 0, LAYOUT_W, LAYOUT_H);
    },
    // A frame that shows what the canvas shows already.
    unchanged() {
      this.painted.unchanged++;
      pictures.afterFrame();
    },
    end() {
      ctx.restore();
      pictures.afterFrame();
      if (!firstFrameAt) {
        firstFrameAt = performance.now();
        window.taveruFirstFrameMs = firstFrameAt;
        performance.mark("taveru-first-frame");
        addTabIcon();
        setTimeout(() => pictures.keepStart(), 2000);  // once the title has settled
      }
    },
    sprite(id, x, y, w, h, ox, oy, angle, alpha, hint) {
      const [pw, ph] = pictures.size(w, h, hint);
      const e = pictures.entries[id];
      const made = pictures.request(id, pw, ph);
      if (!made) this.drewWithout = true;
      const picture = made || e.best;  // an older size while the new one is made
      if (!picture) return;
      pictures.budget.shown(e);
      ctx.save();
      ctx.globalAlpha = Math.min(1, alpha);
      ctx.translate(x, y);
      // The game turns counter-clockwise; the canvas turns clockwise on a y-down screen.
      if (angle) ctx.rotate(-angle * Math.PI / 180);
      ctx.scale(Math.sign(w), Math.sign(h));
      ctx.drawImage(picture, -Math.abs(ox), -Math.abs(oy), Math.abs(w), Math.abs(h));
      ctx.restore();
    },
    text(font, r, g, b, a, x, y, text) {
      const f = fonts.get(font);
      ctx.font = f.css;
      ctx.textBaseline = "alphabetic";
      ctx.textAlign = "left";
      ctx.fillStyle = `rgba(${r},${g},${b},${a / 255})`;
      ctx.fillText(text, x, y + f.ascent);
    },
    rect(x, y, w, h, r, g, b, a, filled, t) {
      ctx.fillStyle = ctx.strokeStyle = `rgba(${r},${g},${b},${a / 255})`;
      const left = Math.min(x, x + w), top = Math.min(y, y + h), aw = Math.abs(w), ah = Math.abs(h);
      if (filled) { ctx.fillRect(left, top, aw, ah); return; }
      // The outline lies inside the rectangle, at least one pixel thick.
      const th = Math.min(Math.max(t, 1 / view.scale), aw / 2, ah / 2);
      ctx.fillRect(left, top, aw, th);
      ctx.fillRect(left, top + ah - th, aw, th);
      ctx.fillRect(left, top + th, th, ah - 2 * th);
      ctx.fillRect(left + aw - th, top + th, th, ah - 2 * th);
    },
    ellipse(x, y, rx, ry, r, g, b, a, filled, t) {
      if (rx <= 0 || ry <= 0) return;
      ctx.fillStyle = `rgba(${r},${g},${b},${a / 255})`;
      ctx.beginPath();
      ctx.ellipse(x, y, rx, ry, 0, 0, 2 * Math.PI);
      if (!filled) {
        // A band whose outer edge is the ellipse itself.
        const th = Math.max(t, 1 / view.scale);
        ctx.ellipse(x, y, Math.max(0, rx - th), Math.max(0, ry - th), 0, 0, 2 * Math.PI, true);
      }
      ctx.fill("evenodd");
    },
  };

  // --- fonts: the game's TTF files as font faces, measured by the canvas ------------------
  const fonts = {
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

  // --- sound: Web Audio, unlocked by the first touch or key -------------------------------
  const audio = {
    context: null, buffers: new Map(), playing: new Map(),
    unlock() {
      if (this.context) { if (this.context.state === "suspended") this.context.resume(); return; }
      const Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return;
      this.context = new Context();
      for (const name of build.sounds) {
        fetchBuildFile("sounds/" + name + ".wav")
          .then((bytes) => this.context.decodeAudioData(bytes))
          .then((buffer) => this.buffers.set(name, buffer))
          .catch(() => console.warn("SOUND: [" + name + "] could not be loaded"));
      }
    },
    play(name) {
      const buffer = this.buffers.get(name);
      if (!buffer || !this.context) return;  // before the first touch there is no sound
      const source = this.context.createBufferSource();
      source.buffer = buffer;
      source.connect(this.context.destination);
      const list = this.playing.get(name) || [];
      list.push(source);
      this.playing.set(name, list);
      source.onended = () => { const l = this.playing.get(name); if (l) l.splice(l.indexOf(source), 1); };
      source.start();
    },
    stop(name) {
      for (const s of this.playing.get(name) || []) { try { s.stop(); } catch (e) { /* already over */ } }
      this.playing.delete(name);
    },
    stopAll() { for (const name of [...this.playing.keys()]) this.stop(name); },
  };

  // --- input: pointers (one id per finger), the back key and the keyboard ------------------
  // Events as [kind, x, y, id]: 0 press, 1 release, 2/3 back down/up, 4/5 space down/up,
  // 6 letter (x = its code), 7 typed space, 8 erase, 9 enter. Kinds match web_page.cpp.
  const input = {
    queue: [], later: [], fingers: [],
    push(kind, x = 0, y = 0, id = 0) { this.queue.push([kind, x, y, id]); },
    // A key pressed and let go at once (the back button, the back gesture) is down in one
    // frame and up in the next, as a real key is.
    tap(down, up) { this.push(down); this.later.push([up, 0, 0, 0]); },
    take(heap, index, max) {
      const n = Math.min(max, this.queue.length);
      for (let i = 0; i < n; i++) heap.set(this.queue[i], index + 4 * i);
      this.queue.splice(0, n);
      this.queue.push(...this.later);
      this.later = [];
      return n;
    },
    toLayout(e) {
      return [(e.clientX * view.dpr - view.ox) / view.scale, (e.clientY * view.dpr - view.oy) / view.scale];
    },
    // The mouse is pointer 0; every finger gets the lowest free number from 1 while it is down.
    fingerDown(pointerId) {
      let slot = this.fingers.indexOf(null);
      if (slot < 0) { slot = this.fingers.length; this.fingers.push(null); }
      this.fingers[slot] = pointerId;
      return slot + 1;
    },
    fingerUp(pointerId) {
      const slot = this.fingers.indexOf(pointerId);
      if (slot < 0) return -1;
      this.fingers[slot] = null;
      return slot + 1;
    },
  };

  let firstTouchDone = false;
  function firstTouch() {
    audio.unlock();
    if (firstTouchDone) return;
    firstTouchDone = true;
    const root = document.documentElement;
    if (root.requestFullscreen && !document.fullscreenElement) {
      root.requestFullscreen({ navigationUI: "hide" }).then(() => {
        if (screen.orientation && screen.orientation.lock) return screen.orientation.lock("landscape");
      }).catch(() => { /* the browser said no: the page plays as it is */ });
    }
  }

  canvasEl.addEventListener("pointerdown", (e) => {
    e.preventDefault();
    firstTouch();
    if (e.pointerType !== "mouse") canvasEl.setPointerCapture(e.pointerId);
    else if (e.button !== 0) return;
    const [x, y] = input.toLayout(e);
    input.push(0, x, y, e.pointerType === "mouse" ? 0 : input.fingerDown(e.pointerId));
  });
  const lift = (e) => {
    e.preventDefault();
    const id = e.pointerType === "mouse" ? (e.button === 0 ? 0 : -1) : input.fingerUp(e.pointerId);
    if (id < 0) return;
    const [x, y] = input.toLayout(e);
    input.push(1, x, y, id);
  };
  canvasEl.addEventListener("pointerup", lift);
  canvasEl.addEventListener("pointercancel", lift);
  for (const type of ["contextmenu", "selectstart", "dragstart", "gesturestart", "dblclick"])
    document.addEventListener(type, (e) => e.preventDefault());
  document.addEventListener("touchmove", (e) => e.preventDefault(), { passive: false });

  // The small back button is the page's, not the game's: it never reaches a scene as a tap.
  const backButton = document.getElementById("back");
  backButton.addEventListener("pointerdown", (e) => {
    e.preventDefault();
    e.stopPropagation();
    firstTouch();
    input.tap(2, 3);
  });

  window.addEventListener("keydown", (e) => {
    audio.unlock();
    if (e.ctrlKey || e.altKey || e.metaKey) return;
    if (e.key === "Escape" || e.key === "GoBack" || e.key === "BrowserBack") {
      if (!e.repeat) input.push(2);
    } else if (e.key === " ") {
      if (!e.repeat) { input.push(4); input.push(7); }
    } else if (e.key === "Backspace") {
      input.push(8);
    } else if (e.key === "Enter") {
      if (!e.repeat) input.push(9);
    } else if (/^[a-zA-Z]$/.test(e.key)) {
      if (!e.repeat) input.push(6, e.key.toUpperCase().charCodeAt(0));
    } else {
      return;
    }
    e.preventDefault();
  });
  window.addEventListener("keyup", (e) => {
    if (e.key === "Escape" || e.key === "GoBack" || e.key === "BrowserBack") input.push(3);
    else if (e.key === " ") input.push(5);
  });

  // The phone's back gesture walks the history: one entry stands above the page's start,
  // and going back from it is the game's back key, after which it is put back.
  history.replaceState({ taveru: "start" }, "");
  history.pushState({ taveru: "game" }, "");
  window.addEventListener("popstate", () => {
    input.tap(2, 3);
    history.pushState({ taveru: "game" }, "");
  });

  // --- storage and links ----------------------------------------------------------------
  // Status codes match web_services.cpp: 0 fine, 1 blocked, 3 full.
  const storage = {
    load(key) {
      try { return { status: 0, text: window.localStorage.getItem(key) || "" }; }
      catch (e) { return { status: 1 }; }
    },
    save(key, text) {
      try { window.localStorage.setItem(key, text); return 0; }
      catch (e) { return e && e.name === "QuotaExceededError" ? 3 : 1; }
    },
  };

  function openLink(url) {
    window.open(url, "_blank", "noopener");
    return 1;
  }

  // The game ended: it starts afresh on its title, and full screen waits for the next touch.
  function ended() {
    audio.stopAll();
    if (document.fullscreenElement && document.exitFullscreen) document.exitFullscreen().catch(() => {});
    firstTouchDone = false;
  }

  // Questions a test may ask the running game: the scene, its frame, and where an object
  // stands on the page in CSS pixels.
  const probe = {
    scene: () => Module.ccall("taveru_probe_scene", "string", [], []),
    sceneFrame: () => Module.ccall("taveru_probe_scene_frame", "number", [], []),
    frameOf: (type) => Module.ccall("taveru_probe_frame", "number", ["string"], [type]),
    // Milliseconds one game frame took (step and drawing), on average since the last reset.
    frameCost: (reset) => Module.ccall("taveru_probe_frame_cost", "number", ["number"], [reset ? 1 : 0]),
    toPage(x, y) { return { x: (x * view.scale + view.ox) / view.dpr, y: (y * view.scale + view.oy) / view.dpr }; },
    where(type) {
      const xy = Module._malloc(16);
      try {
        if (!Module.ccall("taveru_probe_center", "number", ["string", "number"], [type, xy])) return null;
        return this.toPage(Module.HEAPF64[xy >> 3], Module.HEAPF64[(xy >> 3) + 1]);
      } finally { Module._free(xy); }
    },
  };

  window.taveru = { view, pictures, canvas, fonts, audio, input, storage, openLink, ended, probe };

  // --- start: everything fetched side by side ------------------------------------------
  // The program compiles while it downloads; the asset pack (sprites, layouts, settings and
  // texts) and the fonts go into the game's file system before main() runs.
  const program = fetchBuildResponse("taveru.wasm").then((r) =>
    WebAssembly.compileStreaming(new Response(r.body, { headers: { "Content-Type": "application/wasm" } })));
  // The bitmaps kept from the last visit decode while the files download.
  if (pictures.store) pictures.store.open();
  // The pack's files by path, as soon as it is here; the start scene's pictures are read
  // at once, while the program is still compiling.
  const packed = new Map();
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
        packed.clear();  // every file now stands in the game's file system, which pictures read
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
  // theirs); the files keep the pack's bytes instead of copying them.
  function unpack(FS) {
    const folders = new Set();
    for (const [file, bytes] of packed) {
      const folder = file.slice(0, file.lastIndexOf("/"));
      if (!folders.has(folder)) { FS.mkdirTree(folder); folders.add(folder); }
      FS.createDataFile(folder, file.slice(folder.length + 1), bytes, true, true, true);
    }
  }

  // The tab's icon is the title art as SVG, which the browser reads on the page's own thread
  // (some 10 ms); it is asked for once the first frame stands, so it never holds that back.
  function addTabIcon() {
    const link = document.createElement("link");
    link.rel = "icon";
    link.type = "image/svg+xml";
    link.href = "icon.svg";
    document.head.appendChild(link);
  }

  if ("serviceWorker" in navigator) {
    window.addEventListener("load", () => {
      // The browser asks the server for the worker and its scripts at every check, never its
      // own kept copy, so a deploy reaches the page whatever cache headers the server sends.
      navigator.serviceWorker.register("sw.js", { updateViaCache: "none" }).catch((e) => console.warn("OFFLINE: not available (" + e.message + ")"));
    });
  }
})();
