// Self-voicing: each whole line spoken aloud by the browser's speech synthesis in an
// Indonesian voice. Off unless the player turns it on; the choice is kept in local
// storage. A device without an Indonesian voice says so once, and speaks nothing.

const KEY = "taveru/voice";
export const NO_VOICE = "Perangkat ini tidak punya suara bahasa Indonesia, jadi cerita tidak dibacakan.";

const isIndonesian = (v) => /^id([-_]|$)/i.test(v.lang) || /^in([-_]|$)/i.test(v.lang);

export function createVoice({ notify }) {
  const synth = window.speechSynthesis;
  let on = false;
  try { on = localStorage.getItem(KEY) === "on"; } catch (e) { /* blocked storage: off */ }
  let told = false;

  // The voices come in late on some browsers; this waits a little for them.
  function voices() {
    if (!synth) return Promise.resolve([]);
    const now = synth.getVoices();
    if (now.length) return Promise.resolve(now);
    return new Promise((resolve) => {
      const done = () => resolve(synth.getVoices());
      synth.addEventListener("voiceschanged", done, { once: true });
      setTimeout(done, 1000);
    });
  }

  function tellNone() {
    if (told) return;
    told = true;
    notify(NO_VOICE);
  }

  let voice = null, search = null;
  function find() {
    if (!search) {
      search = voices().then((all) => {
        voice = all.find(isIndonesian) || null;
        if (!voice) tellNone();
        return voice;
      });
    }
    return search;
  }

  function speak(text) {
    if (!on) return;
    if (!voice) { find().then((v) => v && on && speak(text)); return; }
    const u = new SpeechSynthesisUtterance(text);
    u.voice = voice;
    u.lang = voice.lang;
    synth.speak(u);
  }

  function set(value) {
    on = value;
    try { localStorage.setItem(KEY, on ? "on" : "off"); } catch (e) { /* kept for this visit only */ }
    if (!on && synth) synth.cancel();
    if (on && !voice) { search = null; find(); }
  }

  if (on) find();
  return { speak, on: () => on, toggle: () => { set(!on); return on; } };
}
