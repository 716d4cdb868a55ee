// The map of one episode for its writers: the tree of scene codes laid out left to right,
// one column per pick, every ending on a row of its own so all thirteen fit one screen.
// Each node carries its narration's first words, each edge its choice label, each ending
// whether it wins and the frame at which its scene closes. Pure layout: drawing it is
// story_map_svg's job.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/choice_tree.hpp"
#include "content/content_table.hpp"

namespace taveru::story {

struct MapBox {
  double x = 0, y = 0, w = 0, h = 0;  // top-left corner and size, in map units (pixels)
  double right() const { return x + w; }
  double bottom() const { return y + h; }
};

bool overlap(const MapBox& a, const MapBox& b);

struct MapPoint {
  double x = 0, y = 0;
};

struct MapNode {
  int code = 0;
  CodeKind kind = CodeKind::choice;
  std::vector<std::string> words;  // the narration's first words, as drawn lines
  std::optional<int> closes_at;    // an ending's frame, counted from the scene's start
  MapBox box;
};

struct MapEdge {
  int from = 0, to = 0;
  std::vector<std::string> label;  // the choice label, as drawn lines; empty when missing
  std::vector<MapPoint> path;      // from the parent's right side to the child's left side
  MapBox label_box;                // where the label's lines are drawn (empty without one)
};

struct StoryMap {
  int episode = 0;
  double width = 0, height = 0;
  std::vector<MapNode> nodes;  // in the order of all_codes
  std::vector<MapEdge> edges;  // parent by parent, A before B before C
};

// Layout metrics, shared with the drawing so sizes and estimates agree.
namespace map_metrics {
inline constexpr double margin = 24;
inline constexpr double header = 84;  // title and legend
inline constexpr double row = 64;     // one ending per row
inline constexpr double box_w = 230, box_h = 54;
inline constexpr double gap = 200;   // between columns: trunk, label, arrow
inline constexpr double trunk = 22;  // from a box's right side to its children's trunk
inline constexpr double node_font = 12, label_font = 11, line_gap = 14, label_line_gap = 13;
// A generous width of one character of a sans-serif font, as a share of its size, so an
// estimated line is never shorter than the drawn one.
inline constexpr double char_em = 0.62;
inline constexpr int node_chars = 28, label_chars = 23;  // per line
inline constexpr int node_lines = 2, label_lines = 3;
// A full-HD screen less a browser's bars: the map must fit it unscaled.
inline constexpr double screen_w = 1900, screen_h = 980;
}  // namespace map_metrics

// Breaks `text` at spaces and "#" line breaks into at most `max_lines` lines of at most
// `max_chars` characters (code points); a word longer than a line is cut. When the text does not fit, the last
// line ends in "…" within the limit.
std::vector<std::string> wrap_words(const std::string& text, int max_chars, int max_lines);

// The estimated drawn width of a line at font size `size`.
double text_width(const std::string& line, double size);

// The map of `episode` (1 to 15) from `table`; texts the table lacks are left out.
StoryMap lay_out_story_map(const content::ContentTable& table, int episode);

}  // namespace taveru::story
