// Warping to a scene: the program started with --warp must stand where a player stands who
// got there by picks, scene and globals alike, and must leave the progress file alone.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/ini_file.hpp"
#include "program_run.hpp"
#include "progress/episode_button.hpp"
#include "story_test_support.hpp"

namespace taveru::testing {
namespace {

// Plays from the title to the first frame of (episode, code): the start tap, the chapter
// button, the episode button, then one pick per digit of the code.
void play_to(GameHarness& h, int episode, int code) {
  const std::string scene(*story::episode_scene(episode));
  const ButtonPlace place = episode_button_of(episode);
  run_to_frame(h, 100);
  h.step(1, press(700, 500));
  h.step(1, release(700, 500));
  ASSERT_TRUE(h.run_until_scene("r_level", 200));
  run_to_frame(h, 326);
  ASSERT_TRUE(h.tap("o_level" + std::to_string(place.chapter)));
  h.step(1);
  ASSERT_TRUE(h.tap("A" + std::to_string(place.slot)));
  ASSERT_TRUE(h.run_until_scene(scene, 30));
  const std::string digits = code == 0 ? "" : std::to_string(code);
  for (char digit : digits) {
    run_to_frame(h, 520);
    h.step(1, press(60, 60));
    h.step(1, release(60, 60));
    run_to_frame(h, 560);
    ASSERT_TRUE(h.tap(std::string("pil_") + static_cast<char>('a' + (digit - '1'))));
    ASSERT_TRUE(h.run_until_scene("r_extra", 20));
    ASSERT_TRUE(h.run_until_scene(scene, 5));
  }
  h.step(1);
}

TEST(Warp, StandsWhereAPlayerStandsWhoPickedTheWayThere) {
  struct Case {
    int episode, code;
  };
  // The first code, middle codes and endings of both kinds, in every chapter, on first and
  // later episode buttons.
  const Case cases[] = {{1, 0}, {7, 2}, {8, 32}, {12, 211}, {14, 323}, {15, 13}};
  for (const Case& c : cases) {
    const std::string where = std::to_string(c.episode) + ":" + std::to_string(c.code);
    TempDir played_dir, warped_dir;
    for (const auto* dir : {&played_dir, &warped_dir})
      std::ofstream(dir->path() / "vn.ini") << "[score]\nhighscore=16\n";

    GameHarness played(played_dir.path());
    play_to(played, c.episode, c.code);
    ASSERT_EQ(played.game->scene_frame(), 1) << where;
    ASSERT_EQ(played.g().kamar, c.code) << where;

    const Outcome warped = invoke({"--headless", "--warp", where, "--frames", "1", "--trace", "--dump-globals",
                                   "--data-dir", warped_dir.path().string()});
    ASSERT_EQ(warped.code, 0) << where << warped.err;
    const auto out = lines(warped.out);
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out.front(), "1 scene " + played.game->scene_name()) << where;
    EXPECT_EQ(out.back(), played.game->state().to_json()) << where;
  }
}

TEST(Warp, LeavesTheProgressFileAsItWasEvenThroughAWin) {
  TempDir dir;
  const auto file = dir.path() / "vn.ini";
  const std::string saved = "; my save\n[score]\nhighscore=3\n";
  std::ofstream(file) << saved;
  // An interrupted save's leftover (its process long gone) is not cleared up by a warp either.
  const auto leftover = dir.path() / "vn.ini.tmp-2147480000";
  std::ofstream(leftover) << "half a save";
  // Episode 8's win at 222 closes at frame 450; the win screen offers 9.
  const Outcome r = invoke({"--headless", "--warp", "8:222", "--frames", "460", "--trace", "--dump-globals",
                            "--data-dir", dir.path().string()});
  ASSERT_EQ(r.code, 0) << r.err;
  const auto out = lines(r.out);
  EXPECT_NE(std::find(out.begin(), out.end(), "451 scene r_menang"), out.end());
  EXPECT_EQ(std::count_if(out.begin(), out.end(), [](const auto& l) { return l.find(" save ") != std::string::npos; }),
            0);
  EXPECT_NE(out.back().find("\"highN\":9,\"skorN\":9"), std::string::npos) << out.back();
  EXPECT_EQ(read_file(file), saved);
  EXPECT_EQ(read_file(leftover), "half a save");

  TempDir fresh;
  ASSERT_EQ(invoke({"--headless", "--warp", "1:0", "--frames", "2", "--data-dir", fresh.path().string()}).code, 0);
  EXPECT_FALSE(std::filesystem::exists(fresh.path() / "vn.ini"));
}

TEST(Warp, TakesAReplayFromTheWarpedScenesFirstFrameAndItsScreenshots) {
  TempDir dir;
  const auto replay = dir.path() / "pick.txt";
  std::ofstream(replay) << "521 tap 60 60\n560 tap @pil_b\n";
  const auto png = dir.path() / "x.png";
  const Outcome r =
      invoke({"--headless", "--warp", "8:32", "--replay", replay.string(), "--frames", "575", "--trace", "--screenshot",
              "250:" + png.string(), "--dump-globals", "--data-dir", dir.path().string()});
  ASSERT_EQ(r.code, 0) << r.err;
  const auto out = lines(r.out);
  ASSERT_FALSE(out.empty());
  EXPECT_EQ(out.front(), "1 scene r_kuliah_3");
  // B pressed at 560 applies its pick ten frames later; the transit takes one frame.
  EXPECT_NE(std::find(out.begin(), out.end(), "571 scene r_extra"), out.end());
  EXPECT_NE(std::find(out.begin(), out.end(), "572 scene r_kuliah_3"), out.end());
  EXPECT_NE(out.back().find("\"kamar\":322,\"putar\":3,\"extra\":3"), std::string::npos) << out.back();
  EXPECT_EQ(read_file(png).value_or("").substr(0, 4), "\x89PNG");
}

}  // namespace
}  // namespace taveru::testing
