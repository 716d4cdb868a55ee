// Every episode, every complete path, played with real taps: the result scene, the frame at
// which the ending comes, and a transit after every pick.
#include <gtest/gtest.h>

#include "content/choice_tree.hpp"
#include "content/episode_staging.hpp"
#include "story_test_support.hpp"

namespace taveru::testing {
namespace {

const char* button_of(int pick) { return pick == 1 ? "pil_a" : pick == 2 ? "pil_b" : "pil_c"; }

// All thirteen complete paths of the tree, as pick sequences.
std::vector<std::vector<int>> complete_paths() {
  std::vector<std::vector<int>> out;
  std::vector<std::pair<int, std::vector<int>>> stack = {{0, {}}};
  while (!stack.empty()) {
    auto [code, picks] = stack.back();
    stack.pop_back();
    if (story::is_ending(code)) {
      out.push_back(picks);
      continue;
    }
    for (int p = 1; p <= (story::offers_c(code) ? 3 : 2); ++p) {
      auto next = picks;
      next.push_back(p);
      stack.push_back({code * 10 + p, next});
    }
  }
  return out;
}

TEST(StoryPaths, EveryEpisodeReachesEveryEndingByTappingItsButtons) {
  const auto paths = complete_paths();
  ASSERT_EQ(paths.size(), 13u);
  for (int episode = 1; episode <= content::episode_count; ++episode) {
    const std::string scene(*story::episode_scene(episode));
    for (const auto& path : paths) {
      TempDir dir;
      GameHarness h(dir.path());
      enter_episode(h, episode);
      int code = 0;
      std::string where = "episode " + std::to_string(episode) + " code ";
      for (const int pick : path) {
        ASSERT_EQ(h.game->scene_name(), scene) << where << code;
        run_to_frame(h, 520);
        h.step(1, press(60, 60));  // the tap that opens the choices
        h.step(1, release(60, 60));
        run_to_frame(h, 560);
        ASSERT_TRUE(h.tap(button_of(pick))) << where << code << " pick " << pick;
        ASSERT_TRUE(h.run_until_scene("r_extra", 20)) << where << code << " pick " << pick;
        EXPECT_EQ(h.g().kamar, code * 10 + pick);
        ASSERT_TRUE(h.run_until_scene(scene, 3));
        code = code * 10 + pick;
        EXPECT_EQ(h.g().putar, h.g().extra);
      }
      const auto schedule = story::schedule_for(episode, code);
      ASSERT_TRUE(schedule && schedule->ending);
      const bool win = story::code_kind(code) == story::CodeKind::winning;
      const std::string result = win ? "r_menang" : "r_game_over";
      run_to_frame(h, schedule->ending->frame - 1);
      EXPECT_EQ(h.game->scene_name(), scene) << where << code;
      h.step(1);  // the ending frame: the switch happens at its end
      EXPECT_EQ(h.game->scene_name(), result) << where << code;
      EXPECT_EQ(h.g().extra_kamar, 0);
    }
  }
}

}  // namespace
}  // namespace taveru::testing
