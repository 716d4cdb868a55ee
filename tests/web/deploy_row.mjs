// The browser test's deploy row: a static server hands out whichever build folder a link
// points at, as a deploy would switch it. A page that has visited build A gets build B
// (another version) within two starts; a build whose asset pack was cut short never
// replaces B, online or with the server stopped; and a first visit to a build whose
// program was cut short says so in the page, with a retry button that starts the game
// once the server is fixed.
import { execFileSync } from "node:child_process";
import { cpSync, mkdtempSync, readFileSync, renameSync, rmSync, statSync, symlinkSync, truncateSync } from "node:fs";
import os from "node:os";
import path from "node:path";

// A copy of the build, made by the build script with another label: every file the same,
// another version.
function relabelledBuild(repo, out, label) {
  execFileSync("python3", [path.join(repo, "scripts/web_site.py"), "--root", repo,
    "--program", path.join(repo, "build/web-cmake"), "--out", out, "--label", label], { stdio: "ignore" });
  return out;
}

// The build folder with one stored file cut to half its length, as an upload that broke off.
function cutCopy(site, out, file) {
  cpSync(site, out, { recursive: true });
  truncateSync(path.join(out, file), Math.floor(statSync(path.join(out, file)).size / 2));
  return out;
}

// Points the served link at another build folder in one step, as a deploy does.
function pointAt(link, dir) {
  const next = link + ".next";
  rmSync(next, { force: true });
  symlinkSync(dir, next);
  renameSync(next, link);
}

const versionOf = (dir) => {
  const text = readFileSync(path.join(dir, "build_info.js"), "utf8");
  return JSON.parse(text.slice(text.indexOf("{"), text.lastIndexOf("}") + 1)).version;
};

// The page's caches of builds, by version.
const cachedBuilds = (page) => page.evaluate(async () => (await caches.keys()).filter((n) => n.startsWith("taveru-")).map((n) => n.slice(7)));

async function untilCachedBuilds(page, versions, timeout = 20000) {
  const want = JSON.stringify(versions);
  for (const end = Date.now() + timeout; Date.now() < end; await page.waitForTimeout(100)) {
    if (JSON.stringify(await cachedBuilds(page)) === want) return true;
  }
  return false;
}

// Watches the browser's service workers through DevTools; `ended(known)` waits for a worker
// not in `known` (the ids seen so far) to end its install, and answers "activated" or
// "redundant" (refused).
async function watchWorkers(cdp) {
  const status = new Map();
  cdp.on("ServiceWorker.workerVersionUpdated", ({ versions }) => {
    for (const v of versions) status.set(v.versionId, v.status);
  });
  await cdp.send("ServiceWorker.enable");
  return {
    known: () => new Set(status.keys()),
    async ended(known, timeout = 20000) {
      for (const end = Date.now() + timeout; Date.now() < end; await new Promise((r) => setTimeout(r, 100))) {
        for (const [id, s] of status) if (!known.has(id) && (s === "activated" || s === "redundant")) return s;
      }
      return "no new worker";
    },
  };
}

// Starts the page afresh and answers the version that runs once the title shows.
async function startAgain(kit, session) {
  await session.page.reload();
  await kit.firstFrame(session.page);
  await session.player.untilScene("r_menu", 20000);
  return session.page.evaluate(() => window.TAVERU_BUILD.version);
}

export async function deployRow(browser, kit) {
  const work = mkdtempSync(path.join(os.tmpdir(), "taveru-deploy-"));
  const link = path.join(work, "served");
  let server = null;
  try {
    const builds = {
      a: kit.site,
      b: relabelledBuild(kit.repo, path.join(work, "b"), "deploy-b"),
      cutPack: cutCopy(relabelledBuild(kit.repo, path.join(work, "c"), "deploy-c"), path.join(work, "c-cut"), "assets.pack.gz"),
      cutProgram: cutCopy(kit.site, path.join(work, "a-cut"), "taveru.wasm.gz"),
    };
    const [a, b] = [versionOf(builds.a), versionOf(builds.b)];
    pointAt(link, builds.a);
    const port = await kit.freePort();
    const url = `http://127.0.0.1:${port}/`;
    server = await kit.startServer(port, link);

    const session = await kit.newPhonePage(browser);
    await session.page.goto(url);
    await kit.firstFrame(session.page);
    kit.check(await untilCachedBuilds(session.page, [a]), `a first visit keeps build ${a} for offline starts`);

    pointAt(link, builds.b);
    let starts = 0, running = a;
    while (running !== b && starts < 2) {
      running = await startAgain(kit, session);
      starts++;
      if (running !== b) await untilCachedBuilds(session.page, [b]);
    }
    kit.check(running === b, `a deploy of build ${b} runs after ${starts} start(s) (was ${a}, runs ${running})`);

    const workers = await watchWorkers(session.player.cdp);
    const known = workers.known();
    pointAt(link, builds.cutPack);
    await session.page.reload();
    const outcome = await workers.ended(known);
    running = await startAgain(kit, session);
    const kept = await cachedBuilds(session.page);
    kit.check(outcome === "redundant" && running === b && JSON.stringify(kept) === JSON.stringify([b]),
              `a build with its asset pack cut short is refused (${outcome}); build ${b} still runs (${running}), its cache kept (${kept})`);

    server.kill();
    await new Promise((r) => server.once("exit", r));
    server = null;
    running = await startAgain(kit, session);
    kit.check(running === b, `with the server stopped build ${b} still starts (${running})`);
    await session.context.close();

    // A first visit to a build whose program is cut short.
    pointAt(link, builds.cutProgram);
    server = await kit.startServer(port, link);
    const visit = await kit.newPhonePage(browser);
    const logged = [];
    visit.page.on("console", (m) => logged.push(m.text()));
    await visit.page.goto(url);
    const message = visit.page.locator("#load-error");
    await message.waitFor({ state: "visible", timeout: 20000 });
    await visit.page.waitForTimeout(300);
    await visit.page.screenshot({ scale: "css", path: path.join(kit.shots, "phone_load_error.png") });
    const button = message.getByRole("button", { name: "Coba lagi" });
    kit.check(await button.isVisible() && /gagal dimuat/.test(await message.innerText()) &&
              logged.some((l) => /could not load: .*taveru\.wasm\.gz/.test(l)),
              "a first visit with taveru.wasm.gz cut short shows the message and the retry button, the console says why: " +
              logged.filter((l) => /could not load/.test(l)).join(" | "));
    pointAt(link, builds.a);
    await button.tap();
    await kit.firstFrame(visit.page);
    await visit.player.untilScene("r_menu", 20000);
    kit.check(await visit.page.locator("#load-error").count() === 0, "once the server has the whole build, the retry button starts the game");
    await visit.context.close();
  } finally {
    if (server) server.kill();
    rmSync(work, { recursive: true, force: true });
  }
}
