// Soak: seeded random input (taps, presses and releases with several fingers, the back and
// space keys, typing) over every scene of the game, under the sanitizers, with the
// invariants checked after every frame. TAVERU_SOAK_FRAMES sets the frames per scene for a
// long run (the default is a short one for every test run).
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <random>
#include <set>

#include "bonus_test_support.hpp"
#include "content/episode_staging.hpp"
#include "story/episode_table.hpp"

namespace taveru::testing {
namespace {

int frames_per_scene() {
  const char* env = std::getenv("TAVERU_SOAK_FRAMES");
  const int n = env ? std::atoi(env) : 0;
  return n > 0 ? n : 900;
}

// Types a scene's own behaviours create while it runs, besides what its layout holds.
const std::map<std::string, std::set<std::string>> created_in = {
    {"r_perang", {"o_tentara_1", "o_tentara_2", "o_peluru", "o_peluru_2"}},
    {"r_balap", {"o_garis", "o_garis2"}},
};

std::set<std::string> allowed_types(const std::string& scene) {
  std::set<std::string> types = {"o_save_score"};
  if (const SceneDef* def = real_game_data().scenes.find(scene))
    for (const auto& p : def->instances) types.insert(p.type);
  if (const auto it = created_in.find(scene); it != created_in.end())
    types.insert(it->second.begin(), it->second.end());
  return types;
}

bool is_episode_scene(const std::string& scene) {
  for (int e = 1; e <= content::episode_count; ++e)
    if (story::episode_scene(e) == scene) return true;
  return false;
}

// Opens `scene` with the globals its way in would have set.
void enter(GameHarness& h, const std::string& scene) {
  auto& g = h.g();
  g.nomor = 1;
  for (int e = 1; e <= content::episode_count; ++e) {
    if (story::episode_scene(e) == scene) g.nomor = e;
  }
  g.kamar = g.putar = g.extra = 0;
  g.cara = scene == "r_perang" ? 2 : scene == "r_balap" ? 3 : 1;
  g.chat = g.respon = g.yutup = 1;
  h.game->goto_scene(scene);
  h.step(1);
}

FrameInput random_input(std::mt19937& rng, std::set<int>& held) {
  FrameInput in;
  std::uniform_int_distribution<int> roll(0, 99);
  std::uniform_real_distribution<double> x(-20, 1044), y(-20, 700);
  const int r = roll(rng);
  if (r < 25) {
    const int id = std::uniform_int_distribution<int>(0, 3)(rng);
    in.pointers.push_back({PointerEvent::Kind::press, x(rng), y(rng), id});
    held.insert(id);
  } else if (r < 50 && !held.empty()) {
    auto it = held.begin();
    std::advance(it, std::uniform_int_distribution<int>(0, static_cast<int>(held.size()) - 1)(rng));
    in.pointers.push_back({PointerEvent::Kind::release, x(rng), y(rng), *it});
    held.erase(it);
  } else if (r < 52) {
    in.keys.push_back(roll(rng) < 50 ? KeyEvent::back_down : KeyEvent::back_up);
  } else if (r < 53) {
    in.keys.push_back(roll(rng) < 50 ? KeyEvent::space_down : KeyEvent::space_up);
  } else if (r < 60) {
    const int k = std::uniform_int_distribution<int>(0, 28)(rng);
    in.typed.push_back(k < 26    ? TypedKey{TypedKey::Kind::letter, static_cast<char>('A' + k)}
                       : k == 26 ? TypedKey{TypedKey::Kind::space}
                       : k == 27 ? TypedKey{TypedKey::Kind::erase}
                                 : TypedKey{TypedKey::Kind::enter});
  }
  return in;
}

TEST(Soak, RandomInputOverEverySceneKeepsTheInvariants) {
  const int frames = frames_per_scene();
  std::vector<std::string> scenes = real_game_data().scenes.names();
  for (std::size_t s = 0; s < scenes.size(); ++s) {
    const std::string& start = scenes[s];
    TempDir dir;
    GameHarness h(dir.path());
    h.step(1);
    enter(h, start);
    std::mt19937 rng(static_cast<std::mt19937::result_type>(1000 + s));
    std::set<int> held;
    double highest = h.g().highN;
    std::size_t restarts = 0;
    for (int f = 0; f < frames; ++f) {
      h.step(1, random_input(rng, held));
      const std::string& scene = h.game->scene_name();
      const auto allowed = allowed_types(scene);
      for (Instance* inst : h.game->instances()) {
        ASSERT_TRUE(allowed.contains(inst->type)) << inst->type << " in " << scene << " (soak from " << start << ")";
      }
      if (is_episode_scene(scene)) {
        ASSERT_EQ(h.g().putar, h.g().extra) << scene << " frame " << f;
      }
      // A whole-game restart creates the store afresh, which reads the file again.
      const auto now_restarts = static_cast<std::size_t>(trace_count(h, 0, "restart"));
      if (now_restarts != restarts) {
        restarts = now_restarts;
        continue;
      }
      if (h.game->scene_frame() > 1) {
        ASSERT_GE(h.g().highN, highest) << scene << " frame " << f;
      }
      highest = std::max(highest, h.g().highN);
    }
  }
}

}  // namespace
}  // namespace taveru::testing
