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
const { launch, openGame, gameUp, waitFor, serve, copySite, solveRoom1, PHONE, BUILD } = require("./browser");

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
  fs.appendFileSync(path.join(newDir, "levels/band-1.json"), "\n");
  for (const f of ["index.html", "sw.js"]) fs.copyFileSync(path.join(web, f), path.join(newDir, f));
  execFileSync("/usr/bin/python3", [path.join(web, "finish_build.py"), newDir, path.join(BUILD, ".work/start")], { stdio: "ignore" });
  const newLibrary = fs.readFileSync(path.join(newDir, "levels/band-1.json"), "utf8");
  const server = await serve(oldDir);
  const browser = await launch();
  // Which build a page is, and which build's band 1 it is given when
  // it asks for it as its own later files are asked for.
  const build = (page) => page.evaluate(async (fresh) => {
    const r = await fetch(`levels/band-1.json?build=${LK.build.version}`);
    return { version: LK.build.version, library: r.status === 410 ? "gone" : (await r.text()) === fresh ? "new" : "old" };
  }, newLibrary);
  const kept = (page) => page.evaluate(() => caches.keys());
  try {
    const context = await browser.newContext(PHONE);
    const p = await openGame(context, "", server.url);
    const old = await build(p.page);
    assert.equal(old.library, "old");
    await workerReady(p.page);

    // The new build goes up. The start that finds it still plays the old
    // one, while the new one is fetched; its files are the old build's
    // until the new one is in, and never the new one's.
    server.root = newDir;
    await p.page.reload();
    await gameUp(p.page, "the old build to start");
    const during = await build(p.page);
    assert.equal(during.version, old.version);
    assert.notEqual(during.library, "new");
    await waitFor(p.page, (v) => caches.keys().then((k) => k.length === 1 && k[0] !== "latchkey-" + v), "the new build to be in", old.version, 60000);
    assert.equal((await build(p.page)).library, "gone");

    // The next start is the new build, and only the new one is kept. (The
    // browser logged the 410 just asked for as an error of the old page.)
    p.page.errors.length = 0;
    await p.page.reload();
    await gameUp(p.page, "the new build to start");
    const now = await build(p.page);
    assert.notEqual(now.version, old.version);
    assert.equal(now.library, "new");
    assert.deepEqual(await kept(p.page), ["latchkey-" + now.version]);
    assert.deepEqual(p.page.errors, []);
  } finally {
    await browser.close();
    server.close();
    for (const d of [oldDir, newDir]) fs.rmSync(d, { recursive: true, force: true });
  }
});
