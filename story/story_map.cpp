// Laying out an episode's map.
#include "story/story_map.hpp"

#include <algorithm>
#include <map>

#include "engine/utf8.hpp"
#include "story/episode_table.hpp"

namespace taveru::story {

namespace m = map_metrics;

bool overlap(const MapBox& a, const MapBox& b) {
  return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

namespace {

std::vector<std::string> split_words(const std::string& text) {
  std::vector<std::string> words;
  std::size_t start = 0;
  while (start < text.size()) {
    // A game text's "#" line breaks part words as spaces do.
    const std::size_t end = std::min(text.find_first_of(" #", start), text.size());
    if (end > start) words.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

// The codes a choice code's buttons lead to, A first.
std::vector<int> children_of(int code) {
  std::vector<int> out;
  if (code_kind(code) != CodeKind::choice) return out;
  for (int pick = 1; pick <= (offers_c(code) ? 3 : 2); ++pick)
    if (const auto next = apply_pick(code, depth(code), pick)) out.push_back(*next);
  return out;
}

// Row centres: endings take the rows in the order a reader follows the tree (A before B
// before C, depth first); a choice code sits midway between its first and last child.
double place_rows(int code, std::map<int, double>& y, int& next_row) {
  const std::vector<int> kids = children_of(code);
  if (kids.empty()) {
    y[code] = m::header + m::row / 2 + m::row * next_row++;
  } else {
    double first = 0, last = 0;
    for (std::size_t i = 0; i < kids.size(); ++i) {
      const double at = place_rows(kids[i], y, next_row);
      if (i == 0) first = at;
      last = at;
    }
    y[code] = (first + last) / 2;
  }
  return y[code];
}

const content::Slot label_slots[] = {content::Slot::pil_a, content::Slot::pil_b, content::Slot::pil_c};

}  // namespace

std::vector<std::string> wrap_words(const std::string& text, int max_chars, int max_lines) {
  std::vector<std::string> lines;
  bool cut = false;
  for (std::string word : split_words(text)) {
    while (utf8::length(word) > static_cast<std::size_t>(max_chars)) {  // a word wider than a line
      const std::string head(utf8::prefix(word, static_cast<std::size_t>(max_chars)));
      lines.push_back(head);
      word = word.substr(head.size());
    }
    if (!lines.empty() && utf8::length(lines.back()) + 1 + utf8::length(word) <= static_cast<std::size_t>(max_chars))
      lines.back() += " " + word;
    else
      lines.push_back(word);
  }
  if (lines.size() > static_cast<std::size_t>(max_lines)) {
    lines.resize(max_lines);
    cut = true;
  }
  if (cut) {
    std::string& last = lines.back();
    if (utf8::length(last) + 1 > static_cast<std::size_t>(max_chars))
      last = std::string(utf8::prefix(last, static_cast<std::size_t>(max_chars - 1)));
    while (last.ends_with(' ')) last.pop_back();
    last += "…";
  }
  return lines;
}

double text_width(const std::string& line, double size) {
  return static_cast<double>(utf8::length(line)) * size * m::char_em;
}

StoryMap lay_out_story_map(const content::ContentTable& table, int episode) {
  StoryMap map;
  map.episode = episode;
  std::map<int, double> row_y;
  int rows = 0;
  place_rows(0, row_y, rows);
  map.width = 2 * m::margin + 4 * m::box_w + 3 * m::gap;
  map.height = m::header + rows * m::row + m::margin;

  for (int code : all_codes) {
    MapNode node;
    node.code = code;
    node.kind = *code_kind(code);
    if (const std::string* text = table.find(episode, code, content::Slot::narration))
      node.words = wrap_words(*text, m::node_chars, m::node_lines);
    if (const auto schedule = schedule_for(episode, code); schedule && schedule->ending)
      node.closes_at = schedule->ending->frame;
    node.box = {m::margin + depth(code) * (m::box_w + m::gap), row_y.at(code) - m::box_h / 2, m::box_w, m::box_h};
    map.nodes.push_back(std::move(node));
  }

  const auto box_of = [&](int code) { return map.nodes[code_index(code)].box; };
  for (int code : all_codes) {
    const std::vector<int> kids = children_of(code);
    for (std::size_t i = 0; i < kids.size(); ++i) {
      const MapBox from = box_of(code), to = box_of(kids[i]);
      MapEdge edge;
      edge.from = code;
      edge.to = kids[i];
      const double y_from = from.y + from.h / 2, y_to = to.y + to.h / 2, x_trunk = from.right() + m::trunk;
      edge.path = {{from.right(), y_from}, {x_trunk, y_from}, {x_trunk, y_to}, {to.x, y_to}};
      if (const std::string* label = table.find(episode, code, label_slots[i])) {
        edge.label = wrap_words(*label, m::label_chars, m::label_lines);
        // Above the edge's last stretch, clear of the trunk and of the arrow head.
        double widest = 0;
        for (const auto& line : edge.label) widest = std::max(widest, text_width(line, m::label_font));
        const double h = static_cast<double>(edge.label.size()) * m::label_line_gap;
        edge.label_box = {x_trunk + 8, y_to - 4 - h, widest, h};
      }
      map.edges.push_back(std::move(edge));
    }
  }
  return map;
}

}  // namespace taveru::story
