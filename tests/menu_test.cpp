// The title and main menu: the start wait and tap rules, the entry rule, the back key.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/ini_file.hpp"
#include "shell/menu_controller.hpp"
#include "story_test_support.hpp"

namespace taveru::testing {
namespace {

// Runs the menu with presses at the given frames (each released on the next frame) until
// frame `until`; answers the frame at whose end chapter select was requested, or 0.
int run_menu(GameHarness& h, const std::vector<int>& presses, int until) {
  std::vector<int> releases;
  for (int p : presses) releases.push_back(p + 1);
  while (h.game->frame() < until) {
    const int next = h.game->frame() + 1;
    FrameInput in;
    if (std::find(presses.begin(), presses.end(), next) != presses.end()) in = press(700, 500);
    if (std::find(releases.begin(), releases.end(), next) != releases.end()) in = release(700, 500);
    h.step(1, in);
    if (h.game->scene_name() == "r_level") return next;
  }
  return 0;
}

TEST(Menu, TapRules) {
  struct Case {
    const char* name;
    std::vector<int> presses;
    int entry_frame;  // frame whose end opens chapter select
  };
  const Case cases[] = {
      {"one tap after the wait", {101}, 151},
      {"a tap during the wait is only a click", {50}, 0},
      {"two taps during the wait cut it short", {10, 20, 32}, 82},     // ready 10 frames after the second release
      {"one tap in the wait, then the accepted one", {10, 101}, 151},  // its release resets, the sequence runs on
      {"a re-accepted tap re-arms the sequence", {101, 104, 120}, 170},
  };
  for (const auto& c : cases) {
    TempDir dir;
    GameHarness h(dir.path());
    EXPECT_EQ(run_menu(h, c.presses, 260), c.entry_frame) << c.name;
  }
}

TEST(Menu, ReAcceptedSequenceMovesTheEarlyPairsAgain) {
  TempDir dir;
  GameHarness h(dir.path());
  const double title_x = h.game->first("o_judul")->x;
  const double mama_x = h.game->first("o_mama")->x;
  const double putri_x = h.game->first("omw_putri")->x;
  run_menu(h, {101, 104, 120}, 169);
  EXPECT_DOUBLE_EQ(h.game->first("o_judul")->x, title_x + 2400);    // timer 1 fired at 106 and 125
  EXPECT_DOUBLE_EQ(h.game->first("omw_putri")->x, putri_x + 2400);  // timer 3 at 116 and 135
  EXPECT_DOUBLE_EQ(h.game->first("o_mama")->x, mama_x + 1200);      // timer 4 re-armed before it fired
}

TEST(Menu, EntryRuleOnProgress) {
  struct Case {
    const char* saved;
    bool enters;
    double high, skor;
  };
  const Case cases[] = {
      {"", true, 1, 1},  // first run bump, nothing saved
      {"[score]\nhighscore=7\n", true, 7, 7},
      {"[score]\nhighscore=20\n", true, 20, 20},
      {"[score]\nhighscore=21\n", false, 21, 21},
      {"[score]\nhighscore=2.5\n", false, 2.5, 2.5},
  };
  for (const auto& c : cases) {
    TempDir dir;
    std::ofstream(dir.path() / "vn.ini") << c.saved;
    GameHarness h(dir.path());
    EXPECT_EQ(run_menu(h, {101}, 200) != 0, c.enters) << c.saved;
    EXPECT_EQ(h.g().highN, c.high) << c.saved;
    EXPECT_EQ(h.g().skorN, c.skor) << c.saved;
    if (std::string(c.saved).empty()) {
      EXPECT_EQ(read_file(dir.path() / "vn.ini"), "");
    }
  }
}

TEST(Menu, BackKeyClosesFromFrame20AndResetsOnEveryEntry) {
  TempDir dir;
  GameHarness early(dir.path());
  early.step(14);
  early.step(1, key(KeyEvent::back_up));  // frame 15: too early
  early.step(40);
  EXPECT_TRUE(early.game->running());
  GameHarness late(dir.path());
  late.step(24);
  late.step(1, key(KeyEvent::back_up));  // frame 25
  late.step(9);
  EXPECT_TRUE(late.game->running());
  late.step(1);  // frame 35
  EXPECT_FALSE(late.game->running());

  GameHarness reset(dir.path());
  reset.g().nomor = 7;
  reset.g().level_3 = 1;
  reset.g().jawaban_2 = 4;
  reset.g().petunjuk = 1;
  reset.game->goto_scene("r_menu");
  reset.step(1);
  EXPECT_EQ(reset.g().nomor, 0);
  EXPECT_EQ(reset.g().level_3, 0);
  EXPECT_TRUE(reset.g().jawaban_2 == std::string_view(""));
  EXPECT_FALSE(reset.g().jawaban_2 == 0);  // the empty text is not the number 0
  EXPECT_EQ(reset.g().petunjuk, 0);
}

TEST(Menu, AdSetUpOnEveryEntryAndATapOnTheTitleOpensNoLink) {
  TempDir dir;
  GameHarness h(dir.path());
  const std::vector<AdCall> desktop = {{"test-devices", "TEST-DEVICE-EMULATOR"}, {"banner", "top"}};
  EXPECT_EQ(h.ads.calls(), desktop);
  // The promotion button stands on chapter select: a tap on the title where it might be
  // only runs the start sequence.
  EXPECT_EQ(h.game->count("opromosi"), 0u);
  h.step(100);
  h.step(1, press(940, 100));
  h.step(1, release(940, 100));
  EXPECT_TRUE(h.run_until_scene("r_level", 60));
  EXPECT_TRUE(h.links.opened().empty());
}

}  // namespace
}  // namespace taveru::testing

namespace taveru::testing {
namespace {

TEST(SceneRegistry, EveryOneOfTheThirtyScenesCanBeEntered) {
  const auto names = real_game_data().scenes.names();
  ASSERT_EQ(names.size(), 30u);
  for (const auto& name : names) {
    TempDir dir;
    GameHarness h(dir.path());
    h.g().nomor = 3;  // an episode in progress, for the scenes that read it
    h.game->goto_scene(name);
    h.step(3);
    EXPECT_TRUE(h.game->running()) << name;
    EXPECT_EQ(h.game->count("o_save_score"), 1u) << name;  // the store lives through every switch
  }
}

}  // namespace
}  // namespace taveru::testing
