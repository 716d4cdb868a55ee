// What a layout dresses its instances in: a picture of the scene's own instead of the type's,
// and pictures worn only in some of the cases a scene opens in (an episode's scene codes).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/choice_tree.hpp"
#include "content/episode_staging.hpp"
#include "story/episode_table.hpp"
#include "story_test_support.hpp"
#include "test_world.hpp"
#include "violation_lines.hpp"

namespace taveru::testing {
namespace {

class Plain : public Instance {};

ObjectRegistry figure_registry() {
  ObjectRegistry objects;
  objects.add<Plain>("figure", {.sprite = "box"});
  return objects;
}

TEST(LayoutPictures, LayoutFieldsAreReadOrNamedAsWrong) {
  const ObjectRegistry objects = figure_registry();
  struct Case {
    const char* fields;
    const char* error;  // empty: read
  };
  const Case cases[] = {
      {"sprite = \"gown\"\nsprite_at = { cap = [1, 22], coat = [3] }", ""},
      {"sprite = \"\"", "sprite: expected a picture's name"},
      {"sprite = 4", "sprite: expected a picture's name"},
      {"sprite_at = [1, 2]", "sprite_at: expected a table of pictures"},
      {"sprite_at = { cap = 22 }", "sprite_at.cap: expected a list of whole numbers"},
      {"sprite_at = { cap = [1, \"2\"] }", "sprite_at.cap: expected a list of whole numbers"},
      {"sprite_at = { cap = [] }", "sprite_at.cap: expected a list of whole numbers"},
  };
  for (const auto& c : cases) {
    const std::string text = std::string("[[instance]]\ntype = \"figure\"\n") + c.fields + "\n";
    Violations problems;
    const auto def = read_layout("r_test", "scenes/r_test.toml", text, objects, problems);
    const std::vector<std::string> errors = lines_of(problems);
    ASSERT_TRUE(def) << c.fields;
    if (*c.error == 0) {
      EXPECT_TRUE(errors.empty()) << c.fields << ": " << (errors.empty() ? "" : errors[0]);
      ASSERT_EQ(def->instances.size(), 1u);
      const Placement& p = def->instances[0];
      EXPECT_EQ(p.sprite, "gown");
      EXPECT_EQ(p.sprite_for(22), "cap");
      EXPECT_EQ(p.sprite_for(3), "coat");
      EXPECT_EQ(p.sprite_for(2), "gown");
    } else {
      ASSERT_EQ(errors.size(), 1u) << c.fields;
      EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
      EXPECT_TRUE(def->instances.empty()) << c.fields << ": a broken placement is left out";
    }
  }
}

TEST(LayoutPictures, AnInstanceWearsThePictureOfTheCaseItsSceneOpensIn) {
  struct Case {
    int scene_case;
    const char* sprite;
    const char* worn;
  };
  const Case cases[] = {
      {0, "", "box"},         // no picture of the layout's: the type's own
      {0, "gown", "gown"},    // the scene's picture
      {22, "gown", "cap"},    // a case with its own picture
      {23, "gown", "gown"},   // a case without one
      {0, "missing", "box"},  // a picture that does not exist keeps the type's own
  };
  for (const auto& c : cases) {
    EngineHarness h;
    h.objects.add<Plain>("figure", {.sprite = "box"});
    for (const char* name : {"gown", "cap"}) h.sprites.add({name, {"x/0.svg"}, 40, 80, 20, 40});
    Placement p{"figure", 10, 20};
    p.sprite = c.sprite;
    p.sprite_at = {{"cap", {1, 22}}};
    if (*c.sprite == 0) p.sprite_at.clear();
    h.scenes.set({"a", {p}});
    h.scene_case = [&c](Game&) { return c.scene_case; };
    Game& g = h.start("a");
    EXPECT_EQ(g.first("figure")->sprite, c.worn) << "case " << c.scene_case << ", sprite '" << c.sprite << "'";
  }
}

// Every picture an episode's layout dresses a figure or portrait in exists, at every code,
// and has at least the frames of the type's own picture: a portrait in a new outfit still
// has all four expressions, a figure's picture is never cut short.
TEST(LayoutPictures, EveryEpisodePictureExistsWithTheFramesOfItsType) {
  const auto& data = real_game_data();
  for (int episode = 1; episode <= content::episode_count; ++episode) {
    const SceneDef* scene = data.scenes.find(*story::episode_scene(episode));
    ASSERT_NE(scene, nullptr);
    for (const auto& p : scene->instances) {
      const SpriteDef* own = data.sprites.find(data.objects.find(p.type)->sprite);
      for (const int code : story::all_codes) {
        const std::string& name = p.sprite_for(code);
        if (name.empty()) continue;
        const SpriteDef* worn = data.sprites.find(name);
        ASSERT_NE(worn, nullptr) << "episode " << episode << " code " << code << ": " << p.type << " wears '" << name
                                 << "', which is no picture";
        if (own != nullptr) {
          EXPECT_GE(worn->frames.size(), own->frames.size())
              << "episode " << episode << ": " << p.type << " in '" << name << "' lacks frames of " << own->name;
        }
      }
    }
  }
}

// The game opens an episode scene in the case of its scene code: at every code of every
// episode whose layout names pictures for some codes, each instance placed with a picture
// wears the one its placement gives for that code.
TEST(LayoutPictures, AnEpisodeSceneDressesForTheCodeItOpensAt) {
  const auto& data = real_game_data();
  TempDir dir;
  GameHarness h(dir.path());
  for (int episode = 1; episode <= content::episode_count; ++episode) {
    const SceneDef* scene = data.scenes.find(*story::episode_scene(episode));
    const bool by_code = std::any_of(scene->instances.begin(), scene->instances.end(),
                                     [](const Placement& p) { return !p.sprite_at.empty(); });
    if (!by_code) continue;
    for (const int code : story::all_codes) {
      enter_episode(h, episode);
      h.g().kamar = code;
      h.game->goto_scene(scene->name);
      h.step(1);
      const auto live = h.game->instances();
      std::size_t next = 0;
      for (const auto& p : scene->instances) {
        // the scene's instances in their layout's order, the persistent ones aside
        while (next < live.size() && (live[next]->persistent || live[next]->type != p.type)) ++next;
        ASSERT_LT(next, live.size()) << "episode " << episode << ": no " << p.type;
        const std::string& want = p.sprite_for(code);
        if (!want.empty()) {
          EXPECT_EQ(live[next]->sprite, want) << "episode " << episode << " code " << code << ": " << p.type;
        }
        ++next;
      }
    }
  }
}

}  // namespace
}  // namespace taveru::testing
