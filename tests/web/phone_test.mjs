// The web build on a phone: Chromium emulating a phone in landscape (touch, mobile,
// 844 x 390 at scale 3) plays build/web by real touches, from the title to a won first
// episode, keeps the progress across a reload, tells two fingers apart, takes the page's
// back button, asks to be turned in portrait and starts offline from its service worker.
// Screenshots go to docs/screenshots/phone_*.png; the figures measured are printed.
//
//   node tests/web/phone_test.mjs [build/web]
import { spawn } from "node:child_process";
import { mkdirSync, readFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";
import * as comforts from "./comforts_rows.mjs";
import { badTextsRow } from "./bad_texts_row.mjs";
import { canvasPlaceRow } from "./canvas_place_row.mjs";
import { deployRow } from "./deploy_row.mjs";
import { storageRow } from "./storage_row.mjs";
import { findChromium, freePort } from "./chromium_setup.mjs";

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const site = path.resolve(process.argv[2] || path.join(repo, "build/web"));
const shots = path.join(repo, "docs/screenshots");
const PHONE = { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

let failures = 0;
function check(ok, what) {
  console.log((ok ? "ok   " : "FAIL ") + what);
  if (!ok) failures++;
  return ok;
}

// The constants the page shares with the program, from the module the web build wrote
// (read as a module whatever the folder it is in says about its scripts).
const protocolModule = () => import("data:text/javascript;base64," +
  readFileSync(path.join(repo, "build/web-cmake/generated/page_protocol.js")).toString("base64"));

// A step whose waits all came true (a wait that does not throws and fails the run).
function reached(what) { console.log("ok   " + what); }

async function startServer(port, dir = site) {
  const server = spawn("python3", ["-m", "http.server", String(port), "--bind", "127.0.0.1", "--directory", dir],
                       { stdio: "ignore" });
  for (let i = 0; i < 100; i++) {
    try { const r = await fetch(`http://127.0.0.1:${port}/index.html`); if (r.ok) return server; } catch { /* not yet */ }
    await new Promise((r) => setTimeout(r, 100));
  }
  server.kill();
  throw new Error("the static server did not start");
}

// --- a player's hands ------------------------------------------------------------------
class Player {
  constructor(page, cdp) { this.page = page; this.cdp = cdp; }
  scene() { return this.page.evaluate(() => taveru.probe.scene()); }
  // Waits for `test`, a page expression; the game answers questions once it has drawn.
  async until(what, test, timeout = 60000) {
    await this.page.waitForFunction(`window.taveruFirstFrameMs > 0 && (${test})`, null, { timeout, polling: 50 })
      .catch((e) => { throw new Error("waited in vain for " + what + " (" + e.message.split("\n")[0] + ")"); });
  }
  untilScene(name, timeout) {
    return this.until("scene " + name, `taveru.probe.scene() === ${JSON.stringify(name)}`, timeout);
  }
  untilSceneFrame(frame) { return this.until("scene frame " + frame, `taveru.probe.sceneFrame() >= ${frame}`); }
  // One finger down, held for a few game frames as a real tap is, then lifted.
  async touch(x, y) {
    await this.cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x, y, id: 1 }] });
    await this.page.waitForTimeout(120);
    await this.cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    await this.page.waitForTimeout(60);
  }
  async touchLayout(lx, ly) {
    const p = await this.page.evaluate(([x, y]) => taveru.probe.toPage(x, y), [lx, ly]);
    await this.touch(p.x, p.y);
  }
  // From the title, once it takes taps, to chapter select, waiting until scene frame
  // `settled` there (326: its buttons are out).
  async openChapterSelect(settled = 326) {
    await this.untilScene("r_menu");
    await this.untilSceneFrame(100);
    await this.touchLayout(700, 500);
    await this.untilScene("r_level");
    await this.untilSceneFrame(settled);
  }
  async touchType(type) {
    await this.until("a shown " + type, `taveru.probe.where(${JSON.stringify(type)}) !== null`);
    const p = await this.page.evaluate((t) => taveru.probe.where(t), type);
    await this.touch(p.x, p.y);
  }
}

async function newPhonePage(browser, options = {}) {
  const context = await browser.newContext({ ...PHONE, ...options });
  const page = await context.newPage();
  const errors = [];
  page.on("console", (m) => { if (m.type() === "error") errors.push(m.text()); });
  page.on("pageerror", (e) => errors.push(e.message));
  const cdp = await context.newCDPSession(page);
  return { context, page, errors, player: new Player(page, cdp) };
}

