// Measures the browser build in Debian's Chromium (run by bench/web.sh):
// sizes gzipped, load to first frame, the longest frame of the first two
// seconds, script time per frame while a board zooms on a 1170 x 2532
// phone screen, and redraws on a still screen.
"use strict";

const fs = require("node:fs");
const path = require("node:path");
const zlib = require("node:zlib");
const { chromium } = require(path.join(__dirname, "../tests/web/node_modules/playwright-core"));

const URL = process.env.LATCHKEY_WEB_URL;
const DIR = process.env.LATCHKEY_WEB_DIR;
const LOADS = 9;
const gz = (file) => zlib.gzipSync(fs.readFileSync(path.join(DIR, file)), { level: 9 }).length;
const median = (xs) => { const s = [...xs].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };
const kb = (n) => (n / 1024).toFixed(0) + " KB";

async function open(browser, options) {
  const context = await browser.newContext(options);
  const page = await context.newPage();
  await page.goto(URL);
  await page.waitForFunction(() => typeof LK !== "undefined" && LK.stats.frames > 0 && LK.restArrived(), null, { polling: 20 });
  return { context, page };
}

(async () => {
  const browser = await chromium.launch({ executablePath: "/usr/bin/chromium", args: ["--no-sandbox"] });
  const desk = { viewport: { width: 480, height: 800 }, deviceScaleFactor: 1 };

  // Loads, each in a fresh context (nothing cached, no saved progress).
  const first = [], longest = [], firstGap = [];
  let before = null;
  for (let i = 0; i < LOADS; i++) {
    const { context, page } = await open(browser, desk);
    await page.waitForTimeout(2100);
    const r = await page.evaluate(() => ({
      first: LK.stats.firstFrameAt, longest: LK.stats.longestMs, gap: LK.stats.firstGapMs,
      fetched: performance.getEntriesByType("resource").filter((e) => e.responseEnd <= LK.stats.firstFrameAt)
        .map((e) => new URL(e.name).pathname.replace(/^\//, "")),
    }));
    first.push(r.first);
    longest.push(r.longest);
    firstGap.push(r.gap);
    before = r.fetched;
    await context.close();
  }
  const startFiles = ["index.html", ...before.filter((f) => f && f !== "index.html")];
  const startBytes = startFiles.reduce((n, f) => n + gz(f || "index.html"), 0);

  await browser.close();
  // The board zoom, with the canvas rastered on the CPU in the page's own
  // thread (headless Chromium's default here), and with an accelerated
  // canvas on SwiftShader's GPU, as a phone rasters it (raster then leaves
  // the page's thread and what is left is the script).
  const soft = await zoomFigures([]);
  const gpu = await zoomFigures(["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist",
                                 "--enable-gpu-rasterization", "--enable-accelerated-2d-canvas"]);
  console.log(`wasm, gzipped: ${kb(gz("game.wasm"))}`);
  console.log(`fetched before the first frame, gzipped: ${kb(startBytes)} (${startFiles.join(", ")})`);
  console.log(`rest of the art after the first frame, gzipped: ${kb(gz("rest.json"))}`);
  console.log(`page load to first frame: median ${median(first).toFixed(0)} ms (${LOADS} loads, ${Math.min(...first).toFixed(0)}-${Math.max(...first).toFixed(0)})`);
  console.log(`the first frame's own time (its bitmaps painted): median ${median(firstGap).toFixed(0)} ms`);
  console.log(`longest frame after it in the first two seconds: median ${median(longest).toFixed(0)} ms (worst ${Math.max(...longest).toFixed(0)})`);
  for (const [name, z] of [["CPU canvas", soft], ["GPU canvas (SwiftShader)", gpu]]) {
    const mean = z.zooms.reduce((a, b) => a + b, 0) / z.zooms.length;
    console.log(`script time per frame while a board zooms at ${z.canvas[0]} x ${z.canvas[1]}, ${name}: mean ${mean.toFixed(2)} ms, median ${median(z.zooms).toFixed(2)} ms, worst ${Math.max(...z.zooms).toFixed(2)} ms (${z.zooms.length} frames)`);
  }
  console.log(`still screen: ${soft.still} redraws in ${soft.frames} frames`);
})().catch((e) => { console.error(e); process.exit(1); });

async function zoomFigures(args) {
  const browser = await chromium.launch({ executablePath: "/usr/bin/chromium", args: ["--no-sandbox", ...args] });
  const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
  // A board zooming on the phone screen: script time of each frame meanwhile.
  const { context, page } = await open(browser, phone);
  const cdp = await context.newCDPSession(page);
  const tapAt = async (p) => {
    await page.waitForFunction((pp) => LK.query("input").value === true && LK.query(pp).visible, p, { polling: 20 });
    const xy = await page.evaluate((pathName) => {
      const b = LK.query(pathName).bounds, c = document.getElementById("game");
      const s = Math.min(c.width / 480, c.height / 800);
      const ox = Math.floor((c.width - 480 * s) / 2), oy = Math.floor((c.height - 800 * s) / 2);
      const dpr = c.width / c.clientWidth;
      return { x: (ox + (b[0] + b[2] / 2) * s) / dpr, y: (oy + (b[1] + b[3] / 2) * s) / dpr };
    }, p);
    await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x: xy.x, y: xy.y, id: 1 }] });
    await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  };
  const until = (p, v) => page.waitForFunction(([pp, vv]) => LK.query(pp).label === vv, [p, v], { polling: 20 });
  await tapAt("gameMc.play_btn"); await until("gameMc", "moregame");
  await tapAt("gameMc.start_btn"); await until("gameMc", "inst");
  await page.waitForTimeout(1200);
  await tapAt("gameMc.level_mc.a1"); await until("gameMc", "s1");
  await page.waitForTimeout(1500);
  const zooms = [];
  for (let i = 0; i < 3; i++) {
    await page.evaluate(() => { LK.stats.scriptMs.length = 0; });
    await tapAt("gameMc.board1");
    await page.waitForTimeout(700);
    zooms.push(...(await page.evaluate(() => LK.stats.scriptMs.slice())));
    await tapAt("gameMc.back_mc.close_btn.back_btn");
    await page.waitForTimeout(900);
  }
  const canvas = await page.evaluate(() => [document.getElementById("game").width, document.getElementById("game").height]);
  // A still screen: redraws over two seconds with nothing moving.
  await page.waitForTimeout(500);
  const drawn0 = await page.evaluate(() => LK.framesDrawn());
  const frames0 = await page.evaluate(() => LK.stats.frames);
  await page.waitForTimeout(2000);
  const drawn1 = await page.evaluate(() => LK.framesDrawn());
  const frames1 = await page.evaluate(() => LK.stats.frames);

  await browser.close();
  return { zooms, canvas, still: drawn1 - drawn0, frames: frames1 - frames0 };
}
