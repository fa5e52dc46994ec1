// The rooms' library, cut into pieces by band (web/pack_assets.py): every
// symbol a room of a band can draw, on any frame, is in the start-up
// libraries or in a piece that band lists, and so is the picture of every
// item the room can hold; the symbols the game makes by name are there for
// every band; and no symbol of the library is lost or packed twice. Reads
// the built site and the assets it was built from; no browser.
"use strict";

const test = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");

const SITE = process.env.LATCHKEY_WEB_DIR || path.join(__dirname, "../../build-web");
const ROOT = path.join(__dirname, "../..");
const START = path.join(SITE, ".work/pack/start");
const read = (file) => JSON.parse(fs.readFileSync(file, "utf8"));

// Every symbol name an element names, anywhere in `node`.
function named(node, out = new Set()) {
  if (Array.isArray(node)) for (const v of node) named(v, out);
  else if (node && typeof node === "object") {
    if (typeof node.symbol === "string") out.add(node.symbol);
    for (const v of Object.values(node)) named(v, out);
  }
  return out;
}

function symbolsOf(files) {
  const out = new Map();
  for (const f of files) for (const s of read(f).symbols || []) if (!out.has(s.name)) out.set(s.name, s);
  return out;
}

const doc = read(path.join(START, "document.json"));
const list = read(path.join(START, "library-pieces.json"));
const startSymbols = symbolsOf(doc.libraries.map((l) => path.join(START, l)));
const items = read(path.join(START, "tables/items.json")).items;
const bandOfRoom = (room) => Math.floor((room - 1) / 10) + 1;
const levelsOf = (band) => Object.entries(read(path.join(SITE, `levels/band-${band}.json`))).map(([, t]) => JSON.parse(t));

// What a band's rooms can draw, followed through the symbols it has; frame N
// of the inventory slot and the dragged item (inv_slot, tweenMc) shows item
// N, so those bring only the items the band's rooms hold. Returns the names
// drawn that the band does not have.
function missingFor(band, have) {
  const missing = new Set();
  const seen = new Set();
  const todo = [];
  for (const level of levelsOf(band)) {
    const local = new Set((level.symbols || []).map((s) => s.name));
    for (const n of named(level)) if (!local.has(n)) todo.push(n);
  }
  let holdsItems = false;
  const walk = () => {
    while (todo.length) {
      const n = todo.pop();
      if (seen.has(n)) continue;
      seen.add(n);
      const sym = have.get(n);
      if (!sym) { missing.add(n); continue; }
      if (n === "inv_slot" || n === "tweenMc") { holdsItems = true; continue; }
      todo.push(...named(sym));
    }
  };
  walk();
  if (holdsItems) {
    // The picture of each item whose pick-up the band's rooms place, or
    // whose rule is in one of its rooms; and the item dragged out of a slot.
    for (const it of items) if (seen.has(it.class) || bandOfRoom(it.level) === band) todo.push(`item_${it.item}`);
    todo.push("tweenMc");
    walk();
  }
  return [...missing].sort();
}

test("each band's pieces hold every symbol its rooms draw, and the pictures of their items", () => {
  const bands = fs.readdirSync(path.join(SITE, "levels")).map((f) => /^band-(\d+)\.json$/.exec(f)).filter(Boolean).map((m) => +m[1]);
  assert.ok(bands.length >= 10, `bands built: ${bands}`);
  for (const band of bands) {
    const listed = list.bands[String(band)];
    assert.ok(Array.isArray(listed), `band ${band} lists no pieces`);
    for (const p of listed) assert.ok(fs.existsSync(path.join(SITE, p)), `band ${band}: ${p} is not in the site`);
    const have = new Map([...startSymbols, ...symbolsOf(listed.map((p) => path.join(SITE, p)))]);
    assert.deepEqual(missingFor(band, have), [], `band ${band} draws symbols none of its pieces (${listed.join(", ")}) holds`);
  }
});

test("the symbols the game makes by name are in the start-up libraries or in every band's pieces", () => {
  // The game's own code, without the native-only showcase and scenario runner.
  const sources = [];
  const walk = (dir) => {
    for (const e of fs.readdirSync(dir, { withFileTypes: true })) {
      const f = path.join(dir, e.name);
      if (e.isDirectory()) { if (!/app[\\/]run$/.test(f)) walk(f); } else if (/\.(cpp|h)$/.test(e.name) && !/showcase/.test(e.name)) sources.push(f);
    }
  };
  walk(path.join(ROOT, "src"));
  const byName = new Set();
  for (const f of sources) {
    const text = fs.readFileSync(f, "utf8");
    for (const m of text.matchAll(/(?:create|findSymbol)\(\s*"(\w+)"|k\w*Symbol\w*\s*=\s*"(\w+)"/g)) byName.add(m[1] || m[2]);
  }
  assert.ok(byName.has("tweenMc") && byName.has("notice_mc"), `names found: ${[...byName]}`);
  for (const [band, listed] of Object.entries(list.bands)) {
    const have = symbolsOf(listed.map((p) => path.join(SITE, p)));
    for (const n of byName) assert.ok(startSymbols.has(n) || have.has(n), `band ${band}: the game makes '${n}' by name, and no piece of the band has it`);
  }
});

test("every symbol of the later libraries is in exactly one piece, and every piece is listed", () => {
  const later = fs.readdirSync(path.join(ROOT, "assets/library")).filter((f) => f.endsWith(".json"))
    .map((f) => `library/${f}`).filter((f) => !doc.libraries.includes(f));
  const want = symbolsOf(later.map((f) => path.join(ROOT, "assets", f)));
  const piecesOnDisk = fs.readdirSync(path.join(SITE, "library")).filter((f) => f.endsWith(".json")).map((f) => `library/${f}`);
  const listedPieces = new Set([...Object.values(list.bands).flat(), ...list.spare]);
  assert.deepEqual([...piecesOnDisk].sort(), [...listedPieces].sort());
  const where = new Map();
  for (const p of piecesOnDisk) {
    for (const s of read(path.join(SITE, p)).symbols) {
      assert.ok(!where.has(s.name), `${s.name} is in ${where.get(s.name)} and in ${p}`);
      where.set(s.name, p);
      assert.deepEqual(s, want.get(s.name), `${s.name} in ${p} differs from the library's`);
    }
  }
  assert.deepEqual([...want.keys()].filter((n) => !where.has(n)), [], "symbols in no piece");
  // Room 1 fetches only what band 1 draws: far less than the whole library.
  const size = (ps) => ps.reduce((n, p) => n + fs.statSync(path.join(SITE, p)).size, 0);
  assert.ok(size(list.bands["1"]) < size(piecesOnDisk) / 4, `band 1's pieces: ${size(list.bands["1"])} of ${size(piecesOnDisk)} bytes`);
});
