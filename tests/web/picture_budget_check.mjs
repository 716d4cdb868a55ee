// The page's picture budget under Node.js, with stand-in bitmaps: the pictures shown
// longest ago go first, nothing on the screen goes, and every bitmap let go of is closed
// exactly once and its size evicted.
//
//   node tests/web/picture_budget_check.mjs
import { PictureBudget } from "../../platform/web/page/picture_budget.js";
import { EVICTED, PictureSize, RASTERISING, READY } from "../../platform/web/page/picture_size.js";

let failures = 0;
function check(ok, what) {
  console.log((ok ? "ok   " : "FAIL ") + what);
  if (!ok) failures++;
}

const bitmap = (name, w, h) => ({ name, width: w, height: h, closed: 0, close() { this.closed++; } });
const entry = () => ({ sizes: new Map(), best: null });
// Makes `made` for `e` as the page does: a size rasterised, ready, the best so far, counted.
function make(budget, e, made) {
  const size = new PictureSize(made.width, made.height);
  e.sizes.set(size.key, size);
  size.to(RASTERISING);
  size.to(READY, made);
  e.best = made;
  budget.add(e, size);
}
const ready = (e) => [...e.sizes.values()].filter((s) => s.state === READY).map((s) => s.bitmap);
const held = (e) => ready(e).map((m) => m.name).join(",");

// Each case: a budget, then steps; a step makes a bitmap for an entry, paints a frame
// showing some entries, leaves the frame as it is, or settles the budget after a frame.
const cases = [
  {
    what: "the entry shown longest ago goes first, and only as much as needed",
    max: 300,
    steps: [["make", "a", "a1", 100], ["frame", "a"], ["make", "b", "b1", 100], ["frame", "b"],
            ["make", "c", "c1", 100], ["frame", "c"], ["make", "d", "d1", 100]],
    held: { a: "", b: "b1", c: "c1", d: "d1" }, closed: ["a1"],
  },
  {
    what: "a picture on the screen stays, even over the budget",
    max: 150,
    steps: [["make", "a", "a1", 100], ["frame", "a", "b"], ["make", "b", "b1", 100], ["frame", "a", "b"], ["make", "c", "c1", 100]],
    held: { a: "a1", b: "b1", c: "c1" }, closed: [],
  },
  {
    what: "a frame left as it was keeps its pictures on the screen",
    max: 250,
    steps: [["make", "a", "a1", 100], ["make", "b", "b1", 100], ["frame", "a"], ["unchanged"], ["unchanged"],
            ["make", "c", "c1", 100]],
    held: { a: "a1", b: "", c: "c1" }, closed: ["b1"],
  },
  {
    what: "a picture kept on the screen outside the parts painted stays",
    max: 250,
    steps: [["make", "a", "a1", 100], ["make", "b", "b1", 100], ["make", "z", "z1", 10], ["frame", "b"], ["keep", "a"],
            ["make", "c", "c1", 100]],
    held: { a: "a1", b: "b1", c: "c1", z: "" }, closed: ["z1"],
  },
  {
    what: "a picture's sizes go oldest first, and its best is never one let go of",
    max: 250,
    steps: [["make", "a", "a1", 100], ["make", "a", "a2", 120], ["frame", "a"], ["make", "b", "b1", 20], ["frame", "b"],
            ["make", "c", "c1", 20]],
    held: { a: "a2", b: "b1", c: "c1" }, closed: ["a1"], best: { a: "a2" },
  },
  {
    what: "a picture whose every size goes has no best left",
    max: 250,
    steps: [["make", "a", "a1", 100], ["make", "a", "a2", 120], ["frame", "b"], ["make", "b", "b1", 200]],
    held: { a: "", b: "b1" }, closed: ["a1", "a2"], best: { a: null },
  },
  {
    what: "bitmaps made while an older scene was on the screen go once a frame no longer shows it",
    max: 250,
    steps: [["make", "a", "a1", 100], ["make", "b", "b1", 100], ["frame", "a", "b"], ["make", "c", "c1", 100],
            ["make", "d", "d1", 100], ["frame", "c", "d"], ["settle"]],
    held: { a: "", b: "", c: "c1", d: "d1" }, closed: ["a1", "b1"],
  },
];

for (const c of cases) {
  const budget = new PictureBudget(c.max);
  const entries = {}, made = {};
  const get = (n) => (entries[n] = entries[n] || entry());
  for (const [kind, ...args] of c.steps) {
    if (kind === "make") {
      const [e, name, pixels] = args;
      made[name] = bitmap(name, pixels, 1);
      make(budget, get(e), made[name]);
    } else if (kind === "frame") {
      budget.tick();
      for (const e of args) budget.shown(get(e));
    } else if (kind === "keep") {
      budget.shown(get(args[0]));
    } else if (kind === "settle") {
      budget.settle();  // as the page does after each frame
    }  // "unchanged": nothing is painted, nothing ticks
  }
  const heldNow = Object.fromEntries(Object.keys(c.held).map((n) => [n, held(get(n))]));
  const closed = Object.values(made).filter((m) => m.closed).map((m) => m.name).sort();
  const onceEach = Object.values(made).every((m) => m.closed <= 1);
  const pixels = Object.values(entries).reduce((n, e) => n + ready(e).reduce((k, m) => k + m.width * m.height, 0), 0);
  // A size is ready with its bitmap, or evicted without one.
  const sizes = Object.values(entries).flatMap((e) => [...e.sizes.values()]);
  const evicted = sizes.every((s) => (s.state === READY && s.bitmap) || (s.state === EVICTED && !s.bitmap));
  const bestOk = Object.entries(c.best || {}).every(([n, name]) => (get(n).best ? get(n).best.name : null) === name) &&
    Object.values(entries).every((e) => e.best === null || ready(e).includes(e.best));
  check(JSON.stringify(heldNow) === JSON.stringify(c.held) && JSON.stringify(closed) === JSON.stringify(c.closed) &&
        onceEach && evicted && pixels === budget.pixels && bestOk,
        `${c.what}: held ${JSON.stringify(heldNow)}, closed ${JSON.stringify(closed)}, ${budget.pixels} pixels counted, ${pixels} held`);
}

if (failures) {
  console.log(failures + " check(s) failed");
  process.exit(1);
}
