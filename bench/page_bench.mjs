// The phone page under load: Debian's Chromium (software canvas, touch emulation) opens a
// browser build on three screens, at the CPU's own speed and slowed 4x, and measures
//   first frame      ms from navigation to the game's first drawn frame, cold (a fresh
//                    profile, every file from the network) and warm (the service worker's
//                    files and whatever the page kept between visits)
//   dropped frames   game frames missing from 10 s of episode 1's typing and of the pen
//                    race with both buttons held, at 4x (the game runs 30 frames a second)
//   bitmaps          the most picture bitmap memory held (w x h x 4) from the title
//                    through episode 1 to its win, at 1x
//   renderer         the most PSS of the page's renderer process over the same run
// each the median of --runs runs. Started by scripts/bench.sh --web.
//
//   node bench/page_bench.mjs [--runs N] [--screens a,b,c] [--only first,typing,race,memory] NAME=SITE_DIR...
// --only measures those alone (the rest print as "-"): a quicker loop while working on one.
import { spawn } from "node:child_process";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { findChromium, freePort } from "../tests/web/chromium_setup.mjs";

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..");
// playwright-core is the browser test's, pinned in tests/web/package-lock.json.
const { chromium } = createRequire(path.join(repo, "tests/web/package.json"))("playwright-core");

const SCREENS = {
  phone3: { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3 },
  phone2: { viewport: { width: 667, height: 375 }, deviceScaleFactor: 2 },
  tablet2: { viewport: { width: 1180, height: 820 }, deviceScaleFactor: 2 },
};
const PARTS = ["first", "typing", "race", "memory"];
const FPS = 30;
const SLOW = 4;

function parseArgs(argv) {
  const a = { runs: 3, screens: Object.keys(SCREENS), only: new Set(PARTS), sites: [] };
  for (let i = 0; i < argv.length; i++) {
    if (argv[i] === "--runs") a.runs = Number(argv[++i]);
    else if (argv[i] === "--screens") a.screens = argv[++i].split(",");
    else if (argv[i] === "--only") a.only = new Set(argv[++i].split(","));
    else if (/^[^=]+=.+/.test(argv[i])) a.sites.push({ name: argv[i].split("=")[0], dir: path.resolve(argv[i].slice(argv[i].indexOf("=") + 1)) });
    else throw new Error("page bench: unknown argument " + argv[i]);
  }
  if (!(a.runs >= 1)) throw new Error("page bench: --runs wants a whole number above 0");
  for (const o of a.only) if (!PARTS.includes(o)) throw new Error("page bench: nothing called " + o + " to measure (" + PARTS + ")");
  for (const s of a.screens) if (!SCREENS[s]) throw new Error("page bench: no screen " + s + " (" + Object.keys(SCREENS) + ")");
  if (!a.sites.length) a.sites.push({ name: "page", dir: path.join(repo, "build/web") });
  return a;
}

async function startServer(dir) {
  const port = await freePort();
  const server = spawn("python3", ["-m", "http.server", String(port), "--bind", "127.0.0.1", "--directory", dir], { stdio: "ignore" });
  for (let i = 0; i < 100; i++) {
    try { if ((await fetch(`http://127.0.0.1:${port}/index.html`)).ok) return { server, url: `http://127.0.0.1:${port}/` }; } catch { /* not yet */ }
    await new Promise((r) => setTimeout(r, 100));
  }
  server.kill();
  throw new Error("the static server did not start for " + dir);
}

const median = (xs) => { if (!xs.length) return NaN; const s = [...xs].sort((a, b) => a - b); return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2; };

// One page of a fresh context on `screen`, its CPU slowed `rate` times.
async function openPage(browser, screen, rate, options = {}) {
  const context = await browser.newContext({ ...SCREENS[screen], isMobile: true, hasTouch: true, ...options });
  const page = await context.newPage();
  const errors = [];
  page.on("console", (m) => { if (m.type() === "error") errors.push(m.text()); });
  page.on("pageerror", (e) => errors.push(e.message));
  const cdp = await context.newCDPSession(page);
  if (rate > 1) await cdp.send("Emulation.setCPUThrottlingRate", { rate });
  return { context, page, cdp, errors };
}

