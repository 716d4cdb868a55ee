// Sound: Web Audio, unlocked by the first touch or key.
import { build, fetchBuildFile } from "./build_files.js";

export const audio = {
  context: null, buffers: new Map(), playing: new Map(),
  unlock() {
    if (this.context) { if (this.context.state === "suspended") this.context.resume(); return; }
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    this.context = new Context();
    for (const name of build.sounds) {
      fetchBuildFile("sounds/" + name + ".wav")
        .then((bytes) => this.context.decodeAudioData(bytes))
        .then((buffer) => this.buffers.set(name, buffer))
        .catch(() => console.warn("SOUND: [" + name + "] could not be loaded"));
    }
  },
  play(name) {
    const buffer = this.buffers.get(name);
    if (!buffer || !this.context) return;  // before the first touch there is no sound
    const source = this.context.createBufferSource();
    source.buffer = buffer;
    source.connect(this.context.destination);
    const list = this.playing.get(name) || [];
    list.push(source);
    this.playing.set(name, list);
    source.onended = () => { const l = this.playing.get(name); if (l) l.splice(l.indexOf(source), 1); };
    source.start();
  },
  stop(name) {
    for (const s of this.playing.get(name) || []) { try { s.stop(); } catch (e) { /* already over */ } }
    this.playing.delete(name);
  },
  stopAll() { for (const name of [...this.playing.keys()]) this.stop(name); },
};