async function firstFrame(page) {
  await page.waitForFunction(() => window.taveruFirstFrameMs > 0, null, { timeout: 20000 });
  return page.evaluate(() => window.taveruFirstFrameMs);
}

// Pictures made so far that differ from their SVG file (the one in assets/) drawn alone at
// the same size: the page reads pictures from sheets the build stacks them in, which must
// never move, cut or recolour one. Answers [compared, [path and size of each that differs]].
async function picturesUnlikeTheirFiles(page) {
  const paths = await page.evaluate(() => [...new Set(taveru.probe.bitmaps().map((b) => b.path))]);
  const files = Object.fromEntries(paths.map((p) => [p, readFileSync(path.join(repo, p), "utf8")]));
  return page.evaluate(async (files) => {
    const pixels = (source, w, h) => {
      const c = document.createElement("canvas");
      c.width = w; c.height = h;
      const x = c.getContext("2d");
      x.drawImage(source, 0, 0, w, h);
      return x.getImageData(0, 0, w, h).data;
    };
    const wrong = [];
    let compared = 0;
    for (const { path, w, h, bitmap } of taveru.probe.bitmaps()) {
      if (!(path in files)) continue;  // made since the files were read
      const url = URL.createObjectURL(new Blob([files[path]], { type: "image/svg+xml" }));
      const alone = new Image();
      alone.src = url;
      await alone.decode();
      URL.revokeObjectURL(url);
      const a = pixels(bitmap, w, h), b = pixels(alone, w, h);
      let off = 0;
      for (let i = 0; i < a.length; i++) if (Math.abs(a[i] - b[i]) > 8) off++;
      if (off > 0) wrong.push(`${path} ${w}x${h}: ${off} values off`);
      compared++;
    }
    return [compared, wrong];
  }, files);
}

