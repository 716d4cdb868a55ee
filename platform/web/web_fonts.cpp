// Canvas font metrics.
#include "platform/web/web_fonts.hpp"

#include <emscripten.h>

// clang-format off
EM_JS(void, js_define_font, (const char* name, const char* file, double size), {
  taveru.fonts.define(UTF8ToString(name), UTF8ToString(file), size);
});
EM_JS(double, js_text_width, (const char* font, const char* text), {
  return taveru.fonts.width(UTF8ToString(font), UTF8ToString(text));
});
EM_JS(double, js_line_height, (const char* font), { return taveru.fonts.lineHeight(UTF8ToString(font)); });
// clang-format on

namespace taveru::web {

WebFonts::WebFonts(const FontCatalog& catalog) {
  for (const FontDef& def : catalog.fonts)
    js_define_font(def.name.c_str(), def.file.filename().string().c_str(), def.size);
}

double WebFonts::text_width(std::string_view font, std::string_view text) {
  // The game's text layout remembers what it measured, so each run is asked for once.
  if (text.empty()) return 0;
  return js_text_width(std::string(font).c_str(), std::string(text).c_str());
}

double WebFonts::line_height(std::string_view font) { return js_line_height(std::string(font).c_str()); }

}  // namespace taveru::web
