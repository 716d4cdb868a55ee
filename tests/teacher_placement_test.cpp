// The teacher while she explains: in the pen race she and her balloon stand clear of the pens'
// start and of the players' buttons; in the paper war a soldier placed where she stands is
// drawn over her.
#include <gtest/gtest.h>

#include "bonus_test_support.hpp"
#include "drawn_boxes.hpp"

namespace taveru::testing {
namespace {

constexpr int teacher_shown = 100;  // well inside her visit, frames 20 to 419

TEST(TeacherPlacement, InThePenRaceSheLeavesThePensAndTheButtonsInSight) {
  TempDir dir;
  GameHarness h(dir.path());
  open_bonus(h, "r_balap", [](Globals& g) { g.cara = 3; });
  h.step(teacher_shown);
  std::vector<Box> teacher;
  for (const char* part : {"o_guru", "o_balon_guru"}) {
    const auto box = drawn(h, part);
    ASSERT_TRUE(box) << part << " is shown";
    teacher.push_back(*box);
  }
  for (const char* kept : {"o_arah", "o_arah2", "o_sidik1", "o_sidik2", "o_gantiarena"}) {
    const auto box = drawn(h, kept);
    ASSERT_TRUE(box) << kept;
    for (const Box& t : teacher) EXPECT_FALSE(overlap(t, *box)) << describe(t) << " on " << describe(*box);
  }
}

TEST(TeacherPlacement, InThePaperWarASoldierPlacedOnHerIsDrawnOverHer) {
  TempDir dir;
  GameHarness h(dir.path());
  open_bonus(h, "r_perang", [](Globals& g) { g.cara = 2; });
  h.step(teacher_shown);
  const auto teacher = drawn(h, "o_guru");
  ASSERT_TRUE(teacher);
  const double x = teacher->right - 30, y = (teacher->top + teacher->bottom) / 2;
  ASSERT_GT(x, 545) << "a point of her in the right-hand zone";
  tap_point(h, x, y);
  ASSERT_EQ(h.game->count("o_tentara_1"), 1u);
  const auto soldier = drawn(h, "o_tentara_1");
  ASSERT_TRUE(soldier && overlap(*soldier, *teacher));
  EXPECT_GT(draw_index(h, "o_tentara_1"), draw_index(h, "o_guru"));
}

}  // namespace
}  // namespace taveru::testing
