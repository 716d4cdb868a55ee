// Storage and links. The progress crosses to the game as bytes (storage_text.js), so that
// every code unit of the stored text comes through (NUL, BOM, lone surrogates).
import { STORAGE_BLOCKED, STORAGE_FINE, STORAGE_FULL } from "./page_protocol.js";
import { fromBytes, toBytes } from "./storage_text.js";

export const storage = {
  // { status, bytes }; no bytes when the storage cannot be read.
  load(key) {
    let text;
    try { text = window.localStorage.getItem(key) || ""; }
    catch (e) { return { status: STORAGE_BLOCKED }; }
    return { status: STORAGE_FINE, bytes: toBytes(text) };
  },
  save(key, bytes) {
    try { window.localStorage.setItem(key, fromBytes(bytes)); return STORAGE_FINE; }
    catch (e) { return e && e.name === "QuotaExceededError" ? STORAGE_FULL : STORAGE_BLOCKED; }
  },
};

export function openLink(url) {
  window.open(url, "_blank", "noopener");
  return 1;
}
