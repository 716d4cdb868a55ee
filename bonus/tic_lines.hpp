// The rules of the tic-tac-toe board as plain data: which lines each cell feeds, how a mark
// is written into a line string ("d1x", "g2o"), and when a line is won.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "shell/globals.hpp"

namespace taveru::tic {

enum class Mark { cross = 1, nought = 2 };

// The nine cells by name, rows a, b, c and columns 1, 2, 3.
inline constexpr std::array<std::string_view, 9> cell_names = {"a11", "a22", "a33", "b1", "b2", "b3", "c1", "c2", "c3"};

// The eight line strings by name: rows d1..d3, columns t1..t3, diagonals g1 (a11-b2-c3)
// and g2 (a33-b2-c1).
inline constexpr std::array<std::string_view, 8> line_names = {"d1", "d2", "d3", "t1", "t2", "t3", "g1", "g2"};

// The lines a cell feeds, by the cell's index in cell_names.
std::vector<std::string_view> lines_of(int cell);

// The global text holding line `name`.
std::string& line(Globals& g, std::string_view name);

// Appends the mark's token to every line the cell feeds, each while it is shorter than 8
// characters (so a line takes three tokens and would refuse a fourth).
void mark_lines(Globals& g, int cell, Mark mark);

// Whether any line string is three equal tokens, e.g. "t2ot2ot2o".
bool any_line_won(Globals& g);

// Empties all eight line strings.
void clear_lines(Globals& g);

}  // namespace taveru::tic
