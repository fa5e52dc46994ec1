// The player's progress in the browser: the game's data folder (/data in the
// page's file system) kept in IndexedDB, one record per file, in the layout
// the game has always used there (database "/data", object store
// "FILE_DATA", records {timestamp, mode, contents} keyed by the file's
// path), so progress carries over from earlier builds.
//
// The game's own store (src/core/progress_store.*) judges what a file holds
// and mends it from its backup. What only the page can see is mended here:
// a database without its object store gets the store back, a database that
// cannot be opened is made anew, and a record that is not a file (a bare
// string, no timestamp, no contents) is moved aside to PATH.bad, so the game
// finds that file missing and recovers as it would from a lost file. Every
// such repair is one console warning and one entry in `report`, which the
// page turns into a notice on screen. A failed write opens the database
// again (making the store anew when it is gone) and writes every file once
// more; only when that fails too is the progress kept for this run only.
"use strict";

const LKStore = (() => {
  const DB_NAME = "/data", STORE = "FILE_DATA";
  const TYPE_MASK = 0o170000, DIR = 0o040000;

  const settle = (req) => new Promise((resolve, reject) => {
    req.onsuccess = () => resolve(req.result);
    req.onerror = () => reject(req.error || new Error("IndexedDB request failed"));
  });
  const finished = (tx) => new Promise((resolve, reject) => {
    tx.oncomplete = () => resolve();
    tx.onerror = () => reject(tx.error || new Error("IndexedDB transaction failed"));
    tx.onabort = () => reject(tx.error || new Error("IndexedDB transaction aborted"));
  });
  const message = (e) => (e && (e.message || e.name)) || String(e);

  // Opens the database at `version` (its own when undefined), making the
  // object store and its index when an upgrade runs.
  function openAt(version) {
    return new Promise((resolve, reject) => {
      let req;
      try {
        req = version === undefined ? indexedDB.open(DB_NAME) : indexedDB.open(DB_NAME, version);
      } catch (e) {
        reject(e);
        return;
      }
      req.onupgradeneeded = () => {
        const db = req.result;
        const store = db.objectStoreNames.contains(STORE) ? req.transaction.objectStore(STORE) : db.createObjectStore(STORE);
        if (!store.indexNames.contains("timestamp")) store.createIndex("timestamp", "timestamp", { unique: false });
      };
      req.onsuccess = () => resolve(req.result);
      req.onerror = () => reject(req.error || new Error("cannot open the database"));
    });
  }

  // What is wrong with a record, or "" for a good file or folder.
  function recordProblem(v) {
    if (v === null || v === undefined) return "is empty";
    if (typeof v === "string") return "is a bare string, not a file";
    if (typeof v !== "object") return `is a ${typeof v}, not a file`;
    const t = v.timestamp;
    if (!(t instanceof Date && !isNaN(t.getTime())) && !(typeof t === "number" && isFinite(t))) return "has no timestamp";
    if (typeof v.mode === "number" && (v.mode & TYPE_MASK) === DIR) return "";
    if (!ArrayBuffer.isView(v.contents) && !(v.contents instanceof ArrayBuffer)) return "has no contents";
    return "";
  }

  class Store {
    // `fs` is the page's file system (Emscripten's FS), `root` the folder kept.
    constructor(fs, root, warn) {
      this.fs = fs;
      this.root = root;
      this.warn = warn;
      this.db = null;
      this.synced = new Map();  // path -> mtime of the copy in IndexedDB
      this.memoryOnly = false;
      // What was mended on opening: {damaged: [{path, why}], storeMade, dbMade, unreadable}
      this.report = { damaged: [], storeMade: false, dbMade: false, unreadable: false };
      this.saving = null;
      this.saveAgain = false;
      this.onSaveFailed = null;  // called once per run when a save cannot land
      this.saveFailedTold = false;
    }

    // Opens the database, giving it back its object store if it lost it.
    async connect() {
      let db = await openAt(undefined);
      if (!db.objectStoreNames.contains(STORE)) {
        const version = db.version;
        db.close();
        db = await openAt(version + 1);
        this.report.storeMade = true;
        this.warn(`progress: the saved progress had lost its object store ${STORE}; made anew, so saves land again`);
      }
      // Another tab (or a newer build) upgrading the database: let it, and
      // open again at the next save.
      db.onversionchange = () => { db.close(); if (this.db === db) this.db = null; };
      this.db = db;
      return db;
    }

    // Reads every saved file into the folder. Never throws: what cannot be
    // read is reported and play starts without it.
    async load() {
      try {
        await this.connect();
      } catch (first) {
        this.warn(`progress: the saved progress cannot be opened (${message(first)}); trying once more`);
        try {
          await this.connect();
        } catch (e) {
          return this.makeAnew(e);
        }
      }
      return this.readAll();
    }

    // A database that cannot be opened twice in a row holds nothing this game
    // can read: it is deleted and made anew, so the next save lands.
    async makeAnew(e) {
      this.warn(`progress: the saved progress cannot be opened (${message(e)}); it is made anew and play starts from room 1`);
      this.report.dbMade = true;
      try {
        await settle(indexedDB.deleteDatabase(DB_NAME));
        await this.connect();
      } catch (e2) {
        this.report.unreadable = true;
        this.memoryOnly = true;
        this.warn(`progress: this browser keeps no progress (${message(e2)}); this run's progress is kept for this run only`);
      }
      return this.report;
    }

    async readAll() {
      let keys = [], values = [];
      try {
        const store = this.db.transaction(STORE, "readonly").objectStore(STORE);
        [keys, values] = await Promise.all([settle(store.getAllKeys()), settle(store.getAll())]);
      } catch (e) {
        this.report.unreadable = true;
        this.warn(`progress: the saved progress cannot be read (${message(e)}); play starts from room 1`);
      }
      const aside = [];
      keys.forEach((key, i) => {
        if (typeof key !== "string" || !key.startsWith(this.root + "/") || key.endsWith(".bad")) return;
        const v = values[i];
        const why = recordProblem(v);
        if (why) {
          this.report.damaged.push({ path: key, why });
          this.warn(`progress: the saved record ${key} ${why}; moved aside to ${key}.bad`);
          aside.push([key, v]);
          return;
        }
        try {
          if ((v.mode & TYPE_MASK) === DIR) {
            this.fs.mkdirTree(key);
            return;
          }
          this.fs.mkdirTree(key.substring(0, key.lastIndexOf("/")));
          const bytes = ArrayBuffer.isView(v.contents)
            ? new Uint8Array(v.contents.buffer, v.contents.byteOffset, v.contents.byteLength) : new Uint8Array(v.contents);
          this.fs.writeFile(key, bytes);
          const t = v.timestamp instanceof Date ? v.timestamp.getTime() : v.timestamp;
          this.fs.utime(key, t, t);
          this.synced.set(key, this.fs.stat(key).mtime.getTime());
        } catch (e) {
          this.report.damaged.push({ path: key, why: `cannot be written back (${message(e)})` });
          this.warn(`progress: the saved file ${key} cannot be written back (${message(e)}); play goes on without it`);
        }
      });
      if (aside.length) {
        try {
          const tx = this.db.transaction(STORE, "readwrite");
          const store = tx.objectStore(STORE);
          for (const [key, v] of aside) {
            store.put(v, key + ".bad");
            store.delete(key);
          }
          await finished(tx);
        } catch (e) {
          this.warn(`progress: the damaged records could not be moved aside (${message(e)}); the next save replaces them`);
        }
      }
      return this.report;
    }

    // Every file of the folder: path -> stat.
    files() {
      const out = new Map();
      const walk = (dir) => {
        let names = [];
        try { names = this.fs.readdir(dir); } catch (e) { return; }
        for (const name of names) {
          if (name === "." || name === "..") continue;
          const p = dir + "/" + name;
          const st = this.fs.stat(p);
          if (this.fs.isDir(st.mode)) walk(p);
          else if (this.fs.isFile(st.mode)) out.set(p, st);
        }
      };
      walk(this.root);
      return out;
    }

    async write(files, all) {
      if (!this.db) await this.connect();
      const tx = this.db.transaction(STORE, "readwrite");
      const store = tx.objectStore(STORE);
      const written = new Map();
      for (const [p, st] of files) {
        const mtime = st.mtime.getTime();
        if (!all && this.synced.get(p) === mtime) continue;
        store.put({ timestamp: new Date(mtime), mode: st.mode, contents: this.fs.readFile(p) }, p);
        written.set(p, mtime);
      }
      const gone = [...this.synced.keys()].filter((p) => !files.has(p));
      for (const p of gone) store.delete(p);
      await finished(tx);
      for (const [p, mtime] of written) this.synced.set(p, mtime);
      for (const p of gone) this.synced.delete(p);
    }

    // Copies what changed in the folder to IndexedDB; one copy at a time,
    // and one more after it when asked meanwhile. Resolves to whether it landed.
    save() {
      if (this.memoryOnly) return Promise.resolve(false);
      if (this.saving) {
        this.saveAgain = true;
        return this.saving;
      }
      this.saving = (async () => {
        let ok = true;
        do {
          this.saveAgain = false;
          ok = await this.saveOnce();
        } while (this.saveAgain);
        this.saving = null;
        return ok;
      })();
      return this.saving;
    }

    async saveOnce() {
      const files = this.files();
      try {
        await this.write(files, false);
        return true;
      } catch (e) {
        this.warn(`progress: could not be saved (${message(e)}); the database is opened anew and the save tried again`);
      }
      try {
        if (this.db) this.db.close();
        this.db = null;
        await this.connect();
        await this.write(files, true);  // the store may be new and empty: every file again
        return true;
      } catch (e) {
        this.warn(`progress: could not be saved again (${message(e)}); it is kept for this run only`);
        if (!this.saveFailedTold && this.onSaveFailed) {
          this.saveFailedTold = true;
          this.onSaveFailed();
        }
        return false;
      }
    }
  }

  return { Store, recordProblem };
})();
