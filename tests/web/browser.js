// Shared by the browser tests: Debian's Chromium driven by playwright-core,
// a phone (390 x 844 CSS pixels at 3x, touch) or a 1x window, and a player's
// fingers: real touch events sent through the DevTools protocol, aimed at a
// clip's centre as the page's letterbox puts it on screen. The page under
// test is served by run.sh at LATCHKEY_WEB_URL.
"use strict";

const fs = require("node:fs");
const http = require("node:http");
const path = require("node:path");
const { chromium } = require("playwright-core");

const URL = process.env.LATCHKEY_WEB_URL || "http://127.0.0.1:8000/";
const BUILD = process.env.LATCHKEY_WEB_DIR || path.join(__dirname, "../../build-web");
const CHROMIUM = process.env.LATCHKEY_CHROMIUM || "/usr/bin/chromium";

async function launch() {
  return chromium.launch({ executablePath: CHROMIUM, args: ["--no-sandbox", "--autoplay-policy=no-user-gesture-required"] });
}

const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const DESK = { viewport: { width: 480, height: 800 }, deviceScaleFactor: 1, hasTouch: true };

const TYPES = {
  ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".json": "application/json",
  ".webmanifest": "application/manifest+json", ".png": "image/png", ".wav": "audio/wav",
};

// Serves a folder on a free loopback port, plainly (no compressed copies);
// `server.root` may be pointed at another folder while it runs.
function serve(dir) {
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new globalThis.URL(req.url, "http://x").pathname);
    const file = path.join(server.root, name.endsWith("/") ? name + "index.html" : name);
    if (!file.startsWith(server.root) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      res.writeHead(404);
      res.end();
      return;
    }
    res.writeHead(200, { "Content-Type": TYPES[path.extname(file)] || "application/octet-stream", "Cache-Control": "no-cache" });
    fs.createReadStream(file).pipe(res);
  });
  server.root = dir;
  return new Promise((done) => server.listen(0, "127.0.0.1", () => {
    server.url = `http://127.0.0.1:${server.address().port}/`;
    done(server);
  }));
}

// A copy of the built site (without the build's own files and the
// compressed copies) in a new temporary folder.
function copySite() {
  const dir = fs.mkdtempSync(path.join(require("node:os").tmpdir(), "latchkey-web-"));
  fs.cpSync(BUILD, dir, { recursive: true, filter: (src) => !/[\\/]\.work$|\.(br|gz)$/.test(src) });
  return dir;
}

// Opens the game in a new page and waits until it plays and has all its art.
// Console errors are collected in page.errors.
// Console errors are collected in page.errors, warnings in page.warnings.
async function openGame(context, query = "", base = URL) {
  const page = await context.newPage();
  watchConsole(page);
  await page.goto(base + query);
  await gameUp(page);
  return new Player(page, await context.newCDPSession(page));
}

function watchConsole(page) {
  page.errors = [];
  page.warnings = [];
  page.on("console", (m) => {
    if (m.type() === "error") page.errors.push(m.text());
    else if (m.type() === "warning") page.warnings.push(m.text());
  });
  page.on("pageerror", (e) => page.errors.push(e.message));
}

// Waits until the game plays and has the libraries for its rooms.
const gameUp = (page, what = "the game to start") =>
  waitFor(page, () => typeof LK !== "undefined" && LK.stats.frames > 0 && LK.restArrived(), what);

// Polls fn in the page (it may return a promise) until it gives something
// truthy. A page that is navigating meanwhile is polled again once it is there.
async function waitFor(page, fn, what, arg, timeoutMs = 20000) {
  const until = Date.now() + timeoutMs;
  let last = "";
  while (Date.now() < until) {
    try {
      // An evaluation sent as the page reloads itself may never answer.
      const silent = new Promise((_, fail) => setTimeout(() => fail(new Error("the page did not answer")), 2000));
      if (await Promise.race([page.evaluate(fn, arg), silent])) return;
    } catch (e) {
      last = ` (last: ${e.message.split("\n")[0]})`;
    }
    await new Promise((r) => setTimeout(r, 50));
  }
  throw new Error(`timed out waiting for ${what}${last}`);
}

class Player {
  constructor(page, cdp) {
    this.page = page;
    this.cdp = cdp;
  }

  query(path) { return this.page.evaluate((p) => LK.query(p), path); }

  async value(path) {
    if (path === "input" || path.startsWith("Data.")) return (await this.query(path)).value;
    const dot = path.lastIndexOf(".");
    const clip = await this.query(path.slice(0, dot));
    return clip.exists ? clip[path.slice(dot + 1)] : undefined;
  }

  // Waits until the reading at path (as value() reads it) equals want.
  async until(path, want) {
    await waitFor(this.page, ([p, w]) => {
      let v;
      if (p === "input" || p.startsWith("Data.")) v = LK.query(p).value;
      else {
        const dot = p.lastIndexOf(".");
        const c = LK.query(p.slice(0, dot));
        v = c.exists ? c[p.slice(dot + 1)] : undefined;
      }
      return v === w;
    }, `${path} == ${JSON.stringify(want)}`, [path, want]);
  }

  // From the title to the level select, as a player goes: Play, then Start.
  async toLevelSelect() {
    await this.tap("gameMc.play_btn");
    await this.until("gameMc.label", "moregame");
    await this.tap("gameMc.start_btn");
    await this.until("gameMc.label", "inst");
  }

