// The game played on an emulated phone by touch, as a player plays it: the
// first run through the menu into room 1, rooms 1 and 2 solved by taps and
// drags, the progress still there after a reload, a walkthrough link opening
// one new page, and the pause overlay when the page is hidden.
"use strict";

const test = require("node:test");
const assert = require("node:assert/strict");
const { launch, openGame, waitFor, PHONE, URL } = require("./browser");

let browser, context, player;
test.before(async () => {
  browser = await launch();
  context = await browser.newContext(PHONE);
  player = await openGame(context);
});
test.after(async () => { await browser.close(); });

test("the canvas fills the phone screen at its pixel ratio", async () => {
  const size = await player.page.evaluate(() => {
    const c = document.getElementById("game");
    return [c.width, c.height, getComputedStyle(c).touchAction];
  });
  assert.deepEqual(size, [1170, 2532, "none"]);
});

test("a text that names a family is set in that font, as the native build sets it", async () => {
  const faces = await player.page.evaluate(() => ["Humor Sans", "Quattrocento", "No Such Family"].map((f) => {
    const face = LK.renderer.fonts.face(false, f);
    return face && face.metrics.family;
  }));
  const plain = await player.page.evaluate(() => LK.renderer.fonts.face(false).metrics.family);
  assert.deepEqual(faces, ["Humor Sans", "Quattrocento", plain]);
});

test("first run: menu, intermediate screen, level select with room 1 open, room 1", async () => {
  const p = player;
  assert.equal(await p.value("gameMc.label"), "menu");
  assert.equal(await p.value("Data.game_level"), 1);
  await p.tap("gameMc.play_btn");
  await p.until("gameMc.label", "moregame");
  await p.tap("gameMc.start_btn");
  await p.until("gameMc.label", "inst");
  await p.settle();
  assert.equal(await p.value("gameMc.level_mc.a1.frame"), 2);
  assert.equal(await p.value("gameMc.level_mc.a2.frame"), 1);
  // A closed button ignores taps.
  await p.tap("gameMc.level_mc.a2");
  await p.page.waitForTimeout(200);
  assert.equal(await p.value("gameMc.label"), "inst");
  await p.tap("gameMc.level_mc.a1");
  await p.until("gameMc.label", "s1");
  assert.equal(await p.value("gameMc.door.frame"), 1);
});

// While a board zooms, frames go to the low-resolution canvas; once it
// stands, that canvas is hidden and the game's own canvas has been drawn
// anew with the board up close (not left showing the room from before).
test("a board zooms at low resolution and stands drawn on the game's canvas", async () => {
  const p = player;
  await p.settle();
  const snapshot = () => p.page.evaluate(() => {
    const c = document.getElementById("game");
    window.__lkBefore = LK.renderer.main.getImageData(0, 0, c.width, c.height).data.slice();
    return LK.renderer.lowFrames;
  });
  const before = await snapshot();
  await p.tap("gameMc.board1");
  await p.settle();
  const after = await p.page.evaluate(() => {
    const c = document.getElementById("game");
    const now = LK.renderer.main.getImageData(0, 0, c.width, c.height).data, was = window.__lkBefore;
    let n = 0;
    for (let i = 0; i < now.length; i += 4) if (Math.abs(now[i] - was[i]) + Math.abs(now[i + 1] - was[i + 1]) > 24) n++;
    return { low: LK.renderer.lowFrames, changed: n / (now.length / 4),
             shown: getComputedStyle(document.getElementById("game-motion")).visibility };
  });
  await p.tap("gameMc.back_mc.close_btn.back_btn");
  await p.settle();
  assert.ok(after.low > before, "the zoom drew frames at low resolution");
  assert.equal(after.shown, "hidden");
  assert.ok(after.changed > 0.2, `only ${(after.changed * 100).toFixed(1)} % of the game's canvas changed with the board up close`);
});

test("room 1: the screwdriver opens the chest, its key the door", async () => {
  const p = player;
  await p.settle();
  await p.tap("gameMc.#Symbol8_246.ob");
  await p.until("gameMc.inv1.frame", 1);
  assert.equal(await p.page.evaluate(() => LK.sound.last), "click_snd");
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
  assert.equal(await p.value("Data.game_level"), 2);
});

test("room 2: the key from the wall cabinet opens the door", async () => {
  const p = player;
  await p.settle();
  await p.tap("gameMc.board1");
  await p.settle();
  await p.tap("gameMc.board1.#Symbol28_440.ob");
  await p.until("gameMc.inv1.frame", 3);
  await p.tap("gameMc.back_mc.close_btn.back_btn");
  await p.settle();
  await p.drag("gameMc.inv1", "gameMc.door");
  await p.until("gameMc.door.frame", 2);
  await p.until("gameMc.label", "s3");
  assert.equal(await p.value("Data.game_level"), 3);
});

test("after a reload the progress is still there", async () => {
  const p = player;
  await p.page.reload();
  await waitFor(p.page, () => typeof LK !== "undefined" && LK.stats.frames > 0 && LK.restArrived(), "the game to start again");
  assert.equal(await p.value("Data.game_level"), 3);
  await p.tap("gameMc.play_btn");
  await p.until("gameMc.label", "moregame");
  await p.tap("gameMc.start_btn");
  await p.until("gameMc.label", "inst");
  assert.equal(await p.value("gameMc.level_mc.a3.frame"), 2);
  assert.equal(await p.value("gameMc.level_mc.a4.frame"), 1);
  assert.deepEqual(p.page.errors, []);
});

test("the walkthrough link opens one new page at the band's address", async () => {
  const p = player;
  await p.settle();
  await p.tap("gameMc.level_mc.a1");
  await p.until("gameMc.label", "s1");
  await p.settle();
  // The bulb unlocks once a rewarded video has started.
  await p.page.waitForTimeout(1400);
  await p.tap("gameMc.#Symbol31copy7_293.video_ad");
  await p.until("gameMc.reward_mc.frame", 2);
  await p.tap("gameMc.reward_mc.ad_btn");
  await p.until("Data.hint", true);
  await p.tap("house_rewarded.close_btn");
  await p.until("house_rewarded.exists", undefined);
  const pages = [];
  context.on("page", (pg) => pages.push(pg));
  const opened = context.waitForEvent("page");
  await p.tap("gameMc.#Symbol31copy7_293.video_ad");
  const walkthrough = await opened;
  await walkthrough.waitForLoadState();
  await p.page.waitForTimeout(500);
  assert.equal(pages.length, 1);
  assert.equal(walkthrough.url(), new globalThis.URL("walkthrough/band-1.html", URL).href);
  assert.match(await walkthrough.title(), /./);
  await walkthrough.close();
});

test("hiding the page brings up the pause overlay", async () => {
  const p = player;
  assert.equal(await p.value("pauseMclip.frame"), 1);
  // What a phone does when the player switches apps: the page becomes hidden.
  await p.page.evaluate(() => {
    Object.defineProperty(document, "visibilityState", { configurable: true, get: () => "hidden" });
    Object.defineProperty(document, "hidden", { configurable: true, get: () => true });
    document.dispatchEvent(new Event("visibilitychange"));
  });
  await p.until("pauseMclip.frame", 2);
  await p.page.evaluate(() => {
    Object.defineProperty(document, "visibilityState", { configurable: true, get: () => "visible" });
    Object.defineProperty(document, "hidden", { configurable: true, get: () => false });
    document.dispatchEvent(new Event("visibilitychange"));
  });
  await p.tap("pauseMclip.back_btn");
  await p.until("pauseMclip.frame", 1);
});
