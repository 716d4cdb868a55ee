// Picture bitmaps under a budget of pixels: once the page holds more, the bitmaps of the
// pictures shown longest ago are let go of (an ImageBitmap is closed, a canvas emptied), so
// the scenes already left go first and nothing on the screen goes at all. A picture let go
// of is simply made again when a scene draws it again.
import { EVICTED, READY } from "./picture_size.js";

export class PictureBudget {
  // `maxPixels`: how many the bitmaps may hold together (four bytes each).
  constructor(maxPixels) {
    this.maxPixels = maxPixels;
    this.pixels = 0;
    this.clock = 1;          // counts painted frames; an entry stamped with it is on screen
    this.held = new Map();   // a ready PictureSize -> { entry, pixels }
  }

  // A frame is being painted: what it draws is what the screen shows from now on.
  tick() { this.clock++; }
  // The entry's picture is on the screen (drawn now, or kept from an earlier painting).
  shown(entry) { entry.used = this.clock; }

  // Takes in the bitmap of `size`, just ready, of `entry`, then lets go of the oldest
  // others until the bitmaps fit (or only ones on the screen are left).
  add(entry, size) {
    const pixels = size.bitmap.width * size.bitmap.height;
    this.held.set(size, { entry, pixels });
    this.pixels += pixels;
    if (entry.used === undefined) entry.used = this.clock;
    if (this.pixels > this.maxPixels) this.shrink(size);
  }

  // After a frame: the bitmaps held past the budget that the screen no longer shows go. A
  // picture made while an older scene was still on the screen could not push that scene's
  // bitmaps out then, and nothing else would until the next picture is made.
  settle() { if (this.pixels > this.maxPixels) this.shrink(null); }

  shrink(keep) {
    // Oldest first; a Map keeps the order bitmaps came in, which breaks ties.
    const old = [...this.held].filter(([size, h]) => size !== keep && h.entry.used < this.clock)
      .sort((a, b) => a[1].entry.used - b[1].entry.used);
    for (const [size] of old) {
      if (this.pixels <= this.maxPixels) break;
      this.drop(size);
    }
  }

  drop(size) {
    const { entry, pixels } = this.held.get(size);
    const made = size.bitmap;
    this.held.delete(size);
    this.pixels -= pixels;
    size.to(EVICTED);
    if (entry.best === made) entry.best = [...entry.sizes.values()].find((s) => s.state === READY)?.bitmap || null;
    if (made.close) made.close();
    else made.width = made.height = 0;  // a canvas frees its pixels when it has none
  }
}
