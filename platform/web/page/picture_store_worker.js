// Reads the bitmaps picture_store.js kept from Cache Storage and decodes them, off the
// page's thread, while the page starts the game; each goes back to the page on its own
// as { url, bitmap }, or { url, error } when it is gone or will not decode.
"use strict";

self.onmessage = async ({ data: { cache, urls } }) => {
  let kept = null;
  try { kept = await caches.open(cache); } catch (e) { /* answered below, one by one */ }
  await Promise.all(urls.map(async (url) => {
    try {
      const response = kept && (await kept.match(url));
      if (!response) throw new Error("not kept");
      const bitmap = await createImageBitmap(await response.blob());
      self.postMessage({ url, bitmap }, [bitmap]);
    } catch (e) {
      self.postMessage({ url, error: String(e && e.message ? e.message : e) });
    }
  }));
};
