// The player's own choices on this machine (sound on or off), kept in player.ini beside
// vn.ini in the user's data folder, never among the shipped assets:
//   [sound]
//   muted = 1
// Saving changes only that line and keeps the rest of the file as it was.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>

namespace taveru {

inline constexpr const char* player_choices_file_name = "player.ini";

// Whether `ini_text` says the sound is off; anything but "1" (or no line) is on.
bool sound_muted_in(std::string_view ini_text);
// `ini_text` with the sound switch set, every other line kept.
std::string with_sound_muted(std::string_view ini_text, bool muted);

// Reads the switch from `file`: on when the file is missing; on, after one line on `err`,
// when it cannot be read.
bool load_sound_muted(const std::filesystem::path& file, std::ostream& err);
// Writes the switch into `file`; false, after one line on `err`, when it cannot.
bool save_sound_muted(const std::filesystem::path& file, bool muted, std::ostream& err);

}  // namespace taveru
