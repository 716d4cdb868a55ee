// Opening the files the game reads by name. Only a regular file is read at all, and it is
// opened without waiting, so a pipe with no writer, a device or a folder standing where a
// file should be is one clear answer instead of a run that hangs or reads forever.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace taveru {

// No file of the game's comes near this; anything larger is refused before it is held.
inline constexpr std::size_t max_read_bytes = 1024 * 1024;

// An open descriptor of the regular file `file` (close it when done); -1 with `error`
// saying why in a few words for anything else: missing, a folder, a pipe, a device.
int open_regular_file(const std::filesystem::path& file, std::string* error = nullptr);

// The whole regular file `file` when it holds at most `max_bytes`; nothing (with `error`)
// when it cannot be opened as above, cannot be read, or is larger. Never reads more than
// max_bytes + 1 bytes, however large the file.
std::optional<std::string> read_regular_file(const std::filesystem::path& file, std::size_t max_bytes = max_read_bytes,
                                             std::string* error = nullptr);

}  // namespace taveru
