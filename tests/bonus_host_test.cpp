// The teacher of the first three bonus games: when it shows, what its balloon says, and the
// back key of every bonus game.
#include <gtest/gtest.h>

#include "bonus/instruction_balloon.hpp"
#include "bonus_test_support.hpp"
#include "engine/utf8.hpp"

namespace taveru::testing {
namespace {

TEST(BonusHost, TeacherShowsFromTwentyUntilItsGamesHideFrame) {
  struct Case {
    const char* scene;
    double cara;
    int hidden_at;
  };
  for (const Case c : {Case{"r_tic", 1, 390}, Case{"r_perang", 2, 420}, Case{"r_balap", 3, 420}}) {
    TempDir dir;
    GameHarness h(dir.path());
    open_bonus(h, c.scene, [&](Globals& g) { g.cara = c.cara; });
    const std::string text = *real_game_data().bonus.texts.instruction(c.cara);
    const auto length = static_cast<int>(utf8::length(text));
    run_to_frame(h, 19);
    EXPECT_FALSE(is_shown(h, "o_guru") || is_shown(h, "o_balon_guru")) << c.scene;
    h.step(1);
    ASSERT_TRUE(is_shown(h, "o_guru") && is_shown(h, "o_balon_guru")) << c.scene;
    auto& balloon = static_cast<InstructionBalloon&>(*h.game->first("o_balon_guru"));
    EXPECT_EQ(balloon.shown_text(), "") << "the first shown frame reveals nothing";
    run_to_frame(h, 19 + length);
    EXPECT_EQ(utf8::length(balloon.shown_text()), static_cast<std::size_t>(length - 1)) << c.scene;
    h.step(1);
    EXPECT_EQ(balloon.shown_text(), text) << c.scene;
    run_to_frame(h, c.hidden_at - 1);
    EXPECT_TRUE(is_shown(h, "o_guru")) << c.scene;
    h.step(1);
    EXPECT_FALSE(is_shown(h, "o_guru") || is_shown(h, "o_balon_guru")) << c.scene;
    run_to_frame(h, 1200);
    EXPECT_FALSE(is_shown(h, "o_guru")) << c.scene << ": nothing shows it again";
  }
}

TEST(BonusHost, WithNoGameChosenTheBalloonComesAndGoesEmpty) {
  TempDir dir;
  GameHarness h(dir.path());
  open_bonus(h, "r_balap", [](Globals& g) { g.cara = 0; });
  run_to_frame(h, 300);
  ASSERT_TRUE(is_shown(h, "o_balon_guru"));
  EXPECT_EQ(static_cast<InstructionBalloon&>(*h.game->first("o_balon_guru")).shown_text(), "");
  run_to_frame(h, 420);
  EXPECT_FALSE(is_shown(h, "o_balon_guru"));
}

TEST(BonusHost, BackKeyLeavesEveryBonusGameForTheMenuAtOnce) {
  for (const char* scene : {"r_tic", "r_perang", "r_balap", "r_chat", "r_yutup"}) {
    TempDir dir;
    GameHarness h(dir.path());
    open_bonus(h, scene, [](Globals& g) {
      g.cara = 1;
      g.chat = g.respon = g.yutup = 1;
    });
    run_to_frame(h, 5);  // before the teacher is shown
    h.step(1, key(KeyEvent::back_down));
    EXPECT_EQ(h.game->scene_name(), scene) << "it leaves on the release";
    h.step(1, key(KeyEvent::back_up));
    EXPECT_EQ(h.game->scene_name(), "r_menu") << scene;
  }
}

TEST(BonusHost, GamesTakeInputWhileTheTeacherExplains) {
  TempDir dir;
  GameHarness h(dir.path());
  open_bonus(h, "r_tic", [](Globals& g) { g.cara = 1; });
  run_to_frame(h, 100);
  ASSERT_TRUE(is_shown(h, "o_guru"));
  ASSERT_TRUE(h.tap("b2"));
  EXPECT_EQ(h.game->first("b2")->frame, 1);
}

}  // namespace
}  // namespace taveru::testing
