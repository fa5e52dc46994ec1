// Saved progress damaged in each way a browser profile can hold it: the
// game recovers as on the desktop (the backup when it is good, else room 1),
// says so in one notice on screen and in console warnings (never errors),
// and its next save lands, so a reload plays on with no notice.
"use strict";

const test = require("node:test");
const assert = require("node:assert/strict");
const { launch, openGame, gameUp, waitFor, seedProgress, DESK } = require("./browser");

const RESTORED = "Progress could not be read; restored from the backup";
const ROOM1 = "Progress could not be read; starting from room 1";
const MAIN = "/data/cqpdmhoidfmyzvxm.json";
const BAK = MAIN + ".bak";
const GOOD = JSON.stringify({ game_level: 3, saved: "saved" });

// Records as seedProgress puts them in the database: a good file, a bare
// string, a file without its timestamp.
const file = (text) => ({ kind: "file", text });
const bare = (text) => ({ kind: "bare", text });
const noTime = (text) => ({ kind: "noTime", text });

const CASES = [
  { what: "garbage in the saved file, a good backup", records: { [MAIN]: file('{"game_level": 4'), [BAK]: file(GOOD) },
    level: 3, notice: RESTORED },
  { what: "a bare string where the file was, a good backup", records: { [MAIN]: bare(GOOD), [BAK]: file(GOOD) },
    level: 3, notice: RESTORED },
  { what: "a record without its timestamp, no backup", records: { [MAIN]: noTime(GOOD) }, level: 1, notice: ROOM1 },
  { what: "a database without its object store", dropStore: true, level: 1, notice: ROOM1 },
  { what: "a database that cannot be opened", records: { [MAIN]: file(GOOD) }, failOpens: 2, level: 1, notice: ROOM1 },
];

// The main copy of the progress as the database holds it now, parsed, or null.
const savedMain = (page) => page.evaluate((key) => new Promise((done) => {
  const req = indexedDB.open("/data");
  req.onsuccess = () => {
    const get = req.result.transaction("FILE_DATA", "readonly").objectStore("FILE_DATA").get(key);
    get.onsuccess = () => {
      const r = get.result;
      try { done(r && r.timestamp instanceof Date ? JSON.parse(new TextDecoder().decode(r.contents)) : null); } catch (e) { done(null); }
      req.result.close();
    };
    get.onerror = () => done(null);
  };
  req.onerror = () => done(null);
}), MAIN);

// The notice on screen: the page's own line, or the game's notice clip.
const noticeShown = (p, text) => p.page.evaluate((t) => LK.notices().includes(t) || LK.query("noticeMc").exists, text);

for (const c of CASES) {
  test(`damaged progress: ${c.what}`, async () => {
    const browser = await launch();
    try {
      const context = await browser.newContext(DESK);
      if (c.failOpens) {
        // The browser's database refuses the game's first opens, as a broken
        // profile does, and works again from the reload on.
        await context.addInitScript((n) => {
          if (location.pathname.endsWith(".webmanifest") || sessionStorage.getItem("opens failed")) return;
          const open = indexedDB.open.bind(indexedDB);
          let left = n;
          indexedDB.open = (...args) => {
            if (left-- > 0) {
              sessionStorage.setItem("opens failed", "yes");
              throw new DOMException("backing store broken", "UnknownError");
            }
            return open(...args);
          };
        }, c.failOpens);
      }
      await seedProgress(context, c);
      const p = await openGame(context);
      assert.equal(await p.value("Data.game_level"), c.level);
      assert.ok(await noticeShown(p, c.notice), `no notice "${c.notice}"; the page shows ${JSON.stringify(await p.page.evaluate(() => LK.notices()))}`);
      assert.deepEqual(p.page.errors, []);
      assert.ok(p.page.warnings.some((w) => /progress/.test(w)), `no warning about the progress in: ${p.page.warnings.join(" | ")}`);
      // The first run's "saved" mark (or the mended copy) lands in the database.
      if (c.level === 1) {
        await p.toLevelSelect();
      }
      await waitFor(p.page, async (key) => {
        const saved = await new Promise((done) => {
          const req = indexedDB.open("/data");
          req.onsuccess = () => {
            const get = req.result.transaction("FILE_DATA", "readonly").objectStore("FILE_DATA").get(key);
            get.onsuccess = () => { done(get.result); req.result.close(); };
            get.onerror = () => done(null);
          };
          req.onerror = () => done(null);
        });
        return !!saved && saved.timestamp instanceof Date && /saved/.test(new TextDecoder().decode(saved.contents));
      }, "the progress to be saved to IndexedDB", MAIN);
      assert.equal((await savedMain(p.page)).game_level || 1, c.level);
      // Reloaded, the progress reads back whole: the same room open, no notice.
      const warned = p.page.warnings.length;
      await p.page.reload();
      await gameUp(p.page, "the game to start again");
      assert.equal(await p.value("Data.game_level"), c.level);
      assert.deepEqual(await p.page.evaluate(() => LK.notices()), []);
      assert.equal(await p.value("noticeMc.exists"), undefined);
      assert.deepEqual(p.page.warnings.slice(warned).filter((w) => /progress:/.test(w)), []);
    } finally {
      await browser.close();
    }
  });
}

test("a save the database refuses is tried again on a database opened anew, and lands", async () => {
  const browser = await launch();
  try {
    const context = await browser.newContext(DESK);
    const p = await openGame(context);
    await p.page.evaluate(() => {
      const put = IDBObjectStore.prototype.put;
      let left = 1;
      IDBObjectStore.prototype.put = function (...args) {
        if (left-- > 0) throw new DOMException("the disk is full", "QuotaExceededError");
        return put.apply(this, args);
      };
    });
    await p.toLevelSelect();
    await waitFor(p.page, () => LK.store.saving === null && LK.store.synced.size > 0, "the save to finish");
    assert.equal((await savedMain(p.page)).saved, "saved");
    assert.ok(p.page.warnings.some((w) => /could not be saved.*tried again/.test(w)), p.page.warnings.join(" | "));
    assert.deepEqual(await p.page.evaluate(() => LK.notices()), []);
    assert.deepEqual(p.page.errors, []);
  } finally {
    await browser.close();
  }
});
