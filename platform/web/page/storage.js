// Storage and links.
// Status codes match web_services.cpp: 0 fine, 1 blocked, 3 full.
export const storage = {
  load(key) {
    try { return { status: 0, text: window.localStorage.getItem(key) || "" }; }
    catch (e) { return { status: 1 }; }
  },
  save(key, text) {
    try { window.localStorage.setItem(key, text); return 0; }
    catch (e) { return e && e.name === "QuotaExceededError" ? 3 : 1; }
  },
};

export function openLink(url) {
  window.open(url, "_blank", "noopener");
  return 1;
}
