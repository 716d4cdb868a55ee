// `taveru --story-map DIR`: every episode's map and their index, written for writers.
#pragma once

#include <filesystem>
#include <iosfwd>

#include "content/content_table.hpp"

namespace taveru::app {

// Writes ep01.svg … ep15.svg and index.html into `dir`, creating it when missing; on
// success one line on `out` saying what was written. Returns the program's exit code: 2
// when `dir` cannot be a folder to write in, 1 when a file could not be written, each
// with one line on `err`.
int write_story_maps(const content::ContentTable& table, const std::filesystem::path& dir, std::ostream& out,
                     std::ostream& err);

}  // namespace taveru::app
