// The page's comforts beside the game: the speaker button (a tap mutes or unmutes, a long
// press turns self-voicing on or off), the screen-reader layer and the voice. Like the back
// button, the speaker button is the page's, never a tap in the game. Muted means no sound
// is played at all; the choice applies from the next sound and is kept in local storage.
// On a keyboard, M is the sound switch and V the voice, except in the riddle chat, where
// letters type the answer.
import { startReader } from "./reader.js";
import { taveru } from "./calls.js";
import { createVoice } from "./voice.js";
import { afterFirstFrame } from "./first_frame.js";

const SOUND_KEY = "taveru/sound";
const LONG_PRESS_MS = 600;

const style = `
  #sound { position: fixed; left: calc(max(6px, env(safe-area-inset-left)) + 48px); top: 6px; width: 40px;
    height: 40px; border: 2px solid #ffffff88; border-radius: 50%; background: #00000066; color: #fff; padding: 0;
    z-index: 2; touch-action: none; display: flex; align-items: center; justify-content: center; }
  #sound svg { width: 24px; height: 24px; }
  #sound .waves, #sound .cross, #sound .voice { display: none; }
  #sound[aria-pressed="false"] .waves, #sound[aria-pressed="true"] .cross { display: inline; }
  #sound.voiced .voice { display: inline; }
  #notice { position: fixed; left: 50%; top: 12px; transform: translateX(-50%); max-width: 70vw; z-index: 2;
    background: #000000cc; color: #fff; font: 600 14px/1.3 sans-serif; padding: 8px 14px; border-radius: 10px;
    pointer-events: none; opacity: 0; transition: opacity 0.3s; }
  #notice.shown { opacity: 1; }
`;

const icon = `<svg viewBox="0 0 24 24" aria-hidden="true" fill="none" stroke="#fff" stroke-width="2"
    stroke-linecap="round" stroke-linejoin="round">
  <path d="M4 9h3l5-4v14l-5-4H4z" fill="#fff"/>
  <path class="waves" d="M15.5 9a4 4 0 0 1 0 6M18 6.5a7.5 7.5 0 0 1 0 11"/>
  <path class="cross" d="M16 9.5l5 5M21 9.5l-5 5"/>
  <circle class="voice" cx="20" cy="4" r="3" fill="#ffd54a" stroke="none"/>
</svg>`;

function load(key) {
  try { return localStorage.getItem(key); } catch (e) { return null; }
}
function keep(key, value) {
  try { localStorage.setItem(key, value); } catch (e) { /* blocked storage: this visit only */ }
}

// --- the sound switch: taveru.audio plays nothing while muted, from the start -----------
let muted = load(SOUND_KEY) === "off";
const play = taveru.audio.play.bind(taveru.audio);
taveru.audio.play = (name) => { if (!muted) play(name); };

// The buttons, the reader's layer and the voice wait for the first frame: the page's thread
// is busy to the last moment before it, and nothing of theirs is there to see or hear sooner.
afterFirstFrame(() => {
  const sheet = document.createElement("style");
  sheet.textContent = style;
  document.head.appendChild(sheet);

  // --- a notice the player sees for a moment; the log reads it too ----------------------
  const notice = document.createElement("div");
  notice.id = "notice";
  notice.setAttribute("aria-hidden", "true");
  document.body.appendChild(notice);
  let noticeTimer = 0;
  function show(text) {
    notice.textContent = text;
    notice.classList.add("shown");
    clearTimeout(noticeTimer);
    noticeTimer = setTimeout(() => notice.classList.remove("shown"), 4000);
  }

  const voice = createVoice({ notify: (text) => { show(text); reader.say(text); } });
  const reader = startReader({ onLine: (text) => voice.speak(text) });
  taveru.reader = reader;
  // The program hands the reader each frame's description as it changes; the frames drawn
  // before it stood are read from the program's last one.
  const drawn = Module.ccall("taveru_probe_reader", "string", [], []);
  if (drawn) reader.update(drawn);

  const button = document.createElement("button");
  button.id = "sound";
  button.type = "button";
  button.innerHTML = icon;
  button.setAttribute("aria-label", "Bisukan suara");
  button.setAttribute("aria-description", "Tekan lama untuk membacakan cerita");
  document.getElementById("back").after(button);

  function showState() {
    button.setAttribute("aria-pressed", muted ? "true" : "false");
    button.classList.toggle("voiced", voice.on());
  }
  function switchSound() {
    muted = !muted;
    keep(SOUND_KEY, muted ? "off" : "on");
    showState();
  }
  function switchVoice() {
    const on = voice.toggle();
    showState();
    show(on ? "Cerita dibacakan" : "Cerita tidak dibacakan");
  }
  showState();

  // A tap is the click; a long press is the voice, and the click after it is passed over.
  let held = 0, longDone = false;
  button.addEventListener("pointerdown", (e) => {
    e.preventDefault();
    e.stopPropagation();
    taveru.audio.unlock();
    longDone = false;
    clearTimeout(held);
    held = setTimeout(() => { longDone = true; switchVoice(); }, LONG_PRESS_MS);
  });
  for (const type of ["pointerup", "pointercancel", "pointerleave"]) button.addEventListener(type, () => clearTimeout(held));
  button.addEventListener("click", (e) => {
    e.stopPropagation();
    if (longDone) { longDone = false; return; }
    switchSound();
  });
  const own = (e) => { if (e.key === "Enter" || e.key === " ") e.stopPropagation(); };
  button.addEventListener("keydown", own);
  button.addEventListener("keyup", own);

  window.addEventListener("keydown", (e) => {
    if (e.repeat || e.ctrlKey || e.altKey || e.metaKey) return;
    const key = e.key.toLowerCase();
    if (key !== "m" && key !== "v") return;
    let scene = "";
    try { scene = taveru.probe.scene(); } catch (err) { /* the game is still loading */ }
    if (scene === "r_chat") return;
    if (key === "m") switchSound();
    else switchVoice();
  });
});
