// Input: pointers (one id per finger), the back key and the keyboard, in layout units; and
// the page's part in the game's end.
import { audio } from "./audio.js";
import { EVENT_BACK_DOWN, EVENT_BACK_UP, EVENT_ENTER, EVENT_ERASE, EVENT_LETTER, EVENT_PRESS, EVENT_RELEASE,
  EVENT_SPACE_DOWN, EVENT_SPACE_UP, EVENT_TYPED_SPACE } from "./page_protocol.js";
import { pageToLayout } from "./view.js";

// Events as [kind, x, y, id], the kinds of page_protocol.js.
export const input = {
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
  toLayout(e) { return pageToLayout(e.clientX, e.clientY); },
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

// The whole screen takes pointers, the black around the canvas too: a touch there unlocks
// sound and goes full screen as one on the game does, and a mouse let go there lets go.
const stage = document.getElementById("stage");
stage.addEventListener("pointerdown", (e) => {
  e.preventDefault();
  firstTouch();
  if (e.pointerType !== "mouse") stage.setPointerCapture(e.pointerId);
  else if (e.button !== 0) return;
  const [x, y] = input.toLayout(e);
  input.push(EVENT_PRESS, x, y, e.pointerType === "mouse" ? 0 : input.fingerDown(e.pointerId));
});
const lift = (e) => {
  e.preventDefault();
  const id = e.pointerType === "mouse" ? (e.button === 0 ? 0 : -1) : input.fingerUp(e.pointerId);
  if (id < 0) return;
  const [x, y] = input.toLayout(e);
  input.push(EVENT_RELEASE, x, y, id);
};
stage.addEventListener("pointerup", lift);
stage.addEventListener("pointercancel", lift);
for (const type of ["contextmenu", "selectstart", "dragstart", "gesturestart", "dblclick"])
  document.addEventListener(type, (e) => e.preventDefault());
document.addEventListener("touchmove", (e) => e.preventDefault(), { passive: false });

// The small back button is the page's, not the game's: it never reaches a scene as a tap.
const backButton = document.getElementById("back");
backButton.addEventListener("pointerdown", (e) => {
  e.preventDefault();
  e.stopPropagation();
  firstTouch();
  input.tap(EVENT_BACK_DOWN, EVENT_BACK_UP);
});

window.addEventListener("keydown", (e) => {
  audio.unlock();
  if (e.ctrlKey || e.altKey || e.metaKey) return;
  if (e.key === "Escape" || e.key === "GoBack" || e.key === "BrowserBack") {
    if (!e.repeat) input.push(EVENT_BACK_DOWN);
  } else if (e.key === " ") {
    if (!e.repeat) { input.push(EVENT_SPACE_DOWN); input.push(EVENT_TYPED_SPACE); }
  } else if (e.key === "Backspace") {
    input.push(EVENT_ERASE);
  } else if (e.key === "Enter") {
    if (!e.repeat) input.push(EVENT_ENTER);
  } else if (/^[a-zA-Z]$/.test(e.key)) {
    if (!e.repeat) input.push(EVENT_LETTER, e.key.toUpperCase().charCodeAt(0));
  } else {
    return;
  }
  e.preventDefault();
});
window.addEventListener("keyup", (e) => {
  if (e.key === "Escape" || e.key === "GoBack" || e.key === "BrowserBack") input.push(EVENT_BACK_UP);
  else if (e.key === " ") input.push(EVENT_SPACE_UP);
});

// The phone's back gesture walks the history: one entry stands above the page's start,
// and going back from it is the game's back key, after which it is put back.
history.replaceState({ taveru: "start" }, "");
history.pushState({ taveru: "game" }, "");
window.addEventListener("popstate", () => {
  input.tap(EVENT_BACK_DOWN, EVENT_BACK_UP);
  history.pushState({ taveru: "game" }, "");
});

// The game ended: it starts afresh on its title, and full screen waits for the next touch.
export function ended() {
  audio.stopAll();
  if (document.fullscreenElement && document.exitFullscreen) document.exitFullscreen().catch(() => {});
  firstTouchDone = false;
}
