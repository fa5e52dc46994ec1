// Measures the browser build in Debian's Chromium (run by bench/web.sh, which
// serves build-web/ compressed, as a host would, with web/serve.py):
// - on Chrome's "Slow 3G" (2 s latency, 51,200 B/s): the first pixels, the
//   game's first frame, and when Play answers a tap made on the loading
//   screen as soon as it shows;
// - what is fetched (compressed bytes on the wire) before the first frame
//   and to play room 1;
// - a reload with the network gone after one visit;
// - over loopback: load to first frame, the longest frame of the first two
//   seconds, script time and frame length while a board zooms on a
//   1170 x 2532 phone screen (also with the CPU 4x slower), redraws on a
//   still screen.
"use strict";

const fs = require("node:fs");
const zlib = require("node:zlib");
const path = require("node:path");
const { chromium } = require(path.join(__dirname, "../tests/web/node_modules/playwright-core"));

const URL = process.env.LATCHKEY_WEB_URL;
const DIR = process.env.LATCHKEY_WEB_DIR;
const LOADS = 9, SLOW_LOADS = 3;
const SLOW_3G = { offline: false, latency: 2000, downloadThroughput: 51200, uploadThroughput: 51200 };
const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const DESK = { viewport: { width: 480, height: 800 }, deviceScaleFactor: 1 };
const GPU = ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist",
             "--enable-gpu-rasterization", "--enable-accelerated-2d-canvas"];
const median = (xs) => { const s = [...xs].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };
const kb = (n) => (n / 1024).toFixed(0) + " KB";
const secs = (ms) => (ms / 1000).toFixed(1) + " s";
const launch = (args = []) => chromium.launch({ executablePath: "/usr/bin/chromium", args: ["--no-sandbox", ...args] });
const up = (page) => page.waitForFunction(() => typeof LK !== "undefined" && LK.stats.frames > 0 && LK.restArrived(), null, { polling: 20, timeout: 120000 });

// Compressed bytes of what the page fetched (the page itself included) by `until` ms, and their names.
const fetched = (page, until) => page.evaluate((t) => {
  const nav = performance.getEntriesByType("navigation")[0];
  const res = performance.getEntriesByType("resource").filter((e) => e.responseEnd <= t);
  return { bytes: nav.encodedBodySize + res.reduce((n, e) => n + e.encodedBodySize, 0),
           files: ["index.html", ...res.map((e) => new globalThis.URL(e.name).pathname.replace(/^\//, ""))] };
}, until);

async function touchClip(page, cdp, clip) {
  await page.waitForFunction((p) => LK.query("input").value === true && LK.query(p).visible, clip, { polling: 20 });
  const xy = await page.evaluate((p) => {
    const b = LK.query(p).bounds, c = document.getElementById("game");
    const s = Math.min(c.width / 480, c.height / 800);
    const ox = Math.floor((c.width - 480 * s) / 2), oy = Math.floor((c.height - 800 * s) / 2);
    const dpr = c.width / c.clientWidth;
    return { x: (ox + (b[0] + b[2] / 2) * s) / dpr, y: (oy + (b[1] + b[3] / 2) * s) / dpr };
  }, clip);
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x: xy.x, y: xy.y, id: 1 }] });
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
}
const label = (page, v) => page.waitForFunction((vv) => LK.query("gameMc").label === vv, v, { polling: 20, timeout: 120000 });

// One load on Slow 3G in a fresh context: a tap on the loading screen's
// Play as soon as it shows, then until the game answers it.
async function slowLoad(browser) {
  const context = await browser.newContext(PHONE);
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send("Network.enable");
  await cdp.send("Network.emulateNetworkConditions", SLOW_3G);
  await page.goto(URL, { waitUntil: "commit" });
  await page.waitForFunction(() => !!document.getElementById("loading-play") && performance.getEntriesByType("paint").length > 0, null, { polling: 20, timeout: 60000 });
  const b = await page.evaluate(() => document.getElementById("loading-play").getBoundingClientRect().toJSON());
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x: b.x + b.width / 2, y: b.y + b.height / 2, id: 1 }] });
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  await page.waitForFunction(() => typeof LK !== "undefined" && LK.started() && LK.query("gameMc").label === "moregame", null, { polling: 20, timeout: 120000 });
  const r = await page.evaluate(() => ({
    paint: performance.getEntriesByType("paint").find((e) => e.name === "first-contentful-paint").startTime,
    first: LK.stats.firstFrameAt, play: performance.now(),
  }));
  r.before = await fetched(page, r.first);
  await context.close();
  return r;
}

