// Shared by the browser tests: Debian's Chromium driven by playwright-core,
// a phone (390 x 844 CSS pixels at 3x, touch) or a 1x window, and a player's
// fingers: real touch events sent through the DevTools protocol, aimed at a
// clip's centre as the page's letterbox puts it on screen. The page under
// test is served by run.sh at LATCHKEY_WEB_URL.
"use strict";

const { chromium } = require("playwright-core");

const URL = process.env.LATCHKEY_WEB_URL || "http://127.0.0.1:8000/";
const CHROMIUM = process.env.LATCHKEY_CHROMIUM || "/usr/bin/chromium";

async function launch() {
  return chromium.launch({ executablePath: CHROMIUM, args: ["--no-sandbox", "--autoplay-policy=no-user-gesture-required"] });
}

const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const DESK = { viewport: { width: 480, height: 800 }, deviceScaleFactor: 1, hasTouch: true };

// Opens the game in a new page and waits until it plays and has all its art.
// Console errors are collected in page.errors.
async function openGame(context, query = "") {
  const page = await context.newPage();
  page.errors = [];
  page.on("console", (m) => { if (m.type() === "error" && !/favicon/.test(m.text())) page.errors.push(m.text()); });
  page.on("pageerror", (e) => page.errors.push(e.message));
  await page.goto(URL + query);
  await waitFor(page, () => typeof LK !== "undefined" && LK.stats.frames > 0 && LK.restArrived(), "the game to start");
  return new Player(page, await context.newCDPSession(page));
}

// Polls fn in the page until it returns something truthy.
async function waitFor(page, fn, what, arg, timeoutMs = 20000) {
  try {
    await page.waitForFunction(fn, arg, { timeout: timeoutMs, polling: 50 });
  } catch (e) {
    throw new Error(`timed out waiting for ${what}`);
  }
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

module.exports = { launch, openGame, waitFor, Player, PHONE, DESK, URL };
