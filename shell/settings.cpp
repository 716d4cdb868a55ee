// Settings file reader.
#include "shell/settings.hpp"

#include "engine/ini_file.hpp"
#include "engine/link_opener.hpp"
#include "engine/number_reading.hpp"
#include "engine/text_trim.hpp"

namespace taveru {

namespace {

// Builds the settings from the defaults, replacing only what the file supplies. load_settings
// fetches the text and parse_settings does the rest, so text from elsewhere can be parsed the same
// way. The link and the frame rate are checked; a bad one adds a problem and parsing goes on, so
// one call can report both.
std::vector<std::string> split_list(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  // The last item puts end at text.size(), so start becomes size + 1 and the loop stops. For "a,
  // ,b" the blank middle item is dropped, leaving a and b.
  while (start <= text.size()) {
    std::size_t end = text.find(',', start);
    if (end == std::string::npos) end = text.size();
    const std::string_view item = trim(std::string_view(text).substr(start, end - start));
    if (!item.empty()) out.emplace_back(item);
    start = end + 1;
  }
  return out;
}

}  // namespace

Settings load_settings(const std::filesystem::path& file, Violations& problems) {
  const auto text = read_file(file);
  // No text means plain defaults, with nothing added to problems.
  if (!text) return Settings{};
  return parse_settings(*text, file.filename().string(), problems);
}

Settings parse_settings(std::string_view text, const std::string& name, Violations& problems) {
  Settings settings;
  const IniDocument doc = parse_ini(text);
  if (auto v = doc.get("ads", "test_devices")) settings.test_devices = split_list(*v);
  // The three ad units are taken as written, without a check.
  if (auto v = doc.get("ads", "interstitial_unit")) settings.interstitial_unit = *v;
  if (auto v = doc.get("ads", "banner_unit")) settings.banner_unit = *v;
  if (auto v = doc.get("ads", "rewarded_unit")) settings.rewarded_unit = *v;
  if (auto v = doc.get("links", "promotion")) {
    // Checked here as well as when opened, so a bad link is named at start and the
    // promotion button keeps a working one.
    if (is_openable_link(*v))
      settings.promotion_link = *v;
    else
      problems.push_back(
          {name, "links.promotion", "must be an http(s), market:// or itms-apps:// link in printable ASCII"});
  }
  if (auto v = doc.get("game", "frames_per_second")) {
    const auto fps = whole_number(*v);
    // The missing number is tested first, so *fps is read only when there is one; 1 and 240 pass,
    // 0 and 241 do not.
    if (!fps || *fps < 1 || *fps > 240)
      problems.push_back({name, "game.frames_per_second", "must be a whole number from 1 to 240"});
    else
      settings.frames_per_second = *fps;
  }
  return settings;
}

}  // namespace taveru
