// Runs the whole program in-process, as a command line would, and keeps what it printed.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "app/runner.hpp"

namespace taveru::testing {

struct Outcome {
  int code;
  std::string out, err;
};

inline Outcome invoke(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int code = app::run(args, out, err);
  return {code, out.str(), err.str()};
}

// What a run printed, a line each.
inline std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

}  // namespace taveru::testing
