// The game's Canvas 2D renderer. The game sends each drawing once (its
// primitives as JSON) and then, for every frame whose picture changed, a
// flat buffer of items (see src/platform/web/canvas_compositor.cpp). Each
// drawing is painted once per scale bucket (a quarter octave, rounded up)
// into a bitmap and then placed with the item's full transform and alpha, so
// a drawing fades as a whole, as the native textures do. A glowing group is
// painted on a layer of its own and glowed by the game's shared glow code.
//
// Sections: fonts and text - paints and paths - painting a drawing - the cache - the frame
"use strict";

const LKRenderer = (() => {
  const ITEM = 20, HEADER = 8;
  const BUCKETS_PER_OCTAVE = 4;
  const MIN_SCALE = 1 / 1024;
  const MAX_BITMAP = 8192;

  // ---- Fonts and text ------------------------------------------------------

  // Vertical metrics as cairo reads them with hinting off: the hhea ascender,
  // descender and line gap over units per em.
  function fontMetrics(bytes) {
    const v = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    const tables = {};
    const n = v.getUint16(4);
    for (let i = 0; i < n; i++) {
      const at = 12 + 16 * i;
      const tag = String.fromCharCode(v.getUint8(at), v.getUint8(at + 1), v.getUint8(at + 2), v.getUint8(at + 3));
      tables[tag] = v.getUint32(at + 8);
    }
    if (tables.head === undefined || tables.hhea === undefined) throw new Error("no head or hhea table");
    const upem = v.getUint16(tables.head + 18);
    const asc = v.getInt16(tables.hhea + 4), desc = v.getInt16(tables.hhea + 6), gap = v.getInt16(tables.hhea + 8);
    return { ascent: asc / upem, descent: -desc / upem, height: (asc - desc + gap) / upem, family: familyName(v, tables.name) };
  }

  // The family name the font gives itself, as FreeType reads it: the
  // typographic family (name 16) when there is one, else the family (name 1),
  // from a Windows (UTF-16) record or else a Macintosh (Roman) one.
  function familyName(v, at) {
    if (at === undefined) return "";
    const count = v.getUint16(at + 2), strings = at + v.getUint16(at + 4);
    const found = {};
    for (let i = 0; i < count; i++) {
      const r = at + 6 + 12 * i;
      const platform = v.getUint16(r), id = v.getUint16(r + 6), len = v.getUint16(r + 8), off = strings + v.getUint16(r + 10);
      if ((id !== 1 && id !== 16) || (platform !== 3 && platform !== 1)) continue;
      let text = "";
      if (platform === 3) for (let k = 0; k + 1 < len; k += 2) text += String.fromCharCode(v.getUint16(off + k));
      else for (let k = 0; k < len; k++) text += String.fromCharCode(v.getUint8(off + k));
      const key = `${id}:${platform}`;
      if (!found[key]) found[key] = text;
    }
    return found["16:3"] || found["16:1"] || found["1:3"] || found["1:1"] || "";
  }

  class Fonts {
    constructor() { this.faces = []; }
    // bytes of the regular face, then the bold one (either may be missing).
    async load(list) {
      const loaded = [];
      for (let i = 0; i < list.length; i++) {
        const { file, bytes } = list[i];
        try {
          const family = "LatchkeyFace" + i;
          const face = new FontFace(family, bytes, { style: "normal", weight: "400" });
          await face.load();
          document.fonts.add(face);
          loaded[i] = { family, metrics: fontMetrics(bytes) };
        } catch (e) {
          console.error(`latchkey: ${file}: cannot use this font (${e.message || e})`);
        }
      }
      this.faces = loaded;
    }
    any() { return !!(this.faces[0] || this.faces[1]); }
    // The face a text names by family (the document's third font on), else
    // the regular or bold one, as the native rasteriser picks them.
    face(bold, family) {
      if (family) {
        const named = this.faces.find((f, i) => f && i >= 2 && f.metrics.family === family);
        if (named) return named;
      }
      return (bold && this.faces[1]) || this.faces[0] || this.faces[1] || null;
    }
  }

  function setFont(ctx, face, size) {
    ctx.font = `${size}px ${face.family}`;
    // Cairo's toy text sets glyph after glyph: no kerning, no ligatures.
    if ("fontKerning" in ctx) ctx.fontKerning = "none";
    if ("textRendering" in ctx) ctx.textRendering = "optimizeSpeed";
    ctx.textAlign = "left";
    ctx.textBaseline = "alphabetic";
  }

  // Lines split at '\n', each placed by the alignment, the block centred on
  // the font's ascent and descent, as the native rasteriser lays them out.
  function layoutText(ctx, p, text, face, fn) {
    const m = face.metrics, size = p.size;
    const ascent = m.ascent * size, descent = m.descent * size, height = m.height * size;
    const lines = text.split("\n");
    const block = (lines.length - 1) * height + ascent + descent;
    let baseline = p.box[1] + (p.box[3] - block) / 2 + ascent;
    for (const line of lines) {
      const te = ctx.measureText(line);
      let x = p.box[0];
      if (p.align === "centre") x = p.box[0] + (p.box[2] - te.width) / 2;
      else if (p.align === "right") x = p.box[0] + p.box[2] - te.width;
      fn(line, x, baseline, te);
      baseline += height;
    }
  }

  // ---- Paints and paths -------------------------------------------------------

  const clamp01 = (v) => (v < 0 ? 0 : v > 1 ? 1 : v);
  function tinted(c, t, from) {
    return [clamp01(c[from] * t[0] + t[4]), clamp01(c[from + 1] * t[1] + t[5]),
            clamp01(c[from + 2] * t[2] + t[6]), clamp01(c[from + 3] * t[3] + t[7])];
  }
  const css = (c) => `rgba(${Math.round(c[0] * 255)},${Math.round(c[1] * 255)},${Math.round(c[2] * 255)},${c[3]})`;

  // A canvas paint for a paint of the art with the tint applied, or null.
  function paintStyle(ctx, paint, tint) {
    if (!paint) return null;
    if (Array.isArray(paint)) return css(tinted(paint, tint, 0));
    if (!paint.stops.length) return null;
    const g = ctx.createLinearGradient(paint.from[0], paint.from[1], paint.to[0], paint.to[1]);
    for (const s of paint.stops) g.addColorStop(clamp01(s[0]), css(tinted(s, tint, 1)));
    return g;
  }

  function tracePath(ctx, p) {
    const [x, y, w, h] = p.box;
    switch (p.k) {
      case "rect": {
        const r = Math.min(p.r || 0, w / 2, h / 2);
        if (r <= 0) { ctx.rect(x, y, w, h); return; }
        // Starts on the top edge where the first corner begins, so a stroke's
        // start and end meet on a straight edge, never across a corner.
        const q = Math.PI / 2;
        ctx.moveTo(x + w - r, y);
        ctx.arc(x + w - r, y + r, r, -q, 0);
        ctx.arc(x + w - r, y + h - r, r, 0, q);
        ctx.arc(x + r, y + h - r, r, q, 2 * q);
        ctx.arc(x + r, y + r, r, 2 * q, 3 * q);
        ctx.closePath();
        return;
      }
      case "ellipse":
        if (w <= 0 || h <= 0) return;
        ctx.moveTo(x + w, y + h / 2);
        ctx.ellipse(x + w / 2, y + h / 2, w / 2, h / 2, 0, 0, 2 * Math.PI);
        ctx.closePath();
        return;
      case "polygon":
      case "line": {
        const pts = p.pts;
        if (pts.length < 2) return;
        ctx.moveTo(pts[0], pts[1]);
        for (let i = 2; i + 1 < pts.length; i += 2) ctx.lineTo(pts[i], pts[i + 1]);
        if (p.k === "polygon") ctx.closePath();
        return;
      }
      case "path":
        for (const c of p.path) {
          switch (c[0]) {
            case "M": ctx.moveTo(c[1], c[2]); break;
            case "L": ctx.lineTo(c[1], c[2]); break;
            case "Q": ctx.quadraticCurveTo(c[1], c[2], c[3], c[4]); break;
            case "C": ctx.bezierCurveTo(c[1], c[2], c[3], c[4], c[5], c[6]); break;
            case "Z": ctx.closePath(); break;
          }
        }
        return;
    }
  }

  // While a large part of the picture moves (a board zooming in or out,
  // sliding into place, its backdrop fading up), frames are
  // drawn on a second canvas over the game's at one pixel per CSS pixel,
  // and the game's own canvas is drawn sharp once the scales stand: on a
  // phone's 3x screen a slow CPU then fills a ninth of the pixels a frame.
  // Screens of less than this many pixels per CSS pixel draw every frame sharp.
  const MOTION_MIN_DENSITY = 1.5;
  // The share of the screen whose drawings must move, scale or fade together
  // for a frame to be drawn at low resolution.
  const MOVING_SHARE = 0.05;
  // Once a zoom stands, the sharp picture is built under the low-resolution
  // one this many milliseconds a frame (new bitmaps painted, then placed),
  // so no frame of a slow phone carries the whole of it.
  const SETTLE_MS = 6;
  // The sharp picture is then placed on the game's canvas in this many bands, one a frame.
  const PLACE_BANDS = 4;
  // A picture that keeps changing while it is built is drawn whole after
  // this many fresh starts.
  const SETTLE_RESTARTS = 8;

  // Whether two frames' item buffers are the same.
  function sameItems(a, b) {
    if (!a || a.length !== b.length) return false;
    for (let i = 0; i < a.length; i++) if (a[i] !== b[i]) return false;
    return true;
  }

  class Renderer {
    constructor(canvas, game, motion = null) {
      this.canvas = canvas;
      this.main = canvas.getContext("2d", { alpha: false });
      this.ctx = this.main;
      this.motion = motion;  // the low-resolution canvas, or null to draw every frame sharp
      this.motionCtx = motion ? motion.getContext("2d", { alpha: false }) : null;
      this.k = 1;  // pixels of the canvas drawn on per pixel of the game's canvas
      this.scales = new Map();  // drawing -> its matrix and alpha on screen and the frame it was drawn in
      this.zooming = false;  // a large part of the picture moves in the frame being drawn
      this.lowFrames = 0;  // frames drawn at low resolution
      this.motionShown = false;
      this.lastLow = null;  // the items the low-resolution canvas shows
      this.settle = null;  // the sharp picture being built under it: { buf, W, H, restarts, prepared, row }
      this.exact = false;  // bitmaps are painted at their own scale, never stood in for
      this.settleFrames = 0;  // frames spent building sharp pictures
      this.pending = new Map();  // key -> a bitmap being painted a band at a time
      this.deadline = Infinity;  // when this frame's share of painting them ends
      this.unready = false;  // a bitmap asked for is not whole yet
      this.msPerPx = 2e-5;  // what painting a pixel has cost lately
      this.movedArea = 0;
      this.drewWhole = false;  // the frame being drawn redrew the game's canvas whole, sharp
      this.trace = null;  // an array to log each frame's drawing in (for bench/web.sh), or null
      this.game = game;  // { groupPadding(item, pxPerStage), applyGlows(item, imageData, pxPerStage) }
      this.fonts = new Fonts();
      this.shapes = [];
      this.texts = [];
      this.cache = new Map();  // key -> bitmap entry, least recently used first
      this.cacheBytes = 0;
      this.budget = 96 << 20;
      this.frame = 0;
      // Painting new bitmaps past this much of a frame, a drawing that has a
      // bitmap at a nearby scale is placed from that one, and the next frame
      // paints it sharp: a zoom stays smooth and ends sharp.
      this.paintBudgetMs = 1.2;
      this.paintSpent = 0;
      // And past this many new pixels: with a GPU canvas, painting costs
      // little script time, but the GPU rasters the new bitmaps before the
      // frame is shown (a zoomed board's are several screens' worth).
      this.paintBudgetPx = 2e6;
      this.paintedPx = 0;
      this.incomplete = false;
      this.asked = new Map();  // drawing -> the bucket it was last asked for, and in which frame
      this.warned = new Set();
      const scratch = this.newCanvas(1, 1);
      this.measure = scratch.getContext("2d");
    }

    warnOnce(message) {
      if (this.warned.has(message)) return;
      this.warned.add(message);
      console.error("latchkey: " + message);
    }

    newCanvas(w, h) {
      this.paintedPx += w * h;
      if (typeof OffscreenCanvas !== "undefined") return new OffscreenCanvas(w, h);
      const c = document.createElement("canvas");
      c.width = w;
      c.height = h;
      return c;
    }

    defineShape(id, json) {
      try {
        this.shapes[id] = JSON.parse(json).prims;
      } catch (e) {
        this.warnOnce(`a drawing the page cannot read (${e.message}); it is left out`);
        this.shapes[id] = [];
      }
    }
    defineText(id, text) { this.texts[id] = text; }

    // ---- Painting a drawing ---------------------------------------------------

    // The area a drawing paints in its own units: its primitives' bounds, and
    // text as measured, since long text may overflow its box.
    boundsOf(shapeId, textId) {
      const prims = this.shapes[shapeId];
      const key = shapeId + ":" + textId;
      if (!this.boundsCache) this.boundsCache = new Map();
      const hit = this.boundsCache.get(key);
      if (hit) return hit;
      let l = Infinity, t = Infinity, r = -Infinity, b = -Infinity;
      const add = (x, y, w, h) => { l = Math.min(l, x); t = Math.min(t, y); r = Math.max(r, x + w); b = Math.max(b, y + h); };
      for (const p of prims || []) {
        add(p.bounds[0], p.bounds[1], p.bounds[2], p.bounds[3]);
        if (p.k !== "text") continue;
        const text = textId >= 0 ? this.texts[textId] : p.text;
        const face = this.fonts.face(p.bold, p.font);
        if (!text || !face) continue;
        setFont(this.measure, face, p.size);
        const pad = p.stroke ? p.sw / 2 : 0;
        layoutText(this.measure, p, text, face, (line, x, baseline, te) => {
          const w = te.actualBoundingBoxLeft + te.actualBoundingBoxRight;
          const h = te.actualBoundingBoxAscent + te.actualBoundingBoxDescent;
          if (w > 0 && h > 0) add(x - te.actualBoundingBoxLeft - pad, baseline - te.actualBoundingBoxAscent - pad, w + 2 * pad, h + 2 * pad);
        });
      }
      const out = l <= r && t <= b ? [l, t, r - l, b - t] : null;
      this.boundsCache.set(key, out);
      return out;
    }

    // Paints the drawing into ctx in ctx's current transform.
    paintShape(ctx, shapeId, textId, tint) {
      const prims = this.shapes[shapeId];
      if (!prims) return;
      ctx.lineJoin = "round";
      ctx.lineCap = "round";
      for (const p of prims) {
        if (p.k === "text") {
          const text = textId >= 0 ? this.texts[textId] : p.text;
          if (!text) continue;
          const face = this.fonts.face(p.bold, p.font);
          if (!face) { this.warnOnce("no font could be loaded; text is not drawn"); continue; }
          setFont(ctx, face, p.size);
          const fill = paintStyle(ctx, p.fill, tint);
          const stroke = p.stroke ? paintStyle(ctx, p.stroke, tint) : null;
          layoutText(ctx, p, text, face, (line, x, baseline) => {
            if (fill) { ctx.fillStyle = fill; ctx.fillText(line, x, baseline); }
            if (stroke) { ctx.strokeStyle = stroke; ctx.lineWidth = p.sw; ctx.strokeText(line, x, baseline); }
          });
          continue;
        }
        ctx.beginPath();
        tracePath(ctx, p);
        // A line is drawn with its stroke alone: filling an open polyline
        // would paint the area its closing chord cuts off.
        if (p.k !== "line") {
          const fill = paintStyle(ctx, p.fill, tint);
          if (fill) { ctx.fillStyle = fill; ctx.fill("nonzero"); }
        }
        if (p.stroke) {
          const stroke = paintStyle(ctx, p.stroke, tint);
          if (stroke) { ctx.strokeStyle = stroke; ctx.lineWidth = p.sw; ctx.stroke(); }
        }
      }
    }

    // ---- The cache --------------------------------------------------------------

    lookup(key) {
      const e = this.cache.get(key);
      if (!e) return null;
      this.cache.delete(key);
      this.cache.set(key, e);
      e.frame = this.frame;
      return e;
    }

    store(key, e) {
      e.frame = this.frame;
      e.bytes = e.canvas ? e.w * e.h * 4 : 64;
      this.cache.set(key, e);
      this.cacheBytes += e.bytes;
      return e;
    }

    // Drops the least recently used bitmaps until the cache fits its budget;
    // what this frame drew stays.
    trim() {
      for (const [key, e] of this.cache) {
        if (this.cacheBytes <= this.budget || e.frame === this.frame) break;
        this.cache.delete(key);
        this.cacheBytes -= e.bytes;
      }
    }

    // The drawing's bitmap at kx, ky pixels per unit, cropped to its bounds
    // plus a pixel of edge.
    // A bitmap of the same drawing at the nearest other scale bucket, if one is cached.
    nearest(prefix, bx, by) {
      for (const d of [1, -1, 2, -2, 3, -3, 4, -4, 6, -6, 8, -8, 12, -12]) {
        const e = this.cache.get(`${prefix}|${bx + d}|${by + d}`);
        if (e && e.canvas) return e;
      }
      return null;
    }

    // Whether the drawing is asked for at the bucket it was asked for in the
    // frame before. While a zoom carries it through the buckets, each would
    // be painted once and left behind at once; a drawing shown twice in one
    // frame counts as still.
    still(prefix, bx, by) {
      const last = this.asked.get(prefix);
      if (last && last.frame === this.frame) return true;
      this.asked.set(prefix, { bx, by, frame: this.frame });
      return !!last && last.bx === bx && last.by === by && last.frame === this.frame - 1;
    }

    // Whether this frame is part of a large change on the move: the
    // drawings shown once in the frame before and now at another place,
    // scale or alpha, and those that come up in this frame, cover a good
    // part of the screen (a board zooming or
    // sliding into place, a backdrop fading up; not one item growing or a
    // button pressed). Only what lies on the screen counts.
    movesNow(buf, count, W, H) {
      this.movedArea = 0;
      for (let i = 0; i < count; i++) {
        const at = HEADER + i * ITEM;
        if (buf[at] !== 0 || buf[at + 1] < 0) continue;
        this.watchItem(buf[at + 1], buf[at + 2], this.screenOf(buf, at), buf[at + 9], W, H);
      }
      return this.movedArea > MOVING_SHARE * W * H;
    }

    watchItem(shapeId, textId, m, alpha, W, H) {
      const last = this.scales.get(shapeId);
      if (last && last.frame === this.frame) { last.twice = true; return; }
      if (last && last.frame === this.frame - 1 && !last.twice && (alpha > 0 || last.alpha > 0)) {
        const p = last.m, tol = 1e-3 * (Math.abs(m[0]) + Math.abs(m[3]) + 1e-6);
        let moved = Math.abs(last.alpha - alpha) > 1e-3 || Math.abs(p[4] - m[4]) > 0.25 || Math.abs(p[5] - m[5]) > 0.25;
        for (let k = 0; k < 4 && !moved; k++) moved = Math.abs(p[k] - m[k]) > tol;
        if (moved) this.movedArea += Math.max(this.screenArea(shapeId, textId, m, W, H), this.screenArea(shapeId, textId, p, W, H));
      } else if (this.frame > 1 && !(last && last.frame === this.frame - 1) && alpha > 0) {
        // A drawing that comes up in this frame.
        this.movedArea += this.screenArea(shapeId, textId, m, W, H);
      }
      this.scales.set(shapeId, { m, alpha, frame: this.frame, twice: false });
    }

    // The pixels of the screen the drawing covers under the matrix m (its
    // bounds' box, cut to the screen).
    screenArea(shapeId, textId, m, W, H) {
      const b = this.boundsOf(shapeId, textId);
      if (!b) return 0;
      let l = Infinity, t = Infinity, r = -Infinity, d = -Infinity;
      for (const [x, y] of [[b[0], b[1]], [b[0] + b[2], b[1]], [b[0], b[1] + b[3]], [b[0] + b[2], b[1] + b[3]]]) {
        const px = m[0] * x + m[2] * y + m[4], py = m[1] * x + m[3] * y + m[5];
        l = Math.min(l, px); t = Math.min(t, py); r = Math.max(r, px); d = Math.max(d, py);
      }
      const w = Math.min(r, W) - Math.max(l, 0), h = Math.min(d, H) - Math.max(t, 0);
      return w > 0 && h > 0 ? w * h : 0;
    }

    // The canvas's transform: the given one, in the game canvas's pixels.
    setTransform(a, b, c, d, e, f) {
      const k = this.k;
      this.ctx.setTransform(a * k, b * k, c * k, d * k, e * k, f * k);
    }

    // The low-resolution canvas's size for the game's canvas, or null when
    // the screen has too few pixels per CSS pixel for it to gain anything.
    lowSize(W, H) {
      const cssW = this.motion ? this.canvas.clientWidth : 0;
      const density = cssW > 0 ? W / cssW : 1;
      if (density < MOTION_MIN_DENSITY) return null;
      return [Math.max(1, Math.round(W / density)), Math.max(1, Math.round(H / density))];
    }

    showMotion(on) {
      if (!this.motion || this.motionShown === on) return;
      this.motion.style.visibility = on ? "visible" : "hidden";
      this.motionShown = on;
    }

    // The frame, whole, on the low-resolution canvas, shown over the game's.
    drawLow(buf, size) {
      if (this.motion.width !== size[0] || this.motion.height !== size[1]) { this.motion.width = size[0]; this.motion.height = size[1]; }
      this.ctx = this.motionCtx;
      this.k = size[0] / this.canvas.width;
      this.compose(buf, 0, Infinity);
      this.showMotion(true);
      this.lastLow = buf.slice();
      this.lowFrames++;
    }

    // One frame's share of building the sharp picture under the
    // low-resolution one once a zoom stands: the bitmaps it lacks are
    // painted first (each rastered at once, so the time counted is the time
    // it costs), then its items are placed on the game's canvas in order, a
    // part a frame; the low-resolution canvas is hidden in the frame the
    // picture is whole. A picture that changes meanwhile starts anew, and the
    // low-resolution canvas is redrawn to show it.
    settleStep(buf) {
      const W = this.canvas.width, H = this.canvas.height, count = buf[5];
      let s = this.settle;
      if (!s || s.W !== W || s.H !== H || !sameItems(s.buf, buf)) {
        const restarts = s ? s.restarts + 1 : 0;
        const size = this.lowSize(W, H);
        if (restarts > SETTLE_RESTARTS || !size) {
          this.settle = null;
          this.ctx = this.main;
          this.k = 1;
          this.compose(buf, 0, Infinity);
          this.drewWhole = true;
          this.showMotion(false);
          return !this.incomplete;
        }
        if (!sameItems(this.lastLow, buf)) this.drawLow(buf, size);
        s = this.settle = { buf: buf.slice(), W, H, restarts, prepared: 0, row: 0 };
      }
      this.settleFrames++;
      const deadline = performance.now() + SETTLE_MS;
      this.ctx = this.main;
      this.k = 1;
      this.exact = true;
      this.deadline = deadline;
      while (s.prepared < count && performance.now() < deadline) s.prepared = this.prepare(buf, s.prepared);
      // A bitmap the cache let go of meanwhile is painted whole as it is placed.
      this.deadline = Infinity;
      // Then the picture is placed a band of rows a frame, each band with
      // every item clipped to it. The canvas rasters what is placed on it
      // only as the frame ends, out of the script's sight, so the bands are
      // a fixed share of the screen rather than timed.
      if (s.prepared >= count && s.row < H) {
        const rows = Math.min(H - s.row, Math.ceil(H / PLACE_BANDS));
        this.ctx.save();
        this.ctx.beginPath();
        this.ctx.rect(0, s.row, W, rows);
        this.ctx.clip();
        this.compose(buf, 0, Infinity);
        this.ctx.restore();
        s.row += rows;
      }
      this.exact = false;
      if (s.row < H) return false;
      this.settle = null;
      this.showMotion(false);
      return true;
    }

    // Paints the bitmap item i needs at its scale, if it has none; returns
    // the next item to look at.
    prepare(buf, i) {
      const at = HEADER + i * ITEM, kind = buf[at];
      if (kind === 0) {
        this.unready = false;
        this.itemBitmap(buf, at);
        return this.unready ? i : i + 1;
      }
      if (kind === 1 && buf[at + 18] > 0) {
        const close = Renderer.matchingEnd(buf, buf[5], i);
        this.groupBitmap(buf, i, close);
        return close + 1;
      }
      return i + 1;
    }

    // A bitmap at another scale to place instead of painting one now: while
    // the drawing's scale is on the move, and once this frame has painted
    // enough. The frame is then drawn again, sharp, when the drawing stands.
    standIn(prefix, bx, by) {
      if (this.exact) return null;
      // While the frame is drawn at low resolution, nothing is painted sharp
      // that has a stand-in: the sharp bitmaps are painted once the zoom stands.
      if (this.ctx !== this.main && this.nearest(prefix, bx, by)) { this.incomplete = true; return this.nearest(prefix, bx, by); }
      if (this.still(prefix, bx, by) && this.paintSpent < this.paintBudgetMs && this.paintedPx < this.paintBudgetPx) return null;
      const e = this.nearest(prefix, bx, by);
      if (e) this.incomplete = true;
      return e;
    }

    shapeBitmap(shapeId, textId, tint, kx, ky, bx, by) {
      const prefix = `${shapeId}|${textId}|${tint.join(",")}`;
      const key = `${prefix}|${bx}|${by}`;
      const hit = this.lookup(key);
      if (hit) return hit;
      if (this.exact) return this.paintInParts(key, shapeId, textId, tint, kx, ky);
      const stand = this.standIn(prefix, bx, by);
      if (stand) return stand;
      if (this.ctx !== this.main) {
        // A drawing first seen on the low-resolution canvas is painted at
        // that canvas's scale: a ninth of the pixels, and sharp enough there.
        const lx = Renderer.bucket(kx * this.k), ly = Renderer.bucket(ky * this.k);
        const low = `${prefix}|${lx}|${ly}`;
        this.incomplete = true;
        return this.lookup(low) || this.timedPaint(low, shapeId, textId, tint, Renderer.bucketScale(lx), Renderer.bucketScale(ly), true);
      }
      return this.timedPaint(key, shapeId, textId, tint, kx, ky);
    }

    // Paints the drawing's bitmap whole; `now` rasters it at once, on the
    // page's own thread, so its cost falls in this frame and no later one.
    timedPaint(key, shapeId, textId, tint, kx, ky, now = false) {
      const t0 = performance.now();
      const p = this.bitmapFrame(shapeId, textId, kx, ky);
      let e = { canvas: null };
      if (p) {
        const canvas = this.newCanvas(p.w, p.h);
        const ctx = canvas.getContext("2d", now ? { willReadFrequently: true } : undefined);
        ctx.setTransform(p.sx, 0, 0, p.sy, -p.ox, -p.oy);
        this.paintShape(ctx, shapeId, textId, tint);
        if (now) ctx.getImageData(0, 0, 1, 1);
        e = { canvas, w: p.w, h: p.h, x: p.ox / p.sx, y: p.oy / p.sy, dw: p.w / p.sx, dh: p.h / p.sy };
      }
      this.paintSpent += performance.now() - t0;
      return this.store(key, e);
    }

    // Where the drawing's bitmap at kx, ky pixels per unit lies: cropped to
    // its bounds plus a pixel of edge; null when it paints nothing.
    bitmapFrame(shapeId, textId, kx, ky) {
      const b = this.boundsOf(shapeId, textId);
      if (!b) return null;
      const x0 = Math.floor(b[0] * kx) - 1, y0 = Math.floor(b[1] * ky) - 1;
      let w = Math.ceil((b[0] + b[2]) * kx) + 1 - x0, h = Math.ceil((b[1] + b[3]) * ky) + 1 - y0;
      if (w <= 0 || h <= 0) return null;
      let sx = kx, sy = ky, ox = x0, oy = y0;
      if (w > MAX_BITMAP || h > MAX_BITMAP) {
        // A drawing zoomed past what a bitmap holds is drawn softer instead.
        const f = (MAX_BITMAP - 4) / Math.max(w, h);
        sx *= f; sy *= f;
        ox = Math.floor(b[0] * sx) - 1; oy = Math.floor(b[1] * sy) - 1;
        w = Math.ceil((b[0] + b[2]) * sx) + 1 - ox; h = Math.ceil((b[1] + b[3]) * sy) + 1 - oy;
      }
      return { w, h, sx, sy, ox, oy };
    }

    // While the sharp picture is built: the drawing's bitmap painted a band
    // of rows at a time, each rastered at once (a pixel read back), as many
    // as this.deadline leaves time for, judged by what the bands before cost.
    // Null, with this.unready set, until the bitmap is whole.
    paintInParts(key, shapeId, textId, tint, kx, ky) {
      let p = this.pending.get(key);
      if (!p) {
        p = this.bitmapFrame(shapeId, textId, kx, ky);
        if (!p) return this.store(key, { canvas: null });
        p.canvas = this.newCanvas(p.w, p.h);
        // Painted by the page itself, so that reading a pixel back costs
        // no copy out of the GPU and the time counted is the painting's.
        p.ctx = p.canvas.getContext("2d", { willReadFrequently: true });
        p.row = 0;
        this.pending.set(key, p);
      }
      const ctx = p.ctx;
      while (p.row < p.h) {
        const t0 = performance.now(), left = this.deadline - t0;
        if (left <= 0) { this.unready = true; return null; }
        const rows = Math.min(p.h - p.row, Math.max(8, Math.floor(left / (this.msPerPx * p.w))));
        ctx.setTransform(1, 0, 0, 1, 0, 0);
        ctx.save();
        ctx.beginPath();
        ctx.rect(0, p.row, p.w, rows);
        ctx.clip();
        ctx.setTransform(p.sx, 0, 0, p.sy, -p.ox, -p.oy);
        this.paintShape(ctx, shapeId, textId, tint);
        ctx.restore();
        ctx.getImageData(0, p.row, 1, 1);
        p.row += rows;
        const spent = performance.now() - t0;
        this.paintSpent += spent;
        this.msPerPx = Math.max(0.9 * this.msPerPx, spent / (rows * p.w), 1e-7);
      }
      this.pending.delete(key);
      return this.store(key, { canvas: p.canvas, w: p.w, h: p.h, x: p.ox / p.sx, y: p.oy / p.sy, dw: p.w / p.sx, dh: p.h / p.sy });
    }

    // ---- The frame --------------------------------------------------------------

    static bucket(scale) { return Math.ceil(Math.log2(scale) * BUCKETS_PER_OCTAVE - 1e-6); }
    static bucketScale(b) { return Math.pow(2, b / BUCKETS_PER_OCTAVE); }

    static matchingEnd(buf, count, begin) {
      let depth = 0;
      for (let i = begin; i < count; i++) {
        const k = buf[HEADER + i * ITEM];
        if (k === 1) depth++;
        else if (k === 2 && --depth === 0) return i;
      }
      return count;
    }

    // Draws the frame; returns false when it is to be drawn again in the
    // next one (a stand-in bitmap was used, or the sharp picture is not whole).
    draw(buf) {
      const t0 = performance.now();
      this.frame++;
      this.paintSpent = 0;
      this.paintedPx = 0;
      this.incomplete = false;
      const W = this.canvas.width, H = this.canvas.height;
      const sw = buf[0], sh = buf[1], count = buf[5];
      const scale = Math.min(W / sw, H / sh);
      const ox = Math.floor((W - sw * scale) / 2), oy = Math.floor((H - sh * scale) / 2);
      this.box = { scale, ox, oy, sw, sh };
      this.drewWhole = false;
      const lowBefore = this.lowFrames;
      this.zooming = this.movesNow(buf, count, W, H);
      const low = this.zooming ? this.lowSize(W, H) : null;
      let whole;
      if (low) {
        this.settle = null;
        this.pending.clear();
        this.drawLow(buf, low);
        whole = false;
      } else if (this.motionShown) {
        whole = this.settleStep(buf);
      } else {
        this.ctx = this.main;
        this.k = 1;
        this.compose(buf, 0, Infinity);
        this.drewWhole = true;
        whole = !this.incomplete;
      }
      if (!this.settle) this.trim();
      this.lastDrawMs = performance.now() - t0;
      // "sharp": the game's canvas redrawn whole; "low": the low-resolution
      // canvas redrawn; "part": a part of the sharp picture built.
      if (this.trace) this.trace.push({ at: t0, ms: this.lastDrawMs, how: this.drewWhole ? "sharp" : this.lowFrames > lowBefore ? "low" : "part", moved: this.movedArea / (W * H) });
      return whole;
    }

    // Draws the frame's items from `from` on onto this.ctx, the background
    // first when from is 0, until the deadline (performance.now()) passes;
    // returns the item it stopped before (the item count once all are drawn).
    compose(buf, from, deadline) {
      const ctx = this.ctx, count = buf[5];
      const { scale, ox, oy, sw, sh } = this.box;
      this.setTransform(1, 0, 0, 1, 0, 0);
      ctx.globalAlpha = 1;
      if (from === 0) {
        ctx.fillStyle = "#000";
        ctx.fillRect(0, 0, this.canvas.width, this.canvas.height);
      }
      if (!(scale > 0)) return count;
      const stageW = Math.round(sw * scale), stageH = Math.round(sh * scale);
      if (from === 0) {
        ctx.fillStyle = css([buf[2], buf[3], buf[4], 1]);
        ctx.fillRect(ox, oy, stageW, stageH);
      }
      // Whatever lies off the stage stays under the bars, as past a phone's screen edge.
      ctx.save();
      ctx.beginPath();
      ctx.rect(ox, oy, stageW, stageH);
      ctx.clip();
      this.identity = true;
      let i = from;
      for (; i < count; i++) {
        if (deadline !== Infinity && i > from && performance.now() >= deadline) break;
        const at = HEADER + i * ITEM, kind = buf[at];
        if (kind === 0) this.drawItem(buf, at);
        else if (kind === 1 && buf[at + 18] > 0) {
          const close = Renderer.matchingEnd(buf, count, i);
          this.drawGroup(buf, i, close);
          i = close;
        }
      }
      ctx.restore();
      return i;
    }

    screenOf(buf, at) {
      const { scale, ox, oy } = this.box;
      return [buf[at + 3] * scale, buf[at + 4] * scale, buf[at + 5] * scale, buf[at + 6] * scale,
              buf[at + 7] * scale + ox, buf[at + 8] * scale + oy];
    }

    drawItem(buf, at) {
      const m = this.screenOf(buf, at);
      const e = this.itemBitmap(buf, at, m);
      if (e && e.canvas) this.place(e, m, buf[at + 9]);
    }

    // The bitmap a drawing item is placed from, or null when it shows nothing.
    itemBitmap(buf, at, m = this.screenOf(buf, at)) {
      const shapeId = buf[at + 1], alpha = buf[at + 9];
      if (shapeId < 0 || alpha <= 0) return null;
      const sx = Math.hypot(m[0], m[1]), sy = Math.hypot(m[2], m[3]);
      if (sx < MIN_SCALE || sy < MIN_SCALE) return null;
      const bx = Renderer.bucket(sx), by = Renderer.bucket(sy);
      const tint = Array.prototype.slice.call(buf, at + 10, at + 18);
      return this.shapeBitmap(shapeId, buf[at + 2], tint, Renderer.bucketScale(bx), Renderer.bucketScale(by), bx, by);
    }

    // Puts a bitmap on the screen under the item's matrix. Most items are
    // only scaled and moved: those are placed by a destination rectangle
    // under the identity, which keeps the canvas's transform unchanged.
    place(e, m, alpha) {
      const ctx = this.ctx;
      ctx.globalAlpha = Math.min(1, alpha);
      if (m[1] === 0 && m[2] === 0 && m[0] > 0 && m[3] > 0) {
        if (!this.identity) { this.setTransform(1, 0, 0, 1, 0, 0); this.identity = true; }
        ctx.drawImage(e.canvas, m[0] * e.x + m[4], m[3] * e.y + m[5], m[0] * e.dw, m[3] * e.dh);
        return;
      }
      this.setTransform(m[0], m[1], m[2], m[3], m[4], m[5]);
      this.identity = false;
      ctx.drawImage(e.canvas, e.x, e.y, e.dw, e.dh);
    }

    // A glowing group: its contents painted in the group's own space onto one
    // layer, glowed, cached under everything that decides its pixels, and
    // placed like a drawing.
    drawGroup(buf, begin, close) {
      const at = HEADER + begin * ITEM;
      const m = this.screenOf(buf, at);
      const e = this.groupBitmap(buf, begin, close, m);
      if (e && e.canvas) this.place(e, m, buf[at + 9]);
    }

    // The glowed layer a group is placed from, or null when it shows nothing.
    groupBitmap(buf, begin, close, m = this.screenOf(buf, HEADER + begin * ITEM)) {
      const at = HEADER + begin * ITEM, alpha = buf[at + 9];
      if (alpha <= 0) return null;
      const sx = Math.hypot(m[0], m[1]), sy = Math.hypot(m[2], m[3]);
      if (sx < MIN_SCALE || sy < MIN_SCALE) return null;
      const bx = Renderer.bucket(sx), by = Renderer.bucket(sy);
      const kx = Renderer.bucketScale(bx), ky = Renderer.bucketScale(by);
      const toGroup = invert(buf, at);
      if (!toGroup) return null;
      const q = (v, unit) => Math.round(v * unit);
      let rest = `g${q(this.box.scale, 4096)}`;
      for (let i = begin; i < close; i++) {
        const a = HEADER + i * ITEM, kind = buf[a];
        rest += "|" + kind;
        if (kind === 2) continue;
        rest += "," + q(alpha > 0 ? buf[a + 9] / alpha : 0, 4096);
        if (kind === 1) { rest += "," + buf[a + 18] + ":" + buf[a + 19]; continue; }
        const rel = multiply(toGroup, buf, a);
        rest += `,${buf[a + 1]},${buf[a + 2]},${q(rel[0], 65536)},${q(rel[1], 65536)},${q(rel[2], 65536)},${q(rel[3], 65536)},${q(rel[4], 256)},${q(rel[5], 256)}`;
        for (let t = 10; t < 18; t++) rest += "," + q(buf[a + t], 4096);
      }
      const key = `${rest}|${bx}|${by}`;
      let e = this.lookup(key) || this.standIn(rest, bx, by);
      if (!e) {
        const t0 = performance.now();
        e = this.store(key, this.paintGroup(buf, begin, close, toGroup, kx, ky));
        this.paintSpent += performance.now() - t0;
      }
      return e;
    }

    paintGroup(buf, begin, close, toGroup, kx, ky) {
      const pxPerStage = this.box.scale;
      let l = Infinity, t = Infinity, r = -Infinity, b = -Infinity, pad = 1;
      for (let i = begin; i < close; i++) {
        const a = HEADER + i * ITEM, kind = buf[a];
        if (kind === 1) { pad += this.game.groupPadding(i, pxPerStage); continue; }
        if (kind !== 0 || buf[a + 1] < 0) continue;
        const sb = this.boundsOf(buf[a + 1], buf[a + 2]);
        if (!sb) continue;
        const rel = multiply(toGroup, buf, a);
        for (const [x, y] of [[sb[0], sb[1]], [sb[0] + sb[2], sb[1]], [sb[0], sb[1] + sb[3]], [sb[0] + sb[2], sb[1] + sb[3]]]) {
          const px = (rel[0] * x + rel[2] * y + rel[4]) * kx, py = (rel[1] * x + rel[3] * y + rel[5]) * ky;
          l = Math.min(l, px); t = Math.min(t, py); r = Math.max(r, px); b = Math.max(b, py);
        }
      }
      if (!(l <= r && t <= b)) return { canvas: null };
      const x0 = Math.floor(l) - pad, y0 = Math.floor(t) - pad;
      const w = Math.ceil(r) + pad - x0, h = Math.ceil(b) + pad - y0;
      if (w <= 0 || h <= 0 || w > MAX_BITMAP || h > MAX_BITMAP) return { canvas: null };
      const layer = { w, h, x0, y0, kx, ky, pxPerStage };
      const canvas = this.paintLayer(buf, begin, close, toGroup, layer);
      return { canvas, w, h, x: x0 / kx, y: y0 / ky, dw: w / kx, dh: h / ky };
    }

    // The items inside the group opened at `begin` on a new layer, with that
    // group's glows applied. Item alphas are taken relative to the group's.
    paintLayer(buf, begin, close, toGroup, layer) {
      const canvas = this.newCanvas(layer.w, layer.h);
      const ctx = canvas.getContext("2d", { willReadFrequently: true });
      const parentAlpha = buf[HEADER + begin * ITEM + 9];
      for (let i = begin + 1; i < close; i++) {
        const a = HEADER + i * ITEM, kind = buf[a];
        if (kind === 2) continue;
        const alpha = parentAlpha > 0 ? clamp01(buf[a + 9] / parentAlpha) : 0;
        if (kind === 1) {
          const end = Renderer.matchingEnd(buf, buf[5], i);
          const nested = this.paintLayer(buf, i, end, toGroup, layer);
          ctx.setTransform(1, 0, 0, 1, 0, 0);
          ctx.globalAlpha = alpha;
          ctx.drawImage(nested, 0, 0);
          i = end;
          continue;
        }
        if (buf[a + 1] < 0 || alpha <= 0) continue;
        const rel = multiply(toGroup, buf, a);
        const tint = Array.prototype.slice.call(buf, a + 10, a + 18);
        // A drawing fades as a whole, as its bitmap does outside a group.
        const target = alpha < 1 ? this.newCanvas(layer.w, layer.h).getContext("2d") : ctx;
        target.setTransform(rel[0] * layer.kx, rel[1] * layer.ky, rel[2] * layer.kx, rel[3] * layer.ky,
                            rel[4] * layer.kx - layer.x0, rel[5] * layer.ky - layer.y0);
        target.globalAlpha = 1;
        this.paintShape(target, buf[a + 1], buf[a + 2], tint);
        if (target !== ctx) {
          ctx.setTransform(1, 0, 0, 1, 0, 0);
          ctx.globalAlpha = alpha;
          ctx.drawImage(target.canvas, 0, 0);
        }
      }
      if (buf[HEADER + begin * ITEM + 18] > 0) {
        ctx.setTransform(1, 0, 0, 1, 0, 0);
        const img = ctx.getImageData(0, 0, layer.w, layer.h);
        this.game.applyGlows(begin, img, layer.pxPerStage);
        ctx.putImageData(img, 0, 0);
      }
      return canvas;
    }
  }

  // The inverse of the item's world matrix, or null when it is singular.
  function invert(buf, at) {
    const a = buf[at + 3], b = buf[at + 4], c = buf[at + 5], d = buf[at + 6], tx = buf[at + 7], ty = buf[at + 8];
    const det = a * d - b * c;
    if (!det) return null;
    return [d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det];
  }

  // m * (the item's world matrix): the item's units -> m's output.
  function multiply(m, buf, at) {
    const a = buf[at + 3], b = buf[at + 4], c = buf[at + 5], d = buf[at + 6], tx = buf[at + 7], ty = buf[at + 8];
    return [m[0] * a + m[2] * b, m[1] * a + m[3] * b, m[0] * c + m[2] * d, m[1] * c + m[3] * d,
            m[0] * tx + m[2] * ty + m[4], m[1] * tx + m[3] * ty + m[5]];
  }

  return { Renderer, fontMetrics };
})();
