// The view: the layout fitted to the screen with letterboxing, at devicePixelRatio.
import { LAYOUT_HEIGHT, LAYOUT_WIDTH } from "./page_protocol.js";

export const canvasEl = document.getElementById("game");

// `stale`: the canvas lost what it showed (a new size clears it), so it is painted whole.
export const view = { scale: 1, ox: 0, oy: 0, dpr: 1, stale: true };
export function fit() {
  view.dpr = window.devicePixelRatio || 1;
  const w = Math.max(1, Math.round(window.innerWidth * view.dpr));
  const h = Math.max(1, Math.round(window.innerHeight * view.dpr));
  if (canvasEl.width !== w) { canvasEl.width = w; view.stale = true; }
  if (canvasEl.height !== h) { canvasEl.height = h; view.stale = true; }
  view.scale = Math.min(w / LAYOUT_WIDTH, h / LAYOUT_HEIGHT);
  view.ox = (w - LAYOUT_WIDTH * view.scale) / 2;
  view.oy = (h - LAYOUT_HEIGHT * view.scale) / 2;
}
window.addEventListener("resize", fit);
fit();
