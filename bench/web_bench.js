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
  const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

  // Loads, each in a fresh context (nothing cached, no saved progress).
  const first = [], longest = [];
  let before = null;
  for (let i = 0; i < LOADS; i++) {
    const { context, page } = await open(browser, desk);
    await page.waitForTimeout(2100);
    const r = await page.evaluate(() => ({
      first: LK.stats.firstFrameAt, longest: LK.stats.longestMs,
      fetched: performance.getEntriesByType("resource").filter((e) => e.responseEnd <= LK.stats.firstFrameAt)
        .map((e) => new URL(e.name).pathname.replace(/^\//, "")),
    }));
    first.push(r.first);
    longest.push(r.longest);
    before = r.fetched;
    await context.close();
  }
  const startFiles = ["index.html", ...before.filter((f) => f && f !== "index.html")];
  const startBytes = startFiles.reduce((n, f) => n + gz(f || "index.html"), 0);

  // A board zooming on the phone screen: script time of each frame meanwhile.
  const { context, page } = await open(browser, phone);
  await page.evaluate(() => {
    const q = (p) => LK.query(p);
    window.__tap = (p) => q(p);
  });
  const cdp = await context.newCDPSession(page);
  const tapAt = async (p) => {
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

  const mean = zooms.reduce((a, b) => a + b, 0) / zooms.length;
  console.log(`wasm, gzipped: ${kb(gz("game.wasm"))}`);
  console.log(`fetched before the first frame, gzipped: ${kb(startBytes)} (${startFiles.join(", ")})`);
  console.log(`rest of the art after the first frame, gzipped: ${kb(gz("rest.json"))}`);
  console.log(`page load to first frame: median ${median(first).toFixed(0)} ms (${LOADS} loads, ${Math.min(...first).toFixed(0)}-${Math.max(...first).toFixed(0)})`);
  console.log(`longest frame in the first two seconds: median ${median(longest).toFixed(0)} ms (worst ${Math.max(...longest).toFixed(0)})`);
  console.log(`script time per frame while a board zooms at ${canvas[0]} x ${canvas[1]}: mean ${mean.toFixed(2)} ms, median ${median(zooms).toFixed(2)} ms, worst ${Math.max(...zooms).toFixed(2)} ms (${zooms.length} frames)`);
  console.log(`still screen: ${drawn1 - drawn0} redraws in ${frames1 - frames0} frames`);
})().catch((e) => { console.error(e); process.exit(1); });
