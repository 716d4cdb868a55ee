// Number lock: where the house puts things. Plays the real scene for two whole walks of the
// mother and checks, frame by frame on what is drawn, that her balloon never covers what the
// questions count nor the child's balloon, and that neither she nor her balloon ever covers
// the lock box.
#include <gtest/gtest.h>

#include <regex>

#include "bonus_test_support.hpp"
#include "drawn_boxes.hpp"
#include "engine/ini_file.hpp"

namespace taveru::testing {
namespace {

// The marks the house picture carries: invisible rectangles whose id starts with `prefix`.
std::vector<Box> marks_in_picture(const std::string& prefix) {
  const SpriteDef* house = real_game_data().sprites.find("bg_yutup");
  EXPECT_TRUE(house);
  if (!house) return {};
  const std::string svg = read_file(house->frames[0]).value_or("");
  const std::regex rect(R"re(<rect id="([^"]+)" x="([-0-9.]+)" y="([-0-9.]+)" width="([0-9.]+)" height="([0-9.]+)")re");
  std::vector<Box> out;
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), rect); it != std::sregex_iterator(); ++it) {
    const auto& m = *it;
    if (!m[1].str().starts_with(prefix)) continue;
    const double x = std::stod(m[2]), y = std::stod(m[3]);
    out.push_back({m[1], x, y, x + std::stod(m[4]), y + std::stod(m[5])});
  }
  return out;
}

TEST(NumberLockLayout, TheMothersBalloonCoversNothingAskedForAndNeitherSheNorItTheLockBox) {
  const std::vector<Box> counted = marks_in_picture("counted-");
  std::vector<Box> lock_box = marks_in_picture("lock-box");
  ASSERT_GE(counted.size(), 4u) << "the house picture marks books, photos, fish and cups";
  ASSERT_FALSE(lock_box.empty());
  TempDir dir;
  GameHarness h(dir.path());
  open_bonus(h, "r_yutup", [](Globals& g) { g.yutup = 1; });
  for (const char* control : {"key1", "key2", "key3", "o_oke", "cur"}) {
    Box b{control, 0, 0, 0, 0};
    ASSERT_TRUE(h.game->bounds(*h.game->first(control), b.left, b.top, b.right, b.bottom));
    lock_box.push_back(b);
  }

  int balloon_frames = 0, both_balloons = 0;
  constexpr int two_walks = 2 * 1660 + 60;
  for (int f = 0; f < two_walks; ++f) {
    h.step(1);
    const auto mother = drawn(h, "om");
    const auto balloon = drawn(h, "o_balonbicara");
    const auto child_balloon = drawn(h, "o_balonbicara_mc");
    ASSERT_TRUE(mother);
    const std::string when = "scene frame " + std::to_string(h.game->scene_frame());
    for (const Box& box : lock_box) EXPECT_FALSE(overlap(*mother, box)) << when << ": the mother on " << describe(box);
    if (!balloon) continue;
    ++balloon_frames;
    for (const Box& box : counted) EXPECT_FALSE(overlap(*balloon, box)) << when << ": " << describe(box);
    for (const Box& box : lock_box) EXPECT_FALSE(overlap(*balloon, box)) << when << ": " << describe(box);
    if (child_balloon) {
      ++both_balloons;
      EXPECT_FALSE(overlap(*balloon, *child_balloon))
          << when << ": " << describe(*balloon) << " on " << describe(*child_balloon);
    }
    if (::testing::Test::HasFailure()) return;  // one frame's report says it all
  }
  // Her balloon is up for most of each walk, the child's for 300 frames in 349.
  EXPECT_GT(balloon_frames, two_walks * 3 / 4);
  EXPECT_GT(both_balloons, two_walks / 2);
}

}  // namespace
}  // namespace taveru::testing
