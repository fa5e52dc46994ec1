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
  await p.toLevelSelect();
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
// stands, the sharp picture is built under it over a few frames, and the
// low-resolution canvas is hidden once it is whole: the game's own canvas
// then shows the board up close (not the room from before) exactly as a
// whole redraw of that frame paints it, with no band of it missing.
test("a board zooms at low resolution and stands drawn whole on the game's canvas", async () => {
  const p = player;
  await p.settle();
  const snapshot = () => p.page.evaluate(() => {
    const c = document.getElementById("game"), r = LK.renderer;
    window.__lkBefore = r.main.getImageData(0, 0, c.width, c.height).data.slice();
    if (!r.__keep) {
      const draw = r.draw.bind(r);
      r.draw = (buf) => { window.__lkLastFrame = buf.slice(); return draw(buf); };
      r.__keep = true;
    }
    r.trace = [];
    return { low: r.lowFrames, settle: r.settleFrames };
  });
  // How the frames from a tap on were drawn ("sharp": the game's canvas
  // redrawn whole at full resolution), with the CPU 4x slower, as on a
  // slow phone, where such a frame takes twice a frame's time or more.
  const cdp = await p.page.context().newCDPSession(p.page);
  const traced = async (clip) => {
    await p.page.evaluate(() => { LK.renderer.trace = []; });
    await cdp.send("Emulation.setCPUThrottlingRate", { rate: 4 });
    await p.tap(clip);
    await p.page.waitForTimeout(100);
    await p.settle();
    await cdp.send("Emulation.setCPUThrottlingRate", { rate: 1 });
    return p.page.evaluate(() => LK.renderer.trace.map((e) => e.how));
  };
  const before = await snapshot();
  const zoomIn = await traced("gameMc.board1");
  const after = await p.page.evaluate(() => {
    const c = document.getElementById("game"), r = LK.renderer;
    const now = r.main.getImageData(0, 0, c.width, c.height).data.slice(), was = window.__lkBefore;
    let n = 0;
    for (let i = 0; i < now.length; i += 4) if (Math.abs(now[i] - was[i]) + Math.abs(now[i + 1] - was[i + 1]) > 24) n++;
    const shown = getComputedStyle(document.getElementById("game-motion")).visibility;
    // The same frame drawn again in one go on the game's canvas.
    r.draw(window.__lkLastFrame);
    const whole = r.main.getImageData(0, 0, c.width, c.height).data;
    let differ = 0, firstRow = -1;
    for (let i = 0; i < now.length; i++) if (now[i] !== whole[i]) { if (firstRow < 0) firstRow = Math.floor(i / 4 / c.width); differ++; }
    return { low: r.lowFrames, settle: r.settleFrames, changed: n / (now.length / 4), shown, differ, firstRow };
  });
  const zoomOut = await traced("gameMc.back_mc.close_btn.back_btn");
  await p.page.evaluate(() => { LK.renderer.trace = null; });
  // From the tap on, the board slides into place, its backdrop comes up and
  // it zooms: all of it on the low-resolution canvas, bar the tap's own frame.
  for (const [name, how] of [["in", zoomIn], ["out", zoomOut]]) {
    assert.ok(how.includes("low"), `zoom ${name}: no frame at low resolution (${how.join(" ")})`);
    assert.ok(how.filter((h) => h === "sharp").length <= 1, `zoom ${name}: whole redraws at full resolution while the board moved: ${how.join(" ")}`);
  }
  assert.ok(after.low > before.low, "the zoom drew frames at low resolution");
  assert.ok(after.settle > before.settle, "the sharp picture was built once the board stood");
  assert.equal(after.shown, "hidden");
  assert.ok(after.changed > 0.2, `only ${(after.changed * 100).toFixed(1)} % of the game's canvas changed with the board up close`);
  assert.equal(after.differ, 0, `the picture built in bands differs from a whole redraw from row ${after.firstRow} on`);
});

// A tap made as the zoom stands, while the sharp picture is still being
// built, lands on what the low-resolution picture shows.
test("a tap right after a board zooms lands", async () => {
  const p = player;
  await p.settle();
  await p.tap("gameMc.board1");
  await p.until("input", true);
  const at = await p.page.evaluate(() => ({ building: !!LK.renderer.settle || LK.renderer.motionShown, low: LK.renderer.lowFrames }));
  await p.tap("gameMc.back_mc.close_btn.back_btn");
  await p.page.waitForTimeout(100);
  await p.settle();
  // The back button zooms the board out: the frames of that zoom are drawn at low resolution.
  const low = await p.page.evaluate(() => LK.renderer.lowFrames);
  assert.ok(low > at.low, `the back button's tap${at.building ? ", made while the sharp picture was being built," : ""} did not zoom the board out`);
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
  await p.toLevelSelect();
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
