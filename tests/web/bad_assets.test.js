// A broken file among the packaged assets: the page reports it in the
// console, with the file's name, and plays what it can. Served from a copy
// of build-web/ whose room 1 level file is cut short, in its band and alone.
"use strict";

const test = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const { launch, waitFor, serve, copySite, Player, DESK } = require("./browser");

test("a broken level file is reported by name and the rest of the game plays", async () => {
  const dir = copySite();
  const bandFile = path.join(dir, "levels/band-1.json");
  const band = JSON.parse(fs.readFileSync(bandFile, "utf8"));
  band["levels/s1.json"] = band["levels/s1.json"].slice(0, 200);
  fs.writeFileSync(bandFile, JSON.stringify(band));
  fs.writeFileSync(path.join(dir, "levels/s1.json"), band["levels/s1.json"]);
  const server = await serve(dir);
  const browser = await launch();
  try {
    const page = await (await browser.newContext(DESK)).newPage();
    const errors = [];
    page.on("console", (m) => { if (m.type() === "error" || m.type() === "warning") errors.push(m.text()); });
    await page.goto(server.url + "?ads=unsupported");
    await waitFor(page, () => typeof LK !== "undefined" && LK.stats.frames > 0 && LK.restArrived(), "the game to start");
    const p = new Player(page, await page.context().newCDPSession(page));
    await p.toLevelSelect();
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