(async () => {
  // LATCHKEY_WEB_BENCH=zoom: only the board zoom on the phone, with the CPU 4x
  // slower, and the script time of its frames at full speed.
  if (process.env.LATCHKEY_WEB_BENCH === "zoom") {
    for (const [name, args] of (process.env.LATCHKEY_WEB_CANVAS === "cpu" ? [["CPU canvas", []]] : [["GPU canvas", GPU], ["CPU canvas", []]])) {
      const z = await zoomFigures(args, 4);
      console.log(`4x slower CPU, ${name}: longest frame ${Math.max(...z.moving).toFixed(1)} ms while the board moves (median ${median(z.moving).toFixed(1)} ms, ${z.moving.length} frames); ${Math.max(...z.frames).toFixed(1)} ms until it stands sharp; ${z.lowFrames} frames drawn at low resolution; still screen: ${z.still} redraws in ${z.stillFrames} frames`);
    }
    // And the script time of the zoom's frames at full speed.
    const z = await zoomFigures(process.env.LATCHKEY_WEB_CANVAS === "cpu" ? [] : GPU, 1);
    const mean = z.zooms.reduce((a, b) => a + b, 0) / z.zooms.length;
    console.log(`full speed, ${process.env.LATCHKEY_WEB_CANVAS === "cpu" ? "CPU" : "GPU"} canvas at ${z.canvas[0]} x ${z.canvas[1]}: script mean ${mean.toFixed(2)} ms, worst ${Math.max(...z.zooms).toFixed(2)} ms over the zoom's frames`);
    return;
  }
  const browser = await launch();
  const slow = [];
  for (let i = 0; i < SLOW_LOADS; i++) slow.push(await slowLoad(browser));

  // Loads over loopback, each in a fresh context (nothing cached, no saved progress).
  const first = [], longest = [], firstGap = [];
  for (let i = 0; i < LOADS; i++) {
    const context = await browser.newContext(DESK);
    const page = await context.newPage();
    await page.goto(URL);
    await up(page);
    await page.waitForTimeout(2100);
    const r = await page.evaluate(() => ({ first: LK.stats.firstFrameAt, longest: LK.stats.longestMs, gap: LK.stats.firstGapMs }));
    first.push(r.first);
    longest.push(r.longest);
    firstGap.push(r.gap);
    await context.close();
  }

  // Room 1 played into, by touch, in a fresh context: everything fetched
  // by then; then the same again with the network gone.
  const context = await browser.newContext(PHONE);
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await page.goto(URL);
  await up(page);
  await touchClip(page, cdp, "gameMc.play_btn"); await label(page, "moregame");
  await touchClip(page, cdp, "gameMc.start_btn"); await label(page, "inst");
  await page.waitForTimeout(1200);
  await touchClip(page, cdp, "gameMc.level_mc.a1"); await label(page, "s1");
  await page.waitForTimeout(3000);
  const room1 = await fetched(page, Infinity);
  const bandsBeyond = await page.evaluate(() => Object.keys(LK.stats.bandsAt).filter((b) => b !== "1"));
  await page.waitForFunction(() => navigator.serviceWorker.getRegistration().then((r) => !!(r && r.active)), null, { polling: 100, timeout: 120000 });
  await context.setOffline(true);
  let offline;
  try {
    await page.reload();
    await up(page);
    offline = `the game, room ${await page.evaluate(() => LK.query("Data.game_level").value)} open, in ${(await page.evaluate(() => LK.stats.firstFrameAt)).toFixed(0)} ms to the first frame`;
  } catch (e) {
    offline = `failed: ${e.message.split("\n")[0]}`;
  }
  await browser.close();

  // The board zoom on the phone, at full speed and with the CPU 4x slower.
  const soft = await zoomFigures([], 1);
  const gpu = await zoomFigures(GPU, 1);
  const gpuSlow = await zoomFigures(GPU, 4);
  const softSlow = await zoomFigures([], 4);

  const site = (f) => fs.statSync(path.join(DIR, fs.existsSync(path.join(DIR, f + ".br")) ? f + ".br" : f)).size;
  const offlineCopy = walk(DIR).reduce((n, f) => n + site(f), 0);
  console.log("| Figure | This build |");
  console.log("|---|---|");
  console.log(`| Slow 3G: first pixels of the page (the loading screen) | ${secs(median(slow.map((r) => r.paint)))} (${slow.map((r) => secs(r.paint)).join(", ")}) |`);
  console.log(`| Slow 3G: first frame of the game, compressed | ${secs(median(slow.map((r) => r.first)))} (${slow.map((r) => secs(r.first)).join(", ")}) |`);
  console.log(`| Slow 3G: Play answers (tapped on the loading screen) | ${secs(median(slow.map((r) => r.play)))}, ${(median(slow.map((r) => r.play - r.first)) / 1000).toFixed(2)} s after the first frame |`);
  console.log(`| Fetched before the first frame, compressed | ${kb(median(slow.map((r) => r.before.bytes)))} (${slow[0].before.files.join(", ")}) |`);
  console.log(`| Fetched to play room 1, compressed | ${kb(room1.bytes)} (bands beyond the first: ${bandsBeyond.length ? bandsBeyond.join(", ") : "none"}) |`);
  console.log(`| Reload offline after one visit | ${offline} |`);
  for (const [name, z] of [["GPU canvas", gpuSlow], ["CPU canvas", softSlow]])
    console.log(`| 4x slower CPU: longest frame while a board zooms, ${name} | ${Math.max(...z.moving).toFixed(1)} ms while it moves (median ${median(z.moving).toFixed(1)} ms, ${z.moving.length} frames); ${Math.max(...z.frames).toFixed(1)} ms until it stands sharp |`);
  console.log("");
  // game.wasm is inside index.html; its own brotli size is taken from the build's copy.
  const wasm = fs.readFileSync(path.join(DIR, ".work/start/game.wasm"));
  const wasmBr = zlib.brotliCompressSync(wasm, { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11, [zlib.constants.BROTLI_PARAM_SIZE_HINT]: wasm.length } }).length;
  console.log(`wasm, brotli: ${kb(wasmBr)}; index.html with what the first frame needs, brotli: ${kb(site("index.html"))}; the offline copy the service worker keeps, compressed: ${kb(offlineCopy)}`);
  console.log(`page load to first frame over loopback: median ${median(first).toFixed(0)} ms (${LOADS} loads, ${Math.min(...first).toFixed(0)}-${Math.max(...first).toFixed(0)})`);
  console.log(`the first frame's own time (its bitmaps painted): median ${median(firstGap).toFixed(0)} ms`);
  console.log(`longest frame after it in the first two seconds: median ${median(longest).toFixed(0)} ms (worst ${Math.max(...longest).toFixed(0)})`);
  for (const [name, z] of [["CPU canvas", soft], ["GPU canvas (SwiftShader)", gpu], ["GPU canvas, CPU 4x slower", gpuSlow], ["CPU canvas, CPU 4x slower", softSlow]]) {
    const mean = z.zooms.reduce((a, b) => a + b, 0) / z.zooms.length;
    console.log(`while a board zooms at ${z.canvas[0]} x ${z.canvas[1]}, ${name}: script mean ${mean.toFixed(2)} ms, worst ${Math.max(...z.zooms).toFixed(2)} ms; longest frame ${Math.max(...z.moving).toFixed(1)} ms while it moves, ${Math.max(...z.frames).toFixed(1)} ms until it stands sharp`);
  }
  console.log(`still screen: ${soft.still} redraws in ${soft.stillFrames} frames`);
})().catch((e) => { console.error(e); process.exit(1); });

