// Storage and links.
import { STORAGE_BLOCKED, STORAGE_FINE, STORAGE_FULL } from "./page_protocol.js";

export const storage = {
  load(key) {
    try { return { status: STORAGE_FINE, text: window.localStorage.getItem(key) || "" }; }
    catch (e) { return { status: STORAGE_BLOCKED }; }
  },
  save(key, text) {
    try { window.localStorage.setItem(key, text); return STORAGE_FINE; }
    catch (e) { return e && e.name === "QuotaExceededError" ? STORAGE_FULL : STORAGE_BLOCKED; }
  },
};

export function openLink(url) {
  window.open(url, "_blank", "noopener");
  return 1;
}
