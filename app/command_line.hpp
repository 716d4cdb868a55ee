// The command line of the taveru program: what tests and tools rely on.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/warp.hpp"

namespace taveru::app {

struct ScreenshotRequest {
  int frame = 0;
  std::filesystem::path file;
};

struct Options {
  bool headless = false;
  std::optional<std::filesystem::path> data_dir;
  std::optional<int> frames;
  std::optional<std::filesystem::path> replay;
  bool trace = false;
  std::vector<ScreenshotRequest> screenshots;
  bool dump_globals = false;
  bool dump_instances = false;
  std::optional<WarpTarget> warp;  // start in this scene instead of the menu
  bool check_content = false;
  bool dump_content = false;
  std::optional<std::filesystem::path> story_map;  // write the episodes' maps there and stop
  bool help = false;
};

// Parses the arguments after the program name; a text naming the problem on any error.
std::variant<Options, std::string> parse_command_line(const std::vector<std::string>& args);

// The --help text.
const char* usage();

}  // namespace taveru::app
