// Paper war: zones, placement, the shot and its lock, the jump by the pointer's side,
// hits, the start and restart buttons, two fingers at once.
#include "bonus/paper_war.hpp"

#include <gtest/gtest.h>

#include "bonus_test_support.hpp"
#include "platform/sdl/sdl_fonts.hpp"

namespace taveru::testing {
namespace {

void open_war(GameHarness& h) {
  open_bonus(h, "r_perang", [](Globals& g) { g.cara = 2; });
  run_to_frame(h, 1);
}

void start_battle(GameHarness& h) { ASSERT_TRUE(h.tap("o_mulai_pertempuran")); }

std::size_t live(GameHarness& h, const char* type) { return h.game->count(type); }

TEST(PaperWar, TapsPlaceSoldiersOnlyInTheirZones) {
  struct Case {
    double x;
    std::size_t right, left;
  };
  for (const Case c : {Case{454, 0, 1}, Case{455, 0, 0}, Case{500, 0, 0}, Case{545, 0, 0}, Case{546, 1, 0}}) {
    TempDir dir;
    GameHarness h(dir.path());
    open_war(h);
    h.step(1, press(c.x, 300));
    EXPECT_EQ(live(h, "o_tentara_1"), c.right) << c.x;
    EXPECT_EQ(live(h, "o_tentara_2"), c.left) << c.x;
    if (c.right + c.left == 1) {
      Instance* soldier = h.game->first(c.right ? "o_tentara_1" : "o_tentara_2");
      EXPECT_EQ(soldier->x, c.x);
      EXPECT_EQ(soldier->y, 300);
    }
  }
}

TEST(PaperWar, ButtonsStandInTheCentreStripSoTheirPressesPlaceNothing) {
  TempDir dir;
  GameHarness h(dir.path());
  open_war(h);
  for (const char* button : {"o_mulai_pertempuran", "o_ulang_pertempuran"}) {
    double l, t, r, b;
    ASSERT_TRUE(h.game->bounds(*h.game->first(button), l, t, r, b));
    EXPECT_GE(l, 455) << button;
    EXPECT_LE(r, 545) << button;
  }
}

TEST(PaperWar, TheParkedStartButtonIsOutOfSightWhole) {
  // Measured with the real pictures and font: the button's picture, its ribbon and its
  // caption all end above the screen's top once the battle has begun.
  const auto& data = real_game_data();
  SdlFonts fonts(data.fonts);
  TempDir dir;
  GameHarness h(dir.path(), &fonts);
  open_war(h);
  const auto lowest_edge = [&] {
    double lowest = -1e9;
    for (const auto& cmd : h.game->draw_list().commands) {
      if (const auto* s = std::get_if<SpriteCmd>(&cmd);
          s && (s->sprite == "o_mulai_pertempuran" || s->sprite == "mulai_ribbon")) {
        const SpriteDef* def = data.sprites.find(s->sprite);
        lowest = std::max(lowest, s->y + (def->height - def->origin_y) * s->yscale);
      }
      if (const auto* t = std::get_if<TextCmd>(&cmd))
        for (const auto& line : t->lines)
          if (line.text == "MULAI" || line.text == "PERTEMPURAN")
            lowest = std::max(lowest, line.y + fonts.line_height(t->font));
    }
    return lowest;
  };
  EXPECT_GT(lowest_edge(), 500) << "before the battle the button stands at the bottom";
  start_battle(h);
  h.step(1);
  ASSERT_EQ(h.game->first("o_mulai_pertempuran")->y, -50);
  EXPECT_LE(lowest_edge(), 0);
}

TEST(PaperWar, AShotLandsOnTheMirrorPointAndTakesEveryEnemyItTouches) {
  TempDir dir;
  GameHarness h(dir.path());
  open_war(h);
  for (double x : {300.0, 305.0, 100.0}) tap_point(h, x, 300);  // two under the landing point, one away
  tap_point(h, 800, 300);                                       // own side, near nothing
  start_battle(h);
  const int fired = h.game->scene_frame() + 1;
  h.step(1, press(700, 300));
  ASSERT_EQ(live(h, "o_peluru"), 1u);
  EXPECT_EQ(h.g().tidak_ada_peluru, 1);
  h.step(1, release(700, 300));
  run_to_frame(h, fired + 4);
  EXPECT_EQ(h.game->first("o_peluru")->x, 700) << "still where the finger touched";
  EXPECT_EQ(live(h, "o_tentara_2"), 3u);
  h.step(1);  // fired + 5: the jump
  EXPECT_EQ(h.game->first("o_peluru")->x, 300);
  EXPECT_EQ(live(h, "o_tentara_2"), 1u) << "both soldiers under the blot are gone";
  EXPECT_EQ(h.game->first("o_tentara_2")->x, 100);
  EXPECT_EQ(live(h, "o_tentara_1"), 1u) << "a blot never harms its own side";
  EXPECT_GT(h.game->effects().live(), 0u);
  run_to_frame(h, fired + 9);
  EXPECT_EQ(h.g().tidak_ada_peluru, 1);
  h.step(1);
  EXPECT_EQ(h.game->first("o_peluru")->y, -50);
  EXPECT_EQ(h.g().tidak_ada_peluru, 0);
}

TEST(PaperWar, EveryBattleTapLocksAndPostponesTheJump) {
  TempDir dir;
  GameHarness h(dir.path());
  open_war(h);
  start_battle(h);
  const int fired = h.game->scene_frame() + 1;
  tap_point(h, 700, 300);
  run_to_frame(h, fired + 2);
  tap_point(h, 800, 200);  // pressed at fired + 3, locked: fires nothing, the jump moves to + 8
  tap_point(h, 500, 300);  // fired + 5, the strip: the same, the jump moves to + 10
  tap_point(h, 750, 400);  // fired + 7: the jump moves to + 12, the finger ends on the right
  EXPECT_EQ(live(h, "o_peluru"), 1u);
  run_to_frame(h, fired + 11);
  EXPECT_EQ(h.game->first("o_peluru")->x, 700);
  h.step(1);
  EXPECT_EQ(h.game->first("o_peluru")->x, 300);
  EXPECT_EQ(h.game->first("o_peluru")->y, 300) << "a jump keeps the blot's height";
}

TEST(PaperWar, TheJumpFollowsThePointersSideWhenItRunsOut) {
  struct Case {
    double later_x;  // where the finger pressed while the shot was in flight
    double blot_x;   // where the right-hand blot stands after the jump
    bool smoke;
  };
  for (const Case c : {Case{200, 700, true}, Case{500, 700, false}}) {
    TempDir dir;
    GameHarness h(dir.path());
    open_war(h);
    tap_point(h, 300, 300);  // a red soldier on the mirror point
    start_battle(h);
    tap_point(h, 700, 300);
    h.step(1, press(c.later_x, 500));  // re-arms: the jump comes 5 frames after this press
    h.step(1, release(c.later_x, 500));
    h.step(4);
    EXPECT_EQ(h.game->first("o_peluru")->x, c.blot_x) << c.later_x;
    EXPECT_EQ(live(h, "o_tentara_2"), 1u) << "the blot in flight hits nothing";
    EXPECT_EQ(h.game->effects().live() > 0, c.smoke) << c.later_x;
  }
}

TEST(PaperWar, TwoFingersInOneFrameAreTakenOneAfterTheOther) {
  TempDir dir;
  GameHarness h(dir.path());
  open_war(h);
  FrameInput both = press(700, 300, 1);
  both.pointers.push_back({PointerEvent::Kind::press, 200, 300, 2});
  h.step(1, both);
  EXPECT_EQ(live(h, "o_tentara_1"), 1u);
  EXPECT_EQ(live(h, "o_tentara_2"), 1u);
  FrameInput up = release(700, 300, 1);
  up.pointers.push_back({PointerEvent::Kind::release, 200, 300, 2});
  h.step(1, up);
  start_battle(h);
  h.step(1, both);
  EXPECT_EQ(live(h, "o_peluru"), 1u) << "the first finger fires";
  EXPECT_EQ(live(h, "o_peluru_2"), 0u) << "the second finds the lock on";
}

TEST(PaperWar, StartWorksOnceAndRestartBringsBackAnEmptyField) {
  TempDir dir;
  GameHarness h(dir.path());
  open_war(h);
  tap_point(h, 100, 100);
  double sx, sy;
  ASSERT_TRUE(h.center_of("o_mulai_pertempuran", sx, sy));
  h.step(1, press(sx, sy));
  h.step(1, release(5, 600));
  EXPECT_EQ(h.g().mulai, 0) << "released away: nothing happens";
  EXPECT_EQ(h.game->first("o_mulai_pertempuran")->frame, 1);
  start_battle(h);
  EXPECT_EQ(h.g().mulai, 1);
  EXPECT_EQ(h.game->first("o_mulai_pertempuran")->y, -50);
  tap_point(h, sx, sy);
  EXPECT_EQ(h.g().mulai, 1);
  EXPECT_EQ(live(h, "o_tentara_2"), 1u) << "no more soldiers in battle";
  ASSERT_TRUE(h.tap("o_ulang_pertempuran"));
  ASSERT_TRUE(h.run_until_scene("r_perang2", 6));
  ASSERT_TRUE(h.run_until_scene("r_perang", 2));
  h.step(1);
  EXPECT_EQ(h.g().mulai, 0);
  EXPECT_EQ(live(h, "o_tentara_2"), 0u);
  tap_point(h, 100, 100);
  EXPECT_EQ(live(h, "o_tentara_2"), 1u) << "placing again";
}

}  // namespace
}  // namespace taveru::testing
