// The page reads what its start scene needs first and the rest once its first frame is
// shown: the two halves together must be the whole load, with nothing read twice or lost.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/game_data.hpp"
#include "shell/scene_registry.hpp"

namespace taveru::app {
namespace {

// A scene's placements as text, to compare two loads of one layout.
std::string placements(const SceneTable& scenes, const std::string& name) {
  std::ostringstream out;
  if (const SceneDef* def = scenes.find(name)) {
    for (const auto& p : def->instances) out << p.type << '@' << p.x << ',' << p.y << ' ' << p.sprite << ';';
  }
  return out.str();
}

TEST(StartData, TheStartAndTheRestTogetherAreTheWholeLoad) {
  GameData whole;
  load_game_data(whole);
  GameData split;
  load_start_data(split);

  ASSERT_FALSE(placements(whole.scenes, start_scene).empty());
  EXPECT_EQ(placements(split.scenes, start_scene), placements(whole.scenes, start_scene));
  EXPECT_EQ(split.content.table.size(), 0u) << "the title needs no texts, so the start reads none";
  int other_layouts = 0;
  for (const auto& name : whole.scenes.names()) {
    if (name == start_scene || placements(whole.scenes, name).empty()) continue;
    ++other_layouts;
    EXPECT_TRUE(placements(split.scenes, name).empty()) << name << " was read before the first frame";
  }
  EXPECT_GT(other_layouts, 0);

  std::ostringstream err;
  EXPECT_EQ(load_rest_of_data(split, err), 0u);
  EXPECT_EQ(err.str(), "");
  for (const auto& name : whole.scenes.names())
    EXPECT_EQ(placements(split.scenes, name), placements(whole.scenes, name)) << name;
  EXPECT_EQ(split.content.table.size(), whole.content.table.size());
  EXPECT_EQ(split.bonus.text_count, whole.bonus.text_count);
  EXPECT_EQ(split.errors.size(), whole.errors.size());
}

}  // namespace
}  // namespace taveru::app
