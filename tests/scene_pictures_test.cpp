// The one query for the pictures a scene opens with, on the shipped layouts.
#include "app/scene_pictures.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "shell/scene_registry.hpp"
#include "test_world.hpp"

namespace taveru {
namespace {

using Picture = std::pair<std::string, int>;

// The whole pair is compared, so a picture with the right name but another number beside it does
// not count as listed.
bool lists(const std::vector<Picture>& pictures, const Picture& p) {
  return std::find(pictures.begin(), pictures.end(), p) != pictures.end();
}

TEST(ScenePictures, ListsTheTypesPicturesOrTheOutfitWornAtTheSceneCode) {
  struct Case {
    const char* scene;
    int code;
    // A query that listed both outfits at once would satisfy worn alone, so not_worn names the
    // pictures that must be missing at this code.
    std::vector<Picture> worn, not_worn;
  };
  const Case cases[] = {
      {start_scene, app::start_scene_case, {{"bg_menu", 0}, {"o_judul", 0}}, {}},
      // Episode 1's bedroom: pyjamas and the bolster until he has dressed, at code 22.
      {"r_kamar", 0, {{"bg_kamar_tidur", 0}, {"o_untile_piyama", 0}}, {{"bg_kamar", 0}, {"o_untile", 0}}},
      {"r_kamar", 22, {{"bg_kamar", 0}, {"o_untile", 0}}, {{"bg_kamar_tidur", 0}, {"o_untile_piyama", 0}}},
  };
  const app::GameData& data = testing::real_game_data();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " at " + std::to_string(c.code));
    const auto pictures = app::scene_pictures(data, c.scene, c.code);
    for (const Picture& p : c.worn) EXPECT_TRUE(lists(pictures, p)) << p.first;
    for (const Picture& p : c.not_worn) EXPECT_FALSE(lists(pictures, p)) << p.first;
    // The set drops equal pairs, so the two sizes differ as soon as one picture is listed twice.
    EXPECT_EQ(std::set<Picture>(pictures.begin(), pictures.end()).size(), pictures.size()) << "each once";
  }
  // An unknown scene name gives an empty list.
  EXPECT_TRUE(app::scene_pictures(data, "r_no_such_scene", 0).empty());
}

TEST(ScenePictures, NamesEachListedFrameByItsFileAndSkipsFramesTheCatalogLacks) {
  // A copy, because the test adds a scene of its own to it below.
  app::GameData data = testing::real_game_data();
  const SpriteDef* title = data.sprites.find("o_judul");
  ASSERT_NE(title, nullptr);
  // Frames count from 0, so the frame count itself is the first index with no file.
  const double past_the_end = static_cast<double>(title->frames.size());
  SceneDef scene{"r_test", {}};
  for (double frame : {0.0, past_the_end, -1.0}) scene.instances.push_back({.type = "o_judul", .frame = frame});
  // A type that draws no picture of its own.
  scene.instances.push_back({.type = "o_ctrl_menu"});
  data.scenes.set(scene);
  // Four instances yield one file: only frame 0 of o_judul has one to name.
  EXPECT_EQ(app::scene_picture_files(data, "r_test", 0), std::vector<std::string>{title->frames[0].generic_string()});
}

}  // namespace
}  // namespace taveru
