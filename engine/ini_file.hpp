// INI files as pure functions on their text, plus the thin file I/O around them.
//
// Reading: `[section]` headers, `key=value` (or `key: value`) lines, comment lines starting
// with ';' or '#', and a ';' after white space starting a comment at the end of a line.
// Lines are read whole, whatever their length, and a NUL is just another byte. Writing
// changes one key's line and keeps every other line of the file exactly as it was.
// Files are replaced through a flushed temporary file and a rename, so a crash never
// leaves a half-written file behind.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/regular_file.hpp"
#include "engine/violation.hpp"

namespace taveru {

struct IniDocument {
  // The value of `key` in `section` ("" for keys before any header); the first one when a
  // key is repeated, as a reader going down the file meets it.
  std::optional<std::string> get(std::string_view section, std::string_view key) const;

  std::unordered_map<std::string, std::string> values;  // "section\nkey" -> value
};

// Reads INI text in one pass; lines that are neither headers nor keys are passed over.
IniDocument parse_ini(std::string_view text);

// `text` with `key` in `section` set to `value`. Only that key's line changes (the first
// one, the one parse_ini reads); a missing key is added at the end of its section, a
// missing section at the end of the text.
std::string set_ini_value(std::string_view text, std::string_view section, std::string_view key,
                          std::string_view value);

// Files larger than this are not read: no file of the game's comes near it.
inline constexpr std::size_t max_file_bytes = max_read_bytes;

// Reads a whole regular file of at most max_file_bytes; nothing for a folder, a device, a
// pipe, a larger file or an unreadable one, with why appended to `problems` (the file's
// path, and the rule in a few words: "is a directory").
std::optional<std::string> read_file(const std::filesystem::path& file, Violations& problems);
// The same, for a reader to whom a file that cannot be read is simply no text.
std::optional<std::string> read_file(const std::filesystem::path& file);
// Where a write to `file` lands: `file` itself, or when it is a symbolic link the file at
// the end of its links (which need not exist yet). Nothing, with `error`, for a link loop.
std::optional<std::filesystem::path> save_target(std::filesystem::path file, std::string* error = nullptr);
// Replaces `file` with `text` through a flushed temporary file and a rename. A link is
// followed and stays a link; the file keeps its mode; a file with no write permission, a
// folder, a pipe or a device at the target is refused and left as it is. The temporary
// ("<target>.tmp-<pid>") is always a new file: nothing planted at its name is followed.
bool write_file_atomically(const std::filesystem::path& file, std::string_view text, std::string* error = nullptr);
// The temporary files write_file_atomically makes for `file` whose process is gone: what a
// kill in the middle of a save leaves behind. Removes them and says how many there were.
int remove_stale_temporaries(const std::filesystem::path& file);

}  // namespace taveru
