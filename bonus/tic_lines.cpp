// Tic-tac-toe line strings.
#include "bonus/tic_lines.hpp"

namespace taveru::tic {

std::vector<std::string_view> lines_of(int cell) {
  // Row letter and column number of the cell, 0-based.
  const int row = cell / 3, column = cell % 3;
  std::vector<std::string_view> lines = {line_names[static_cast<std::size_t>(row)],
                                         line_names[static_cast<std::size_t>(3 + column)]};
  if (row == column) lines.push_back("g1");
  if (row + column == 2) lines.push_back("g2");
  return lines;
}

std::string& line(Globals& g, std::string_view name) {
  if (name == "d1") return g.d1;
  if (name == "d2") return g.d2;
  if (name == "d3") return g.d3;
  if (name == "t1") return g.t1;
  if (name == "t2") return g.t2;
  if (name == "t3") return g.t3;
  if (name == "g1") return g.g1;
  return g.g2;
}

void mark_lines(Globals& g, int cell, Mark mark) {
  for (std::string_view name : lines_of(cell)) {
    std::string& text = line(g, name);
    if (text.size() < 8) (text += name) += mark == Mark::cross ? 'x' : 'o';
  }
}

bool any_line_won(Globals& g) {
  for (std::string_view name : line_names) {
    const std::string& text = line(g, name);
    for (const char mark : {'x', 'o'}) {
      const std::string token = std::string(name) + mark;
      if (text == token + token + token) return true;
    }
  }
  return false;
}

void clear_lines(Globals& g) {
  for (std::string_view name : line_names) line(g, name).clear();
}

}  // namespace taveru::tic
