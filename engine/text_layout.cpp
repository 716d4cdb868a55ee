// Text layout: "#" breaks, greedy word wrap at spaces, centring.
#include "engine/text_layout.hpp"

#include <vector>

namespace taveru {

namespace {

// Splits one paragraph into lines no wider than `width`. A single word wider than the
// width stands on a line of its own rather than being cut.
std::vector<std::string> wrap_paragraph(FontMetrics& metrics, std::string_view font, std::string_view text,
                                        double width) {
  if (width <= 0) return {std::string(text)};
  std::vector<std::string> lines;
  std::string line;
  std::size_t pos = 0;
  while (pos <= text.size()) {
    std::size_t end = text.find(' ', pos);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view word = text.substr(pos, end - pos);
    std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
    if (!line.empty() && metrics.text_width(font, candidate) > width) {
      lines.push_back(std::move(line));
      line = std::string(word);
    } else {
      line = std::move(candidate);
    }
    pos = end + 1;
  }
  lines.push_back(std::move(line));
  return lines;
}

}  // namespace

LineBreaks break_lines(FontMetrics& metrics, std::string_view font, double wrap_width, std::string_view text) {
  LineBreaks breaks;
  breaks.line_height = metrics.line_height(font);
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('#', start);
    if (end == std::string_view::npos) end = text.size();
    for (auto& line : wrap_paragraph(metrics, font, text.substr(start, end - start), wrap_width)) {
      const double width = line.empty() ? 0 : metrics.text_width(font, line);
      breaks.lines.push_back({std::move(line), width});
    }
    start = end + 1;
  }
  return breaks;
}

TextCmd place_lines(const LineBreaks& breaks, const TextStyle& style, double x, double y) {
  TextCmd cmd{style.font, style.color, {}};
  cmd.lines.reserve(breaks.lines.size());
  double top = y;
  for (const auto& line : breaks.lines) {
    const double left = style.align == HAlign::center ? x - line.width / 2 : x;
    cmd.lines.push_back({line.text, left, top, line.width});
    top += breaks.line_height;
  }
  return cmd;
}

TextCmd layout_text(FontMetrics& metrics, const TextStyle& style, double x, double y, std::string_view text) {
  return place_lines(break_lines(metrics, style.font, style.wrap_width, text), style, x, y);
}

}  // namespace taveru