const until = (page, test, timeout = 90000) =>
  page.waitForFunction(`window.taveruFirstFrameMs > 0 && (${test})`, null, { timeout, polling: 100 });
const untilScene = (page, name) => until(page, `taveru.probe.scene() === ${JSON.stringify(name)}`);
const untilSceneFrame = (page, f) => until(page, `taveru.probe.sceneFrame() >= ${f}`);

// The page's own controls (the back and sound buttons in the top-left corner) lie over the
// game's picture on a screen as wide as the layout, and a touch there never reaches the
// game: a touch the bench means for the game must land on its canvas, or the run stops
// here saying where instead of waiting in vain for a scene that never comes.
async function mustReachGame(p, points) {
  const under = await p.page.evaluate((pts) => pts.map(({ x, y }) => {
    const e = document.elementFromPoint(x, y);
    return e && e.id === "game" ? null : (e ? (e.closest("[id]") || e).id || e.tagName : "nothing");
  }), points);
  points.forEach(({ x, y }, i) => {
    if (under[i] !== null) {
      throw new Error(`a touch at (${x.toFixed(0)}, ${y.toFixed(0)}) CSS px lands on ${under[i]}, not the game`);
    }
  });
}
async function touch(p, x, y) {
  await mustReachGame(p, [{ x, y }]);
  await p.cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x, y, id: 1 }] });
  await p.page.waitForTimeout(150);
  await p.cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  await p.page.waitForTimeout(80);
}
async function touchLayout(p, lx, ly) {
  const at = await p.page.evaluate(([x, y]) => taveru.probe.toPage(x, y), [lx, ly]);
  await touch(p, at.x, at.y);
}
async function touchType(p, type) {
  await until(p.page, `taveru.probe.where(${JSON.stringify(type)}) !== null`);
  const at = await p.page.evaluate((t) => taveru.probe.where(t), type);
  await touch(p, at.x, at.y);
}
// Where the bench taps to open an episode's choices (any tap does): the floor in the
// bottom-left, clear of the page's corner buttons on every screen and of the choices and
// the hint button that come up after it.
const OPEN_CHOICES_AT = [80, 620];
async function openChapterSelect(p) {
  await untilScene(p.page, "r_menu");
  await untilSceneFrame(p.page, 100);
  await touchLayout(p, 700, 500);
  await untilScene(p.page, "r_level");
  await untilSceneFrame(p.page, 326);
}

// The first frame's time, read by plain evaluations in the page's own world: Playwright's
// waitForFunction would first put its own script into the page, some 20 ms of the page's
// thread at 4x, in the middle of the very start being timed.
async function firstFrame(p) {
  for (const end = Date.now() + 30000; Date.now() < end;) {
    const { result } = await p.cdp.send("Runtime.evaluate", { expression: "window.taveruFirstFrameMs || 0", returnByValue: true });
    if (result.value > 0) return result.value;
    await new Promise((r) => setTimeout(r, 25));
  }
  throw new Error("page bench: no first frame within 30 s");
}

// Game frames missing from `ms` of play: the frames a steady 30 a second would have run
// minus those the game ran.
async function droppedFrames(page, ms) {
  const at = () => page.evaluate(() => [performance.now(), taveru.probe.sceneFrame()]);
  const [t0, f0] = await at();
  await page.waitForTimeout(ms);
  const [t1, f1] = await at();
  return Math.max(0, Math.round((t1 - t0) * FPS / 1000) - (f1 - f0));
}

// Bytes of the picture bitmaps the page holds now (an older build, without the probe's
// list, keeps its bitmaps straight in each picture's sizes).
const bitmapBytes = (page) => page.evaluate(() => {
  const held = taveru.probe.bitmaps ? taveru.probe.bitmaps().map((b) => b.bitmap)
    : taveru.pictures.entries.flatMap((e) => [...e.sizes.values()].filter((made) => made));
  return held.reduce((n, made) => n + made.width * made.height * 4, 0);
});

