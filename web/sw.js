// The game's service worker: keeps one build of the game, every file of it
// (the page, the wasm, the libraries, every band and level file, the
// walkthrough pages and their pictures), for play with no network. The
// build's name and file list are written in below when the build is made
// (web/finish_build.py), so a new build is a new worker.
//
// A new build is fetched whole, straight from the network, into a cache of
// its own while the old one goes on serving, and takes over once it is all
// in; a page starts with the build that is in then. A page already running
// asks for its later files (libraries, bands, sounds) with its build's name
// (?build=NAME): they come from that build's cache, and once that is gone
// the answer is 410, on which the page starts again with the new build
// (web/page.js). So no page ever mixes the files of two builds.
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
    await self.skipWaiting();
  })());
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith("latchkey-") && name !== CACHE) await caches.delete(name);
  })());
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== "GET" || url.origin !== self.location.origin) return;
  event.respondWith((async () => {
    const build = url.searchParams.get("build");
    const name = build ? "latchkey-" + build : CACHE;
    if (build && build !== BUILD.version && !(await caches.has(name)))
      return new Response(`build ${build} is gone; this is ${BUILD.version}`, { status: 410 });
    // "index.html?ads=unsupported" is the page itself.
    const hit = await (await caches.open(name)).match(request, { ignoreSearch: true, ignoreVary: true });
    return hit || fetch(request);
  })());
});
