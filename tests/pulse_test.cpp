// The shared pulse: the title, the bonus buttons, the number lock's cursor and reward breathe
// once every 33 frames for as long as their scene runs.
#include <gtest/gtest.h>

#include <algorithm>

#include "bonus_test_support.hpp"

namespace taveru::testing {
namespace {

TEST(Pulse, BreathesEveryThirtyThreeFramesLongAfterTheFirstBreath) {
  struct Case {
    const char* scene;
    const char* type;
    std::function<void(GameHarness&)> prepare;  // after the scene's creation
  };
  const Case cases[] = {
      {"r_menu", "o_judul", {}},
      {"r_level", "o_bonus_1", [](GameHarness& h) { h.game->show("o_bonus_1"); }},
      {"r_yutup", "cur", {}},
      {"r_yutup", "oh", {}},  // the reward, out of sight until a right number
  };
  for (const auto& c : cases) {
    TempDir dir;
    GameHarness h(dir.path());
    open_bonus(h, c.scene, [](Globals& g) { g.yutup = 1; });
    if (c.prepare) c.prepare(h);
    h.step(1000);  // some thirty breaths
    Instance* owner = h.game->first_shown(c.type);
    ASSERT_TRUE(owner) << c.type;
    std::vector<double> scales;
    for (int f = 0; f < 66; ++f) {
      h.step(1);
      EXPECT_EQ(owner->xscale, owner->yscale) << c.type;
      scales.push_back(owner->xscale);
    }
    for (std::size_t f = 33; f < scales.size(); ++f) EXPECT_EQ(scales[f], scales[f - 33]) << c.type << " frame " << f;
    const auto [low, high] = std::minmax_element(scales.begin(), scales.end());
    EXPECT_EQ(*low, 1.0) << c.type;
    EXPECT_GE(*high, 1.048) << c.type;
    EXPECT_LT(*high, 1.05) << c.type;
  }
}

}  // namespace
}  // namespace taveru::testing
