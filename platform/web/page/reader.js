// The screen-reader layer: the game's screen as the accessibility tree sees it. The game
// hands over, whenever it changes, what its frame shows in words (lines with their
// speakers, buttons with label, state and rectangle); this module keeps a polite live log
// of each new line, a status line for the picture games, and real buttons standing over the
// drawn ones. Activating one (a screen reader's double tap, Enter or Space) is a press and a
// release at the drawn button's centre, through the game's own input, so the game cannot
// tell it from a finger. The buttons take no pointer events: fingers reach the canvas.
import { EVENT_PRESS, EVENT_RELEASE } from "./page_protocol.js";
import { taveru } from "./calls.js";

const LOG_KEPT = 40;  // lines kept in the log; older ones are read already

const style = `
  #reader-lines, #reader-summary { position: fixed; left: 0; top: 0; width: 1px; height: 1px; overflow: hidden;
    clip-path: inset(50%); white-space: nowrap; }
  #reader-buttons { position: fixed; inset: 0; pointer-events: none; z-index: 1; }
  #reader-buttons button { position: absolute; margin: 0; padding: 0; border: 0; background: transparent;
    color: transparent; font-size: 1px; pointer-events: none; }
  #reader-buttons button:focus-visible { outline: 3px solid #ffd54a; outline-offset: 2px; border-radius: 8px; }
`;

// "MAMA: ..." for a spoken line, the text alone for narration.
export const spoken = (line) => (line.speaker ? line.speaker + ": " + line.text : line.text);

export function startReader({ onLine } = {}) {
  const sheet = document.createElement("style");
  sheet.textContent = style;
  document.head.appendChild(sheet);
  const root = document.createElement("div");
  root.id = "reader";
  root.lang = "id";
  const log = document.createElement("div");
  log.id = "reader-lines";
  log.setAttribute("role", "log");
  log.setAttribute("aria-live", "polite");
  log.setAttribute("aria-label", "Cerita");
  const summary = document.createElement("p");
  summary.id = "reader-summary";
  summary.setAttribute("role", "status");
  const buttons = document.createElement("div");
  buttons.id = "reader-buttons";
  root.append(log, summary, buttons);
  document.body.appendChild(root);

  let shown = new Set();       // the lines of the last description
  let placed = [];             // [element, button] of the last description
  const byKey = new Map();     // "label#n" -> its element, reused so focus stays put

  function say(text) {
    const p = document.createElement("p");
    p.textContent = text;
    log.appendChild(p);
    while (log.childElementCount > LOG_KEPT) log.firstElementChild.remove();
  }

  function press(b) {
    const x = b.x + b.w / 2, y = b.y + b.h / 2;
    taveru.audio.unlock();
    taveru.input.push(EVENT_PRESS, x, y, 0);
    taveru.input.later.push([EVENT_RELEASE, x, y, 0]);  // released in the next frame, as a tap is
  }

  function element(key) {
    let el = byKey.get(key);
    if (el) return el;
    el = document.createElement("button");
    el.type = "button";
    el.addEventListener("click", (e) => { e.preventDefault(); if (el.taveruButton) press(el.taveruButton); });
    // Enter and Space on a focused button are this button's, not the game's keyboard.
    const own = (e) => { if (e.key === "Enter" || e.key === " ") e.stopPropagation(); };
    el.addEventListener("keydown", own);
    el.addEventListener("keyup", own);
    byKey.set(key, el);
    return el;
  }

  function place(el, b) {
    const a = taveru.probe.toPage(b.x, b.y), z = taveru.probe.toPage(b.x + b.w, b.y + b.h);
    el.style.left = a.x + "px";
    el.style.top = a.y + "px";
    el.style.width = z.x - a.x + "px";
    el.style.height = z.y - a.y + "px";
  }

  function update(json) {
    const d = JSON.parse(json);
    const now = new Set();
    for (const line of d.lines) {
      const text = spoken(line);
      now.add(text);
      if (shown.has(text)) continue;
      say(text);
      if (onLine) onLine(text);
    }
    shown = now;
    if (summary.textContent !== d.summary) summary.textContent = d.summary;

    const count = new Map(), next = [];
    for (const b of d.buttons) {
      const n = (count.get(b.label) || 0) + 1;
      count.set(b.label, n);
      const el = element(b.label + "#" + n);
      const name = b.state ? b.label + ", " + b.state : b.label;
      if (el.textContent !== name) el.textContent = name;
      el.taveruButton = b;
      place(el, b);
      next.push([el, b]);
    }
    const keep = new Set(next.map(([el]) => el));
    for (const [key, el] of byKey) if (!keep.has(el)) { el.remove(); byKey.delete(key); }
    // In reading order; an element already in its place is left alone, so focus stays.
    next.forEach(([el], i) => { if (buttons.children[i] !== el) buttons.insertBefore(el, buttons.children[i] || null); });
    placed = next;
  }

  window.addEventListener("resize", () => { for (const [el, b] of placed) place(el, b); });
  return { update, say };
}
