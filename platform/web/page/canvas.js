// The canvas: the draw list, in layout units under the view's transform.
import { pictures } from "./pictures.js";
import { fonts } from "./fonts.js";
import { LAYOUT_HEIGHT, LAYOUT_WIDTH } from "./page_protocol.js";
import { canvasEl, fit, view } from "./view.js";
import { FIRST_FRAME_MARK } from "./first_frame.js";

const ctx = canvasEl.getContext("2d", { alpha: false });
export let firstFrameAt = 0;
export const canvas = {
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
    this.bars();
    ctx.save();
    this.background(r, g, b);
  },
  // The canvas's edge pixels that the layout's edge crosses: black, then the background
  // blends over them, as if the whole canvas had been cleared, at a fraction of the pixels
  // (a software canvas pays for each).
  bars() {
    const w = canvasEl.width, h = canvasEl.height;
    const left = Math.ceil(view.ox), right = Math.floor(view.ox + LAYOUT_WIDTH * view.scale);
    const top = Math.ceil(view.oy), bottom = Math.floor(view.oy + LAYOUT_HEIGHT * view.scale);
    ctx.fillStyle = "#000";
    if (right <= left || bottom <= top) { ctx.fillRect(0, 0, w, h); return; }
    ctx.fillRect(0, 0, w, top);
    ctx.fillRect(0, bottom, w, h - bottom);
    ctx.fillRect(0, top, left, bottom - top);
    ctx.fillRect(right, top, w - right, bottom - top);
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
    ctx.rect(0, 0, LAYOUT_WIDTH, LAYOUT_HEIGHT);
    ctx.clip();
    ctx.fillStyle = `rgb(${r},${g},${b})`;
    ctx.fillRect(0, 0, LAYOUT_WIDTH, LAYOUT_HEIGHT);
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
      performance.mark(FIRST_FRAME_MARK);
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

// The tab's icon is the title art as SVG, which the browser reads on the page's own thread
// (some 10 ms); it is asked for once the first frame stands, so it never holds that back.
function addTabIcon() {
  const link = document.createElement("link");
  link.rel = "icon";
  link.type = "image/svg+xml";
  link.href = "icon.svg";
  document.head.appendChild(link);
}
