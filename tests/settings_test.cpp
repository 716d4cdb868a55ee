// The settings file: every key, a good value taken, a bad one refused with its line and
// the default kept, and the shipped file read without a word.
#include "shell/settings.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "violation_lines.hpp"

namespace taveru {
namespace {

// Puts a bar before each item once there is text already, so PHONE-1 and PHONE-2 become
// "PHONE-1|PHONE-2" and an empty list becomes "".
std::string joined(const std::vector<std::string>& items) {
  std::string out;
  // The parentheses keep the item outside the choice; without them the first item would be
  // dropped, as it would belong to the "|" branch alone.
  for (const auto& item : items) out += (out.empty() ? "" : "|") + item;
  return out;
}

// A setting read back as text, so one table holds lists, texts and numbers.
using Field = std::function<std::string(const Settings&)>;
// Joined with bars, so a test row shows exactly where the comma list was split, that spaces around
// an item went and that empty items were left out.
const Field devices = [](const Settings& s) { return joined(s.test_devices); };
const Field interstitial = [](const Settings& s) { return s.interstitial_unit; };
const Field banner = [](const Settings& s) { return s.banner_unit; };
const Field rewarded = [](const Settings& s) { return s.rewarded_unit; };
const Field promotion = [](const Settings& s) { return s.promotion_link; };
const Field fps = [](const Settings& s) { return std::to_string(s.frames_per_second); };

// One row: the text of a whole settings file, the field to look at after parsing it, and what must
// come of it.
struct SettingCase {
  const char* text;
  Field field;
  // For a refused value this is the default, such as 30 for a frame rate of 241, while 240 is
  // still taken.
  std::string value;  // what the field holds afterwards
  std::string error;  // the one error line, "" for none
};

// The full line expected: the file name given to parse_settings, then section and key, then the
// rule broken. A change to the wording or the range must be made here too.
const std::string fps_error = "settings.ini: game.frames_per_second: must be a whole number from 1 to 240";
const std::string link_error =
    "settings.ini: links.promotion: must be an http(s), market:// or itms-apps:// link in printable ASCII";

TEST(Settings, EveryKeyTakesAGoodValueAndRefusesABadOne) {
  const SettingCase cases[] = {
      {"[ads]\ntest_devices = PHONE-1, PHONE-2 ,TABLET", devices, "PHONE-1|PHONE-2|TABLET", ""},
      {"[ads]\ntest_devices = , PHONE-1,,", devices, "PHONE-1", ""},
      {"[ads]\ntest_devices =", devices, "", ""},
      {"[ads]\ninterstitial_unit = ca-app-1/2", interstitial, "ca-app-1/2", ""},
      {"[ads]\nbanner_unit = ca-app-3/4", banner, "ca-app-3/4", ""},
      {"[ads]\nrewarded_unit = ca-app-5/6", rewarded, "ca-app-5/6", ""},
      {"[ads]\nbanner_unit = ca-app-3/4", interstitial, "unit-interstitial-test", ""},
      {"[links]\npromotion = market://details?id=com.example", promotion, "market://details?id=com.example", ""},
      {"[links]\npromotion = https://example.com/app", promotion, "https://example.com/app", ""},
      {"[links]\npromotion = javascript:alert(1)", promotion, "https://play.google.com/store/apps", link_error},
      {"[links]\npromotion = https://exa mple.com", promotion, "https://play.google.com/store/apps", link_error},
      {"[links]\npromotion =", promotion, "https://play.google.com/store/apps", link_error},
      {"[game]\nframes_per_second = 60", fps, "60", ""},
      {"[game]\nframes_per_second = 1", fps, "1", ""},
      {"[game]\nframes_per_second = 240", fps, "240", ""},
      {"[game]\nframes_per_second = 0", fps, "30", fps_error},
      {"[game]\nframes_per_second = 241", fps, "30", fps_error},
      {"[game]\nframes_per_second = -30", fps, "30", fps_error},
      {"[game]\nframes_per_second = 99999999999999999999", fps, "30", fps_error},
      {"[game]\nframes_per_second = 29.97", fps, "30", fps_error},
      {"[game]\nframes_per_second = 60fps", fps, "30", fps_error},
      {"[game]\nframes_per_second = +60", fps, "30", fps_error},
      {"[game]\nframes_per_second =", fps, "30", fps_error},
      {"[ads]\nframes_per_second = 60", fps, "30", ""},  // another section's key is not it
  };
  for (const auto& c : cases) {
    // Fresh for each row, so an error from one row cannot show up in the next.
    Violations problems;
    const Settings s = parse_settings(c.text, "settings.ini", problems);
    EXPECT_EQ(c.field(s), c.value) << c.text;
    // The whole list is compared, so a second error fails a row as surely as a missing one, and a
    // good value must leave the list empty.
    EXPECT_EQ(testing::lines_of(problems),
              c.error.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.error})
        << c.text;
  }
}

TEST(Settings, TheShippedFileAndAMissingOneGiveTheDefaults) {
  const Settings defaults;
  // The folder macro has to expand to a string literal, since it is joined to the file name at
  // compile time.
  for (const char* file : {TAVERU_SOURCE_ASSETS "/settings.ini", TAVERU_SOURCE_ASSETS "/no-such-settings.ini"}) {
    Violations problems;
    const Settings s = load_settings(file, problems);
    EXPECT_TRUE(problems.empty()) << file << ": " << joined(testing::lines_of(problems));
    // A new setting needs a reader in this list as well, or its default goes unchecked here.
    for (const Field& f : {devices, interstitial, banner, rewarded, promotion, fps})
      EXPECT_EQ(f(s), f(defaults)) << file;
  }
}

}  // namespace
}  // namespace taveru
