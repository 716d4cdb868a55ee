// player.ini: the sound switch, read and written through the INI helpers.
#include "platform/player_choices.hpp"

#include <ostream>
#include <system_error>

#include "engine/ini_file.hpp"

namespace taveru {

// The match is exact, so "true" or "01" leaves the sound on, as does a missing section.
bool sound_muted_in(std::string_view ini_text) {
  const auto value = parse_ini(ini_text).get("sound", "muted");
  return value && *value == "1";
}

std::string with_sound_muted(std::string_view ini_text, bool muted) {
  return set_ini_value(ini_text, "sound", "muted", muted ? "1" : "0");
}

bool load_sound_muted(const std::filesystem::path& file, std::ostream& err) {
  std::error_code ec;
  // Only a definite "not there" returns quietly; if the check itself fails, the read below is
  // tried so that the problem gets reported.
  if (!std::filesystem::exists(file, ec) && !ec) return false;
  Violations problems;
  const auto text = read_file(file, problems);
  if (!text) {
    err << "SETTINGS: [" << file.string() << "] cannot be read (" << problems.back().rule << "); the sound stays on\n";
    return false;
  }
  return sound_muted_in(*text);
}

bool save_sound_muted(const std::filesystem::path& file, bool muted, std::ostream& err) {
  std::error_code ec;
  // Stays empty when there is no file yet, so the first save writes just the switch.
  std::string old;
  if (std::filesystem::exists(file, ec)) {
    Violations problems;
    const auto text = read_file(file, problems);
    if (!text) {
      err << "SETTINGS: [" << file.string() << "] cannot be read (" << problems.back().rule
          << "); the sound switch is not kept\n";
      // Leaves before writing: going on with empty old text would replace the player's other lines
      // with the switch alone.
      return false;
    }
    old = *text;
  }
  std::string why;
  if (!write_file_atomically(file, with_sound_muted(old, muted), &why)) {
    err << "SETTINGS: [" << file.string() << "] not written (" << why << "); the sound switch is not kept\n";
    return false;
  }
  return true;
}

}  // namespace taveru