function walk(dir, rel = "") {
  const out = [];
  for (const e of fs.readdirSync(path.join(dir, rel), { withFileTypes: true })) {
    const r = rel ? rel + "/" + e.name : e.name;
    if (e.name.startsWith(".") || /\.(br|gz)$/.test(e.name)) continue;
    if (e.isDirectory()) out.push(...walk(dir, r));
    else out.push(r);
  }
  return out;
}

async function zoomFigures(args, cpuSlowdown) {
  const browser = await launch(args);
  // A board zooming on the phone screen: script time and length of each frame meanwhile.
  const context = await browser.newContext(PHONE);
  const page = await context.newPage();
  await page.goto(URL);
  await up(page);
  const cdp = await context.newCDPSession(page);
  await touchClip(page, cdp, "gameMc.play_btn"); await label(page, "moregame");
  await touchClip(page, cdp, "gameMc.start_btn"); await label(page, "inst");
  await page.waitForTimeout(1200);
  await touchClip(page, cdp, "gameMc.level_mc.a1"); await label(page, "s1");
  await page.waitForTimeout(1500);
  if (cpuSlowdown > 1) await cdp.send("Emulation.setCPUThrottlingRate", { rate: cpuSlowdown });
  // Frames while the zoom moves (the game holds input meanwhile), and every
  // frame from the tap until the board stands sharp.
  const zooms = [], frames = [], moving = [];
  await page.evaluate(() => { LK.stats.watchLock = true; });
  // LATCHKEY_WEB_TRACE=1: each frame over 33 ms, with how the renderer drew the frames in it.
  const trace = process.env.LATCHKEY_WEB_TRACE === "1";
  if (trace) await page.evaluate(() => { window.__lkTicks = []; const tick = (t) => { window.__lkTicks.push(t); requestAnimationFrame(tick); }; requestAnimationFrame(tick); });
  const longOnes = (what) => page.evaluate((what) => {
    const t = window.__lkTicks, d = LK.renderer.trace, out = [];
    for (let k = 1; k < t.length; k++) {
      if (t[k] - t[k - 1] <= 34) continue;
      const in_ = d.filter((e) => e.at >= t[k - 1] - 1 && e.at < t[k]).map((e) => `${e.how} ${e.ms.toFixed(1)} ms, moved ${(e.moved * 100).toFixed(0)} %`);
      out.push(`  ${what}: frame ${k} of ${t.length}, ${(t[k] - t[k - 1]).toFixed(1)} ms: ${in_.join("; ") || "nothing drawn"}`);
    }
    return out.join("\n");
  }, what);
  const startTrace = () => trace && page.evaluate(() => { window.__lkTicks.length = 0; LK.renderer.trace = []; });
  for (let i = 0; i < 3; i++) {
    await page.evaluate(() => { LK.stats.scriptMs.length = 0; LK.stats.frameMs.length = 0; LK.stats.lockedFrames.length = 0; });
    await startTrace();
    await touchClip(page, cdp, "gameMc.board1");
    await page.waitForTimeout(700 * cpuSlowdown);
    const r = await page.evaluate(() => ({ s: LK.stats.scriptMs.slice(), f: LK.stats.frameMs.slice(), l: LK.stats.lockedFrames.slice() }));
    zooms.push(...r.s);
    frames.push(...r.f.slice(1));
    moving.push(...r.f.filter((f, k) => k > 0 && r.l[k]));
    if (trace) console.log(await longOnes(`zoom in ${i + 1}`));
    await startTrace();
    await touchClip(page, cdp, "gameMc.back_mc.close_btn.back_btn");
    await page.waitForTimeout(900 * cpuSlowdown);
    if (trace) console.log(await longOnes(`zoom out ${i + 1}`));
  }
  if (cpuSlowdown > 1) await cdp.send("Emulation.setCPUThrottlingRate", { rate: 1 });
  const canvas = await page.evaluate(() => [document.getElementById("game").width, document.getElementById("game").height]);
  const lowFrames = await page.evaluate(() => LK.renderer.lowFrames);
  // A still screen: redraws over two seconds with nothing moving.
  await page.waitForTimeout(500);
  const drawn0 = await page.evaluate(() => LK.framesDrawn());
  const frames0 = await page.evaluate(() => LK.stats.frames);
  await page.waitForTimeout(2000);
  const drawn1 = await page.evaluate(() => LK.framesDrawn());
  const frames1 = await page.evaluate(() => LK.stats.frames);
  await browser.close();
  return { zooms, frames, moving, canvas, lowFrames, still: drawn1 - drawn0, stillFrames: frames1 - frames0 };
}
