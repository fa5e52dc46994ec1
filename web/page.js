// The page around the game: mounts the player's saved progress (IndexedDB)
// before the game starts, loads the fonts and sounds from the packaged
// assets, runs one game frame per animation frame, forwards pointer and
// visibility changes, and fetches the rest of the art after the first frame.
// The game reaches back through the `LK` object (src/platform/web/).
//
// Sections: progress - sound - links and keep-awake - input - the frame loop - start-up
"use strict";

const LK = (() => {
  const canvas = document.getElementById("game");
  const DATA = "/data";
  const warned = new Set();
  const warnOnce = (message) => {
    if (warned.has(message)) return;
    warned.add(message);
    console.error("latchkey: " + message);
  };

  // ---- Progress ----------------------------------------------------------------
  // The store lives in /data, a folder kept in IndexedDB. The game writes it
  // on every change and the page copies it to IndexedDB at once, and again
  // when the page is hidden. Without IndexedDB, play goes on from memory.

  let storeReady = false, syncing = false, syncAgain = false;
  function mountStore(done) {
    try {
      FS.mkdir(DATA);
      FS.mount(IDBFS, {}, DATA);
    } catch (e) {
      warnOnce(`cannot keep progress in this browser (${e.message || e}); this run starts from the beginning`);
      done();
      return;
    }
    FS.syncfs(true, (err) => {
      if (err) warnOnce(`the saved progress cannot be read (${err.message || err}); play starts from room 1`);
      else storeReady = true;
      done();
    });
  }

  function flushStore() {
    if (!storeReady) return;
    if (syncing) { syncAgain = true; return; }
    syncing = true;
    FS.syncfs(false, (err) => {
      syncing = false;
      if (err) warnOnce(`progress could not be saved (${err.message || err}); it is kept for this run only`);
      if (syncAgain) { syncAgain = false; flushStore(); }
    });
  }

  // ---- Sound ---------------------------------------------------------------------
  // Web Audio; the context starts suspended and is resumed on the first touch.

  const sound = {
    context: null,
    buffers: new Map(),
    playing: new Set(),
    async load(sounds) {
      const AC = window.AudioContext || window.webkitAudioContext;
      if (!AC) { warnOnce("this browser has no Web Audio; the game is silent"); return; }
      this.context = new AC();
      for (const [name, file] of Object.entries(sounds)) {
        try {
          const bytes = FS.readFile("/assets/" + file);
          const buffer = await this.context.decodeAudioData(bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength));
          this.buffers.set(name, buffer);
        } catch (e) {
          warnOnce(`sound '${name}' (${file}) cannot be played: ${e.message || e}`);
        }
      }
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
      if (!buffer) { if (!this.context || !this.buffers.size) return; warnOnce(`no sound '${name}'`); return; }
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

  // ---- Links and keep-awake --------------------------------------------------------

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

  // ---- Input -----------------------------------------------------------------------
  // Pointer events in canvas backing-store pixels; the game maps them through
  // the letterbox. Until the rest of the art is in, input waits in a queue,
  // so no tap can ask for a room that is not there yet.

  const down = new Set();
  let held = [];
  const PHASE = { down: 0, move: 1, up: 2, cancel: 3 };
  function send(kind, phase, id, x, y) {
    if (held) held.push([kind, phase, id, x, y]);
    else _lk_pointer(kind, phase, id, x, y);
  }
  function forward(e, phase) {
    const r = canvas.getBoundingClientRect();
    const x = (e.clientX - r.left) * canvas.width / (r.width || 1);
    const y = (e.clientY - r.top) * canvas.height / (r.height || 1);
    send(e.pointerType === "mouse" ? 0 : 1, phase, e.pointerId, x, y);
  }
  function listen() {
    canvas.addEventListener("pointerdown", (e) => {
      sound.resume();
      if (e.pointerType === "mouse" && e.button !== 0) return;
      down.add(e.pointerId);
      try { canvas.setPointerCapture(e.pointerId); } catch (err) { /* the pointer is already gone */ }
      forward(e, PHASE.down);
      e.preventDefault();
    });
    canvas.addEventListener("pointermove", (e) => forward(e, PHASE.move));
    canvas.addEventListener("pointerup", (e) => {
      if (!down.delete(e.pointerId)) return;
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

  function release() {
    const queue = held;
    held = null;
    for (const ev of queue) _lk_pointer(...ev);
  }

  // ---- The frame loop ------------------------------------------------------------

  // For bench/web.sh: when the first frame was drawn, how long it took to
  // the next one (the first screen's bitmaps are painted then), and the
  // longest frame after that within the first two seconds.
  const stats = { frames: 0, scriptMs: [], firstGapMs: 0, longestMs: 0, firstFrameAt: 0, restAt: 0 };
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
    if (stats.scriptMs.length > 600) stats.scriptMs.shift();
    canvas.style.cursor = hand ? "pointer" : "default";
    if (!firstFrameDone) {
      firstFrameDone = true;
      stats.firstFrameAt = performance.now();
      setTimeout(fetchRest, 0);
    }
    requestAnimationFrame(frame);
  }

  // The rest of the art: fetched after the first frame, then written into
  // the file system and read by the game a little at a time between frames,
  // so the menu keeps its frame rate. Input waits until all of it is read.
  const SLICE_MS = 6;
  const nextSlice = (fn) => requestAnimationFrame(() => setTimeout(fn, 0));
  async function fetchRest() {
    let files;
    try {
      const r = await fetch("rest.json");
      if (!r.ok) throw new Error("HTTP " + r.status);
      files = Object.entries(JSON.parse(await r.text()));
    } catch (e) {
      console.error(`latchkey: rest.json: the rooms' art cannot be fetched (${e.message || e}); the rooms cannot be shown`);
      release();
      return;
    }
    let next = 0;
    const write = () => {
      const t0 = performance.now();
      while (next < files.length && performance.now() - t0 < SLICE_MS) {
        const [path, text] = files[next++];
        const full = "/assets/" + path;
        FS.mkdirTree(full.substring(0, full.lastIndexOf("/")));
        FS.writeFile(full, text);
      }
      if (next < files.length) { nextSlice(write); return; }
      _lk_rest_arrived();
      nextSlice(read);
    };
    const read = () => {
      const t0 = performance.now();
      let left = 1;
      while (left > 0 && performance.now() - t0 < SLICE_MS) left = _lk_read_more();
      if (left > 0) { nextSlice(read); return; }
      stats.restAt = performance.now();
      release();
    };
    nextSlice(write);
  }

  // ---- Start-up ------------------------------------------------------------------

  function readJson(path) {
    return JSON.parse(new TextDecoder().decode(FS.readFile(path)));
  }

  async function start() {
    let doc = {};
    try {
      doc = readJson("/assets/document.json");
    } catch (e) {
      console.error(`latchkey: /assets/document.json: ${e.message || e}`);
    }
    const fontList = [];
    for (const file of doc.fonts || []) {
      try {
        fontList.push({ file, bytes: FS.readFile("/assets/" + file) });
      } catch (e) {
        console.error(`latchkey: ${file}: cannot read font (${e.message || e})`);
        fontList.push({ file, bytes: new Uint8Array(0) });
      }
    }
    await Promise.all([renderer.fonts.load(fontList), sound.load(doc.sounds || {})]);
    // A plain load plays with the game's own ad panels; "?ads=unsupported"
    // plays as a device without ads, as the desktop's --ads unsupported.
    const ads = new URLSearchParams(location.search).get("ads");
    if (ads && ads !== "house" && ads !== "unsupported") console.error(`latchkey: ads=${ads}: takes house or unsupported; playing with house ads`);
    if (_lk_start(ads === "unsupported" ? 0 : 1) !== 0) {
      // The game's files are damaged: the console lists every fault, and the
      // page says so instead of staying black.
      const note = document.getElementById("fault");
      note.textContent = "The game's files are damaged and it cannot start. The browser's console lists what is wrong.";
      note.hidden = false;
      return;
    }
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
  const renderer = new LKRenderer.Renderer(canvas, game);

  // Reads what a clip shows (for the page's tests): see lk_query.
  function query(path) {
    const n = lengthBytesUTF8(path) + 1;
    const p = _malloc(n);
    stringToUTF8(path, p, n);
    const out = JSON.parse(UTF8ToString(_lk_query(p)));
    _free(p);
    return out;
  }

  return {
    renderer, sound, stats, openLink, keepAwake, flushStore, query,
    pointerIsDown: (id) => down.has(id),
    framesDrawn: () => _lk_frames_drawn(),
    restArrived: () => held === null,
    mountStore, start,
  };
})();

var Module = {
  preRun: [() => {
    addRunDependency("progress");
    LK.mountStore(() => removeRunDependency("progress"));
  }],
  postRun: [() => { LK.start(); }],
  print: (text) => console.log(text),
  printErr: (text) => console.error(text),
};
