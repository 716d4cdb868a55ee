// The golden replays: which frames of which replays are checked (tests/fixtures/golden/
// digests.txt) and how the game plays them to get each frame's digests. The desktop tests
// and the page's check program both run this code over the same files, so the desktop
// build and the WebAssembly build are held to the same values.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/game_data.hpp"

namespace taveru::testing {

// One row of digests.txt; `line` is where it stands in the file (0-based).
struct Checkpoint {
  std::size_t line = 0;
  std::string replay;
  int highscore = 0, frame = 0;
  std::string draw, trace;
};

// The rows of digests.txt, given as its lines; comments and blank lines are passed over.
std::vector<Checkpoint> read_checkpoints(const std::vector<std::string>& file_lines);

// Plays every replay the rows name, once per (replay, highscore), from launch on a vn.ini
// holding the highscore in a fresh folder from `fresh_folder`, with text measured by
// FixedMetrics, and fills in `rows` with the digests this build gives. Answers what went
// wrong (a replay that does not parse, a game that ends early, a replay error in the
// trace), or "" when every row was played.
std::string play_checkpoints(const app::GameData& data, const std::filesystem::path& golden_dir,
                             std::vector<Checkpoint>& rows, const std::function<std::filesystem::path()>& fresh_folder);

}  // namespace taveru::testing
