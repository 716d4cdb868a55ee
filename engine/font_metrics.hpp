// What the text layout needs to know about a font: how wide a run of text is and how tall
// a line is, in layout units. The SDL backend answers with real font metrics.
#pragma once

#include <string_view>

namespace taveru {

class FontMetrics {
 public:
  virtual ~FontMetrics() = default;
  // Width of `text` (UTF-8, no line breaks) in font `font`, in layout units.
  virtual double text_width(std::string_view font, std::string_view text) = 0;
  // Distance from one line's top to the next line's top in font `font`.
  virtual double line_height(std::string_view font) = 0;
  // What the answers for `font` depend on (its file and size, say), as a key: caches of
  // widths are keyed by it, so a font that could measure differently never shares one.
  // The default, the name itself, suits metrics whose answers for a name never change.
  // It holds no NUL, and the view stays valid as long as these metrics and `font` do.
  virtual std::string_view identity(std::string_view font) { return font; }
};

}  // namespace taveru
