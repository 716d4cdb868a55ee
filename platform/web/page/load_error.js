// The page's word to the player when the game cannot start (a download failed, came cut
// short or corrupt, a page script is missing): a message over the whole page with a
// button that asks the server for every file of the build afresh and starts again. The
// console keeps the details. Loaded first, so it hears of a page script that never came
// or would not run.
"use strict";

window.taveruLoadError = (() => {
  const STYLE = `
    #load-error { position: fixed; inset: 0; z-index: 4; display: flex; flex-direction: column;
      align-items: center; justify-content: center; gap: 14px; padding: 24px; box-sizing: border-box;
      background: #1d2a44; color: #fff; text-align: center; font: 16px/1.4 sans-serif; }
    #load-error svg { width: 84px; height: 84px; flex: none; }
    #load-error h1 { margin: 0; font: 700 22px/1.25 sans-serif; }
    #load-error p { margin: 0; max-width: 30em; color: #d8def0; }
    #load-error h1, #load-error p { text-wrap: balance; }
    #load-error button { margin-top: 6px; min-width: 180px; min-height: 52px; padding: 0 32px; border: 0;
      border-radius: 26px; background: #f2b84b; color: #1d2a44; font: 700 19px/1 sans-serif;
      touch-action: manipulation; box-shadow: 0 3px 0 #b9842a; }
    #load-error button:active { transform: translateY(2px); box-shadow: 0 1px 0 #b9842a; }
    #load-error button:disabled { opacity: 0.7; }`;
  // A cloud whose arrow down does not reach the ground: the download that did not come whole.
  const PICTURE = `
    <svg viewBox="0 0 100 100" aria-hidden="true">
      <g fill="none" stroke="#fff" stroke-width="6" stroke-linecap="round" stroke-linejoin="round">
        <path d="M28 62 h-4 a16 16 0 0 1 -1 -32 a22 22 0 0 1 42 -6 a17 17 0 0 1 12 38 h-5" fill="#2c3d60"/>
        <path d="M50 42 v26 M40 58 l10 10 l10 -10"/>
      </g>
      <circle cx="50" cy="86" r="5" fill="#f2b84b"/>
    </svg>`;

  let box = null;

  function show() {
    if (box) return;
    const style = document.createElement("style");
    style.textContent = STYLE;
    document.head.appendChild(style);
    box = document.createElement("div");
    box.id = "load-error";
    box.setAttribute("role", "alertdialog");
    box.setAttribute("aria-labelledby", "load-error-title");
    box.innerHTML = PICTURE +
      '<h1 id="load-error-title">TAVERU gagal dimuat</h1>' +
      "<div><p>Sebagian berkas permainan tidak terunduh utuh.</p><p>Periksa sambungan internetmu, lalu coba lagi.</p></div>" +
      '<button type="button">Coba lagi</button>';
    const button = box.querySelector("button");
    button.addEventListener("click", () => retry(button));
    const place = () => document.body.appendChild(box);
    if (document.body) place();
    else document.addEventListener("DOMContentLoaded", place);
  }

  // Every file of the build is fetched past the browser's own copies (a cut file it kept
  // would otherwise come again), then the page starts afresh.
  async function retry(button) {
    button.disabled = true;
    button.textContent = "Memuat\u2026";
    const build = window.TAVERU_BUILD;
    const names = ["./", "build_info.js", ...(build ? build.cached : [])];
    await Promise.all(names.map((name) => fetch(name, { cache: "reload" }).then((r) => r.arrayBuffer()).catch(() => {})));
    location.reload();
  }

  // A page script that never came: the page's own start cannot run, so nothing else says so.
  // The page's modules come as one module the build puts together, whose element hears of
  // it not coming.
  window.addEventListener("error", (e) => {
    if (!(e.target instanceof HTMLScriptElement)) return;
    console.error("TAVERU could not load: " + e.target.src + " did not come");
    show();
  }, true);

  // A module that came but would not run (cut short, corrupt) fails with an error of its
  // own on the window, and then never says it started. Modules run before the document is
  // DOMContentLoaded, so a start not said by then never comes.
  let started = false, why = "";
  window.addEventListener("error", (e) => {
    if (!started && !why && e.message) why = (e.filename ? e.filename.replace(/^.*\//, "") + ": " : "") + e.message;
  });
  document.addEventListener("DOMContentLoaded", () => {
    if (started || box) return;
    console.error("TAVERU could not load: the page's modules did not run" + (why ? " (" + why + ")" : ""));
    show();
  });

  return { show, started: () => { started = true; } };
})();
