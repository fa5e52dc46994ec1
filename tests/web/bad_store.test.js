// A saved store the game cannot read: after a reload the game says so in the
// console and starts from room 1, as on the desktop, and the next progress is
// saved again.
"use strict";

const test = require("node:test");
const assert = require("node:assert/strict");
const { launch, openGame, waitFor, DESK } = require("./browser");

test("an unreadable store starts from room 1 with a message, and saves anew", async () => {
  const browser = await launch();
  try {
    const context = await browser.newContext(DESK);
    const p = await openGame(context);
    // Half a file where the progress was, kept in IndexedDB.
    await p.page.evaluate(() => new Promise((done) => {
      FS.writeFile("/data/cqpdmhoidfmyzvxm.json", '{"game_level": 4');
      FS.syncfs(false, done);
    }));
    await p.page.reload();
    await waitFor(p.page, () => typeof LK !== "undefined" && LK.stats.frames > 0 && LK.restArrived(), "the game to start again");
    assert.equal(await p.value("Data.game_level"), 1);
    assert.ok(p.page.errors.some((e) => /cqpdmhoidfmyzvxm/.test(e)), `no message about the store in: ${p.page.errors.join(" | ")}`);
    // The first run's "saved" mark goes to IndexedDB again.
    await p.tap("gameMc.play_btn");
    await p.until("gameMc.label", "moregame");
    await p.tap("gameMc.start_btn");
    await p.until("gameMc.label", "inst");
    await waitFor(p.page, () => new Promise((done) => {
      const req = indexedDB.open("/data");
      req.onsuccess = () => {
        const tx = req.result.transaction("FILE_DATA", "readonly");
        const get = tx.objectStore("FILE_DATA").get("/data/cqpdmhoidfmyzvxm.json");
        get.onsuccess = () => done(!!get.result && /saved/.test(new TextDecoder().decode(get.result.contents)));
        get.onerror = () => done(false);
      };
      req.onerror = () => done(false);
    }), "the store to be saved to IndexedDB");
  } finally {
    await browser.close();
  }
});
