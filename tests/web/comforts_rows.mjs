// Browser-test rows for the page's comforts: the screen-reader layer read through the
// accessibility tree (Chromium's own, as Playwright's aria snapshot gives it), the sound
// switch counted at the Web Audio calls, and self-voicing with a stand-in speech engine.
// Each row is a function of the phone test's session: ({ browser, url, newPhonePage, check,
// reached, shots }).
import path from "node:path";

// The tree as the page's accessibility layer shows it: the body's aria snapshot.
const tree = (page) => page.locator("body").ariaSnapshot();

// Waits until the accessibility tree holds a button whose name matches `name`; answers
// that name as the tree has it.
async function untilButton(page, name, timeout = 30000) {
  const started = Date.now();
  for (;;) {
    const names = await page.getByRole("button").evaluateAll((els) => els.map((e) => e.textContent || e.getAttribute("aria-label")));
    const found = names.find((n) => (typeof name === "string" ? n === name : name.test(n)));
    if (found) return found;
    if (Date.now() - started > timeout) throw new Error(`no button ${name} in the tree; it has: ${names.join(" | ")}`);
    await page.waitForTimeout(100);
  }
}

// Focuses the button of that name and presses Enter on it: no coordinates anywhere.
async function activate(page, name) {
  const found = await untilButton(page, name);
  const button = page.getByRole("button", { name: found, exact: true }).first();
  await button.focus();
  await page.keyboard.press("Enter");
  return found;
}

// The texts of the story log, in order.
const logLines = (page) => page.locator("#reader-lines p").allTextContents();

