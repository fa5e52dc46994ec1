// The browser's pictures against the native ones: the same screens, reached
// by touch in a 480 x 800 window at 1x, compared with the headless
// screenshots of tests/web/screens.scn (LATCHKEY_NATIVE_SHOTS). Each must
// reach 30 dB PSNR, with at most 0.5 % of pixels off by more than 40 %.
"use strict";

const test = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const { launch, openGame, DESK } = require("./browser");
const { readPng, compare } = require("./png");

const SHOTS = process.env.LATCHKEY_NATIVE_SHOTS || path.join(__dirname, "../../build/web-shots/web");
const OUT = process.env.LATCHKEY_WEB_SHOTS || path.join(__dirname, "../../build/web-shots/browser");

let browser, player;
test.before(async () => {
  browser = await launch();
  const context = await browser.newContext(DESK);
  // The native screenshots are of a device without ads: no banner.
  player = await openGame(context, "?ads=unsupported");
  fs.mkdirSync(OUT, { recursive: true });
});
test.after(async () => { await browser.close(); });

async function check(name) {
  await player.settle();
  const png = await player.page.screenshot();
  fs.writeFileSync(path.join(OUT, name), png);
  const r = compare(readPng(fs.readFileSync(path.join(SHOTS, name))), readPng(png));
  assert.equal(r.error, undefined, r.error);
  assert.ok(r.psnr >= 30, `${name}: ${r.psnr.toFixed(1)} dB PSNR, want at least 30`);
  assert.ok(r.offShare <= 0.005, `${name}: ${(r.offShare * 100).toFixed(2)} % of pixels off by over 40 %, want at most 0.5 %`);
  return r;
}

test("the browser draws the menu, level select, room 1 and a zoomed board as the native build", async (t) => {
  const figures = [];
  const note = (name, r) => figures.push(`${name} ${r.psnr.toFixed(1)} dB, ${(r.offShare * 100).toFixed(2)} % off`);
  await t.test("menu", async () => note("menu", await check("menu.png")));
  await t.test("level select", async () => {
    await player.toLevelSelect();
    note("level select", await check("level-select.png"));
  });
  await t.test("room 1", async () => {
    await player.tap("gameMc.level_mc.a1");
    await player.until("gameMc.label", "s1");
    note("room 1", await check("room-1.png"));
  });
  await t.test("zoomed board", async () => {
    await player.tap("gameMc.board1");
    await player.until("gameMc.board1.frame", 1);
    note("board", await check("board.png"));
  });
  t.diagnostic(figures.join("; "));
});
