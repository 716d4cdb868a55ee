// The screen mirror's description, handed to reader.js.
#include "platform/web/web_reader.hpp"

#include <emscripten.h>

#include "mirror/description_json.hpp"
#include "mirror/screen_mirror.hpp"

// clang-format off
EM_JS(void, js_reader_update, (const char* json), {
  if (taveru.reader) taveru.reader.update(UTF8ToString(json));
});
// clang-format on

namespace taveru::web {

void WebReader::frame_drawn(const Game& game) {
  std::string json = mirror::to_json(mirror::describe_screen(game));
  if (json == last_) return;
  last_ = std::move(json);
  js_reader_update(last_.c_str());
}

}  // namespace taveru::web
