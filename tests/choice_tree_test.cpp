// The choice tree, the pick rule and the transit, on the real game.
#include "content/choice_tree.hpp"

#include <gtest/gtest.h>

#include "content/episode_staging.hpp"
#include "story/episode_table.hpp"
#include "story/pick.hpp"
#include "story_test_support.hpp"

namespace taveru::testing {
namespace {

using story::CodeKind;

TEST(ChoiceTree, PickRuleOverEveryCodeAndDepth) {
  for (const int code : story::all_codes) {
    for (int putar = 0; putar <= 3; ++putar) {
      for (int pick = 1; pick <= 3; ++pick) {
        const auto next = story::apply_pick(code, putar, pick);
        const bool allowed = story::depth(code) == putar && putar <= 2;
        ASSERT_EQ(next.has_value(), allowed) << code << " putar " << putar;
        if (next) {
          EXPECT_EQ(*next, code * 10 + pick);  // one level deeper, never two
        }
      }
    }
  }
  EXPECT_EQ(story::apply_pick(0, 0, 1), 1);   // A at the start gives 1, not 11
  EXPECT_FALSE(story::apply_pick(14, 2, 1));  // a digit that is no pick
  EXPECT_FALSE(story::apply_pick(1, 1, 4));
}

TEST(ChoiceTree, EveryPathEndsWhereTheTreeSays) {
  // Walk every complete path: offered buttons only, endings at depth 2 or 3.
  int wins = 0, losses = 0;
  std::vector<int> stack = {0};
  while (!stack.empty()) {
    const int code = stack.back();
    stack.pop_back();
    const auto kind = story::code_kind(code);
    ASSERT_TRUE(kind) << code;
    if (*kind == CodeKind::choice) {
      for (int pick = 1; pick <= (story::offers_c(code) ? 3 : 2); ++pick)
        stack.push_back(*story::apply_pick(code, story::depth(code), pick));
      continue;
    }
    (*kind == CodeKind::winning ? wins : losses) += 1;
    if (*kind == CodeKind::winning) {
      EXPECT_TRUE(code == 222 || code == 323);
    }
  }
  EXPECT_EQ(wins, 2);
  EXPECT_EQ(losses, 11);
}

TEST(EpisodeTable, EndingFramesAndClasses) {
  using enum story::ScheduleClass;
  struct Case {
    int episode, code;
    story::ScheduleClass kind;
    int timer, frame;
  };
  const Case cases[] = {
      {1, 11, one_line_ending, 10, 400},      {2, 222, one_line_ending, 11, 400},
      {3, 221, one_line_ending, 10, 400},     {3, 222, two_exchange_ending, 11, 620},
      {3, 323, two_exchange_ending, 11, 620}, {4, 12, one_exchange_ending, 10, 460},
      {4, 322, one_exchange_ending, 10, 450}, {4, 323, one_exchange_ending, 11, 450},
      {5, 13, one_exchange_ending, 10, 460},  {5, 321, one_line_ending, 10, 350},
      {5, 222, two_exchange_ending, 11, 650}, {5, 323, one_line_ending, 11, 400},
      {9, 33, one_exchange_ending, 10, 450},  {15, 222, one_exchange_ending, 11, 450},
  };
  for (const auto& c : cases) {
    const auto s = story::schedule_for(c.episode, c.code);
    ASSERT_TRUE(s && s->ending) << c.episode << "/" << c.code;
    EXPECT_EQ(s->kind, c.kind) << c.episode << "/" << c.code;
    EXPECT_EQ(s->ending->timer, c.timer) << c.episode << "/" << c.code;
    EXPECT_EQ(s->ending->frame, c.frame) << c.episode << "/" << c.code;
    const int expected_timers = c.kind == one_line_ending ? 2 : c.kind == one_exchange_ending ? 3 : 6;
    EXPECT_EQ(s->count, expected_timers);
  }
  const auto choice = story::schedule_for(7, 32);
  ASSERT_TRUE(choice);
  EXPECT_FALSE(choice->ending);
  EXPECT_EQ(choice->timers[5].frame, 520);
  EXPECT_FALSE(story::schedule_for(16, 0));
  EXPECT_FALSE(story::schedule_for(1, 4));
  EXPECT_EQ(story::episode_scene(4), "r_kelas");
  EXPECT_FALSE(story::episode_scene(0));
}

TEST(Transit, EveryPickPassesThroughTransitAndReentersWithPutarEqualToExtra) {
  for (int episode = 1; episode <= content::episode_count; ++episode) {
    for (const auto& path : std::vector<std::vector<int>>{{2, 2, 2}, {3, 2, 3}, {1, 1}, {2, 1, 2}}) {
      TempDir dir;
      GameHarness h(dir.path());
      enter_episode(h, episode);
      const std::string scene(*story::episode_scene(episode));
      int picks = 0;
      for (const int pick : path) {
        ASSERT_TRUE(apply_pick(*h.game, pick));
        h.g().petunjuk = 1;  // a hint taken in this scene; the transit clears it
        h.step(1);
        ASSERT_EQ(h.game->scene_name(), "r_extra");
        h.step(1);
        ++picks;
        ASSERT_EQ(h.game->scene_name(), scene);
        EXPECT_EQ(h.g().putar, picks);
        EXPECT_EQ(h.g().extra, picks);
        EXPECT_EQ(h.g().petunjuk, 0);
      }
      int code = 0;
      for (const int pick : path) code = code * 10 + pick;
      EXPECT_EQ(h.g().kamar, code);
    }
  }
}

TEST(Transit, TwoPicksInOneFrameTakeOnlyTheFirst) {
  TempDir dir;
  GameHarness h(dir.path());
  enter_episode(h, 1);
  EXPECT_TRUE(apply_pick(*h.game, 1));
  EXPECT_FALSE(apply_pick(*h.game, 3));  // depth 1 no longer equals putar 0
  EXPECT_EQ(h.g().kamar, 1);
  h.step(2);
  EXPECT_EQ(h.game->scene_name(), "r_kamar");
  EXPECT_EQ(h.g().putar, 1);
}

TEST(Transit, StaysWhenThePickDidNotComeThroughIt) {
  struct Case {
    double extra_kamar, extra, nomor;
  };
  for (const Case c : {Case{0, 0, 1}, Case{1, 3, 1}, Case{1, 0, 16}, Case{1, 0, 0}}) {
    TempDir dir;
    GameHarness h(dir.path());
    h.g().extra_kamar = c.extra_kamar;
    h.g().extra = c.extra;  // the transit adds 1 on creation
    h.g().nomor = c.nomor;
    h.game->goto_scene("r_extra");
    h.step(5);
    EXPECT_EQ(h.game->scene_name(), "r_extra") << c.extra_kamar << " " << c.extra << " " << c.nomor;
  }
}

}  // namespace
}  // namespace taveru::testing
