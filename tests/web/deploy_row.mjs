// The browser test's deploy row: a static server hands out whichever build folder a link
// points at, as a deploy would switch it. A page that has visited build A gets build B
// (another version) within two starts; a build whose asset pack was cut short, or with a
// file changed, never replaces B, online or with the server stopped; and a first visit to
// a build whose program was cut short, or whose page module is missing or cut short,
// says so in the page, with a retry button that starts the game once the server is
// fixed.
import { execFileSync } from "node:child_process";
import { cpSync, mkdtempSync, readdirSync, readFileSync, renameSync, rmSync, statSync, symlinkSync, truncateSync, utimesSync, writeFileSync } from "node:fs";
import os from "node:os";
import path from "node:path";

// A copy of the build, made by the build script with another label: every file the same,
// another version.
function relabelledBuild(repo, out, label) {
  execFileSync("python3", [path.join(repo, "scripts/web_site.py"), "--root", repo,
    "--program", path.join(repo, "build/web-cmake"), "--out", out, "--label", label], { stdio: "ignore" });
  return out;
}

// The builds here are made within a second or two, but deployed one after another: each
// folder's files are dated `minutes` ahead, as a deploy writes them, since the server tells
// the browser by dates alone whether the copy it has is still current (one from the same
// second would be, and the browser would rightly keep it).
function datedAhead(dir, minutes) {
  const at = new Date(Date.now() + minutes * 60000);
  for (const entry of readdirSync(dir, { recursive: true })) utimesSync(path.join(dir, entry), at, at);
  return dir;
}

// The build folder with one stored file cut to half its length, as an upload that broke off.
function cutCopy(site, out, file) {
  cpSync(site, out, { recursive: true });
  truncateSync(path.join(out, file), Math.floor(statSync(path.join(out, file)).size / 2));
  return out;
}

// The build folder without one of its files, as an upload that left it out.
function copyWithout(site, out, file) {
  cpSync(site, out, { recursive: true });
  rmSync(path.join(out, file));
  return out;
}

