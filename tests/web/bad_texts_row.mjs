// The browser test's row for texts that break their rules: the page reads and checks its
// texts once the title is on the screen, so a build whose episode file breaks a rule must
// still start, name the file, the key and the rule on the console, and play on with the
// texts that keep every rule.
import { execFileSync } from "node:child_process";
import { cpSync, mkdtempSync, readFileSync, rmSync, symlinkSync, writeFileSync } from "node:fs";
import os from "node:os";
import path from "node:path";

// A build of the game whose ep01.toml carries a key no episode file may have: the same
// assets and page, the texts copied with that one change.
function buildWithBadEpisode(repo, work) {
  const root = path.join(work, "root");
  // The assets are copied, not linked: the program that lists the start scene's pictures
  // reads the tree through a file system that does not follow links.
  for (const copied of ["content", "assets"]) cpSync(path.join(repo, copied), path.join(root, copied), { recursive: true });
  symlinkSync(path.join(repo, "platform"), path.join(root, "platform"));
  const episode = path.join(root, "content", "episodes", "ep01.toml");
  writeFileSync(episode, "stray = 1\n" + readFileSync(episode, "utf8"));
  const out = path.join(work, "site");
  execFileSync("python3", [path.join(repo, "scripts/web_site.py"), "--root", root,
    "--program", path.join(repo, "build/web-cmake"), "--out", out, "--label", "bad-texts"], { stdio: "ignore" });
  return out;
}

export async function badTextsRow(browser, kit) {
  const work = mkdtempSync(path.join(os.tmpdir(), "taveru-bad-texts-"));
  let server = null;
  try {
    const site = buildWithBadEpisode(kit.repo, work);
    const port = await kit.freePort();
    server = await kit.startServer(port, site);
    const session = await kit.newPhonePage(browser, { serviceWorkers: "block" });
    const lines = [];
    session.page.on("console", (m) => lines.push(m.text()));
    await session.page.goto(`http://127.0.0.1:${port}/`);
    await kit.firstFrame(session.page);
    await session.player.untilScene("r_menu");
    await session.player.untilSceneFrame(60);
    kit.check(lines.some((l) => /^ep01\.toml: stray: unknown top-level key$/.test(l)) &&
              lines.some((l) => /texts break their rules; run taveru --check-content/.test(l)),
              "texts that break a rule are named on the console once the title shows: " +
              lines.filter((l) => /ep01|texts break/.test(l)).join(" | "));
    // The rest of episode 1 keeps its rules, so the episode still tells its story.
    const { player, page } = session;
    await player.openChapterSelect();
    await player.touchType("o_level1");
    await player.touchType("A1");
    await player.untilScene("r_kamar");
    await player.untilSceneFrame(200);
    const read = await page.evaluate(() => document.getElementById("reader-lines").textContent);
    kit.check(/Alarm/.test(read), "the game plays on: episode 1 still tells its narration (" + read.slice(0, 60) + "…)");
    await session.context.close();
  } finally {
    if (server) server.kill();
    rmSync(work, { recursive: true, force: true });
  }
}