// PSS of the largest renderer process, from /proc (the bench opens one page at a time).
async function rendererPss(browserCdp) {
  const { processInfo } = await browserCdp.send("SystemInfo.getProcessInfo");
  let most = 0;
  for (const proc of processInfo.filter((p) => p.type === "renderer")) {
    try {
      const m = /^Pss:\s+(\d+) kB/m.exec(readFileSync(`/proc/${proc.id}/smaps_rollup`, "utf8"));
      if (m) most = Math.max(most, Number(m[1]) * 1024);
    } catch { /* gone */ }
  }
  return most;
}

async function coldFirstFrame(browser, url, screen, rate) {
  const p = await openPage(browser, screen, rate, { serviceWorkers: "block" });
  await p.page.goto(url);
  const ms = await firstFrame(p);
  await p.context.close();
  return ms;
}

// A visit that installs the service worker and lets the title settle, then a reload.
async function warmFirstFrame(browser, url, screen, rate) {
  const p = await openPage(browser, screen, 1);
  await p.page.goto(url);
  await firstFrame(p);
  await p.page.evaluate(() => navigator.serviceWorker.ready);
  await p.page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 10000 })
    .catch(() => p.page.reload());
  await untilSceneFrame(p.page, 90);
  await p.page.waitForTimeout(3000);  // what the page keeps of a visit is written by now
  if (rate > 1) await p.cdp.send("Emulation.setCPUThrottlingRate", { rate });
  await p.page.reload();
  const ms = await firstFrame(p);
  await p.context.close();
  return ms;
}

// Typing in episode 1's first exchange, at 4x.
async function typingDrops(browser, url, screen) {
  const p = await openPage(browser, screen, 1);
  await p.page.goto(url);
  await openChapterSelect(p);
  await touchType(p, "o_level1");
  await touchType(p, "A1");
  await untilScene(p.page, "r_kamar");
  await untilSceneFrame(p.page, 20);
  await p.cdp.send("Emulation.setCPUThrottlingRate", { rate: SLOW });
  await p.page.waitForTimeout(500);
  const dropped = await droppedFrames(p.page, 10000);
  await p.context.close();
  return { dropped, errors: p.errors };
}

// The pen race with both buttons held (both pens spin), at 4x.
async function raceDrops(browser, url, screen) {
  const p = await openPage(browser, screen, 1);
  await p.page.goto(url);
  await firstFrame(p);
  await p.page.evaluate(() => localStorage.setItem("taveru/vn.ini", "[score]\nhighscore=11\n"));
  await p.page.reload();
  await openChapterSelect(p);
  await touchType(p, "o_level3");
  await touchType(p, "o_bonus_3");
  await untilScene(p.page, "r_balap");
  await untilSceneFrame(p.page, 30);
  const [one, two] = await p.page.evaluate(() => [taveru.probe.where("o_sidik1"), taveru.probe.where("o_sidik2")]);
  await mustReachGame(p, [one, two]);
  await p.cdp.send("Input.dispatchTouchEvent", { type: "touchStart",
    touchPoints: [{ x: one.x, y: one.y, id: 1 }, { x: two.x, y: two.y, id: 2 }] });
  await p.cdp.send("Emulation.setCPUThrottlingRate", { rate: SLOW });
  await p.page.waitForTimeout(500);
  const dropped = await droppedFrames(p.page, 10000);
  await p.cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  await p.context.close();
  return { dropped, errors: p.errors };
}

// Title -> chapter 1 -> episode 1 down the B, B, B path -> its win, at 1x: the most bitmap
// memory and renderer PSS seen on the way.
async function memoryRun(browser, browserCdp, url, screen) {
  const p = await openPage(browser, screen, 1);
  const most = { bitmaps: 0, pss: 0 };
  const sample = async () => {
    most.bitmaps = Math.max(most.bitmaps, await bitmapBytes(p.page));
    most.pss = Math.max(most.pss, await rendererPss(browserCdp));
  };
  const timer = setInterval(() => sample().catch(() => {}), 500);
  try {
    await p.page.goto(url);
    await openChapterSelect(p);
    await touchType(p, "o_level1");
    await touchType(p, "A1");
    await untilScene(p.page, "r_kamar");
    for (let pick = 0; pick < 3; pick++) {
      await untilSceneFrame(p.page, 520);
      await touchLayout(p, ...OPEN_CHOICES_AT);
      await untilSceneFrame(p.page, 560);
      await touchType(p, "pil_b");
      if (pick < 2) await until(p.page, `taveru.probe.scene() === "r_kamar" && taveru.probe.sceneFrame() < 100`);
    }
    await untilScene(p.page, "r_menang");
    await p.page.waitForTimeout(3000);
    await sample();
  } finally {
    clearInterval(timer);
  }
  await p.context.close();
  return { ...most, errors: p.errors };
}

