// The view: the layout fitted to the screen with letterboxing, at devicePixelRatio. The
// canvas covers the layout's rectangle alone, to the whole pixels its edges cross: the
// page's black shows around it, and the canvas's pixels (its first use, every whole
// painting, its memory) are the layout's and no more.
import { LAYOUT_HEIGHT, LAYOUT_WIDTH } from "./page_protocol.js";

export const canvasEl = document.getElementById("game");

// scale: device pixels per layout unit; ox, oy: where the layout's origin falls on the
// canvas, in its pixels; left, top: the canvas's corner on the page, in device pixels.
// `stale`: the canvas lost what it showed (a new size clears it, a new scale or offset
// moves it), so it is painted whole.
export const view = { scale: 1, ox: 0, oy: 0, left: 0, top: 0, dpr: 1, stale: true };

// The canvas's place on a screen of w x h device pixels: the layout as large as fits,
// centred, and the pixels it touches. At a whole device pixel ratio the canvas's edges are
// whole CSS pixels too, up to a CSS pixel's worth of black beyond the layout's: a browser
// that lays the page out in CSS pixels would otherwise snap the canvas to them and stretch
// its picture by a pixel or two.
function placement(w, h, dpr) {
  const scale = Math.min(w / LAYOUT_WIDTH, h / LAYOUT_HEIGHT);
  const x = (w - LAYOUT_WIDTH * scale) / 2, y = (h - LAYOUT_HEIGHT * scale) / 2;
  const step = Number.isInteger(dpr) ? dpr : 1;
  const down = (v) => Math.max(0, Math.floor(v / step) * step), up = (v, most) => Math.min(most, Math.ceil(v / step) * step);
  const left = down(x), top = down(y), right = up(x + LAYOUT_WIDTH * scale, w), bottom = up(y + LAYOUT_HEIGHT * scale, h);
  return { scale, ox: x - left, oy: y - top, left, top, width: Math.max(1, right - left), height: Math.max(1, bottom - top) };
}

let placed = "";
export function fit() {
  view.dpr = window.devicePixelRatio || 1;
  const w = Math.max(1, Math.round(window.innerWidth * view.dpr)), h = Math.max(1, Math.round(window.innerHeight * view.dpr));
  const p = placement(w, h, view.dpr);
  if (canvasEl.width !== p.width) { canvasEl.width = p.width; view.stale = true; }
  if (canvasEl.height !== p.height) { canvasEl.height = p.height; view.stale = true; }
  if (p.scale !== view.scale || p.ox !== view.ox || p.oy !== view.oy) view.stale = true;
  view.scale = p.scale;
  view.ox = p.ox;
  view.oy = p.oy;
  view.left = p.left;
  view.top = p.top;
  // In CSS pixels: whole ones at a whole device pixel ratio.
  const css = [p.left, p.top, p.width, p.height].map((n) => n / view.dpr + "px");
  if (css.join() !== placed) {
    placed = css.join();
    const s = canvasEl.style;
    [s.left, s.top, s.width, s.height] = css;
  }
}

// A point of the page (CSS pixels, as pointer events give it) in layout units, and back.
export function pageToLayout(x, y) {
  return [(x * view.dpr - view.left - view.ox) / view.scale, (y * view.dpr - view.top - view.oy) / view.scale];
}
export function layoutToPage(x, y) {
  return [(x * view.scale + view.ox + view.left) / view.dpr, (y * view.scale + view.oy + view.top) / view.dpr];
}

window.addEventListener("resize", fit);
fit();
