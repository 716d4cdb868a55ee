// Service worker: keeps every file of this build, so a second visit plays with the network
// off. Each build has its own cache, filled only once every file of the build has come
// whole (the size and SHA-256 the build wrote in here); a build that does not is never
// installed, and the running build and its cache stay. A new build is active at once but
// reaches the player at the next start: a running page is never reloaded.
"use strict";
// The build's version and every file it keeps (by address: its size and SHA-256 as
// stored), written here by the build.
const BUILD = null;
importScripts("build_check.js");
if (!BUILD) throw new Error("sw.js is the page's source, not a build's");

const CACHE = "taveru-" + BUILD.version;
const check = self.taveruBuildCheck;

// A file of the build as the server has it now, never a copy the browser kept: "no-cache"
// asks the server, which may answer that the kept copy is still the file. A server that
// judges that by dates alone can be wrong after a deploy of older files, so a file that
// does not match is asked for once more, whole.
async function download(url, entry) {
  let why = "";
  for (const cache of ["no-cache", "reload"]) {
    const response = await fetch(url, { cache });
    if (!response.ok) throw new Error(url + ": " + response.status);
    const bytes = await response.arrayBuffer();
    why = await check.problem(url, bytes, entry);
    if (!why) return new Response(bytes, { headers: response.headers });
  }
  throw new Error(why);
}

self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    const files = Object.entries(BUILD.files);
    const responses = await Promise.all(files.map(([url, entry]) => download(url, entry)));
    const cache = await caches.open(CACHE);
    try {
      await Promise.all(files.map(([url], i) => cache.put(url, responses[i])));
    } catch (e) {
      await caches.delete(CACHE);  // a half-filled cache (storage full) is no build
      throw e;
    }
    await self.skipWaiting();
  })().catch((e) => {
    console.warn("OFFLINE: build " + BUILD.version + " not installed (" + e.message + ")");
    throw e;
  }));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith("taveru-") && n !== CACHE).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()));
});

// A file this build does not keep is asked of the server, never of the browser's own copies
// unless the page asked so; a navigation, or a request that says how to use them, goes as
// it came.
const fresh = (request) => request.mode === "navigate" || request.cache !== "default" ? request : new Request(request, { cache: "no-cache" });

// Cache first: the build's files never change under one version.
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(
    caches.open(CACHE).then((cache) => cache.match(event.request, { ignoreSearch: true })
      .then((hit) => hit || fetch(fresh(event.request)))));
});
