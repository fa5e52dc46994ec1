// The game as an installed app: after one visit it starts, plays room 1 to
// its end and keeps the progress with the server gone; its walkthrough pages
// show their pictures offline; and a new build on the server replaces the
// old one whole at the next start, never mixing the two. Each is served from
// a copy of build-web/ by a server the test can stop or point elsewhere.
"use strict";

const test = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const { execFileSync } = require("node:child_process");
const { launch, openGame, gameUp, waitFor, serve, copySite, solveRoom1, PHONE } = require("./browser");

const workerReady = (page) => waitFor(page, () => navigator.serviceWorker.getRegistration().then((r) => !!(r && r.active && r.active.state === "activated")),
  "the service worker to keep the game", undefined, 60000);

test("after one visit the game plays with no network, progress and walkthrough pictures included", async () => {
  const dir = copySite();
  const server = await serve(dir);
  const browser = await launch();
  try {
    const context = await browser.newContext(PHONE);
    const p = await openGame(context, "", server.url);
    await workerReady(p.page);
    server.closeAllConnections();
    await new Promise((done) => server.close(done));
    await context.setOffline(true);

    await p.page.reload();
    await gameUp(p.page, "the game to start offline");
    await solveRoom1(p);
    assert.equal(await p.value("Data.game_level"), 2);
    await p.page.reload();
    await gameUp(p.page, "the game to start offline again");
    assert.equal(await p.value("Data.game_level"), 2);
    assert.deepEqual(p.page.errors, []);

    // The page and every picture on it (they load as they scroll into view).
    const guide = await context.newPage();
    await guide.goto(server.url + "walkthrough/band-1.html");
    await waitFor(guide, () => document.images.length > 0 && document.images[0].complete, "the walkthrough's first picture");
    const broken = await guide.evaluate(() => Promise.all([...document.images].map(async (i) => {
      const r = await fetch(i.src).catch(() => null);
      return r && r.ok && (await r.blob()).size > 0 ? null : i.getAttribute("src");
    })).then((all) => all.filter(Boolean)));
    assert.deepEqual(broken, []);
    assert.ok(await guide.evaluate(() => document.images[0].naturalWidth > 0));
  } finally {
    await browser.close();
    fs.rmSync(dir, { recursive: true, force: true });
  }
});

test("a new build replaces the old one whole at the next start", async () => {
  const oldDir = copySite(), newDir = copySite();
  // The new build: one file changed, finished as tools/web.sh finishes one.
  const web = path.join(__dirname, "../../web");
  fs.appendFileSync(path.join(newDir, "renderer.js"), "\n// the new build\n");
  for (const f of ["index.html", "sw.js"]) fs.copyFileSync(path.join(web, f), path.join(newDir, f));
  execFileSync("/usr/bin/python3", [path.join(web, "finish_build.py"), newDir], { stdio: "ignore" });
  const server = await serve(oldDir);
  const browser = await launch();
  const build = (page) => page.evaluate(async () => ({
    version: LK.build.version,
    renderer: /the new build/.test(await (await fetch("renderer.js")).text()) ? "new" : "old",
  }));
  try {
    const context = await browser.newContext(PHONE);
    const p = await openGame(context, "", server.url);
    const old = await build(p.page);
    assert.equal(old.renderer, "old");
    await workerReady(p.page);

    // The new build goes up. The start that finds it still plays the old
    // one, every file of it, while the new one is fetched in the background.
    server.root = newDir;
    await p.page.reload();
    await gameUp(p.page, "the old build to start");
    assert.deepEqual(await build(p.page), old);
    await waitFor(p.page, () => navigator.serviceWorker.getRegistration().then((r) => !!(r && r.waiting)),
      "the new build to be fetched", undefined, 60000);

    // The next start is the new build, and only the new one is kept.
    await p.page.reload();
    await waitFor(p.page, (v) => typeof LK !== "undefined" && LK.build.version !== v && LK.stats.frames > 0 && LK.restArrived(),
      "the new build to start", old.version, 30000);
    const now = await build(p.page);
    assert.notEqual(now.version, old.version);
    assert.equal(now.renderer, "new");
    assert.deepEqual(await p.page.evaluate(() => caches.keys()), ["latchkey-" + now.version]);
    assert.deepEqual(p.page.errors, []);
  } finally {
    await browser.close();
    server.close();
    for (const d of [oldDir, newDir]) fs.rmSync(d, { recursive: true, force: true });
  }
});
