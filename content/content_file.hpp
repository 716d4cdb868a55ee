// What every content file passes before the TOML parser sees it, episodes and bonus texts
// alike: it is a regular file, at most max_read_bytes, and nests no deeper than the
// game's own files need. A file that fails is one rule, and its texts are not read.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/violation.hpp"

namespace taveru::content {

// The bytes of the content file at `path`; nothing, with why appended to `problems` under
// the file's name, when they cannot be read.
std::optional<std::string> read_content_file(const std::filesystem::path& path, Violations& problems);

// Why `bytes`, the file `file`, must not reach the parser (too large, nested too deep);
// nothing when they may.
std::optional<Violation> refuse_before_parsing(const std::string& file, const std::string& bytes);

}  // namespace taveru::content
