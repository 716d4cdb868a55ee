// Pen race: spinning and flicking, the edge test, trail marks, the arena switch, and two
// players holding their buttons at once.
#include "bonus/pen_race.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "bonus_test_support.hpp"

namespace taveru::testing {
namespace {

void open_race(GameHarness& h) {
  open_bonus(h, "r_balap", [](Globals& g) { g.cara = 3; });
  run_to_frame(h, 1);
}

Instance& arrow(GameHarness& h, int pen) { return *h.game->first(pen == 1 ? "o_arah" : "o_arah2"); }

void centre(GameHarness& h, const char* type, double& x, double& y) { ASSERT_TRUE(h.center_of(type, x, y)) << type; }

// Holds pen 1's button for `frames` frames (the press frame included), then releases on it.
void hold_and_flick(GameHarness& h, int frames, int pen = 1) {
  double x, y;
  centre(h, pen == 1 ? "o_sidik1" : "o_sidik2", x, y);
  h.step(1, press(x, y, pen));
  h.step(frames - 1);
  h.step(1, release(x, y, pen));
}

TEST(PenRace, EighteenFramesHeldTurnTheArrowFullCircle) {
  TempDir dir;
  GameHarness h(dir.path());
  open_race(h);
  double x, y;
  centre(h, "o_sidik1", x, y);
  h.step(1, press(x, y));
  EXPECT_EQ(h.game->first("o_sidik1")->frame, 1);
  h.step(17);
  EXPECT_EQ(h.g().direction1, 360);
  EXPECT_EQ(arrow(h, 1).angle, 340);
  h.step(1);
  EXPECT_EQ(arrow(h, 1).angle, 360);
}

TEST(PenRace, AFlickGoesEightyUnitsOnePastTheDrawnHeadingAndLeavesItsMark) {
  TempDir dir;
  GameHarness h(dir.path());
  open_race(h);
  arrow(h, 1).x = 400;
  arrow(h, 1).y = 300;
  double x, y;
  centre(h, "o_sidik1", x, y);
  h.step(1, press(x, y));
  h.step(3);
  EXPECT_EQ(arrow(h, 1).angle, 60) << "the rotation drawn last";
  h.step(1, release(x, y));
  // Taps come before the step, so the flick takes the heading the next frame would show.
  const double heading = h.g().direction1;
  EXPECT_EQ(heading, 80);
  EXPECT_EQ(h.g().press1, 0);
  h.step(2);
  const double rad = heading * std::numbers::pi / 180;
  EXPECT_NEAR(arrow(h, 1).x, 400 + 80 * std::cos(rad), 1e-9);
  EXPECT_NEAR(arrow(h, 1).y, 300 - 80 * std::sin(rad), 1e-9);
  EXPECT_EQ(arrow(h, 1).speed(), 0) << "the flick is over";
  Instance* mark = h.game->first("o_garis");
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->x, 400);
  EXPECT_EQ(mark->angle, 80);
  hold_and_flick(h, 2);
  EXPECT_EQ(mark->angle, 80) << "a mark keeps the heading it was made with";
}

TEST(PenRace, APenNearAnEdgeGoesBackToItsStartAndLosesItsMarks) {
  struct Case {
    double x, y;
    bool sent_back;
  };
  const Case cases[] = {{49, 300, true}, {50, 300, false}, {975, 300, true}, {974, 300, false},
                        {400, 49, true}, {400, 50, false}, {400, 631, true}, {400, 630, false}};
  for (const Case c : cases) {
    TempDir dir;
    GameHarness h(dir.path());
    open_race(h);
    hold_and_flick(h, 1);  // a first mark from the start line
    h.step(2);
    arrow(h, 1).x = c.x;
    arrow(h, 1).y = c.y;
    const auto mark = trace_mark(h);
    hold_and_flick(h, 3);
    h.step(2);
    EXPECT_EQ(trace_count(h, mark, "sound sound_mh2"), 1);
    if (c.sent_back) {
      EXPECT_EQ(arrow(h, 1).x, 255) << c.x << "," << c.y;
      EXPECT_EQ(arrow(h, 1).y, 145);
      EXPECT_EQ(h.g().direction1, 0);
      EXPECT_EQ(h.game->first_shown("o_garis"), nullptr) << "every mark of the pen is wiped";
      EXPECT_EQ(h.game->count("o_garis"), 2u);
    } else {
      EXPECT_NE(arrow(h, 1).x == c.x && arrow(h, 1).y == c.y, true) << c.x << "," << c.y;
      EXPECT_EQ(h.game->count("o_garis"), 2u);
      EXPECT_NE(h.game->first_shown("o_garis"), nullptr);
    }
  }
}

TEST(PenRace, ReleasingAwayOnlyLiftsTheButtonTheSpinGoesOn) {
  TempDir dir;
  GameHarness h(dir.path());
  open_race(h);
  double x, y;
  centre(h, "o_sidik1", x, y);
  h.step(1, press(x, y));
  h.step(1, release(500, 400));
  EXPECT_EQ(h.game->first("o_sidik1")->frame, 0);
  EXPECT_EQ(h.g().press1, 1);
  const double before = h.g().direction1;
  h.step(3);
  EXPECT_EQ(h.g().direction1, before + 60);
  EXPECT_EQ(h.game->count("o_garis"), 0u);
}

TEST(PenRace, TheFourthArenaSwitchReturnsToTheFirstTrack) {
  TempDir dir;
  GameHarness h(dir.path());
  open_race(h);
  hold_and_flick(h, 2, 1);
  hold_and_flick(h, 3, 2);
  h.step(2);
  for (int n = 1; n <= 4; ++n) {
    ASSERT_TRUE(h.tap("o_gantiarena"));
    h.step(1);
    EXPECT_EQ(h.game->first("o_jalann")->frame, n % 4) << n;
    for (int pen : {1, 2}) {
      EXPECT_EQ(arrow(h, pen).x, 255);
      EXPECT_EQ(arrow(h, pen).y, pen == 1 ? 145 : 178);
    }
    EXPECT_EQ(h.g().direction1, 0);
    EXPECT_EQ(h.g().direction2, 0);
    EXPECT_EQ(h.game->first_shown("o_garis"), nullptr);
    EXPECT_EQ(h.game->first_shown("o_garis2"), nullptr);
  }
}

TEST(PenRace, TwoPlayersHoldAtOnceAndEachReleaseFlicksOnlyItsOwnPen) {
  TempDir dir;
  GameHarness h(dir.path());
  open_race(h);
  arrow(h, 2).x = 600;
  arrow(h, 2).y = 400;
  double x1, y1, x2, y2;
  centre(h, "o_sidik1", x1, y1);
  centre(h, "o_sidik2", x2, y2);
  FrameInput both = press(x1, y1, 1);
  both.pointers.push_back({PointerEvent::Kind::press, x2, y2, 2});
  h.step(1, both);
  h.step(3);
  EXPECT_EQ(h.g().press1, 1);
  EXPECT_EQ(h.g().press2, 1);
  h.step(1, release(x2, y2, 2));
  EXPECT_EQ(h.g().press2, 0);
  EXPECT_EQ(h.g().press1, 1) << "player 1 still aims";
  EXPECT_EQ(h.game->first("o_sidik1")->frame, 1) << "player 1's button stays pressed";
  EXPECT_EQ(h.game->first("o_sidik2")->frame, 0);
  h.step(2);
  EXPECT_NE(arrow(h, 2).x, 600) << "pen 2 flicked";
  EXPECT_EQ(arrow(h, 1).x, 255) << "pen 1 did not";
  EXPECT_EQ(h.game->count("o_garis"), 0u);
  h.step(1, release(x1, y1, 1));
  h.step(2);
  EXPECT_NE(arrow(h, 1).x, 255);
  EXPECT_EQ(h.game->count("o_garis"), 1u);
  EXPECT_EQ(h.game->count("o_garis2"), 1u);
}

}  // namespace
}  // namespace taveru::testing