// One scene's texts from the page's own copy of the episode file (TOML, one key a line).
async function sceneTexts(page, episode, code) {
  return page.evaluate(([ep, c]) => {
    const file = new TextDecoder().decode(Module.FS.readFile(`/content/episodes/ep${String(ep).padStart(2, "0")}.toml`));
    const table = file.split(/^\[scene\.(\d+)\]$/m);
    const body = table[table.indexOf(String(c)) + 1];
    const texts = {};
    for (const m of body.matchAll(/^(\w+) = "(.*)"$/gm)) texts[m[1]] = m[2].replace(/#+/g, " ").replace(/ +/g, " ");
    return texts;
  }, [episode, code]);
}

// Episode 1 played by the accessibility tree alone: the title's, chapter select's and the
// episode's buttons pressed by name; the narration and both exchanges read in the log with
// their speakers; the winning choices (B, B, B) pressed as buttons; the win read.
export async function screenReaderPlaysEpisodeOne({ browser, url, newPhonePage, check, reached }) {
  const { context, page, errors, player } = await newPhonePage(browser);
  await page.goto(url);
  await player.untilScene("r_menu");
  await player.untilSceneFrame(100);
  check(/- button "Mulai"/.test(await tree(page)) && await page.locator("#reader").getAttribute("lang") === "id",
        "the title's start button is in the accessibility tree, in Indonesian");
  await activate(page, "Mulai");
  await player.untilScene("r_level");
  await activate(page, "Chapter 1 Masa SMA");
  const first = await untilButton(page, /^Episode 1, /);
  const second = await untilButton(page, /^Episode 2, /);
  check(first === "Episode 1, berikutnya" && second === "Episode 2, terkunci",
        `chapter select's episode buttons carry their states (${first}; ${second})`);
  await activate(page, /^Episode 1, /);
  await player.untilScene("r_kamar");

  let printed = "";
  for (const code of [0, 2, 22]) {
    const t = await sceneTexts(page, 1, code);
    const choices = [t.pil_a, t.pil_b, t.pil_c].filter(Boolean);
    await untilButton(page, "Tampilkan pilihan", 60000);
    const lines = await logLines(page);
    const wanted = [t.narration, "MAMA: " + t.text_org, "AKU: " + t.text_ku, "MAMA: " + t.text_org2, "AKU: " + t.text_ku2];
    const missing = wanted.filter((w) => !lines.includes(w));
    check(missing.length === 0, `code ${code}: the narration and both exchanges are read with their speakers` +
          (missing.length ? "; missing: " + missing.join(" | ") : ""));
    await activate(page, "Tampilkan pilihan");
    for (const c of choices) await untilButton(page, c);
    if (code === 0) printed = await tree(page);
    reached(`code ${code}: its ${choices.length} choices are buttons with their labels`);
    await activate(page, t.pil_b);
    if (code !== 22) await player.until("the next scene code", `taveru.probe.scene() === "r_kamar" && taveru.probe.sceneFrame() < 100`);
  }
  await player.untilScene("r_menang");
  await player.until("the win read", `[...document.querySelectorAll("#reader-lines p")].some((p) => p.textContent.startsWith("SELAMAT"))`);
  const saved = await page.evaluate(() => localStorage.getItem("taveru/vn.ini"));
  check(/highscore\s*=\s*2/.test(saved || ""), "pressed by the accessibility tree alone, episode 1 is won and saved");
  console.log("accessibility tree at the first choice of episode 1:\n" + printed.replace(/^/gm, "    "));
  check(errors.length === 0, "the screen-reader layer runs with no console error" + (errors.length ? ": " + errors.join(" | ") : ""));
  await context.close();
}

// The number lock's dials read their digits, and a dial pressed by name reads its new one.
export async function numberLockDialsReadTheirDigits({ browser, url, newPhonePage, check }) {
  const { context, page, player } = await newPhonePage(browser);
  await page.goto(url);
  await player.untilScene("r_menu");
  await player.untilSceneFrame(100);
  await activate(page, "Mulai");
  await player.untilScene("r_level");
  await activate(page, "Bonus: kunci angka, bingkai foto");
  await player.untilScene("r_yutup");
  // Each dial reads its digit, then the place written under it.
  const before = await Promise.all([1, 2, 3].map((n) => untilButton(page, new RegExp(`^Roda angka ${n}, \\d \\w+$`))));
  await activate(page, before[1]);
  const after = await untilButton(page, /^Roda angka 2, [1-9] \w+$/);
  check(JSON.stringify(before) === JSON.stringify(["Roda angka 1, 0 ratusan", "Roda angka 2, 0 puluhan", "Roda angka 3, 0 satuan"]) &&
        after === "Roda angka 2, 1 puluhan", `the dials read their digits (${before.join("; ")}; pressed: ${after})`);
  await context.close();
}

// What reached the speakers: every sound the page plays is one AudioBufferSourceNode.start.
const countStarts = () => {
  window.taveruStarted = [];
  const start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function (...args) { window.taveruStarted.push(this.buffer); return start.apply(this, args); };
};
// [times the game asked for `sound`, times its buffer was started], since the page loaded.
const soundCounts = (page, sound) => page.evaluate((s) => {
  if (!window.taveruAsked) {
    window.taveruAsked = [];
    const play = taveru.audio.play;
    taveru.audio.play = (name) => { window.taveruAsked.push(name); play(name); };
  }
  return [window.taveruAsked.filter((n) => n === s).length,
          window.taveruStarted.filter((b) => b === taveru.audio.buffers.get(s)).length];
}, sound);

// The speaker button: a tap mutes, and then a tap on the title, which the game answers with
// sound_mh2, starts no sound; the choice survives a reload; M switches it back. Its look on
// a phone is screenshotted.
export async function soundSwitchMutesAndIsKept({ browser, url, newPhonePage, check, shots }) {
  const { context, page, player } = await newPhonePage(browser);
  await context.addInitScript(countStarts);
  const tapSpeaker = async () => {
    const box = await page.locator("#sound").boundingBox();
    await player.touch(box.x + box.width / 2, box.y + box.height / 2);
  };
  const tapTitle = async () => { await player.touchLayout(900, 620); await page.waitForTimeout(200); };
  // The first touch unlocks Web Audio; the sounds load after it.
  const ready = async () => {
    await player.untilScene("r_menu");
    await soundCounts(page, "sound_mh2");
    await tapTitle();
    await player.until("the sounds loaded", "taveru.audio.buffers.size === 4");
  };
  await page.goto(url);
  await ready();
  const [asked0, played0] = await soundCounts(page, "sound_mh2");
  await tapTitle();
  const [asked1, played1] = await soundCounts(page, "sound_mh2");
  await tapSpeaker();
  const pressed = await page.locator("#sound").getAttribute("aria-pressed");
  await page.screenshot({ scale: "css", path: path.join(shots, "phone_sound_button.png") });
  await tapTitle();
  const [asked2, played2] = await soundCounts(page, "sound_mh2");
  check(asked1 > asked0 && played1 > played0 && pressed === "true" && asked2 > asked1 && played2 === played1,
        `muted, a tap that plays sound_mh2 plays nothing (asked/started: ${asked0}/${played0} -> ${asked1}/${played1} ` +
        `unmuted -> ${asked2}/${played2} muted)`);

  await page.reload();
  await ready();
  await tapTitle();
  const kept = await page.locator("#sound").getAttribute("aria-pressed");
  const [asked3, played3] = await soundCounts(page, "sound_mh2");
  await page.keyboard.press("m");
  await tapTitle();
  const [asked4, played4] = await soundCounts(page, "sound_mh2");
  check(kept === "true" && asked3 > 0 && played3 === 0 && asked4 > asked3 && played4 > 0 &&
        await page.locator("#sound").getAttribute("aria-pressed") === "false",
        `the switch survives a reload (asked ${asked3}, started ${played3}) and M turns the sound on again ` +
        `(asked ${asked4}, started ${played4})`);
  await context.close();
}

// A stand-in for the browser's speech engine, recording what it is asked to say.
const fakeSpeech = (voices) => {
  window.taveruSpoken = [];
  const fake = {
    getVoices: () => voices,
    speak: (u) => window.taveruSpoken.push([u.lang, u.text]),
    cancel: () => {},
    addEventListener: () => {},
  };
  Object.defineProperty(window, "speechSynthesis", { value: fake, configurable: true });
  window.SpeechSynthesisUtterance = class { constructor(text) { this.text = text; } };
};

// A long press on the speaker button turns self-voicing on: whole lines are spoken in the
// Indonesian voice; without one the page says so once and speaks nothing.
export async function selfVoicingSpeaksWholeLines({ browser, url, newPhonePage, check }) {
  for (const voices of [[{ lang: "en-US", name: "English" }, { lang: "id-ID", name: "Indonesia" }], [{ lang: "en-US", name: "English" }]]) {
    const indonesian = voices.length === 2;
    const { context, page, player } = await newPhonePage(browser);
    await context.addInitScript(fakeSpeech, voices);
    await page.goto(url);
    await player.untilScene("r_menu");
    await player.untilSceneFrame(100);
    const box = await page.locator("#sound").boundingBox();
    await player.cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x: box.x + 20, y: box.y + 20, id: 1 }] });
    await page.waitForTimeout(900);
    await player.cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    const stillOn = await page.locator("#sound").getAttribute("aria-pressed");
    await activate(page, "Mulai");
    await player.untilScene("r_level");
    await player.until("the welcome line read", `document.querySelectorAll("#reader-lines p").length > 0`);
    await page.waitForTimeout(1200);  // time for the voice search
    const spoken = await page.evaluate(() => window.taveruSpoken);
    const notices = (await logLines(page)).filter((l) => l.startsWith("Perangkat ini tidak punya suara bahasa Indonesia"));
    if (indonesian) {
      check(stillOn === "false" && spoken.length > 0 && spoken.every(([lang]) => lang === "id-ID"),
            "a long press turns self-voicing on (the sound stays on): whole lines spoken in Indonesian: " + JSON.stringify(spoken));
    } else {
      check(spoken.length === 0 && notices.length === 1, `without an Indonesian voice nothing is spoken and the page says so once (${notices.length})`);
    }
    await context.close();
  }
}
