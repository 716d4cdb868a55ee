// What every content file passes before the TOML parser sees it, episodes and bonus texts
// alike: it is a regular file, at most max_read_bytes, and nests no deeper than the
// game's own files need. A file that fails is one rule, and its texts are not read.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace taveru::content {

// A broken rule that stops a file before its texts: where (a key such as "file" or
// "line 7") and what is wrong.
struct FileRefusal {
  std::string key;
  std::string rule;
};

// The bytes of the content file at `path`, or why they cannot be read.
std::optional<std::string> read_content_file(const std::filesystem::path& path, FileRefusal& refusal);

// Why `bytes` must not reach the parser (too large, nested too deep); nothing when they may.
std::optional<FileRefusal> refuse_before_parsing(const std::string& bytes);

}  // namespace taveru::content
