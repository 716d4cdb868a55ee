// Service worker: keeps every file of this build, so a second visit plays with the network
// off. Each build has its own cache; older ones are dropped once this one is active.
"use strict";
importScripts("build_info.js");

const CACHE = "taveru-" + self.TAVERU_BUILD.version;
const FILES = ["./", ...self.TAVERU_BUILD.cached];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith("taveru-") && n !== CACHE).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()));
});

// Cache first: the build's files never change under one version.
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(
    caches.open(CACHE).then((cache) => cache.match(event.request, { ignoreSearch: true })
      .then((hit) => hit || fetch(event.request))));
});
