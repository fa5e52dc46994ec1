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
  await p.tap("gameMc.play_btn");
  await p.until("gameMc.label", "moregame");
  await p.tap("gameMc.start_btn");
  await p.until("gameMc.label", "inst");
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
