// Font metrics from the page's canvas, measured with the game's own TTF files loaded as
// font faces, so the text layout wraps and centres with the same fonts it is drawn with.
#pragma once

#include <string>

#include "engine/font_catalog.hpp"
#include "engine/font_metrics.hpp"

namespace taveru::web {

class WebFonts final : public FontMetrics {
 public:
  // Tells the page each font's face and size; the faces were loaded before the game started.
  explicit WebFonts(const FontCatalog& catalog);

  double text_width(std::string_view font, std::string_view text) override;
  double line_height(std::string_view font) override;
};

}  // namespace taveru::web
