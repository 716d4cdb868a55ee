// Breaks a text into lines the way every text of the game is drawn: "#" is a line break,
// lines wrap at spaces when a wrap width is given (measured with the real font), and each
// line is centred on x (or starts at x), the first line's top at y.
#pragma once

#include <string>
#include <string_view>
#include <vector>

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

// A text broken into lines but not yet placed: everything the layout had to measure.
struct LineBreaks {
  struct Line {
    std::string text;
    double width = 0;  // layout units
  };
  std::vector<Line> lines;
  double line_height = 0;
};

// Lays out `text` in `style` with its lines placed at (x, y). Measures every line it tries;
// the game draws through TextLayoutCache, which gives the same lines measured once.
TextCmd layout_text(FontMetrics& metrics, const TextStyle& style, double x, double y, std::string_view text);

// The two halves of layout_text: breaking (the measuring) and placing (plain arithmetic).
LineBreaks break_lines(FontMetrics& metrics, std::string_view font, double wrap_width, std::string_view text);
TextCmd place_lines(const LineBreaks& breaks, const TextStyle& style, double x, double y);

}  // namespace taveru
