// The frame's description, handed to reader.js.
#include "platform/web/web_reader.hpp"

#include <emscripten.h>

// clang-format off
EM_JS(void, js_reader_update, (const char* json), {
  if (taveru.reader) taveru.reader.update(UTF8ToString(json));
});
// clang-format on

namespace taveru::web {

void WebReader::frame_drawn(std::string description) {
  if (description == last_) return;
  last_ = std::move(description);
  js_reader_update(last_.c_str());
}

}  // namespace taveru::web
