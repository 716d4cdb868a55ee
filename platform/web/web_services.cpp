// Browser services. Local storage answers through a small status code, so a full or blocked
// storage becomes one "why" and the progress store keeps the run's progress in memory.
#include "platform/web/web_services.hpp"

#include <emscripten.h>

#include <cstdlib>

#include "platform/web/page_protocol.hpp"

// clang-format off
EM_JS(void, js_play, (const char* name), { taveru.audio.play(UTF8ToString(name)); });
EM_JS(void, js_stop, (const char* name), { taveru.audio.stop(UTF8ToString(name)); });
EM_JS(void, js_stop_all, (), { taveru.audio.stopAll(); });
EM_JS(int, js_open_link, (const char* url), { return taveru.openLink(UTF8ToString(url)); });
// Answers a malloc'ed copy of the stored text's bytes with *size set ("" for none), or 0
// with *status set (a StorageStatus). The page's storage.js hands the text over as bytes,
// so that every code unit comes through (NUL, BOM, lone surrogates).
EM_JS(char*, js_storage_load, (const char* key, int* status, int* size), {
  const r = taveru.storage.load(UTF8ToString(key));
  HEAP32[status >> 2] = r.status;
  if (!r.bytes) return 0;
  const p = _malloc(r.bytes.length + 1);
  HEAPU8.set(r.bytes, p);
  HEAP32[size >> 2] = r.bytes.length;
  return p;
});
// Answers a StorageStatus: fine when saved.
EM_JS(int, js_storage_save, (const char* key, const char* text, int size), {
  return taveru.storage.save(UTF8ToString(key), HEAPU8.subarray(text, text + size));
});
// clang-format on

namespace taveru::web {

namespace {

std::string status_text(int status) {
  switch (static_cast<StorageStatus>(status)) {
    case StorageStatus::blocked:
      return "the page's local storage is blocked";
    case StorageStatus::full:
      return "the page's local storage is full";
    default:
      return "the page's local storage cannot be read";
  }
}

}  // namespace

void WebAudio::play(std::string_view sound) { js_play(std::string(sound).c_str()); }
void WebAudio::stop(std::string_view sound) { js_stop(std::string(sound).c_str()); }
void WebAudio::stop_all() { js_stop_all(); }

bool WebLinkOpener::open(std::string_view url) {
  if (!is_openable_link(url)) return false;
  return js_open_link(std::string(url).c_str()) != 0;
}

std::optional<std::string> WebStorage::load(Violations& problems) {
  int status = 0;
  int size = 0;
  char* text = js_storage_load(key_.c_str(), &status, &size);
  if (text == nullptr) {
    problems.push_back({where(), "", status_text(status)});
    return std::nullopt;
  }
  std::string copy(text, static_cast<std::size_t>(size));
  std::free(text);
  return copy;
}

bool WebStorage::save(std::string_view text, Violations& problems) {
  const int status = js_storage_save(key_.c_str(), text.data(), static_cast<int>(text.size()));
  if (status == static_cast<int>(StorageStatus::fine)) return true;
  problems.push_back({where(), "", status_text(status)});
  return false;
}

}  // namespace taveru::web
