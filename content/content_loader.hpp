// Reads the episode files (content/episodes/ep*.toml) into a ContentTable and checks every
// rule on the way. All broken rules are collected, never just the first, so one run of
// --check-content tells a writer everything to fix.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "content/content_table.hpp"
#include "engine/violation.hpp"

namespace taveru::content {

// 1 to episode_count.
std::vector<int> every_episode();

struct LoadOptions {
  // Episodes that exactly one file must give. The game needs all of them; a test fixture
  // names just the few episodes it holds.
  std::vector<int> required_episodes = every_episode();
};

struct LoadResult {
  ContentTable table;                 // every entry that broke no rule
  std::vector<Violation> violations;  // empty when the content is sound
  int files = 0;                      // episode files found and checked
};

// Loads and checks every ep*.toml in `episodes_dir`, in file-name order.
LoadResult load_episode_content(const std::filesystem::path& episodes_dir, const LoadOptions& options = {});

// Checks the bytes of one episode file named `file_name` (tools and fuzzing use it).
LoadResult load_episode_bytes(const std::string& file_name, const std::string& bytes);

}  // namespace taveru::content
