// The game's settings: ad-service identifiers, test-device list, promotion link, frame rate.
// Read from assets/settings.ini; every value has a default, listed here and in the README.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/violation.hpp"

namespace taveru {

struct Settings {
  std::vector<std::string> test_devices = {"TEST-DEVICE-EMULATOR"};
  std::string interstitial_unit = "unit-interstitial-test";
  std::string banner_unit = "unit-banner-test";
  std::string rewarded_unit = "unit-rewarded-test";
  std::string promotion_link = "https://play.google.com/store/apps";
  int frames_per_second = 30;
};

// Reads the settings file over the defaults. A missing file keeps every default; a bad
// value keeps its default and is appended to `problems`.
Settings load_settings(const std::filesystem::path& file, Violations& problems);
// The same from the file's text; `name` is the file's name in the problems.
Settings parse_settings(std::string_view text, const std::string& name, Violations& problems);

}  // namespace taveru
