// The staging table names scenes, object types and scene codes as plain data; a misspelt
// name or a code outside the tree would not fail to compile, it would quietly match
// nothing. These checks hold every name and code of every row to the game it stages.
#include "content/episode_staging.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/choice_tree.hpp"
#include "test_world.hpp"

namespace taveru::testing {
namespace {

bool placed_in(const SceneDef& scene, std::string_view type) {
  const auto& all = scene.instances;
  return std::any_of(all.begin(), all.end(), [&](const Placement& p) { return p.type == type; });
}

// Every code of `codes` is one of `allowed`; names the first stray one.
std::string stray_code(const content::Codes& codes, const content::Codes& allowed) {
  for (int code : codes)
    if (!allowed.has(code)) return std::to_string(code);
  return "";
}

TEST(EpisodeStaging, EveryNameIsAPlacedOrRegisteredTypeOfTheEpisodesScene) {
  const auto& data = real_game_data();
  for (int episode = 1; episode <= content::episode_count; ++episode) {
    const auto& row = *content::staging_of(episode);
    const std::string where = "episode " + std::to_string(episode);
    const SceneDef* scene = data.scenes.find(row.scene);
    ASSERT_NE(scene, nullptr) << where << ": scene " << row.scene;
    for (const auto& mood : row.portraits) {
      if (!mood.portrait.empty()) {
        EXPECT_TRUE(data.objects.contains(mood.portrait)) << where << ": " << mood.portrait;
      }
    }
    // The director shows and hides figures that stand in the scene.
    for (const auto& cue : row.figures) {
      for (std::string_view type : cue.types) {
        if (!type.empty()) {
          EXPECT_TRUE(placed_in(*scene, type)) << where << ": figure " << type;
        }
      }
    }
    EXPECT_FALSE(row.left.tag.empty() || row.right.tag.empty()) << where;
  }
}

TEST(EpisodeStaging, EveryCodeIsOneTheTreeHasWhereTheRowUsesIt) {
  const content::Codes tree(story::all_codes);
  for (int episode = 1; episode <= content::episode_count; ++episode) {
    const auto& row = *content::staging_of(episode);
    const std::string where = "episode " + std::to_string(episode);
    const auto& endings = content::every_ending;
    // Texts, closes and side remarks belong to endings; figures and breaks to any code.
    EXPECT_EQ(stray_code(row.ending_texts.text_ku, endings), "") << where << " text_ku";
    EXPECT_EQ(stray_code(row.ending_texts.text_org2, endings), "") << where << " text_org2";
    EXPECT_EQ(stray_code(row.ending_texts.text_ku2, endings), "") << where << " text_ku2";
    for (const auto& own : row.closes.own) {
      if (own.code != 0) {
        EXPECT_TRUE(endings.has(own.code)) << where << ": close of " << own.code;
      }
    }
    if (row.side_remarks) {
      EXPECT_EQ(stray_code(row.side_remarks->shared, endings), "") << where << " shared remarks";
      EXPECT_EQ(stray_code(row.side_remarks->own, endings), "") << where << " own remarks";
    }
    for (const auto& cue : row.figures) {
      for (const auto* codes : {&cue.shown_at_open, &cue.hidden_at_open, &cue.kept_away, &cue.not_with_first_line})
        EXPECT_EQ(stray_code(*codes, tree), "") << where << " figures";
    }
    EXPECT_EQ(stray_code(row.narration_breaks.at, tree), "") << where << " narration breaks";
  }
}

}  // namespace
}  // namespace taveru::testing
