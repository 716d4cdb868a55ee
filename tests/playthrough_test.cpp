// A player's session from a fresh install: launch, chapter 1, episode 1 won, back to the
// menu, episode 2 won. Played once in the harness while the taps are written down as a
// replay, then the replay is fed to the program itself and must tell the same story.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/runner.hpp"
#include "engine/ini_file.hpp"
#include "progress/progress_file.hpp"
#include "story_test_support.hpp"

namespace taveru::testing {
namespace {

class ScriptedPlayer {
 public:
  explicit ScriptedPlayer(GameHarness& h) : h_(h) {}

  // The frame of the last press this player made.
  int last_press() const { return last_press_; }

  void tap(const std::string& type) {
    last_press_ = h_.game->frame() + 1;
    replay_ << h_.game->frame() + 1 << " tap @" << type << "\n";
    ASSERT_TRUE(h_.tap(type)) << type;
  }
  void tap_at(double x, double y) {
    last_press_ = h_.game->frame() + 1;
    replay_ << h_.game->frame() + 1 << " tap " << x << " " << y << "\n";
    h_.step(1, press(x, y));
    h_.step(1, release(x, y));
  }
  void back() {
    last_press_ = h_.game->frame() + 1;
    replay_ << h_.game->frame() + 1 << " back\n";
    h_.step(1, key(KeyEvent::back_down));
    h_.step(1, key(KeyEvent::back_up));
  }
  void until_scene(const std::string& scene) { ASSERT_TRUE(h_.run_until_scene(scene, 2000)) << scene; }
  void until_frame(int f) { run_to_frame(h_, f); }

  // Plays one episode down the B, B, B path to its win.
  void win_episode(const std::string& scene) {
    until_scene(scene);
    for (int pick = 0; pick < 3; ++pick) {
      until_frame(520);
      tap_at(60, 60);
      until_frame(560);
      tap("pil_b");
      until_scene("r_extra");
      if (pick < 2) until_scene(scene);
    }
    until_scene("r_menang");
  }

  std::string replay() const { return replay_.str(); }

 private:
  GameHarness& h_;
  std::ostringstream replay_;
  int last_press_ = 0;
};

std::vector<std::string> scenes_in(const std::vector<std::string>& trace) {
  std::vector<std::string> out;
  for (const auto& line : trace)
    if (line.find(" scene ") != std::string::npos) out.push_back(line);
  return out;
}

TEST(Playthrough, FreshInstallWinsTheFirstTwoEpisodes) {
  TempDir played;
  GameHarness h(played.path());
  ScriptedPlayer p(h);
  // The frame in which the current scene had its first frame; it must be `scene`.
  const auto opened_at = [&](const std::string& scene) {
    EXPECT_EQ(h.game->scene_name(), scene);
    return h.game->frame() - h.game->scene_frame() + 1;
  };
  int episode = 0;
  for (const auto& [entry, scene] : {std::pair{"A1", "r_kamar"}, std::pair{"A2", "r_kota"}}) {
    ++episode;
    p.until_frame(100);
    p.tap_at(700, 500);
    const int start_tap = p.last_press();
    p.until_scene("r_level");
    EXPECT_EQ(opened_at("r_level"), start_tap + 51);  // 50 frames after the press
    EXPECT_EQ(h.g().highN, episode);
    EXPECT_EQ(h.g().skorN, episode);
    p.until_frame(326);
    p.tap("o_level1");
    h.step(1);
    EXPECT_EQ(h.game->first(entry)->frame, 3) << entry << " is open";
    p.tap(entry);
    const int episode_tap = p.last_press();
    p.until_scene(scene);
    EXPECT_EQ(opened_at(scene), episode_tap + 16);  // 15 frames after the tap
    p.win_episode(scene);
    // A fresh install's file stays empty until the first win.
    EXPECT_EQ(read_highscore(read_file(played.path() / "vn.ini").value_or("")), episode == 1 ? 0 : episode);
    h.step(1);  // the win screen's first frame: the store saves the new progress
    EXPECT_EQ(read_highscore(read_file(played.path() / "vn.ini").value_or("")), episode + 1);
    h.step(1);
    p.back();
    const int back_press = p.last_press();
    p.until_scene("r_menu");
    EXPECT_EQ(opened_at("r_menu"), back_press + 31);  // 30 frames after the back key
  }
  EXPECT_EQ(read_highscore(read_file(played.path() / "vn.ini").value_or("")), 3);

  TempDir replayed;
  const auto replay_file = replayed.path() / "session.txt";
  std::ofstream(replay_file) << p.replay();
  std::ostringstream out, err;
  const int code = app::run({"--headless", "--trace", "--data-dir", replayed.path().string(), "--replay",
                             replay_file.string(), "--frames", std::to_string(h.game->frame())},
                            out, err);
  ASSERT_EQ(code, 0) << err.str();
  std::vector<std::string> trace;
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) trace.push_back(line);
  EXPECT_EQ(scenes_in(trace), scenes_in(h.game->trace().lines()));
  EXPECT_EQ(std::count_if(trace.begin(), trace.end(),
                          [](const auto& l) { return l.find("replay-error") != std::string::npos; }),
            0);
  EXPECT_NE(std::find(trace.begin(), trace.end(), "1 ad test-devices TEST-DEVICE-EMULATOR"), trace.end());
  EXPECT_EQ(read_highscore(read_file(replayed.path() / "vn.ini").value_or("")), 3);
  // On the first frame of the win screen's successor frame the file says 2, then 3.
  const auto saves =
      std::count_if(trace.begin(), trace.end(), [](const auto& l) { return l.find(" save ") != std::string::npos; });
  EXPECT_EQ(saves, 2);
}

}  // namespace
}  // namespace taveru::testing