async function benchScreen(browser, browserCdp, url, screen, runs, only) {
  const rows = { cold1: [], warm1: [], cold4: [], warm4: [], typing: [], race: [], bitmaps: [], pss: [] };
  const errors = new Set();
  for (let r = 0; only.has("first") && r < runs; r++) {
    rows.cold1.push(await coldFirstFrame(browser, url, screen, 1));
    rows.warm1.push(await warmFirstFrame(browser, url, screen, 1));
    rows.cold4.push(await coldFirstFrame(browser, url, screen, SLOW));
    rows.warm4.push(await warmFirstFrame(browser, url, screen, SLOW));
  }
  for (let r = 0; r < runs; r++) {
    for (const [part, run] of [["typing", typingDrops], ["race", raceDrops]]) {
      if (!only.has(part)) continue;
      const t = await run(browser, url, screen);
      rows[part].push(t.dropped);
      for (const e of t.errors) errors.add(e);
    }
    if (only.has("memory")) {
      const m = await memoryRun(browser, browserCdp, url, screen);
      rows.bitmaps.push(m.bitmaps);
      rows.pss.push(m.pss);
      for (const e of m.errors) errors.add(e);
    }
  }
  return { rows, errors: [...errors] };
}

function printTable(results, runs) {
  const MiB = (b) => Number.isNaN(b) ? "-" : (b / 1048576).toFixed(0);
  const ms = (x) => Number.isNaN(x) ? "-" : x.toFixed(0);
  const cols = [
    ["first frame 1x cold/warm ms", (r) => ms(median(r.cold1)) + " / " + ms(median(r.warm1))],
    ["4x cold/warm ms", (r) => ms(median(r.cold4)) + " / " + ms(median(r.warm4))],
    ["dropped 4x typing/race", (r) => ms(median(r.typing)) + " / " + ms(median(r.race))],
    ["bitmaps MiB", (r) => MiB(median(r.bitmaps))],
    ["renderer MiB", (r) => MiB(median(r.pss))],
  ];
  console.log(`\npage bench: medians of ${runs} runs, ${SLOW}x = CDP CPU throttling, software canvas`);
  console.log(["".padEnd(18), ...cols.map(([h]) => h.padStart(28))].join(""));
  for (const { name, rows } of results) console.log([name.padEnd(18), ...cols.map(([, f]) => f(rows).padStart(28))].join(""));
  for (const { name, rows } of results) console.log(`  ${name}: ` + JSON.stringify(Object.fromEntries(Object.entries(rows).map(([k, v]) => [k, v.map(Math.round)]))));
}

async function main() {
  const args = parseArgs(process.argv.slice(2));
  const browser = await chromium.launch({
    executablePath: findChromium(),
    args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
           "--disable-component-update", "--disable-sync", "--autoplay-policy=no-user-gesture-required"],
  });
  const browserCdp = await browser.newBrowserCDPSession();
  const results = [];
  try {
    for (const site of args.sites) {
      const { server, url } = await startServer(site.dir);
      try {
        for (const screen of args.screens) {
          const { rows, errors } = await benchScreen(browser, browserCdp, url, screen, args.runs, args.only);
          results.push({ name: `${site.name} ${screen}`, rows });
          for (const e of errors) console.log(`${site.name} ${screen}: console error: ${e}`);
          // Each screen's runs as they come, so a long bench stopped early still tells.
          console.error(`page bench: ${site.name} ${screen} ` + JSON.stringify(Object.fromEntries(Object.entries(rows).map(([k, v]) => [k, v.map(Math.round)]))));
        }
      } finally {
        server.kill();
      }
    }
  } finally {
    await browser.close();
  }
  printTable(results, args.runs);
}

main().catch((e) => {
  console.error("page bench: " + (e && e.stack ? e.stack : e));
  process.exit(1);
});
