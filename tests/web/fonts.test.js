// The fonts that texts name by family (only rooms use them) are not part of
// the page: the game starts with a stand-in of each and the page fetches
// the whole fonts after the first frame. No band of rooms counts as in
// before they are, so no room is drawn with a stand-in.
"use strict";

const test = require("node:test");
const assert = require("node:assert/strict");
const { launch, watchConsole, waitFor, DESK, URL } = require("./browser");

test("the fonts rooms name come after the first frame, and no band is in before them", async () => {
  const browser = await launch();
  try {
    const context = await browser.newContext(DESK);
    let release;
    const held = new Promise((done) => { release = done; });
    const asked = [];
    await context.route(/\/fonts\/[^/?]+\.(ttf|otf)(\?|$)/, async (route) => {
      asked.push(new globalThis.URL(route.request().url()).pathname);
      await held;
      await route.continue();
    });
    const page = await context.newPage();
    watchConsole(page);
    await page.goto(URL);
    await waitFor(page, () => typeof LK !== "undefined" && LK.started(), "the first frame");
    const named = await page.evaluate(() => LK.build.fontsLater);
    assert.ok(named.length > 0, "no font is fetched after the first frame");
    // How wide a word is in the page's face of the first named font: with
    // the stand-in (a space its only glyph) the browser falls back to one
    // of its own.
    const width = () => page.evaluate(() => {
      const face = LK.renderer.fonts.faces[2];
      const ctx = document.createElement("canvas").getContext("2d");
      ctx.font = `40px ${face.family}`;
      return ctx.measureText("Quiet rooms 0123").width;
    });
    const before = await width();
    // Band 1's own files come in meanwhile; some frames later it is still not in.
    await waitFor(page, () => performance.getEntriesByType("resource").some((e) => /levels\/band-1\.json/.test(e.name)), "band 1's level files");
    const frames = await page.evaluate(() => LK.stats.frames);
    await waitFor(page, (n) => LK.stats.frames > n + 30, "a few more frames", frames);
    assert.deepEqual([...new Set(asked)].sort(), named.map((f) => "/" + f).sort());
    assert.equal(await page.evaluate(() => LK.bandIn(1)), false, "band 1 was in before the fonts");

    release();
    await waitFor(page, () => LK.bandIn(1), "band 1 once the fonts are in");
    assert.notEqual(await width(), before, "the page still sets the named font with its stand-in");
    assert.deepEqual(page.errors, []);
  } finally {
    await browser.close();
  }
});
