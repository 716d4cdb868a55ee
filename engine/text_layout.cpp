// Text layout: "#" breaks, greedy word wrap at spaces, centring.
#include "engine/text_layout.hpp"

#include <vector>

namespace taveru {

namespace {

// Where a line begins a paragraph: at the text's start or just after a "#".
bool starts_paragraph(std::string_view text, std::size_t at) { return at == 0 || text[at - 1] == '#'; }

// Splits text[from, end) into lines no wider than `width`, `from` being where a line
// begins. A single word wider than the width stands on a line of its own rather than being cut.
void wrap_paragraph(FontMetrics& metrics, std::string_view font, std::string_view text, std::size_t from,
                    std::size_t end, double width, std::vector<LineBreaks::Line>& lines) {
  if (width <= 0) {
    lines.push_back({std::string(text.substr(from, end - from)), 0, from});
    return;
  }
  std::string line;
  std::size_t line_start = from;
  std::size_t pos = from;
  while (pos <= end) {
    std::size_t word_end = text.find(' ', pos);
    if (word_end == std::string_view::npos || word_end > end) word_end = end;
    const std::string_view word = text.substr(pos, word_end - pos);
    std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
    if (!line.empty() && metrics.text_width(font, candidate) > width) {
      lines.push_back({std::move(line), 0, line_start});
      line = std::string(word);
      line_start = pos;
    } else {
      if (line.empty()) line_start = pos;
      line = std::move(candidate);
    }
    pos = word_end + 1;
  }
  lines.push_back({std::move(line), 0, line_start});
}

// Breaks text[from, ...) into lines, `from` being where a line begins, and measures them.
void break_from(FontMetrics& metrics, std::string_view font, double wrap_width, std::string_view text,
                std::size_t from, LineBreaks& breaks) {
  const std::size_t first_new = breaks.lines.size();
  std::size_t start = from;
  while (start <= text.size()) {
    std::size_t end = text.find('#', start);
    if (end == std::string_view::npos) end = text.size();
    wrap_paragraph(metrics, font, text, start, end, wrap_width, breaks.lines);
    start = end + 1;
  }
  for (std::size_t i = first_new; i < breaks.lines.size(); ++i) {
    auto& line = breaks.lines[i];
    line.width = line.text.empty() ? 0 : metrics.text_width(font, line.text);
  }
}

}  // namespace

LineBreaks break_lines(FontMetrics& metrics, std::string_view font, double wrap_width, std::string_view text) {
  LineBreaks breaks;
  breaks.line_height = metrics.line_height(font);
  break_from(metrics, font, wrap_width, text, 0, breaks);
  return breaks;
}

LineBreaks extend_lines(FontMetrics& metrics, std::string_view font, double wrap_width, std::string_view text,
                        const LineBreaks& earlier, std::size_t earlier_size) {
  // The breaker decides each break by the word after it, so every line before the last one
  // stands as it was as long as the word that pushed the next line down is whole in the
  // earlier text. Only the last word may have been cut short; when it is the first word of
  // the last line, the line before is redone too (the longer word may not have fitted there).
  std::size_t redo = earlier.lines.empty() ? 0 : earlier.lines.size() - 1;
  if (redo > 0) {
    const std::size_t at = earlier.lines[redo].start;
    const bool whole = text.find_first_of(" #", at) < earlier_size;
    if (!starts_paragraph(text, at) && !whole) --redo;
  }
  LineBreaks breaks;
  breaks.line_height = earlier.line_height;
  breaks.lines.assign(earlier.lines.begin(), earlier.lines.begin() + static_cast<std::ptrdiff_t>(redo));
  break_from(metrics, font, wrap_width, text, redo < earlier.lines.size() ? earlier.lines[redo].start : 0, breaks);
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
