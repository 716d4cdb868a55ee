// Text layout: "#" breaks, greedy word wrap at spaces, centring.
#include "engine/text_layout.hpp"

#include <utility>
#include <vector>

namespace taveru {

namespace {

// Where a line begins a paragraph: at the text's start or just after a "#".
bool starts_paragraph(std::string_view text, std::size_t at) { return at == 0 || text[at - 1] == '#'; }

// Where the line breaker stands in a paragraph: the line it is filling, where that line
// begins, and where the next word begins.
struct BreakState {
  std::string line;
  std::size_t line_start = 0;
  std::size_t pos = 0;
};

BreakState at_line_start(std::size_t at) { return {{}, at, at}; }

// Splits the paragraph ending at `end` into lines no wider than `width`, going on from
// `state`. A single word wider than the width stands on a line of its own rather than being cut.
void wrap_paragraph(FontMetrics& metrics, std::string_view font, std::string_view text, BreakState state,
                    std::size_t end, double width, std::vector<LineBreaks::Line>& lines) {
  if (width <= 0) {
    lines.push_back({std::string(text.substr(state.line_start, end - state.line_start)), 0, state.line_start});
    return;
  }
  std::string& line = state.line;
  for (std::size_t pos = state.pos; pos <= end;) {
    std::size_t word_end = text.find(' ', pos);
    if (word_end == std::string_view::npos || word_end > end) word_end = end;
    const std::string_view word = text.substr(pos, word_end - pos);
    std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
    if (!line.empty() && metrics.text_width(font, candidate) > width) {
      lines.push_back({std::move(line), 0, state.line_start});
      line = std::string(word);
      state.line_start = pos;
    } else {
      if (line.empty()) state.line_start = pos;
      line = std::move(candidate);
    }
    pos = word_end + 1;
  }
  lines.push_back({std::move(line), 0, state.line_start});
}

// Breaks the text into lines from `state` on, paragraph after paragraph, and measures them.
void break_from(FontMetrics& metrics, std::string_view font, double wrap_width, std::string_view text,
                BreakState state, LineBreaks& breaks) {
  const std::size_t first_new = breaks.lines.size();
  while (state.pos <= text.size()) {
    std::size_t end = text.find('#', state.pos);
    if (end == std::string_view::npos) end = text.size();
    wrap_paragraph(metrics, font, text, std::move(state), end, wrap_width, breaks.lines);
    state = at_line_start(end + 1);
  }
  for (std::size_t i = first_new; i < breaks.lines.size(); ++i) {
    auto& line = breaks.lines[i];
    line.width = line.text.empty() ? 0 : metrics.text_width(font, line.text);
  }
}

// Where breaking `text` can go on from `earlier` (laid out from the text's beginning), and
// how many of the earlier lines stand as they are. The breaker decides each break by the
// word after it, and every word but the earlier text's last is whole, so the earlier layout
// holds up to the last word: breaking goes on after the last line's last whole word. When
// the cut word is the first of its line and was pushed down from the line before, it goes on
// from the end of that line, which the longer word may fit after (a ligature can make a
// longer word narrower).
std::pair<BreakState, std::size_t> resume_point(std::string_view text, const LineBreaks& earlier) {
  if (earlier.lines.empty()) return {at_line_start(0), 0};
  const std::size_t last = earlier.lines.size() - 1;
  const LineBreaks::Line& line = earlier.lines[last];
  // The last line runs to the earlier text's end, so a space in it ends a whole word.
  if (const std::size_t space = line.text.rfind(' '); space != std::string::npos)
    return {{line.text.substr(0, space), line.start, line.start + space + 1}, last};
  if (last > 0 && !starts_paragraph(text, line.start)) {
    const LineBreaks::Line& before = earlier.lines[last - 1];
    // Right after the line before means the cut word was tried there; after a run of
    // spaces or a paragraph's leading space it began afresh.
    if (before.start + before.text.size() + 1 == line.start) return {{before.text, before.start, line.start}, last - 1};
  }
  return {at_line_start(line.start), last};
}

}  // namespace

LineBreaks break_lines(FontMetrics& metrics, std::string_view font, double wrap_width, std::string_view text) {
  LineBreaks breaks;
  breaks.line_height = metrics.line_height(font);
  break_from(metrics, font, wrap_width, text, at_line_start(0), breaks);
  return breaks;
}

LineBreaks extend_lines(FontMetrics& metrics, std::string_view font, double wrap_width, std::string_view text,
                        const LineBreaks& earlier) {
  auto [state, kept] = resume_point(text, earlier);
  LineBreaks breaks;
  breaks.line_height = earlier.line_height;
  breaks.lines.assign(earlier.lines.begin(), earlier.lines.begin() + static_cast<std::ptrdiff_t>(kept));
  break_from(metrics, font, wrap_width, text, std::move(state), breaks);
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
