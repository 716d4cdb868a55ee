// A folder the program is to write into, given on the command line (--data-dir,
// --story-map): made when missing, then checked.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace taveru::app {

// Makes `dir` (and its parents) when missing. Nothing when it is a folder this program can
// write into; otherwise why not, in a few words.
std::optional<std::string> unusable_folder_reason(const std::filesystem::path& dir);

}  // namespace taveru::app
