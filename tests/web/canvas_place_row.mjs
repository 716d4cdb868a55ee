// The browser test's canvas row: through turns and other window shapes, the canvas covers
// the layout's rectangle and less than a CSS pixel more, at whole device pixels and one
// canvas pixel to each device pixel; the layout fills the screen one way and is centred the
// other; the game draws up to every edge of the layout; and a touch on the black around it
// reaches the game at the layout point under the finger, where one on the turn message
// reaches nothing.

// Window shapes in CSS pixels, the phone's density kept: a portrait turn and back, and a
// squarer window whose black lies above and below the layout.
const SHAPES = [
  { width: 390, height: 844, portrait: true },
  { width: 844, height: 390 },
  { width: 640, height: 600 },
  { width: 844, height: 390 },
];

// What the page shows of its canvas, in device pixels: the canvas's box, its own size, the
// layout's rectangle as the probe places it, the screen, and which of the canvas's edge
// lines the game left all black.
function measure(page, protocol) {
  return page.evaluate(async ([LAYOUT_WIDTH, LAYOUT_HEIGHT]) => {
    const c = document.getElementById("game"), dpr = devicePixelRatio, r = c.getBoundingClientRect();
    const a = taveru.probe.toPage(0, 0), z = taveru.probe.toPage(LAYOUT_WIDTH, LAYOUT_HEIGHT);
    const x = c.getContext("2d");
    const black = (sx, sy, sw, sh) => x.getImageData(sx, sy, sw, sh).data.every((v, i) => i % 4 === 3 || v === 0);
    const box = [r.left, r.top, r.right, r.bottom].map((v) => v * dpr), layout = [a.x, a.y, z.x, z.y].map((v) => v * dpr);
    // The canvas's first and last columns and rows the layout covers whole.
    const x0 = Math.ceil(layout[0] - box[0]), y0 = Math.ceil(layout[1] - box[1]);
    const x1 = Math.floor(layout[2] - box[0]) - 1, y1 = Math.floor(layout[3] - box[1]) - 1;
    const lines = [["left", x0, y0, 1, y1 - y0], ["right", x1, y0, 1, y1 - y0], ["top", x0, y0, x1 - x0, 1], ["bottom", x0, y1, x1 - x0, 1]];
    return {
      box, layout, size: [c.width, c.height], screen: [innerWidth * dpr, innerHeight * dpr], dpr,
      blackEdges: lines.filter(([, ...rect]) => black(...rect)).map(([edge]) => edge),
    };
  }, [protocol.LAYOUT_WIDTH, protocol.LAYOUT_HEIGHT]);
}

// Everything wrong with one measurement, as words.
function faults({ box, size, layout, screen, dpr, blackEdges }) {
  const wrong = [];
  const near = (a, b, by = 0.01) => Math.abs(a - b) <= by;
  if (!box.every((v) => near(v, Math.round(v)))) wrong.push(`box ${box} is not at whole device pixels`);
  if (!near(box[2] - box[0], size[0]) || !near(box[3] - box[1], size[1])) wrong.push(`canvas ${size} is drawn over ${box}`);
  // How far the canvas reaches past the layout on each side: nothing of the layout outside
  // it, and less than a CSS pixel of black inside it.
  const beyond = [layout[0] - box[0], layout[1] - box[1], box[2] - layout[2], box[3] - layout[3]];
  if (!beyond.every((b) => b > -0.01 && b < dpr)) wrong.push(`the canvas ${box} reaches ${beyond.map((b) => b.toFixed(2))} past the layout ${layout}`);
  const fillsWidth = near(layout[0], 0) && near(layout[2], screen[0]);
  const fillsHeight = near(layout[1], 0) && near(layout[3], screen[1]);
  if (!fillsWidth && !fillsHeight) wrong.push(`the layout ${layout} fills neither way of the screen ${screen}`);
  if (!near(layout[0], screen[0] - layout[2]) || !near(layout[1], screen[1] - layout[3])) wrong.push(`the layout ${layout} is not centred`);
  if (blackEdges.length) wrong.push(`the game left the canvas's ${blackEdges.join(", ")} edge black`);
  return wrong;
}

// Touches the middle of the black beside (or above) the layout and answers the events the
// game got, as [kind, x, y] in layout units, and where the finger was.
async function touchBlack(page, player, m) {
  const sideways = m.box[0] > 0;
  const at = sideways ? { x: m.box[0] / 2 / m.dpr, y: m.screen[1] / 2 / m.dpr } : { x: m.screen[0] / 2 / m.dpr, y: m.box[1] / 2 / m.dpr };
  await page.evaluate(() => { window.pushed = []; });
  await player.touch(at.x, at.y);
  return { at, pushed: await page.evaluate(() => window.pushed) };
}

// `protocol`: the constants the page shares with the program (the site has them only inside
// its bundle).
export async function canvasPlaceRow({ page, player, check, protocol }, landscape) {
  await page.evaluate(() => {
    window.pushed = [];
    const push = taveru.input.push.bind(taveru.input);
    taveru.input.push = (kind, x, y, id) => { window.pushed.push([kind, x, y]); push(kind, x, y, id); };
  });
  const press = protocol.EVENT_PRESS;
  for (const shape of SHAPES) {
    const name = `${shape.width} x ${shape.height}`;
    await page.setViewportSize({ width: shape.width, height: shape.height });
    await page.waitForFunction(([w, h]) => innerWidth === w && innerHeight === h, [shape.width, shape.height]);
    // Painted whole since the page saw its new size.
    const whole = await page.evaluate(() => taveru.canvas.painted.whole);
    await player.until("a whole painting at " + name, `taveru.canvas.painted.whole > ${whole}`, 10000);
    const m = await measure(page, protocol);
    const wrong = faults(m);
    const area = m.size[0] * m.size[1], screenArea = m.screen[0] * m.screen[1];
    check(wrong.length === 0, `at ${name} the canvas covers the layout alone, ${(100 * area / screenArea).toFixed(0)}% of the screen` +
          (wrong.length ? ": " + wrong.join("; ") : ""));
    const { at, pushed } = await touchBlack(page, player, m);
    const presses = pushed.filter(([kind]) => kind === press);
    if (shape.portrait) {
      check(pushed.length === 0, `at ${name} a touch on the turn message reaches nothing in the game: ${JSON.stringify(pushed)}`);
      continue;
    }
    const back = presses.length === 1 ? await page.evaluate(([x, y]) => taveru.probe.toPage(x, y), presses[0].slice(1)) : null;
    const outside = presses.length === 1 && (m.box[0] > 0 ? presses[0][1] < 0 : presses[0][2] < 0);
    check(back && outside && Math.abs(back.x - at.x) < 1 && Math.abs(back.y - at.y) < 1,
          `at ${name} a touch on the black at ${at.x.toFixed(1)}, ${at.y.toFixed(1)} reaches the game outside the layout, ` +
          `under the finger: ${JSON.stringify(pushed)}` + (back ? ` (shown at ${back.x.toFixed(1)}, ${back.y.toFixed(1)})` : ""));
  }
  await page.setViewportSize(landscape);
}