// The canvas as the page painted it, in parts where a frame changed little, held against
// the same frame painted whole at once: answers how many frames were painted in parts so
// far and how many colour values of the canvas differ by more than a rounding (a scaled
// picture can come out a shade different on a few pixels when its painting starts at
// another column; a stale or missed box is off by far more).
function partsUnlikeWhole(page) {
  return page.evaluate(() => {
    const c = document.getElementById("game"), x = c.getContext("2d");
    const shown = x.getImageData(0, 0, c.width, c.height).data;
    Module.ccall("taveru_probe_repaint_whole", null, [], []);
    const whole = x.getImageData(0, 0, c.width, c.height).data;
    let off = 0;
    for (let i = 0; i < shown.length; i++) if (Math.abs(shown[i] - whole[i]) > 8) off++;
    return { parts: taveru.canvas.painted.parts, off };
  });
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

// --- the session -------------------------------------------------------------------------
async function main() {
  mkdirSync(shots, { recursive: true });
  const port = await freePort();
  const url = `http://127.0.0.1:${port}/`;
  let server = await startServer(port);
  const browser = await chromium.launch({
    executablePath: findChromium(),
    args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
           "--disable-component-update", "--disable-sync", "--autoplay-policy=no-user-gesture-required"],
  });
  const figures = {};
  try {
    // Load figures without the service worker, so every file comes over the network.
    {
      const { context, page, player } = await newPhonePage(browser, { serviceWorkers: "block" });
      await player.cdp.send("Network.enable");
      await player.cdp.send("Network.setCacheDisabled", { cacheDisabled: true });
      const times = [];
      for (let i = 0; i < 5; i++) {
        await page.goto(url + "?load=" + i);
        times.push(await firstFrame(page));
      }
      figures.firstFrameMs = times.map((t) => Math.round(t));
      figures.firstFrameMedianMs = Math.round(median(times));
      await page.waitForLoadState("networkidle");  // what the page asks for after its first frame counts too
      // The page's own downloads and its workers' (the unpacker's worker fetches the big files).
      const downloads = () => performance.getEntriesByType("resource").concat(performance.getEntriesByType("navigation"))
        .map((e) => ({ file: new URL(e.name).pathname.slice(1) || "index.html", transfer: e.transferSize, body: e.encodedBodySize }));
      figures.files = await page.evaluate(downloads);
      for (const worker of page.workers()) figures.files.push(...await worker.evaluate(downloads));
      figures.totalTransferBytes = figures.files.reduce((n, f) => n + f.transfer, 0);
      await context.close();
    }

    const { context, page, errors, player } = await newPhonePage(browser);
    await page.goto(url);
    await firstFrame(page);
    await player.untilScene("r_menu");
    await player.untilSceneFrame(100);
    await page.screenshot({ scale: "css", path: path.join(shots, "phone_title.png") });
    check(errors.length === 0, "the title shows with no console error" + (errors.length ? ": " + errors.join(" | ") : ""));
    const [compared, unlike] = await picturesUnlikeTheirFiles(page);
    check(compared >= 18 && unlike.length === 0,
          `the title's ${compared} pictures look as their files do alone` + (unlike.length ? ": " + unlike.join(" | ") : ""));

    // Title -> chapter select -> chapter 1 -> episode 1, all by touch.
    await player.openChapterSelect();
    await player.touchType("o_level1");
    await player.touchType("A1");
    await player.untilScene("r_kamar");
    reached("touches start the game, pick chapter 1 and open episode 1");

    // Down the B, B, B path to the win, measuring the episode's frames on the way.
    await page.evaluate(() => taveru.probe.frameCost(true));
    for (let pick = 0; pick < 3; pick++) {
      await player.untilSceneFrame(520);
      await player.touchLayout(60, 60);
      await player.untilSceneFrame(560);
      if (pick === 0) {
        const typed = await partsUnlikeWhole(page);
        check(typed.parts > 0 && typed.off === 0,
              `the episode painted in parts (${typed.parts} frames) looks as it does painted whole (${typed.off} values off)`);
        await page.screenshot({ scale: "css", path: path.join(shots, "phone_episode.png") });
        const [n, unlike] = await picturesUnlikeTheirFiles(page);
        check(unlike.length === 0, `the ${n} pictures made by the episode look as their files do alone` + (unlike.length ? ": " + unlike.join(" | ") : ""));
      }
      await player.touchType("pil_b");
      // The pick passes through the one-frame transit scene and opens the episode afresh.
      if (pick < 2) await player.until("the next scene code", `taveru.probe.scene() === "r_kamar" && taveru.probe.sceneFrame() < 100`);
    }
    figures.episodeFrameMs = Number((await page.evaluate(() => taveru.probe.frameCost(false))).toFixed(3));
    await player.untilScene("r_menang");
    await page.waitForTimeout(2000);
    await page.screenshot({ scale: "css", path: path.join(shots, "phone_win.png") });
    reached("episode 1 played to its win by touch");
    // Through the title, the episode and its win the bitmaps stayed within their budget.
    const [heldBytes, countedBytes] = await page.evaluate(() => {
      const n = taveru.probe.bitmaps().reduce((sum, { bitmap }) => sum + bitmap.width * bitmap.height * 4, 0);
      return [n, taveru.pictures.budget.pixels * 4];
    });
    check(heldBytes <= 48 * 1048576 && heldBytes === countedBytes,
          `after the win the page holds ${(heldBytes / 1048576).toFixed(1)} MiB of bitmaps (at most 48, as counted: ${(countedBytes / 1048576).toFixed(1)})`);
    const saved = await page.evaluate(() => localStorage.getItem("taveru/vn.ini"));
    check(/highscore\s*=\s*2/.test(saved || ""), "the win is kept in local storage: " + JSON.stringify(saved));

    // Progress survives a reload: chapter select shows episode 2 open. The title's
    // pictures come from the bitmaps kept by the first visit this time, decoded, not drawn.
    await page.reload();
    await firstFrame(page);
    const decoded = await page.evaluate(() => taveru.pictures.fromStore);
    const [compared2, unlikeKept] = await picturesUnlikeTheirFiles(page);
    check(decoded >= 18 && unlikeKept.length === 0,
          `a second visit decodes ${decoded} kept pictures of the title; its ${compared2} pictures look as their files do alone` +
          (unlikeKept.length ? ": " + unlikeKept.join(" | ") : ""));
    // Kept bitmaps that will not decode are drawn from their files, and kept afresh.
    await player.untilSceneFrame(100);  // what the visit keeps is written by now
    await page.evaluate(async () => {
      const cache = await caches.open("taveru.pictures");
      for (const request of await cache.keys()) await cache.put(request, new Response("not a picture"));
    });
    const kept = [];
    for (let visit = 0; visit < 2; visit++) {
      await page.reload();
      await firstFrame(page);
      await player.untilSceneFrame(100);
      kept.push(await page.evaluate(() => taveru.pictures.fromStore));
    }
    const [redrawn, unlikeRedrawn] = await picturesUnlikeTheirFiles(page);
    check(kept[0] === 0 && kept[1] >= 18 && unlikeRedrawn.length === 0 && errors.length === 0,
          `broken kept bitmaps are drawn from their files (${kept[0]} decoded) and kept afresh (${kept[1]} decoded the next time); ` +
          `its ${redrawn} pictures look as their files do alone` + (unlikeRedrawn.length ? ": " + unlikeRedrawn.join(" | ") : "") +
          (errors.length ? "; console: " + errors.join(" | ") : ""));
    await player.openChapterSelect();
    await player.touchType("o_level1");
    await page.waitForTimeout(300);
    check(await page.evaluate(() => taveru.probe.frameOf("A2")) === 3, "after a reload episode 2 is open");
    await page.screenshot({ scale: "css", path: path.join(shots, "phone_chapter.png") });

    // A bonus game plays in the page too: tic-tac-toe takes a mark by touch.
    await player.touchType("o_bonus_1");
    await player.untilScene("r_tic");
    await player.untilSceneFrame(30);
    const unmarked = await page.evaluate(() => taveru.probe.frameOf("a22"));
    await player.touchType("a22");
    await page.waitForTimeout(300);
    const marked = await page.evaluate(() => taveru.probe.frameOf("a22"));
    check(unmarked === 0 && marked !== 0, `tic-tac-toe marks the touched cell (frame ${unmarked} -> ${marked})`);
    await page.screenshot({ scale: "css", path: path.join(shots, "phone_bonus.png") });

    // Two fingers at once are two pointers, each with its own id from press to release. The
    // event kinds are the page's own, from the table it shares with the program (the module
    // the program's build writes, which the page's one module has inside).
    const protocol = await protocolModule();
    const kind = { press: protocol.EVENT_PRESS, release: protocol.EVENT_RELEASE, backDown: protocol.EVENT_BACK_DOWN, backUp: protocol.EVENT_BACK_UP };
    await page.evaluate(() => {
      window.seen = [];
      const push = taveru.input.push.bind(taveru.input);
      taveru.input.push = (kind, x, y, id) => { window.seen.push([kind, id]); push(kind, x, y, id); };
    });
    await player.cdp.send("Input.dispatchTouchEvent", { type: "touchStart",
      touchPoints: [{ x: 300, y: 380, id: 7 }, { x: 700, y: 380, id: 8 }] });
    await page.waitForTimeout(100);
    await player.cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    await page.waitForTimeout(100);
    const seen = await page.evaluate(() => window.seen);
    const pressIds = seen.filter(([k]) => k === kind.press).map(([, id]) => id);
    const releaseIds = seen.filter(([k]) => k === kind.release).map(([, id]) => id).sort();
    check(pressIds.length === 2 && pressIds[0] !== pressIds[1] && JSON.stringify([...pressIds].sort()) === JSON.stringify(releaseIds),
          "two touches at once are two pointers: " + JSON.stringify(seen));

    // The page's back button is the back key and never a tap in the scene.
    await page.evaluate(() => { window.seen = []; });
    const box = await page.locator("#back").boundingBox();
    await player.touch(box.x + box.width / 2, box.y + box.height / 2);
    await player.untilScene("r_menu", 10000);
    const backSeen = await page.evaluate(() => window.seen);
    check(backSeen.length > 0 && backSeen.every(([k]) => k === kind.backDown || k === kind.backUp), "the back button returns to the menu without a tap: " + JSON.stringify(backSeen));

    // The back key on the title ends the game, and the page goes back to its start: a
    // fresh game on the title that goes on running, never a dead page.
    await player.untilSceneFrame(60);
    await page.evaluate(() => {
      window.endedCount = 0;
      const ended = taveru.ended;
      taveru.ended = () => { window.endedCount++; ended(); };
    });
    await player.touch(box.x + box.width / 2, box.y + box.height / 2);
    await player.until("the game to end", "window.endedCount === 1", 10000);
    const frameAfterEnd = await page.evaluate(() => taveru.probe.sceneFrame());
    await page.waitForTimeout(500);
    check(await player.scene() === "r_menu" && await page.evaluate(() => taveru.probe.sceneFrame()) > frameAfterEnd,
          "ending the game on the title starts it afresh on the title");

    // The phone's back gesture (history back) and Escape are the back key too.
    for (const [how, press] of [["history back", () => page.goBack()], ["Escape", () => page.keyboard.press("Escape")]]) {
      await player.openChapterSelect(30);
      await press();
      await player.untilScene("r_menu", 10000).catch(() => { /* the check below says so */ });
      check(await player.scene() === "r_menu", how + " on chapter select returns to the menu");
    }

    // Portrait asks to be turned.
    await page.setViewportSize({ width: 390, height: 844 });
    await page.waitForTimeout(300);
    check(await page.locator("#turn").isVisible(), "a portrait phone shows the turn message");
    await page.screenshot({ scale: "css", path: path.join(shots, "phone_portrait.png") });
    await page.setViewportSize(PHONE.viewport);
    check(!(await page.locator("#turn").isVisible()), "turned back to landscape, the game shows again");
    await canvasPlaceRow({ page, player, check, protocol: await protocolModule() }, PHONE.viewport);

    // Offline: the service worker has every file, so a reload starts without the server.
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 10000 })
      .catch(() => page.reload().then(() => page.waitForFunction(() => navigator.serviceWorker.controller !== null)));
    // Two players on one phone: with the pen race open (progress 11), two fingers hold both
    // fingerprint buttons at once, and lifting them lets both go.
    {
      const race = await newPhonePage(browser);
      await race.page.goto(url);
      await firstFrame(race.page);
      await race.page.evaluate(() => localStorage.setItem("taveru/vn.ini", "[score]\nhighscore=11\n"));
      await race.page.reload();
      const p = race.player;
      await p.openChapterSelect();
      await p.touchType("o_level3");  // the pen race sits in chapter 3's row
      await p.touchType("o_bonus_3");
      await p.untilScene("r_balap");
      await p.untilSceneFrame(30);
      const [one, two] = await race.page.evaluate(() => [taveru.probe.where("o_sidik1"), taveru.probe.where("o_sidik2")]);
      await p.cdp.send("Input.dispatchTouchEvent", { type: "touchStart",
        touchPoints: [{ x: one.x, y: one.y, id: 1 }, { x: two.x, y: two.y, id: 2 }] });
      await race.page.waitForTimeout(200);
      const held = await race.page.evaluate(() => [taveru.probe.frameOf("o_sidik1"), taveru.probe.frameOf("o_sidik2")]);
      const spun = await partsUnlikeWhole(race.page);
      check(spun.parts > 0 && spun.off === 0,
            `two spinning pens painted in parts (${spun.parts} frames) look as they do painted whole (${spun.off} values off)`);
      await race.page.screenshot({ scale: "css", path: path.join(shots, "phone_pen_race.png") });
      await p.cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
      await race.page.waitForTimeout(200);
      const lifted = await race.page.evaluate(() => [taveru.probe.frameOf("o_sidik1"), taveru.probe.frameOf("o_sidik2")]);
      check(JSON.stringify(held) === "[1,1]" && JSON.stringify(lifted) === "[0,0]",
            `two fingers hold both pen-race buttons at once (${JSON.stringify(held)}, lifted ${JSON.stringify(lifted)})`);
      check(race.errors.length === 0, "the pen race runs with no console error" + (race.errors.length ? ": " + race.errors.join(" | ") : ""));
      await race.context.close();
    }

    // The sound switch, the screen-reader layer and self-voicing, each in its own page.
    for (const row of [comforts.screenReaderPlaysEpisodeOne, comforts.numberLockDialsReadTheirDigits,
                       comforts.soundSwitchMutesAndIsKept, comforts.selfVoicingSpeaksWholeLines])
      await row({ browser, url, newPhonePage, check, reached, shots });

    // Installable to the home screen: the manifest reads cleanly and Chromium finds nothing
    // missing but a normal profile (test contexts are private ones, which never install).
    const manifest = await player.cdp.send("Page.getAppManifest");
    const { installabilityErrors } = await player.cdp.send("Page.getInstallabilityErrors");
    const blocking = installabilityErrors.filter((e) => e.errorId !== "in-incognito");
    check(manifest.errors.length === 0 && blocking.length === 0,
          "the page is installable: " + JSON.stringify({ manifest: manifest.errors, installability: blocking }));

    const kit = { repo, site, shots, check, freePort, startServer, newPhonePage, firstFrame };
    await storageRow(browser, kit, url);
    await deployRow(browser, kit);
    await badTextsRow(browser, kit);

    server.kill();
    await new Promise((r) => server.once("exit", r));
    server = null;
    const before = errors.length;
    await page.reload();
    await firstFrame(page);
    await player.untilScene("r_menu", 20000);
    check(errors.length === before, "with the server stopped a reload still starts the game" +
          (errors.length > before ? ": " + errors.slice(before).join(" | ") : ""));
    await context.close();
  } finally {
    await browser.close();
    if (server) server.kill();
  }
  console.log("figures " + JSON.stringify(figures));
  if (failures) {
    console.log(failures + " check(s) failed");
    process.exit(1);
  }
}

main().catch((e) => {
  console.log("FAIL " + (e && e.stack ? e.stack : e));
  process.exit(1);
});