  // The CSS pixel at the centre of the clip's box on the stage.
  async centre(path) {
    const q = await this.query(path);
    if (!q.exists) throw new Error(`no clip at ${path}`);
    if (!q.visible) throw new Error(`${path} is hidden`);
    const [x, y, w, h] = q.bounds;
    return this.toCss(x + w / 2, y + h / 2);
  }

  // Stage point -> CSS pixel, through the letterbox in backing-store pixels.
  toCss(sx, sy) {
    return this.page.evaluate(([x, y]) => {
      const c = document.getElementById("game");
      const s = Math.min(c.width / 480, c.height / 800);
      const ox = Math.floor((c.width - 480 * s) / 2), oy = Math.floor((c.height - 800 * s) / 2);
      const r = c.getBoundingClientRect();
      return { x: r.left + (ox + x * s) * r.width / c.width, y: r.top + (oy + y * s) * r.height / c.height };
    }, [sx, sy]);
  }

  touch(type, p) {
    return this.cdp.send("Input.dispatchTouchEvent", {
      type, touchPoints: type === "touchEnd" ? [] : [{ x: p.x, y: p.y, id: 1, radiusX: 2, radiusY: 2, force: 1 }],
    });
  }

  async tap(path) {
    const p = await this.centre(path);
    await this.touch("touchStart", p);
    await this.touch("touchEnd", p);
  }

  // Press on `from`, move in steps to `to`'s centre, lift there.
  async drag(from, to) {
    const a = await this.centre(from), b = await this.centre(to);
    await this.touch("touchStart", a);
    const steps = 12;
    for (let i = 1; i <= steps; i++) {
      await this.touch("touchMove", { x: a.x + (b.x - a.x) * i / steps, y: a.y + (b.y - a.y) * i / steps });
      await this.page.waitForTimeout(16);
    }
    await this.touch("touchEnd", b);
  }

  // Waits for a zoom, fade or page move to finish: the input lock open again
  // and no picture change for a few frames.
  async settle() {
    await this.until("input", true);
    await waitFor(this.page, () => {
      const n = LK.framesDrawn();
      if (window.__lkLastDrawn !== n) { window.__lkLastDrawn = n; window.__lkStill = performance.now(); return false; }
      return performance.now() - window.__lkStill > 300;
    }, "the picture to stand still");
  }
}

// Writes records straight into the saved progress, from a page of the
// game's origin where the game is not running: {path: {kind, text}} with
// kind "file" (as the game writes one), "bare" (a bare string) or "noTime"
// (a file without its timestamp); dropStore leaves the database without its
// object store.
async function seedProgress(context, { records = {}, dropStore = false }, base = URL) {
  const page = await context.newPage();
  await page.goto(base + "manifest.webmanifest");
  await page.evaluate(async ({ records, dropStore }) => {
    const open = (version, upgrade) => new Promise((resolve, reject) => {
      const req = version ? indexedDB.open("/data", version) : indexedDB.open("/data");
      req.onupgradeneeded = () => upgrade && upgrade(req.result);
      req.onsuccess = () => resolve(req.result);
      req.onerror = () => reject(req.error);
    });
    let db = await open(0, (d) => d.createObjectStore("FILE_DATA").createIndex("timestamp", "timestamp"));
    if (dropStore) {
      const v = db.version;
      db.close();
      (await open(v + 1, (d) => d.deleteObjectStore("FILE_DATA"))).close();
      return;
    }
    const tx = db.transaction("FILE_DATA", "readwrite");
    const store = tx.objectStore("FILE_DATA");
    store.clear();
    for (const [key, { kind, text }] of Object.entries(records)) {
      const contents = new TextEncoder().encode(text);
      if (kind === "file") store.put({ timestamp: new Date(), mode: 0o100644, contents }, key);
      else if (kind === "bare") store.put(text, key);
      else store.put({ mode: 0o100644, contents }, key);
    }
    await new Promise((done, fail) => { tx.oncomplete = done; tx.onerror = () => fail(tx.error); });
    db.close();
  }, { records, dropStore });
  await page.close();
}

// Room 1 from the menu to its open door, by touch: the screwdriver opens
// the chest, the chest's key the door.
async function solveRoom1(p) {
  await p.toLevelSelect();
  await p.settle();
  await p.tap("gameMc.level_mc.a1");
  await p.until("gameMc.label", "s1");
  await p.settle();
  await p.tap("gameMc.#Symbol8_246.ob");
  await p.until("gameMc.inv1.frame", 1);
  await p.tap("gameMc.board1");
  await p.settle();
  await p.drag("gameMc.inv1", "gameMc.board1");
  await p.until("gameMc.board1.frame", 20);
  await p.settle();
  await p.tap("gameMc.board1.#Symbol21_260.ob");
  await p.until("gameMc.inv1.frame", 2);
  await p.tap("gameMc.back_mc.close_btn.back_btn");
  await p.settle();
  await p.drag("gameMc.inv1", "gameMc.door");
  await p.until("gameMc.door.frame", 2);
  await p.until("gameMc.label", "s2");
}

module.exports = { launch, openGame, watchConsole, gameUp, waitFor, seedProgress, serve, copySite, solveRoom1, Player, PHONE, DESK, URL, BUILD };
