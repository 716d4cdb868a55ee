// The taveru program as a function: parses the command line, loads the game's data, runs
// the frame loop headless or in a window, and answers with the exit code. Tests call it
// in-process with their own streams.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace taveru::app {

inline constexpr int exit_ok = 0;
inline constexpr int exit_bad_data = 1;  // content or assets break a rule
inline constexpr int exit_usage = 2;     // bad command line, replay or unreadable file

int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace taveru::app
