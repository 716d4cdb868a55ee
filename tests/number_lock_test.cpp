// Number lock: the mother's walk and balloon, the child's sway and balloon, the dials, the
// OK button's check and timers, the hand, the marker, the reward, the clue, the restart.
#include <gtest/gtest.h>

#include "bonus/lock_reward.hpp"
#include "bonus_test_support.hpp"

namespace taveru::testing {
namespace {

const content::Stage& stage(int n) { return *real_game_data().bonus.texts.stage(n); }

void open_lock(GameHarness& h, double yutup = 1) {
  open_bonus(h, "r_yutup", [&](Globals& g) { g.yutup = yutup; });
}

// Taps the dials until they show `digits` (from the zeros a stage starts with).
void set_dials(GameHarness& h, const std::array<int, 3>& digits) {
  for (int d = 0; d < 3; ++d)
    for (int i = 0; i < digits[static_cast<std::size_t>(d)]; ++i) ASSERT_TRUE(h.tap("key" + std::to_string(d + 1)));
}

TEST(NumberLock, TheMotherWalksHerRoundIn1660FramesWithHerBalloonOnAndOff) {
  TempDir dir;
  GameHarness h(dir.path());
  open_lock(h);
  Instance& mother = *h.game->first("om");
  const double x0 = mother.x, y0 = mother.y;
  struct Mark {
    int frame;
    double dx, dy;
    bool balloon;
  };
  const Mark marks[] = {
      {49, -98, 0, false},       {50, -100, 0, true},      {389, -778, 0, true},     {669, -218, 0, true},
      {789, -218, -240, true},   {839, -318, -240, true},  {840, -320, -240, false}, {999, -638, -240, false},
      {1149, -338, -240, false}, {1150, -336, -240, true}, {1319, 2, -240, true},    {1429, -218, -240, true},
      {1549, -218, 0, true},     {1659, 2, 0, true},       {1660, 2, 0, false},      {1661, 0, 0, false},
      {1708, -94, 0, false},     {1709, -96, 0, true},
  };
  for (const Mark& m : marks) {
    run_to_frame(h, m.frame);
    EXPECT_DOUBLE_EQ(mother.x - x0, m.dx) << m.frame;
    EXPECT_DOUBLE_EQ(mother.y - y0, m.dy) << m.frame;
    EXPECT_EQ(is_shown(h, "o_balonbicara"), m.balloon) << m.frame;
    if (m.balloon) {
      Instance& balloon = *h.game->first("o_balonbicara");
      // It took her place in its step; she moved on by one pace after that.
      EXPECT_NEAR(balloon.x, mother.x - 159, 2.0) << m.frame;
      EXPECT_NEAR(balloon.y, mother.y - 75, 2.0) << m.frame;
      EXPECT_EQ(h.g().soal_yutup, stage(1).question);
    }
  }
}

TEST(NumberLock, TheChildSwaysAndSpeaksThreeHundredFramesAtATime) {
  TempDir dir;
  GameHarness h(dir.path());
  open_lock(h, 4);
  Instance& child = *h.game->first("ou");
  const double x0 = child.x;
  // Thirty frames left, twenty-nine right: 0.3 units short of where the child began; the
  // balloon is shown from frame 50 for 300 frames, then hidden for 49.
  struct Mark {
    int frame;
    double dx;
    bool balloon;
  };
  for (const Mark m :
       {Mark{30, -9.0, false}, Mark{49, -3.3, false}, Mark{50, -3.0, true}, Mark{59, -0.3, true}, Mark{89, -9.3, true},
        Mark{349, 0, true}, Mark{350, 0, false}, Mark{398, 0, false}, Mark{399, 0, true}}) {
    run_to_frame(h, m.frame);
    if (m.frame < 100) {
      EXPECT_NEAR(child.x - x0, m.dx, 1e-9) << m.frame;
    }
    EXPECT_EQ(is_shown(h, "o_balonbicara_mc"), m.balloon) << m.frame;
  }
  Instance& balloon = *h.game->first("o_balonbicara_mc");
  EXPECT_NEAR(balloon.x, child.x - 82, 0.31);
  EXPECT_NEAR(balloon.y, child.y - 47, 1e-9);
  EXPECT_EQ(h.g().permintaan_mc, stage(4).request);
}

TEST(NumberLock, ADialGoesRoundToZeroAndMovesTheCursor) {
  TempDir dir;
  GameHarness h(dir.path());
  open_lock(h);
  run_to_frame(h, 2);
  for (int i = 0; i < 9; ++i) ASSERT_TRUE(h.tap("key2"));
  EXPECT_EQ(h.g().key_2, 9);
  EXPECT_EQ(h.game->first("cur")->x, h.game->first("key2")->x);
  ASSERT_TRUE(h.tap("key2"));
  EXPECT_EQ(h.g().key_2, 0);
}

TEST(NumberLock, AWrongNumberRaisesTheHandShowsTheCrossAndFreesTheDialsAt350) {
  TempDir dir;
  GameHarness h(dir.path());
  open_lock(h, 2);
  run_to_frame(h, 1);
  std::array<int, 3> wrong = stage(2).digits;
  wrong[2] = (wrong[2] + 1) % 10;
  set_dials(h, wrong);
  const auto mark = trace_mark(h);
  ASSERT_TRUE(h.tap("o_oke"));
  const int tapped = h.game->scene_frame();  // the release
  EXPECT_EQ(h.g().pencet_oke, 1);
  EXPECT_EQ(h.g().benar, 0);
  EXPECT_EQ(h.game->first("cur")->x, -100);
  // Locked: a dial tap changes nothing and is silent; OK again starts no second hand.
  ASSERT_TRUE(h.tap("key1"));
  ASSERT_TRUE(h.tap("o_oke"));
  EXPECT_EQ(h.g().key_1, wrong[0]);
  EXPECT_EQ(trace_count(h, mark, "sound"), 1) << "only the first OK's sound";
  run_to_frame(h, tapped + 94);
  EXPECT_DOUBLE_EQ(h.game->first("o_tangan")->y, 515) << "95 frames of 3 units";
  EXPECT_EQ(h.g().buka, 0);
  h.step(1);
  EXPECT_EQ(h.g().buka, 1);
  h.step(1);
  EXPECT_EQ(h.game->first("o_tangan")->frame, 1) << "the hand opens";
  EXPECT_EQ(h.game->first("benar_salah")->x, 650);
  EXPECT_EQ(h.game->first("benar_salah")->frame, 1) << "the cross";
  run_to_frame(h, tapped + 350);
  EXPECT_EQ(h.g().pencet_oke, 0);
  EXPECT_EQ(h.game->first("o_tangan")->y, 800);
  h.step(1);
  EXPECT_EQ(h.game->first("benar_salah")->x, 1300);
  ASSERT_TRUE(h.tap("key3"));
  EXPECT_EQ(h.g().key_3, (wrong[2] + 1) % 10) << "the dials keep their digits and turn again";
  run_to_frame(h, tapped + 400);
  EXPECT_EQ(h.game->scene_name(), "r_yutup");
}

TEST(NumberLock, ARightNumberShowsTheRewardAndLeadsOnAt360UnlessOkIsTappedAgain) {
  struct Case {
    bool tap_again_at_355;
    int advances_after;  // frames after the first OK release
  };
  for (const Case c : {Case{false, 360}, Case{true, 355 + 360}}) {
    TempDir dir;
    GameHarness h(dir.path());
    open_lock(h, 5);
    run_to_frame(h, 1);
    set_dials(h, stage(5).digits);
    ASSERT_TRUE(h.tap("o_oke"));
    const int tapped = h.game->scene_frame();
    EXPECT_EQ(h.g().benar, 1);
    run_to_frame(h, tapped + 96);
    Instance& reward = *h.game->first("oh");
    EXPECT_EQ(reward.x, 770);
    EXPECT_EQ(reward.y, 210);
    EXPECT_EQ(reward.frame, 4);
    EXPECT_EQ(h.game->first("benar_salah")->frame, 0) << "the check mark";
    run_to_frame(h, tapped + 352);
    EXPECT_EQ(reward.x, 770) << "the reward stays while the marker is parked";
    EXPECT_EQ(h.game->first("benar_salah")->x, 1300);
    if (c.tap_again_at_355) {
      run_to_frame(h, tapped + 353);
      ASSERT_TRUE(h.tap("o_oke"));  // released at + 355: a new check, re-armed way on
    } else {
      ASSERT_TRUE(h.tap("key1"));  // the dials work between 350 and 360
      EXPECT_EQ(h.g().key_1, (stage(5).digits[0] + 1) % 10);
    }
    run_to_frame(h, tapped + c.advances_after - 1);
    EXPECT_EQ(h.game->scene_name(), "r_yutup");
    h.step(1);
    EXPECT_EQ(h.game->scene_name(), "r_yutup2");
    h.step(1);
    EXPECT_EQ(h.game->scene_name(), "r_yutup");
    EXPECT_EQ(h.g().yutup, 1) << "after stage 5 comes stage 1";
    EXPECT_EQ(h.g().key_1, 0);
  }
}

TEST(NumberLock, AnOkTapBeforeAnyBalloonIsJudgedAgainstTheStage) {
  TempDir dir;
  GameHarness h(dir.path());
  open_lock(h, 1);
  h.step(1);
  set_dials(h, stage(1).digits);
  ASSERT_LT(h.game->scene_frame(), 50);
  ASSERT_TRUE(h.tap("o_oke"));
  EXPECT_EQ(h.g().benar, 1);
}

TEST(NumberLock, TheCluesOfStagesTwoAndThree) {
  for (int yutup : {2, 3, 4}) {
    TempDir dir;
    GameHarness h(dir.path());
    open_lock(h, yutup);
    h.step(2);
    auto& clue = static_cast<NumberClue&>(*h.game->first("o_soalangka"));
    if (yutup == 2) {
      EXPECT_EQ(clue.x, 883);
      EXPECT_EQ(clue.frame, 0);
    } else if (yutup == 3) {
      EXPECT_EQ(clue.x, 233);
      EXPECT_EQ(clue.y, 85);
      EXPECT_EQ(clue.frame, 1);
      std::string digits;
      for (int d : stage(3).digits) digits += static_cast<char>('0' + d);
      EXPECT_EQ(clue.clue, digits);
      EXPECT_EQ(clue.show, 0) << "hidden until tapped";
      ASSERT_TRUE(h.tap("o_soalangka"));
      EXPECT_EQ(clue.show, 1);
      h.step(100);
      EXPECT_EQ(clue.show, 1) << "and it stays";
    } else {
      EXPECT_EQ(clue.x, 1300) << "out of sight where the layout parks it";
    }
  }
}

TEST(NumberLock, HoldingSpaceRestartsTheWholeGame) {
  TempDir dir;
  GameHarness h(dir.path());
  h.step(1);
  const double high = h.g().highN;
  open_lock(h, 3);
  run_to_frame(h, 30);
  h.step(1, key(KeyEvent::space_down));
  EXPECT_EQ(h.game->scene_name(), "r_menu");
  EXPECT_EQ(h.g().yutup, 0);
  EXPECT_EQ(h.g().highN, high);
  EXPECT_EQ(trace_count(h, 0, "restart"), 1);
}

TEST(NumberLock, TheMarkerBobsTwoUnitsEveryTwentyFrames) {
  TempDir dir;
  GameHarness h(dir.path());
  open_lock(h);
  Instance& marker = *h.game->first("benar_salah");
  const double y0 = marker.y;
  for (const auto& [frame, dy] : {std::pair{10, 0.0}, {11, -2.0}, {30, -2.0}, {31, 0.0}, {51, -2.0}, {71, 0.0}}) {
    run_to_frame(h, frame);
    EXPECT_EQ(marker.y - y0, dy) << frame;
  }
}

}  // namespace
}  // namespace taveru::testing
