// Breaks a text into lines the way every text of the game is drawn: "#" is a line break,
// lines wrap at spaces when a wrap width is given (measured with the real font), and each
// line is centred on x (or starts at x), the first line's top at y.
#pragma once

#include <string>
#include <string_view>

#include "engine/color.hpp"
#include "engine/draw_list.hpp"
#include "engine/font_metrics.hpp"

namespace taveru {

enum class HAlign { left, center };

struct TextStyle {
  std::string font;
  Color color = colors::white;
  HAlign align = HAlign::center;
  double wrap_width = 0;  // 0: no wrapping, only "#" breaks lines
};

TextCmd layout_text(FontMetrics& metrics, const TextStyle& style, double x, double y, std::string_view text);

}  // namespace taveru
