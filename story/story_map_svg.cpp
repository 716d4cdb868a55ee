// SVG and HTML of the story maps.
#include "story/story_map_svg.hpp"

#include <cstdio>
#include <sstream>

#include "story/episode_table.hpp"

namespace taveru::story {

namespace m = map_metrics;

namespace {

// A number as SVG wants it: no trailing zeros, never in exponent form.
std::string num(double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.1f", v);
  std::string s = buffer;
  if (s.ends_with(".0")) s.resize(s.size() - 2);
  return s;
}

const char* kind_class(CodeKind kind) {
  switch (kind) {
    case CodeKind::winning:
      return "win";
    case CodeKind::losing:
      return "loss";
    case CodeKind::choice:
      break;
  }
  return "choice";
}

// One <text> of several lines, the first with its baseline at `y`.
void lines_text(std::ostream& out, const char* cls, double x, double y, double gap,
                const std::vector<std::string>& lines) {
  out << "<text class=\"" << cls << "\" x=\"" << num(x) << "\" y=\"" << num(y) << "\">";
  for (std::size_t i = 0; i < lines.size(); ++i)
    out << "<tspan x=\"" << num(x) << "\" dy=\"" << (i == 0 ? "0" : num(gap)) << "\">" << xml_escaped(lines[i])
        << "</tspan>";
  out << "</text>\n";
}

void draw_node(std::ostream& out, const MapNode& node, const content::ContentTable& table, int episode) {
  const MapBox& b = node.box;
  out << "<g class=\"node " << kind_class(node.kind) << "\" id=\"code-" << node.code << "\">";
  if (const std::string* text = table.find(episode, node.code, content::Slot::narration))
    out << "<title>" << xml_escaped(*text) << "</title>";
  out << "<rect x=\"" << num(b.x) << "\" y=\"" << num(b.y) << "\" width=\"" << num(b.w) << "\" height=\"" << num(b.h)
      << "\" rx=\"6\"/>\n";
  out << "<text class=\"code\" x=\"" << num(b.x + 10) << "\" y=\"" << num(b.y + 17) << "\">" << node.code << "</text>";
  if (node.closes_at) {
    out << "<text class=\"end\" x=\"" << num(b.right() - 10) << "\" y=\"" << num(b.y + 17) << "\">"
        << (node.kind == CodeKind::winning ? "win" : "loss") << " at frame " << *node.closes_at << "</text>";
  }
  out << '\n';
  lines_text(out, "words", b.x + 10, b.y + 33, m::line_gap, node.words);
  out << "</g>\n";
}

void draw_edge(std::ostream& out, const MapEdge& edge) {
  out << "<polyline class=\"edge\" points=\"";
  for (std::size_t i = 0; i < edge.path.size(); ++i)
    out << (i ? " " : "") << num(edge.path[i].x) << ',' << num(edge.path[i].y);
  out << "\" marker-end=\"url(#arrow)\"/>\n";
  if (edge.label.empty()) return;
  const MapBox& b = edge.label_box;
  // Baselines from the top line down; the last sits just above the edge.
  lines_text(out, "label", b.x, b.y + m::label_line_gap - 3, m::label_line_gap, edge.label);
}

void draw_legend(std::ostream& out, double y) {
  const struct {
    const char* cls;
    const char* says;
  } keys[] = {{"choice", "scene that ends in choices"}, {"win", "winning ending"}, {"loss", "losing ending"}};
  double x = m::margin;
  for (const auto& key : keys) {
    out << "<g class=\"node " << key.cls << "\"><rect x=\"" << num(x) << "\" y=\"" << num(y - 11) << "\" width=\"18\""
        << " height=\"14\" rx=\"3\"/></g><text class=\"legend\" x=\"" << num(x + 24) << "\" y=\"" << num(y) << "\">"
        << key.says << "</text>\n";
    x += 24 + text_width(key.says, 12) + 28;
  }
  out << "<text class=\"legend\" x=\"" << num(x) << "\" y=\"" << num(y) << "\">"
      << "each box: scene code, the narration's first words (hover for all of it); each arrow: the choice label"
      << "</text>\n";
}

const char* svg_style =
    "<style>\n"
    "text { font-family: 'DejaVu Sans', Verdana, sans-serif; fill: #222; }\n"
    ".title { font-size: 22px; font-weight: bold; }\n"
    ".legend { font-size: 12px; fill: #444; }\n"
    ".node rect { stroke-width: 1.5; }\n"
    ".choice rect { fill: #eef2f8; stroke: #66758c; }\n"
    ".win rect { fill: #d4f1dc; stroke: #1b8a3a; stroke-width: 3; }\n"
    ".loss rect { fill: #fbdcdc; stroke: #c42b2b; stroke-width: 3; }\n"
    ".code { font-size: 13px; font-weight: bold; }\n"
    ".end { font-size: 11px; font-weight: bold; text-anchor: end; }\n"
    ".win .end { fill: #1b8a3a; }\n"
    ".loss .end { fill: #c42b2b; }\n"
    ".words { font-size: 12px; }\n"
    ".edge { fill: none; stroke: #8d97a6; stroke-width: 1.5; }\n"
    ".label { font-size: 11px; fill: #1d3b66; }\n"
    "</style>\n";

// How many endings of each kind a map has.
std::string endings_summary(const StoryMap& map) {
  int wins = 0, losses = 0;
  for (const MapNode& n : map.nodes) {
    wins += n.kind == CodeKind::winning;
    losses += n.kind == CodeKind::losing;
  }
  return std::to_string(wins) + " winning and " + std::to_string(losses) + " losing endings";
}

}  // namespace

std::string xml_escaped(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&apos;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string story_map_file(int episode) {
  char name[16];
  std::snprintf(name, sizeof name, "ep%02d.svg", episode);
  return name;
}

std::string story_map_svg(const StoryMap& map, const content::ContentTable& table) {
  std::ostringstream out;
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << num(map.width) << "\" height=\"" << num(map.height)
      << "\" viewBox=\"0 0 " << num(map.width) << ' ' << num(map.height) << "\">\n"
      << svg_style
      << "<defs><marker id=\"arrow\" viewBox=\"0 0 10 10\" refX=\"10\" refY=\"5\" markerWidth=\"7\" markerHeight=\"7\""
      << " orient=\"auto\"><path d=\"M0,0 L10,5 L0,10 z\" fill=\"#8d97a6\"/></marker></defs>\n"
      << "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
  const auto scene = episode_scene(map.episode);
  out << "<text class=\"title\" x=\"" << num(m::margin) << "\" y=\"38\">Episode " << map.episode << " \u00b7 "
      << (scene ? std::string(*scene) : std::string("?")) << " \u00b7 " << endings_summary(map) << "</text>\n";
  draw_legend(out, 66);
  for (const MapEdge& edge : map.edges) draw_edge(out, edge);
  for (const MapNode& node : map.nodes) draw_node(out, node, table, map.episode);
  out << "</svg>\n";
  return out.str();
}

std::string story_map_index(const std::vector<StoryMap>& maps, const content::ContentTable& table) {
  std::ostringstream out;
  out << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>Story maps</title>\n"
      << "<style>\n"
      << "body { font-family: 'DejaVu Sans', Verdana, sans-serif; margin: 24px; color: #222; }\n"
      << "ul { list-style: none; padding: 0; display: flex; flex-wrap: wrap; gap: 20px; }\n"
      << "li { width: 400px; }\n"
      << "img { width: 400px; border: 1px solid #ccc; }\n"
      << "a { color: #1d3b66; text-decoration: none; }\n"
      << "</style>\n</head>\n<body>\n<h1>Story maps</h1>\n"
      << "<p>One picture per episode: the scene codes from 0 to the endings, green for a win, red for a loss.</p>\n"
      << "<ul>\n";
  for (const StoryMap& map : maps) {
    const std::string file = story_map_file(map.episode);
    const std::string* opening = table.find(map.episode, 0, content::Slot::narration);
    out << "<li><a href=\"" << file << "\"><img src=\"" << file << "\" alt=\"map of episode " << map.episode
        << "\"><br><b>Episode " << map.episode << "</b></a>";
    const auto first_words = opening ? wrap_words(*opening, 60, 1) : std::vector<std::string>{};
    if (!first_words.empty()) out << " \u2014 " << xml_escaped(first_words.front());
    out << "</li>\n";
  }
  out << "</ul>\n</body>\n</html>\n";
  return out.str();
}

}  // namespace taveru::story
