// INI files as two pure functions, text -> document and document -> text, plus the thin
// file I/O around them. Writes go to a temporary file in the same folder that is flushed
// and renamed over the old file, so a crash never leaves a half-written file behind.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace taveru {

struct IniDocument {
  struct Section {
    std::string name;
    std::vector<std::pair<std::string, std::string>> entries;
  };
  std::vector<Section> sections;

  std::optional<std::string> get(std::string_view section, std::string_view key) const;
  void set(std::string_view section, std::string_view key, std::string value);
};

// Reads INI text; lines that are not sections or key=value pairs are skipped.
IniDocument parse_ini(std::string_view text);
// Writes a document back as INI text that parse_ini reads to the same document.
std::string format_ini(const IniDocument& doc);

// Reads a whole file; nothing (with `error` set) when it cannot be read as a file.
std::optional<std::string> read_file(const std::filesystem::path& file, std::string* error = nullptr);
// Replaces `file` with `text` through a flushed temporary file and a rename.
bool write_file_atomically(const std::filesystem::path& file, std::string_view text, std::string* error = nullptr);

}  // namespace taveru
