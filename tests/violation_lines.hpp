// The lines a list of problems prints, so a test compares exactly what a developer reads.
#pragma once

#include <string>
#include <vector>

#include "engine/violation.hpp"

namespace taveru::testing {

inline std::vector<std::string> lines_of(const Violations& problems) {
  std::vector<std::string> lines;
  for (const Violation& v : problems) lines.push_back(v.to_string());
  return lines;
}

}  // namespace taveru::testing
