// One picture at one size in pixels, from the first frame that asks for it until its bitmap
// is let go of. Its state says all there is:
//   wanted       asked for ahead of its use; made between frames once nothing the screen
//                needs now is waiting
//   rasterising  being drawn from its SVG (or decoded from a bitmap kept from a visit before)
//   ready        `bitmap` holds it
//   failed       the browser could not draw it; it is not tried again
//   evicted      its bitmap was let go of to keep within the budget; asked for again, it is
//                made anew
export const WANTED = "wanted", RASTERISING = "rasterising", READY = "ready", FAILED = "failed", EVICTED = "evicted";

// The states each state may pass to; any other step is a mistake in the page's code.
const NEXT = {
  [WANTED]: [RASTERISING],
  [RASTERISING]: [READY, FAILED],
  [READY]: [EVICTED],
  [FAILED]: [],
  [EVICTED]: [WANTED, RASTERISING],
};

export class PictureSize {
  constructor(w, h) {
    this.w = w;
    this.h = h;
    this.state = WANTED;
    this.bitmap = null;  // while ready only
  }

  get key() { return this.w + "x" + this.h; }

  // Moves to `state`: with the bitmap made when it is ready, dropping it otherwise.
  to(state, bitmap = null) {
    if (!NEXT[this.state].includes(state)) throw new Error(`picture ${this.key}: ${this.state} cannot become ${state}`);
    this.state = state;
    this.bitmap = state === READY ? bitmap : null;
  }
}
