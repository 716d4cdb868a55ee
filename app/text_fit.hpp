// The bonus texts measured on their balloons with the real fonts and pictures, for
// --check-content.
#pragma once

#include <cstddef>
#include <ostream>

#include "app/game_data.hpp"

namespace taveru::app {

// Writes each bonus text that leaves its balloon as one line "file: key: rule"; answers
// how many.
std::size_t print_fit_violations(const GameData& data, std::ostream& out);

}  // namespace taveru::app
