// The game on a slow phone line (Chrome's "Slow 3G": 2 s latency, 51,200
// bytes a second), served as a host serves it (web/serve.py, compressed):
// the loading screen is on screen within a second of the page's arrival
// (and 2.5 s of the tap that opened it); from then on, before even the page's
// scripts are in, a tap on it is shown and dropped, and a tap on its Play
// button presses it and then plays, once the game is up, as a tap on the
// game's own Play button.
"use strict";

const test = require("node:test");
const assert = require("node:assert/strict");
const { launch, watchConsole, waitFor, PHONE, URL } = require("./browser");

const SLOW_3G = { offline: false, latency: 2000, downloadThroughput: 51200, uploadThroughput: 51200 };

test("on a slow line the loading screen shows at once and takes an early tap on Play", async () => {
  const browser = await launch();
  try {
    const context = await browser.newContext(PHONE);
    const page = await context.newPage();
    watchConsole(page);
    const cdp = await context.newCDPSession(page);
    await cdp.send("Network.enable");
    await cdp.send("Network.emulateNetworkConditions", SLOW_3G);
    await page.goto(URL, { waitUntil: "commit" });
    await waitFor(page, () => performance.getEntriesByType("paint").some((e) => e.name === "first-contentful-paint"),
      "the first pixels", undefined, 15000);
    const first = await page.evaluate(() => ({
      paint: performance.getEntriesByType("paint").find((e) => e.name === "first-contentful-paint").startTime,
      // The page streams (the game's start-up files come inside it, behind
      // the loading screen): it marks when its first bytes were in.
      arrived: performance.getEntriesByName("latchkey-page")[0].startTime,
      loading: !document.getElementById("loading").hidden && !!document.querySelector("#loading .bar"),
      started: typeof LK !== "undefined" && LK.started(),
    }));
    assert.ok(first.loading && !first.started, "the first pixels are not the loading screen");
    assert.ok(first.paint - first.arrived <= 1000, `the loading screen came ${Math.round(first.paint - first.arrived)} ms after the page`);
    assert.ok(first.paint <= 2500, `the first pixels came at ${Math.round(first.paint)} ms`);
    // The bar, from here on: it shows the bytes as they come in.
    await page.evaluate(() => {
      const bar = document.querySelector("#loading .bar i");
      window.__lkBar = [parseFloat(bar.style.width) || 0];
      new MutationObserver(() => window.__lkBar.push(parseFloat(bar.style.width) || 0)).observe(bar, { attributes: true });
    });

    const centre = (sel) => page.evaluate((s) => {
      const r = document.querySelector(s).getBoundingClientRect();
      return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
    }, sel);
    const tap = async (p) => {
      await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x: p.x, y: p.y, id: 1 }] });
      await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    };
    // At once, before the page's scripts are in: a tap beside the button is
    // seen and dropped.
    const title = await centre("#loading svg");
    await tap({ x: title.x, y: title.y - 200 });
    assert.ok(await page.evaluate(() => !!document.querySelector("#loading .ripple")), "no sign that the tap was seen");
    assert.match(await page.textContent("#loading-note"), /still loading/i);
    // A tap on Play presses it at once and plays when the game is up.
    await tap(await centre("#loading-play"));
    assert.ok(await page.evaluate(() => document.getElementById("loading-play").classList.contains("pressed") &&
      !(typeof LK !== "undefined" && LK.started())));
    await waitFor(page, () => LK.started() && LK.query("gameMc").label === "moregame", "Play to answer", undefined, 60000);
    const bar = await page.evaluate(() => window.__lkBar);
    assert.ok(bar.every((w, i) => i === 0 || w >= bar[i - 1]), `the bar went back: ${bar.join(", ")}`);
    assert.ok(new Set(bar).size >= 5 && bar[0] < 50 && bar[bar.length - 1] === 100, `the bar did not move with the bytes: ${bar.join(", ")}`);
    assert.deepEqual(page.errors, []);
  } finally {
    await browser.close();
  }
});