// The build folder with one byte in the middle of a file changed: its size as the build
// says, so only its SHA-256 tells.
function corruptCopy(site, out, file) {
  cpSync(site, out, { recursive: true });
  const bytes = readFileSync(path.join(out, file));
  bytes[bytes.length >> 1] ^= 0x20;
  writeFileSync(path.join(out, file), bytes);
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

const settle = (ms) => new Promise((r) => setTimeout(r, ms));

// Watches the browser's service workers through DevTools: `born()` counts the workers
// that came up since, and `ended(since)` waits for one born after the first `since` to end
// its install, and answers "activated" or "redundant" (refused).
async function watchWorkers(cdp) {
  const status = new Map(), born = [];
  cdp.on("ServiceWorker.workerVersionUpdated", ({ versions }) => {
    for (const v of versions) {
      if (!status.has(v.versionId) && v.status === "new") born.push(v.versionId);
      status.set(v.versionId, v.status);
    }
  });
  await cdp.send("ServiceWorker.enable");
  return {
    born: () => born.length,
    async ended(since, timeout = 20000) {
      for (const end = Date.now() + timeout; Date.now() < end; await settle(100)) {
        const outcome = born.slice(since).map((id) => status.get(id)).find((s) => s === "activated" || s === "redundant");
        if (outcome) return outcome;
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

// Points the server at a build and starts the page again, twice at most (the first start
// may still run the build the page had while the new one installs); answers the number of
// starts and the version that ran last.
async function deploy(kit, session, link, dir) {
  const version = versionOf(dir);
  pointAt(link, dir);
  let starts = 0, running = "";
  while (running !== version && starts < 2) {
    running = await startAgain(kit, session);
    starts++;
    // A wait, not a stopwatch: a loaded machine can take well over the usual second to
    // fetch and check a whole build, and the next start must come after it.
    if (running !== version) await untilCachedBuilds(session.page, [version], 60000);
  }
  return { version, starts, running };
}

export async function deployRow(browser, kit) {
  const work = mkdtempSync(path.join(os.tmpdir(), "taveru-deploy-"));
  const link = path.join(work, "served");
  let server = null;
  try {
    const builds = {
      a: kit.site,
      b: datedAhead(relabelledBuild(kit.repo, path.join(work, "b"), "deploy-b"), 1),
      cutPack: datedAhead(cutCopy(relabelledBuild(kit.repo, path.join(work, "c"), "deploy-c"), path.join(work, "c-cut"), "assets.pack.gz"), 2),
      changedIcon: datedAhead(corruptCopy(relabelledBuild(kit.repo, path.join(work, "d"), "deploy-d"), path.join(work, "d-changed"), "icon.svg"), 3),
    };
    // First visits that cannot start: the build, and what the console must say about it.
    const broken = [
      ["taveru.wasm.gz cut short", cutCopy(kit.site, path.join(work, "a-cut"), "taveru.wasm.gz"), /could not load: .*taveru\.wasm\.gz/],
      ["the page's module page.js missing", copyWithout(kit.site, path.join(work, "a-no-module"), "page.js"),
       /could not load: .*page\.js did not come/],
      ["the page's module page.js cut short", cutCopy(kit.site, path.join(work, "a-cut-module"), "page.js"),
       /could not load: the page's modules did not run \(page\.js: .*SyntaxError/],
    ];
    const [a, b] = [versionOf(builds.a), versionOf(builds.b)];
    pointAt(link, builds.a);
    const port = await kit.freePort();
    const url = `http://127.0.0.1:${port}/`;
    server = await kit.startServer(port, link);

    const session = await kit.newPhonePage(browser);
    await session.page.goto(url);
    await kit.firstFrame(session.page);
    kit.check(await untilCachedBuilds(session.page, [a]), `a first visit keeps build ${a} for offline starts`);

    const toB = await deploy(kit, session, link, builds.b);
    kit.check(toB.running === b, `a deploy of build ${b} runs after ${toB.starts} start(s) (was ${a}, runs ${toB.running})`);
    let running = toB.running;

    const workers = await watchWorkers(session.player.cdp);
    for (const [what, dir] of [["its asset pack cut short", builds.cutPack], ["one byte of its icon changed", builds.changedIcon]]) {
      const since = workers.born();
      pointAt(link, dir);
      await session.page.reload();
      const outcome = await workers.ended(since);
      running = await startAgain(kit, session);
      const kept = await cachedBuilds(session.page);
      kit.check(outcome === "redundant" && running === b && JSON.stringify(kept) === JSON.stringify([b]),
                `a build with ${what} is refused (${outcome}); build ${b} still runs (${running}), its cache kept (${kept})`);
    }

    server.kill();
    await new Promise((r) => server.once("exit", r));
    server = null;
    running = await startAgain(kit, session);
    kit.check(running === b, `with the server stopped build ${b} still starts (${running})`);
    await session.context.close();

    for (const [what, dir, why] of broken) {
      pointAt(link, dir);
      if (!server) server = await kit.startServer(port, link);
      const visit = await kit.newPhonePage(browser);
      const logged = [];
      visit.page.on("console", (m) => logged.push(m.text()));
      await visit.page.goto(url);
      const message = visit.page.locator("#load-error");
      await message.waitFor({ state: "visible", timeout: 20000 });
      await visit.page.waitForTimeout(300);
      if (dir === broken[0][1]) await visit.page.screenshot({ scale: "css", path: path.join(kit.shots, "phone_load_error.png") });
      const button = message.getByRole("button", { name: "Coba lagi" });
      kit.check(await button.isVisible() && /gagal dimuat/.test(await message.innerText()) && logged.some((l) => why.test(l)),
                `a first visit with ${what} shows the message and the retry button, the console says why: ` +
                logged.filter((l) => /could not load/.test(l)).join(" | "));
      pointAt(link, builds.a);
      await button.tap();
      await kit.firstFrame(visit.page);
      await visit.player.untilScene("r_menu", 20000);
      kit.check(await visit.page.locator("#load-error").count() === 0, `once the server has the whole build, the retry button starts the game (${what})`);
      await visit.context.close();
    }
  } finally {
    if (server) server.kill();
    rmSync(work, { recursive: true, force: true });
  }
}
