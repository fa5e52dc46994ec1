// The page around the game: a loading screen from the first byte, the
// player's saved progress (IndexedDB, web/store.js) put in place before the
// game starts, fonts from the packaged assets, one game frame per animation
// frame, pointer and visibility changes forwarded, and the rest of the art
// fetched after the first frame: the sounds, and the rooms by band (their
// level files and the library pieces they draw from), as the level select or
// a room needs them and ahead while the player plays. A service worker
// (sw.js) keeps the build for offline play. The game reaches back through the `LK` object
// (src/platform/web/, src/app/web_main.cpp).
//
// Sections: notices - the loading screen - progress - sound - links and keep-awake -
//           rooms by band - input - the frame loop - the rest of the art - offline - start-up
"use strict";

const LK = (() => {
  const canvas = document.getElementById("game");
  const DATA = "/data";
  const BUILD = (typeof LK_BUILD !== "undefined" && LK_BUILD) || { version: "unbuilt", start: {}, bands: [], bandRooms: 10 };
  const warned = new Set();
  const warnOnce = (message) => {
    if (warned.has(message)) return;
    warned.add(message);
    console.warn("latchkey: " + message);
  };
  const stats = {
    frames: 0, scriptMs: [], frameMs: [], watchLock: false, lockedFrames: [], firstGapMs: 0, longestMs: 0, firstFrameAt: 0, restAt: 0, playTapAt: 0, bandsAt: {},
    roomsFetchedAlone: 0, piecesFetchedAlone: 0,
  };

  // ---- Notices -------------------------------------------------------------------
  // One short line over the game, gone after a few seconds; never takes taps.

  function notice(text, ms = 4500) {
    const box = document.getElementById("notices");
    for (const old of box.children) if (old.textContent === text) return old;
    const line = document.createElement("div");
    line.textContent = text;
    box.appendChild(line);
    setTimeout(() => { line.classList.add("fading"); setTimeout(() => line.remove(), 450); }, ms);
    return line;
  }
  const notices = () => [...document.getElementById("notices").children].map((d) => d.textContent);

  // ---- The loading screen ------------------------------------------------------------
  // Plain HTML over the canvas until the game's first frame: the menu's
  // picture, a bar of the bytes fetched, and a Play button. Its taps are
  // taken by index.html itself from the first pixels (LK_TAPS); a tap on Play
  // is played into the game's own Play button once the game is up.

  const taps = window.LK_TAPS || { play: false, at: 0 };
  const loading = {
    el: document.getElementById("loading"),
    bytes: {},
    progress(file, n) {
      this.bytes[file] = n;
      let total = 0, done = 0;
      for (const [f, size] of Object.entries(BUILD.start)) {
        total += size;
        done += Math.min(this.bytes[f] || 0, size);
      }
      const share = total ? done / total : 0;
      this.el.querySelector(".bar i").style.width = (100 * share).toFixed(1) + "%";
      this.el.setAttribute("aria-valuenow", Math.round(100 * share));
    },
    say(text) { document.getElementById("loading-note").textContent = text; },
    // The game's first frame is on the canvas: the loading screen goes, and a
    // tap on its Play button is played into the game's.
    hide() {
      this.el.classList.add("gone");
      setTimeout(() => { this.el.hidden = true; }, 300);
      stats.playTapAt = taps.at;
      if (taps.play) tapClip("gameMc.play_btn");
    },
    fail(text) {
      this.say(text);
      this.el.querySelector(".bar i").style.background = "#d96a5a";
    },
  };
  loading.progress("renderer.js", BUILD.start["renderer.js"] || 0);
  loading.progress("store.js", BUILD.start["store.js"] || 0);
  loading.progress("page.js", BUILD.start["page.js"] || 0);

  // ---- Progress --------------------------------------------------------------------

  const store = new LKStore.Store(null, DATA, warnOnce);
  store.onSaveFailed = () => notice("Progress could not be saved; it is kept for this run only");
  let storeFile = "";

  function mountStore(done) {
    store.fs = FS;
    FS.mkdir(DATA);
    if (typeof indexedDB === "undefined") {
      store.memoryOnly = true;
      warnOnce("this browser has no IndexedDB; this run's progress is kept for this run only");
      done();
      return;
    }
    store.load().then(done, (e) => {
      warnOnce(`progress: ${e.message || e}`);
      done();
    });
  }

  function flushStore() { store.save(); }

  // After the game has opened its store: what was mended here is told on
  // screen, unless the game told the player itself (its own notice clip).
  function tellMended() {
    const r = store.report;
    const mainDamaged = r.damaged.some((d) => d.path === storeFile);
    if (!(r.storeMade || r.dbMade || r.unreadable || mainDamaged)) return;
    if (query("noticeMc").exists) return;
    const restored = mainDamaged && !r.storeMade && !r.dbMade && FS.analyzePath(storeFile).exists;
    notice(restored ? "Progress could not be read; restored from the backup" : "Progress could not be read; starting from room 1");
  }

  // ---- Sound -------------------------------------------------------------------------
  // Web Audio; the context starts suspended and is resumed on the first touch.
  // The sounds arrive after the first frame.

  const sound = {
    context: null,
    buffers: new Map(),
    playing: new Set(),
    open() {
      const AC = window.AudioContext || window.webkitAudioContext;
      if (!AC) { warnOnce("this browser has no Web Audio; the game is silent"); return; }
      this.context = new AC();
    },
    async load(sounds) {
      if (!this.context) return;
      await Promise.all(Object.entries(sounds).map(async ([name, file]) => {
        try {
          const r = await fetchOwn(file);
          this.buffers.set(name, await this.context.decodeAudioData(await r.arrayBuffer()));
        } catch (e) {
          warnOnce(`sound '${name}' (${file}) cannot be played: ${e.message || e}`);
        }
      }));
    },
    resume() {
      if (this.context && this.context.state === "suspended") this.context.resume().catch(() => {});
    },
    last: "",
    count: 0,
    play(name) {
      this.last = name;
      this.count++;
      const buffer = this.buffers.get(name);
      if (!buffer) return;  // not in yet, or reported when it failed
      const src = this.context.createBufferSource();
      src.buffer = buffer;
      src.connect(this.context.destination);
      src.onended = () => this.playing.delete(src);
      this.playing.add(src);
      // The game's sounds play from 1 ms into their samples.
      src.start(0, Math.min(0.001, buffer.duration));
    },
    stopAll() {
      for (const src of this.playing) { try { src.stop(); } catch (e) { /* already ended */ } }
      this.playing.clear();
    },
  };

  // ---- Links and keep-awake ----------------------------------------------------------

  // Called inside the tap that asked for it, so the browser lets it open.
  function openLink(address) {
    const url = new URL(address, document.baseURI).href;
    window.open(url, "_blank", "noopener");
  }

  let wakeLock = null, wantAwake = false;
  function keepAwake(on) {
    wantAwake = on;
    if (!("wakeLock" in navigator)) return;
    if (on && !wakeLock && document.visibilityState === "visible") {
      wakeLock = "pending";
      navigator.wakeLock.request("screen").then((lock) => {
        wakeLock = lock;
        lock.addEventListener("release", () => { if (wakeLock === lock) wakeLock = null; });
        if (!wantAwake) lock.release();
      }).catch((e) => {
        wakeLock = null;
        warnOnce(`the screen may dim while playing (${e.message || e})`);
      });
    } else if (!on && wakeLock && wakeLock !== "pending") {
      wakeLock.release();
      wakeLock = null;
    }
  }

  // ---- Rooms by band -------------------------------------------------------------------
  // A band is the level files of ten rooms (levels/band-N.json) and the
  // library pieces its rooms draw from (library/band-K.json: the symbols
  // first drawn in band K; a band lists its own and the earlier ones it
  // needs, in library-pieces.json, packed with the start-up files). A band
  // counts as in once its level files are written and its pieces read by the
  // game. The band of the player's newest room comes after the first frame;
  // the band after the room being played is fetched ahead while the player
  // is idle; a room asked for on the level select waits for its band. A room
  // entered before its band is in (a door opened very fast on a slow line)
  // has its own file and its band's pieces fetched there and then, so it is
  // never built empty.

  const bands = new Map();  // band -> promise of its level files and library pieces, in
  const failedAt = new Map();  // band -> when its fetch last failed, so fetching ahead waits a while
  let pieceList = { bands: {}, spare: [] };  // read at start from library-pieces.json
  const pieces = new Map();  // library piece -> promise of it handed to the game
  const piecesIn = new Set();  // the pieces handed to the game
  let firstTried = false, librariesRead = false;
  // A later file of this build, by its name: the service worker answers from
  // this build's copy, or 410 once a newer build has replaced it, and the
  // page then starts again with that one rather than mix the two.
  async function fetchOwn(file) {
    const r = await fetch(`${file}?build=${BUILD.version}`);
    if (r.status === 410) newBuildIn();
    if (!r.ok) throw new Error("HTTP " + r.status);
    return r;
  }
  // The same, at once, for the game that needs the file right now; null
  // when it cannot be had.
  function fetchOwnNow(file) {
    const x = new XMLHttpRequest();
    x.open("GET", `${file}?build=${BUILD.version}`, false);
    x.send();
    if (x.status === 410) newBuildIn();
    if (x.status !== 200) throw new Error("HTTP " + x.status);
    return x.responseText;
  }
  let restarting = false;
  function newBuildIn() {
    if (restarting) return;
    restarting = true;
    notice("A new version of the game is in; starting it", 10000);
    flushStore();
    setTimeout(() => location.reload(), 1500);
  }

  const bandOf = (room) => Math.floor((room - 1) / BUILD.bandRooms) + 1;
  const bandPieces = (band) => pieceList.bands[String(band)] || [];

  function writeAsset(path, text) {
    const full = "/assets/" + path;
    if (FS.analyzePath(full).exists) return;
    FS.mkdirTree(full.substring(0, full.lastIndexOf("/")));
    FS.writeFile(full, text);
  }

  // A library piece into the file system, and the game told; it reads the
  // pieces it was told of between frames (readPieces), or at once when a
  // room is built. A piece that comes twice is handed over once.
  function handPiece(path, text) {
    if (piecesIn.has(path)) return;
    writeAsset(path, text);
    piecesIn.add(path);
    const n = lengthBytesUTF8(path) + 1;
    const p = _malloc(n);
    stringToUTF8(path, p, n);
    _lk_library_arrived(p);
    _free(p);
  }

  function fetchPiece(path) {
    if (!pieces.has(path)) {
      const p = fetchOwn(path).then((r) => r.text()).then((text) => handPiece(path, text));
      p.catch(() => pieces.delete(path));
      pieces.set(path, p);
    }
    return pieces.get(path);
  }

  // Resolves once the game has read every piece handed to it, a piece at a
  // time between frames, so the screen keeps its frame rate.
  const SLICE_MS = 6;
  const nextSlice = (fn) => requestAnimationFrame(() => setTimeout(fn, 0));
  let readers = null;
  function readPieces() {
    return new Promise((resolve) => {
      if (readers) { readers.push(resolve); return; }
      readers = [resolve];
      const step = () => {
        const t0 = performance.now();
        let left = 1;
        while (left > 0 && performance.now() - t0 < SLICE_MS) left = _lk_read_more();
        if (left > 0) { nextSlice(step); return; }
        const done = readers;
        readers = null;
        for (const f of done) f();
      };
      nextSlice(step);
    });
  }

  function fetchBand(band) {
    if (!BUILD.bands.includes(band)) return Promise.resolve();
    if (!bands.has(band)) {
      bands.set(band, (async () => {
        const levels = fetchOwn(`levels/band-${band}.json`).then((r) => r.json());
        levels.catch(() => {});
        await Promise.all([...bandPieces(band).map(fetchPiece), fetchFonts()]);
        const files = await levels;
        await readPieces();
        for (const [path, text] of Object.entries(files)) writeAsset(path, text);
        stats.bandsAt[band] = performance.now();
      })().catch((e) => {
        bands.delete(band);
        failedAt.set(band, performance.now());
        warnOnce(`band ${band}: the rooms ${(band - 1) * BUILD.bandRooms + 1}-${band * BUILD.bandRooms} cannot be fetched (${e.message || e})`);
        throw e;
      }));
      const p = bands.get(band);
      p.then(() => { p.settled = true; }, () => {});
    }
    return bands.get(band);
  }

  // The faces that texts name by family come after the first frame: only
  // rooms set text in them, and the game has a stand-in of each (its name
  // and metrics, a space its only glyph) until then. Each is written over
  // its stand-in, then the page's faces are made anew; no band is in before
  // they are.
  let fontsIn = null;
  function fetchFonts() {
    if (!fontsIn) {
      fontsIn = (async () => {
        const later = BUILD.fontsLater || [];
        if (!later.length) return;
        const got = await Promise.all(later.map(async (file) => [file, new Uint8Array(await (await fetchOwn(file)).arrayBuffer())]));
        for (const [file, bytes] of got) FS.writeFile("/assets/" + file, bytes);
        const old = [...document.fonts];
        await renderer.fonts.load(startFonts());
        for (const face of old) document.fonts.delete(face);
      })();
      fontsIn.catch(() => { fontsIn = null; });
    }
    return fontsIn;
  }

  const roomReady = (room) => !BUILD.bands.includes(bandOf(room)) || stats.bandsAt[bandOf(room)] !== undefined;
  const roomIn = (room) => fetchBand(bandOf(room));

  // Called by the game (lkPageFetchLevel) as it builds a room from its level
  // file: when the file or its band's library pieces are not there, they are
  // fetched synchronously, as the room is being built right now. True when
  // the level file is there.
  function fetchLevelNow(path) {
    const m = /^levels\/s(\d+)\.json$/.exec(path);
    const missing = m ? bandPieces(bandOf(+m[1])).filter((p) => !piecesIn.has(p)) : [];
    let there = FS.analyzePath("/assets/" + path).exists;
    if (there && !missing.length) return true;
    for (const piece of missing) {
      try {
        handPiece(piece, fetchOwnNow(piece));
        stats.piecesFetchedAlone++;
      } catch (e) {
        console.error(`latchkey: ${piece}: the room's art cannot be fetched (${e.message || e}); parts of ${path} will be missing`);
      }
    }
    if (missing.length) warnOnce(`${path}: the room was entered before its band's art was in, so it was fetched on its own`);
    if (there) return true;
    try {
      writeAsset(path, fetchOwnNow(path));
      stats.roomsFetchedAlone++;
      warnOnce(`${path}: the room was entered before its band was in, so it was fetched on its own`);
      there = true;
    } catch (e) {
      console.error(`latchkey: ${path}: the room cannot be fetched (${e.message || e})`);
    }
    return there;
  }

  // Called by the game (lkPageFetchAllLibraries) when it draws a symbol no
  // piece it has read holds: every piece not in yet, at once. Not before the
  // first band is in (the game asks again later).
  function fetchAllLibrariesNow() {
    if (!librariesRead) return false;
    const all = [...new Set([...Object.values(pieceList.bands).flat(), ...pieceList.spare])];
    const missing = all.filter((p) => !piecesIn.has(p));
    warnOnce(`the game drew a symbol its rooms' library pieces did not have; fetching the ${missing.length} pieces not in yet`);
    for (const piece of missing) {
      try {
        handPiece(piece, fetchOwnNow(piece));
      } catch (e) {
        console.error(`latchkey: ${piece}: cannot be fetched (${e.message || e})`);
      }
    }
    return true;
  }

  // The bands worth having next, most wanted first.
  function wantedBands() {
    const label = query("gameMc").label || "";
    const m = /^s(\d+)$/.exec(label);
    const level = Math.min(100, Math.max(1, query("Data.game_level").value || 1));
    const rooms = m ? [+m[1], +m[1] + 1] : [level];
    return [...new Set(rooms.filter((r) => r >= 1 && r <= 100).map(bandOf))].filter((b) => BUILD.bands.includes(b));
  }

  let lastInputAt = 0;
  function fetchAhead() {
    if (!firstTried || [...bands.values()].some((p) => !p.settled)) return;
    if (performance.now() - lastInputAt < 800) return;  // the player is busy: later
    const next = wantedBands().find((b) => !bands.has(b) && !(performance.now() - (failedAt.get(b) ?? -1e9) < 15000));
    if (next === undefined) return;
    fetchBand(next).catch(() => {});
  }

  // ---- Input ---------------------------------------------------------------------------
  // Pointer events in canvas backing-store pixels; the game maps them through
  // the letterbox. A press on a room of the level select whose art is not in
  // yet goes to the game at once (the button presses) and what follows waits
  // until the room is in; a room that cannot be fetched drops it, and says so.

  const down = new Set();
  let queue = null;
  const PHASE = { down: 0, move: 1, up: 2, cancel: 3 };

  function send(kind, phase, id, x, y) {
    if (queue) queue.push([kind, phase, id, x, y]);
    else _lk_pointer(kind, phase, id, x, y);
  }

  function toStage(x, y) {
    const s = Math.min(canvas.width / 480, canvas.height / 800);
    const ox = Math.floor((canvas.width - 480 * s) / 2), oy = Math.floor((canvas.height - 800 * s) / 2);
    return [(x - ox) / s, (y - oy) / s];
  }
  function fromStage(sx, sy) {
    const s = Math.min(canvas.width / 480, canvas.height / 800);
    const ox = Math.floor((canvas.width - 480 * s) / 2), oy = Math.floor((canvas.height - 800 * s) / 2);
    return [ox + sx * s, oy + sy * s];
  }

  // The open room of the level select under a canvas point, or 0.
  function roomAt(x, y) {
    if (query("gameMc").label !== "inst") return 0;
    const [sx, sy] = toStage(x, y);
    for (let n = 1; n <= 100; n++) {
      const b = query(`gameMc.level_mc.a${n}`);
      if (!b.exists || !b.visible || b.frame !== 2) continue;
      const [bx, by, bw, bh] = b.bounds;
      if (sx >= bx && sx <= bx + bw && sy >= by && sy <= by + bh) return n;
    }
    return 0;
  }

  function waitForRoom(room, kind, id) {
    queue = [];
    const line = notice(`Fetching room ${room}…`, 60000);
    roomIn(room).then(() => {
      const held = queue;
      queue = null;
      for (const ev of held) _lk_pointer(...ev);
    }, () => {
      queue = null;
      _lk_pointer(kind, PHASE.cancel, id, 0, 0);
      notice(`Room ${room} could not be fetched; check the connection and try again`);
    }).finally(() => line.remove());
  }

  function forward(e, phase) {
    const r = canvas.getBoundingClientRect();
    const x = (e.clientX - r.left) * canvas.width / (r.width || 1);
    const y = (e.clientY - r.top) * canvas.height / (r.height || 1);
    const kind = e.pointerType === "mouse" ? 0 : 1;
    if (phase === PHASE.down && !queue) {
      const room = roomAt(x, y);
      if (room && !roomReady(room)) {
        _lk_pointer(kind, phase, e.pointerId, x, y);
        waitForRoom(room, kind, e.pointerId);
        return;
      }
    }
    send(kind, phase, e.pointerId, x, y);
  }

  // A tap at the centre of a clip, through the game's own hit testing.
  function tapClip(path) {
    const q = query(path);
    if (!q.exists || !q.visible) return false;
    const [x, y] = fromStage(q.bounds[0] + q.bounds[2] / 2, q.bounds[1] + q.bounds[3] / 2);
    send(1, PHASE.down, -1, x, y);
    send(1, PHASE.up, -1, x, y);
    return true;
  }

  function listen() {
    canvas.addEventListener("pointerdown", (e) => {
      sound.resume();
      lastInputAt = performance.now();
      if (e.pointerType === "mouse" && e.button !== 0) return;
      down.add(e.pointerId);
      try { canvas.setPointerCapture(e.pointerId); } catch (err) { /* the pointer is already gone */ }
      forward(e, PHASE.down);
      e.preventDefault();
    });
    canvas.addEventListener("pointermove", (e) => forward(e, PHASE.move));
    canvas.addEventListener("pointerup", (e) => {
      if (!down.delete(e.pointerId)) return;
      lastInputAt = performance.now();
      forward(e, PHASE.up);
    });
    canvas.addEventListener("pointercancel", (e) => {
      down.delete(e.pointerId);
      send(1, PHASE.cancel, e.pointerId, 0, 0);
    });
    canvas.addEventListener("pointerleave", (e) => {
      if (e.pointerType === "mouse" && !down.has(e.pointerId)) send(0, PHASE.cancel, e.pointerId, 0, 0);
    });
    canvas.addEventListener("contextmenu", (e) => e.preventDefault());
    // A hidden page deactivates the game (the pause overlay comes up), and
    // the progress is written out before the browser may drop the page.
    document.addEventListener("visibilitychange", () => {
      const visible = document.visibilityState === "visible";
      _lk_set_active(visible ? 1 : 0);
      if (visible && wantAwake) keepAwake(true);
      if (!visible) flushStore();
    });
    window.addEventListener("pagehide", flushStore);
  }

  // ---- The frame loop ------------------------------------------------------------------

  // For bench/web.sh: when the first frame was drawn, how long it took to
  // the next one (the first screen's bitmaps are painted then), and the
  // longest frame after that within the first two seconds.
  let last = null, firstFrameDone = false;
  function fitCanvas() {
    const dpr = window.devicePixelRatio || 1;
    const w = Math.max(1, Math.round(canvas.clientWidth * dpr)), h = Math.max(1, Math.round(canvas.clientHeight * dpr));
    if (canvas.width !== w || canvas.height !== h) { canvas.width = w; canvas.height = h; }
  }
  function frame(now) {
    const elapsed = last === null ? 0 : now - last;
    last = now;
    fitCanvas();
    const t0 = performance.now();
    const hand = _lk_frame(elapsed, canvas.width, canvas.height);
    const spent = performance.now() - t0;
    stats.frames++;
    if (stats.frames === 2) stats.firstGapMs = elapsed;
    else if (now < 2000 && elapsed > stats.longestMs) stats.longestMs = elapsed;
    stats.scriptMs.push(spent);
    stats.frameMs.push(elapsed);
    // For the bench: whether the game held input in this frame (a zoom moving).
    if (stats.watchLock) stats.lockedFrames.push(query("input").value === false);
    if (stats.scriptMs.length > 600) { stats.scriptMs.shift(); stats.frameMs.shift(); stats.lockedFrames.shift(); }
    canvas.style.cursor = hand ? "pointer" : "default";
    if (!firstFrameDone) {
      firstFrameDone = true;
      stats.firstFrameAt = performance.now();
      loading.hide();
      setTimeout(fetchRest, 0);
    } else if (stats.frames % 30 === 0) {
      fetchAhead();
    }
    requestAnimationFrame(frame);
  }

  // ---- The rest of the art -------------------------------------------------------------
  // After the first frame: the sounds, and the band of the player's newest
  // room (its level files and library pieces); then the offline copy.

  async function fetchRest() {
    sound.load(startDoc.sounds || {});
    fetchFonts().catch(() => {});
    const first = wantedBands()[0];
    try {
      if (first !== undefined) await fetchBand(first);
      stats.restAt = performance.now();
      librariesRead = true;
    } catch (e) {
      console.error(`latchkey: the rooms' art cannot be fetched (${e.message || e}); the rooms cannot be shown yet`);
      notice("The rooms could not be fetched; check the connection");
    }
    firstTried = true;
    keepOffline();
  }

  // ---- Offline ---------------------------------------------------------------------------
  // The service worker keeps this build whole; it is registered once the
  // page has what the first room needs, so its downloads do not hold up
  // play. A newer build it finds on the server is fetched meanwhile and
  // starts at the next start; until then this page keeps to its own files
  // (fetchOwn).

  function keepOffline() {
    if (navigator.storage && navigator.storage.persist) {
      navigator.storage.persisted().then((kept) => kept || navigator.storage.persist()).then((kept) => {
        if (!kept) console.info("latchkey: the browser may clear the saved progress when space runs low (persistent storage was not granted)");
      }).catch(() => {});
    }
    if (!("serviceWorker" in navigator)) return;
    navigator.serviceWorker.register("sw.js").catch((e) => warnOnce(`cannot keep the game for offline play (${e.message || e})`));
  }

  // ---- Start-up --------------------------------------------------------------------------

  let startDoc = {};
  function readJson(path) {
    return JSON.parse(new TextDecoder().decode(FS.readFile(path)));
  }

  // The document's fonts as the file system holds them.
  function startFonts() {
    const fontList = [];
    for (const file of startDoc.fonts || []) {
      try {
        fontList.push({ file, bytes: FS.readFile("/assets/" + file) });
      } catch (e) {
        console.error(`latchkey: ${file}: cannot read font (${e.message || e})`);
        fontList.push({ file, bytes: new Uint8Array(0) });
      }
    }
    return fontList;
  }

  async function start() {
    try {
      startDoc = readJson("/assets/document.json");
    } catch (e) {
      console.error(`latchkey: /assets/document.json: ${e.message || e}`);
    }
    try {
      pieceList = readJson("/assets/library-pieces.json");
    } catch (e) {
      console.error(`latchkey: /assets/library-pieces.json: ${e.message || e}; the rooms' art cannot be fetched`);
    }
    sound.open();
    await renderer.fonts.load(startFonts());
    // A plain load plays with the game's own ad panels; "?ads=unsupported"
    // plays as a device without ads, as the desktop's --ads unsupported.
    const ads = new URLSearchParams(location.search).get("ads");
    if (ads && ads !== "house" && ads !== "unsupported") console.error(`latchkey: ads=${ads}: takes house or unsupported; playing with house ads`);
    storeFile = UTF8ToString(_lk_store_file());
    if (_lk_start(ads === "unsupported" ? 0 : 1) !== 0) {
      // The game's files are damaged: the console lists every fault, and the
      // page says so instead of staying on the loading screen.
      loading.fail("The game's files are damaged and it cannot start. The browser's console lists what is wrong.");
      return;
    }
    tellMended();
    flushStore();  // what the game mended as it opened its store lands at once
    listen();
    requestAnimationFrame(frame);
  }

  const game = {
    groupPadding: (item, pxPerStage) => _lk_group_padding(item, pxPerStage),
    applyGlows(item, image, pxPerStage) {
      const n = image.data.length;
      const p = _malloc(n);
      HEAPU8.set(image.data, p);
      _lk_apply_glows(item, p, image.width, image.height, pxPerStage);
      image.data.set(HEAPU8.subarray(p, p + n));
      _free(p);
    },
  };
  const renderer = new LKRenderer.Renderer(canvas, game, document.getElementById("game-motion"));

  // Reads what a clip shows (for the page itself and its tests): see lk_query.
  function query(path) {
    const n = lengthBytesUTF8(path) + 1;
    const p = _malloc(n);
    stringToUTF8(path, p, n);
    const out = JSON.parse(UTF8ToString(_lk_query(p)));
    _free(p);
    return out;
  }

  return {
    build: BUILD, renderer, sound, stats, store, openLink, keepAwake, flushStore, query, fetchLevelNow, fetchAllLibrariesNow, notices,
    loading,
    pointerIsDown: (id) => down.has(id),
    framesDrawn: () => _lk_frames_drawn(),
    restArrived: () => librariesRead,
    bandIn: (band) => stats.bandsAt[band] !== undefined,
    piecesIn: () => [...piecesIn],
    pieceList: () => pieceList,
    started: () => firstFrameDone,
    mountStore, start,
  };
})();

var Module = {
  preRun: [() => {
    LK.loading.progress("game.js", LK.build.start["game.js"] || 0);
    addRunDependency("progress");
    LK.mountStore(() => removeRunDependency("progress"));
  }],
  postRun: [() => { LK.start(); }],
  // game.wasm and game.data came inside the page (index.html, LK_START).
  instantiateWasm: (imports, receive) => LK_START.instantiateWasm(imports, receive),
  getPreloadedPackage: () => LK_START.getPreloadedPackage(),
  print: (text) => console.log(text),
  // The game's warnings (bad content it plays around, progress it mended)
  // are warnings; anything else on its error stream is an error.
  printErr: (text) => (/^warning: /.test(text) ? console.warn(text) : console.error(text)),
};
