// The game's service worker: keeps one build of the game, every file of it
// (the page, the wasm, the libraries, every band and level file, the
// walkthrough pages and their pictures), for play with no network. The
// build's name and file list are written in below when the build is made
// (web/finish_build.py), so a new build is a new worker.
//
// A new build is fetched whole, straight from the network, into a cache of
// its own while the old one goes on serving; it takes over only when a page
// starting up asks it to (web/page.js), before that page runs any of the
// game, and the old cache is then dropped. So no page ever mixes the files
// of two builds.
"use strict";

/*BUILD*/
const CACHE = "latchkey-" + BUILD.version;
// The game's own files before the walkthrough pictures, a few at a time, so
// the offline copy is of use early and a slow line is not flooded.
const AT_ONCE = 3;

self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    const queue = BUILD.files.filter((f) => !f.startsWith("walkthrough/")).concat(BUILD.files.filter((f) => f.startsWith("walkthrough/")));
    const worker = async () => {
      while (queue.length) {
        const file = queue.shift();
        const response = await fetch(new Request(file, { cache: "no-cache" }));
        if (!response.ok) throw new Error(`${file}: HTTP ${response.status}`);
        await cache.put(file, response);
      }
    };
    await Promise.all(Array.from({ length: AT_ONCE }, worker));
  })());
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith("latchkey-") && name !== CACHE) await caches.delete(name);
  })());
});

self.addEventListener("message", (event) => {
  if (event.data === "take-over") self.skipWaiting();
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    // "index.html?ads=unsupported" is the page itself.
    const hit = await cache.match(request, { ignoreSearch: true, ignoreVary: true });
    if (hit) return hit;
    return fetch(request);
  })());
});
