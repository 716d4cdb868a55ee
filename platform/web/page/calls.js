// The game's way into the page: window.taveru, which the program's calls (EM_JS) and the
// browser test reach. Each part answers for itself; this only puts them together.
import { audio } from "./audio.js";
import { pack } from "./build_files.js";
import { canvas } from "./canvas.js";
import { fonts } from "./fonts.js";
import { ended, input } from "./input.js";
import { pictures } from "./pictures.js";
import { probe } from "./probe.js";
import { openLink, storage } from "./storage.js";
import { view } from "./view.js";

export const taveru = { view, pictures, canvas, fonts, audio, input, storage, openLink, ended, probe, pack };
window.taveru = taveru;
