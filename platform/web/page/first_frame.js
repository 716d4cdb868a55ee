// The moment the game's first frame is drawn (canvas.js marks it on the page's timeline):
// what the player need not have before it waits for it, so the page's thread, busy to the
// last moment before that frame, does less.
export const FIRST_FRAME_MARK = "taveru-first-frame";

// Runs `then` once, in a task of its own, after the first frame is drawn (at once if it was).
export function afterFirstFrame(then) {
  const watch = new PerformanceObserver((marks) => {
    if (!marks.getEntriesByName(FIRST_FRAME_MARK).length) return;
    watch.disconnect();
    then();
  });
  watch.observe({ type: "mark", buffered: true });
}
