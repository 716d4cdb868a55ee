// Reads the bonus games' texts (content/bonus/host.toml, chat.toml, number_lock.toml) and
// checks every rule on the way; all broken rules are collected, as for the episodes.
#pragma once

#include <filesystem>
#include <vector>

#include "content/bonus_texts.hpp"
#include "content/content_loader.hpp"

namespace taveru::content {

struct BonusLoadResult {
  BonusTexts texts;                   // every text that broke no rule; the rest stay empty
  std::vector<Violation> violations;  // empty when the texts are sound
  int files = 0;                      // bonus files found and read
  int text_count = 0;                 // texts that broke no rule: one --dump-content line each
};

// Loads and checks the three bonus files in `bonus_dir`.
BonusLoadResult load_bonus_content(const std::filesystem::path& bonus_dir);

// Checks the bytes of the one bonus file named `file_name` ("chat.toml"); tools and fuzzing.
BonusLoadResult load_bonus_bytes(const std::string& file_name, const std::string& bytes);

}  // namespace taveru::content
