// A broken file among the packaged assets: the page reports it in the
// console, with the file's name, and plays what it can. Served from a copy
// of build-web/ whose room 1 level file is cut short.
"use strict";

const test = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const http = require("node:http");
const os = require("node:os");
const path = require("node:path");
const { launch, waitFor, Player, DESK } = require("./browser");

const BUILD = process.env.LATCHKEY_WEB_DIR || path.join(__dirname, "../../build-web");
const TYPES = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".json": "application/json" };

// Serves `dir` on a free loopback port.
function serve(dir) {
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, "http://x").pathname);
    const file = path.join(dir, name === "/" ? "index.html" : name);
    if (!file.startsWith(dir) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      res.writeHead(404);
      res.end();
      return;
    }
    res.writeHead(200, { "Content-Type": TYPES[path.extname(file)] || "application/octet-stream" });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((done) => server.listen(0, "127.0.0.1", () => done(server)));
}

test("a broken level file is reported by name and the rest of the game plays", async () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "latchkey-web-"));
  for (const f of ["index.html", "renderer.js", "page.js", "game.js", "game.wasm", "game.data"])
    fs.copyFileSync(path.join(BUILD, f), path.join(dir, f));
  const rest = JSON.parse(fs.readFileSync(path.join(BUILD, "rest.json"), "utf8"));
  rest["levels/s1.json"] = rest["levels/s1.json"].slice(0, 200);
  fs.writeFileSync(path.join(dir, "rest.json"), JSON.stringify(rest));
  const server = await serve(dir);
  const browser = await launch();
  try {
    const page = await (await browser.newContext(DESK)).newPage();
    const errors = [];
    page.on("console", (m) => { if (m.type() === "error") errors.push(m.text()); });
    await page.goto(`http://127.0.0.1:${server.address().port}/?ads=unsupported`);
    await waitFor(page, () => typeof LK !== "undefined" && LK.stats.frames > 0 && LK.restArrived(), "the game to start");
    const p = new Player(page, await page.context().newCDPSession(page));
    await p.tap("gameMc.play_btn");
    await p.until("gameMc.label", "moregame");
    await p.tap("gameMc.start_btn");
    await p.until("gameMc.label", "inst");
    await p.settle();
    await p.tap("gameMc.level_mc.a1");
    await p.until("gameMc.label", "s1");
    assert.ok(errors.some((e) => e.includes("levels/s1.json")), `no message naming levels/s1.json in: ${errors.join(" | ")}`);
    // The game goes on around the room it could not build: the pause
    // overlay still comes up and goes away.
    await page.evaluate(() => {
      Object.defineProperty(document, "visibilityState", { configurable: true, get: () => "hidden" });
      document.dispatchEvent(new Event("visibilitychange"));
    });
    await p.until("pauseMclip.frame", 2);
    await page.evaluate(() => {
      Object.defineProperty(document, "visibilityState", { configurable: true, get: () => "visible" });
      document.dispatchEvent(new Event("visibilitychange"));
    });
    await p.tap("pauseMclip.back_btn");
    await p.until("pauseMclip.frame", 1);
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(dir, { recursive: true, force: true });
  }
});
