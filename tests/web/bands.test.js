// Rooms arrive by band of ten. A player with rooms 1-21 open gets the band of
// room 21 ahead, so that room opens at once; a room of a band not fetched
// yet presses on the level select, waits with a word on screen and opens
// when its band is in; one whose band cannot be fetched is dropped, and
// says so.
"use strict";

const test = require("node:test");
const assert = require("node:assert/strict");
const { launch, openGame, seedProgress, waitFor, DESK } = require("./browser");

const MAIN = "/data/cqpdmhoidfmyzvxm.json";

async function levelSelect(fetchBand2) {
  const browser = await launch();
  const context = await browser.newContext(DESK);
  await seedProgress(context, { records: { [MAIN]: { kind: "file", text: JSON.stringify({ game_level: 21, saved: "saved" }) } } });
  let release;
  const band2 = new Promise((r) => { release = r; });
  await context.route(/levels\/band-2\.json(\?|$)/, async (route) => {
    await band2;
    if (fetchBand2) await route.continue();
    else await route.abort("internetdisconnected");
  });
  await context.route(/levels\/s1[0-9]\.json(\?|$)/, (route) => route.abort("internetdisconnected"));
  const p = await openGame(context);
  await p.toLevelSelect();
  await p.settle();
  return { browser, p, release };
}

test("the band of the newest room is fetched ahead: it opens at once", async () => {
  const { browser, p, release } = await levelSelect(true);
  try {
    await waitFor(p.page, () => LK.bandIn(3), "the band of room 21");
    await p.tap("gameMc.level_mc.a21");
    await p.until("gameMc.label", "s21");
    assert.equal(await p.page.evaluate(() => LK.stats.roomsFetchedAlone), 0);
    assert.equal(await p.page.evaluate(() => LK.bandIn(2)), false);
    release();
  } finally {
    await browser.close();
  }
});

test("a room whose band is not in waits for it, then opens", async () => {
  const { browser, p, release } = await levelSelect(true);
  try {
    await p.tap("gameMc.level_mc.a15");
    await p.page.waitForTimeout(300);
    assert.equal(await p.value("gameMc.label"), "inst");
    assert.deepEqual(await p.page.evaluate(() => LK.notices()), ["Fetching room 15…"]);
    release();
    await p.until("gameMc.label", "s15");
    assert.equal(await p.page.evaluate(() => LK.stats.roomsFetchedAlone), 0);
    assert.deepEqual(p.page.errors, []);
  } finally {
    await browser.close();
  }
});

test("a room whose band cannot be fetched is dropped with a word", async () => {
  const { browser, p, release } = await levelSelect(false);
  try {
    await p.tap("gameMc.level_mc.a15");
    release();
    await waitFor(p.page, () => LK.notices().some((n) => /Room 15 could not be fetched/.test(n)), "the word that room 15 is not in");
    await p.page.waitForTimeout(300);
    assert.equal(await p.value("gameMc.label"), "inst");
    // The level select still plays: another page of it, and back.
    await p.tap("gameMc.btn2");
    await p.settle();
    assert.equal(await p.value("gameMc.label"), "inst");
  } finally {
    await browser.close();
  }
});

// A room of each band, each on a fresh load with every room open: the tap
// waits for the band (its level files and the library pieces its rooms draw
// from), the room opens, and it is built whole: no symbol is missing, and
// nothing had to be fetched on the spot.
test("a room of each band opens on a fresh load with all its art", async () => {
  const browser = await launch();
  try {
    for (let band = 1; band <= 10; band++) {
      const room = (band - 1) * 10 + band;
      const context = await browser.newContext(DESK);
      await seedProgress(context, { records: { [MAIN]: { kind: "file", text: JSON.stringify({ game_level: 100, saved: "saved" }) } } });
      const p = await openGame(context);
      await p.toLevelSelect();
      await p.settle();
      for (let page = 0; page < Math.floor((room - 1) / 25); page++) {
        await p.tap("gameMc.btn2");
        await p.settle();
      }
      await p.tap(`gameMc.level_mc.a${room}`);
      await p.until("gameMc.label", `s${room}`);
      await p.settle();
      const got = await p.page.evaluate((b) => ({ listed: LK.pieceList().bands[String(b)], in: LK.piecesIn(), stats: LK.stats }), band);
      assert.ok(got.listed.length > 0, `band ${band} lists no library pieces`);
      for (const piece of got.listed) assert.ok(got.in.includes(piece), `room ${room}: ${piece} is not in`);
      assert.equal(got.stats.roomsFetchedAlone + got.stats.piecesFetchedAlone, 0, `room ${room}: art fetched on the spot`);
      const faults = p.page.warnings.filter((w) => /unknown symbol|did not have|fetched on its own/.test(w));
      assert.deepEqual(faults, [], `room ${room}`);
      assert.deepEqual(p.page.errors, [], `room ${room}`);
      await context.close();
    }
  } finally {
    await browser.close();
  }
});

// A door opened onto a room of a band not in yet: the game asks the page for
// the room's level file as it builds the room, and the page fetches it and
// the band's library pieces there and then, and tells the game of them.
test("a room built before its band is in has its level file and library pieces fetched on the spot", async () => {
  const browser = await launch();
  try {
    const p = await openGame(await browser.newContext(DESK));
    const got = await p.page.evaluate(() => {
      const before = LK.piecesIn();
      const there = LK.fetchLevelNow("levels/s45.json");
      return { before, there, listed: LK.pieceList().bands["5"], after: LK.piecesIn(), stats: LK.stats, band5: LK.bandIn(5) };
    });
    assert.equal(got.band5, false);
    assert.ok(got.listed.some((piece) => !got.before.includes(piece)), "band 5 draws from no piece of its own");
    assert.equal(got.there, true);
    for (const piece of got.listed) assert.ok(got.after.includes(piece), `${piece} was not fetched`);
    assert.equal(got.stats.roomsFetchedAlone, 1);
    assert.equal(got.stats.piecesFetchedAlone, got.listed.filter((piece) => !got.before.includes(piece)).length);
    assert.ok(p.page.warnings.some((w) => /levels\/s45\.json: the room was entered before its band/.test(w)), p.page.warnings.join(" | "));
  } finally {
    await browser.close();
  }
});
