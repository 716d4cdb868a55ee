// Reads the episode files (content/episodes/ep*.toml) into a ContentTable and checks every
// rule on the way. All broken rules are collected, never just the first, so one run of
// --check-content tells a writer everything to fix.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "content/content_table.hpp"

namespace taveru::content {

// One broken rule: which file, which key in it, and what is wrong.
struct Violation {
  std::string file;  // the file's name (the folder's name for rules about the whole set)
  std::string key;   // e.g. "scene.211.pil_c", "episode", "line 7"
  std::string rule;
  // "file: key: rule", the line --check-content prints, with control characters and bytes
  // that are not UTF-8 written as \xNN and the file's name and the key cut to 80 characters.
  std::string to_string() const;
};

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
