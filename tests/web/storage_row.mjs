// The browser test's storage row: lines of vn.ini holding a NUL, lone surrogates or
// byte-order marks come back from a save exactly as they were; only the highscore line is
// the game's.

// Each line must come back from a save as it was; "highscore=3.0" becoming "highscore=3"
// shows that the save happened.
const KEPT_LINES = [
  ["a byte-order mark at the start", "\ufeff; TAVERU"],
  ["a NUL inside a line", "note=before\u0000after"],
  ["a lone high surrogate before a space", "x=\ud800 y"],
  ["a lone low surrogate", "y=\udc00"],
  ["a surrogate pair written backwards", "z=\udc00\ud800"],
  ["a byte-order mark inside a line", "w=a\ufeffb"],
  ["a character outside the first plane", "e=\u{1F600}"],
];

export async function storageRow(browser, kit, url) {
  const { context, page } = await kit.newPhonePage(browser);
  const [bom, ...rest] = KEPT_LINES.map(([, line]) => line);
  const before = [bom, "[score]", "highscore=3.0", ...rest, ""].join("\n");
  const after = before.replace("highscore=3.0", "highscore=3");
  await page.goto(url);
  await kit.firstFrame(page);
  await page.evaluate((text) => localStorage.setItem("taveru/vn.ini", text), before);
  await page.reload();
  await kit.firstFrame(page);
  await page.waitForFunction(() => /highscore=3\n/.test(localStorage.getItem("taveru/vn.ini")), null, { timeout: 10000 })
    .catch(() => { /* the check below says what is there */ });
  const saved = await page.evaluate(() => localStorage.getItem("taveru/vn.ini"));
  const lost = KEPT_LINES.filter(([, line]) => !saved.split("\n").includes(line)).map(([what]) => what);
  kit.check(saved === after, "a save keeps every other line of vn.ini as it was" +
            (saved === after ? "" : `: ${JSON.stringify(saved)} (changed: ${lost.join(", ") || "the rest"})`));
  await context.close();
}
